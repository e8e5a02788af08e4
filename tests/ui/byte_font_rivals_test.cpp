// Another font with glyphs at the characters the byte font draws (some icon fonts have them)
// comes before the program's own where Qt looks for a character a text's font lacks. A loaded
// byte with no letter of its own still shows as the program's box, on screen and on paper.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>

#include <map>
#include <memory>
#include <string>

#include "core/bands.h"
#include "core/default_data.h"
#include "core/record_text.h"
#include "pdf_reader.h"
#include "print/page_frame.h"
#include "shipped_language_fixture.h"
#include "ui/common/byte_font.h"
#include "ui/common/file_dialogs.h"
#include "ui/common/grid_control.h"
#include "ui/common/rect_font.h"
#include "ui/main/frm_main.h"
#include "ui/signalling/frm_commu_book.h"

namespace kt::ui {
namespace {

const std::string kName("A\x01\x85\x1F" "B", 5);

// Solid blocks over every character the byte font draws.
QByteArray RivalFontData() {
    RectFont font;
    font.family = "Rival Icons";
    font.advance = 900;
    font.ascent = 800;
    font.descent = 200;
    for (int b = 0; b < 256; ++b)
        if (!HasOwnLetter(static_cast<unsigned char>(b)))
            font.glyphs.push_back({ShownCharOfByte(static_cast<unsigned char>(b)), {{50, 0, 850, 700}}});
    return TrueTypeData(font);
}

// The rival where a font installed on the system is, ahead of the byte font: Qt looks in
// the application's fonts in the order they came, after the system's.
class RivalAhead {
public:
    RivalAhead() {
        QFontDatabase::removeAllApplicationFonts();
        rival_ = QFontDatabase::addApplicationFontFromData(RivalFontData());
        QFontDatabase::addApplicationFontFromData(ByteGlyphFontData());
    }
    ~RivalAhead() { QFontDatabase::removeApplicationFont(rival_); }
    RivalAhead(const RivalAhead&) = delete;
    RivalAhead& operator=(const RivalAhead&) = delete;
    bool Ok() const { return rival_ >= 0; }

private:
    int rival_ = -1;
};

class ByteFontRivalsTest : public test::ShippedLanguageFixture {
protected:
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
        ASSERT_FALSE(EnsureByteGlyphFont().isEmpty());
        InitHyperBands(app, 0);
        ChannelInfo ch{};
        ch.ChannelNo = 1;
        ch.Used = 1;
        ch.RxFreq = "014550000";
        ch.Offset = "000000000";
        ch.Name = kName;
        app.model.gChannels[0] = ch;
        app.model.gChannelCount() = 1;
        InitBookData(app);
        app.model.gBook()[0].CallId = "1";
        app.model.gBook()[0].Name = kName;
        QApplication::setCursorFlashTime(0);  // a text cursor that does not blink
    }
    void TearDown() override { QApplication::setCursorFlashTime(flashTime_); }

    // The name as each place shows it, in windows made afresh: the main window's grid cell and
    // its cell editor, the book dialog's grid cell and its name box.
    std::map<std::string, QImage> Drawn() {
        std::map<std::string, QImage> shots;
        {
            frmMain window(app);
            window.resize(1200, 800);
            window.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
            GridControl* grid = window.grid(0);
            grid->setCurrentCell(1, 1);
            shots["main grid cell"] = grid->grab(grid->cellRect(1, kColName)).toImage();
            grid->setCurrentCell(1, kColName);
            QTest::keyClick(grid, Qt::Key_Return);
            EXPECT_TRUE(window.TextName->isVisible());
            shots["cell editor"] = window.TextName->grab().toImage();
        }
        {
            ScriptedFileDialogs files;
            FrmCommuBook dialog(app, &files);
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            GridControl* grid = dialog.MSFlexGrid1;
            shots["book grid cell"] = grid->grab(grid->cellRect(1, 2)).toImage();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->viewport()->mapFrom(grid, grid->cellRect(1, 2).center()));
            EXPECT_TRUE(dialog.Text1->isVisible());
            EXPECT_EQ(dialog.Text1->text(), QString::fromStdString(RecordTextForDisplay(kName)));
            shots["book name box"] = dialog.Text1->grab().toImage();
        }
        return shots;
    }

    // The fonts of a page printing the name (pdffonts' list).
    QString PrintedFonts() {
        test::PdfPrinterSeam seam(dir / "name.pdf");
        QPrinter printer(QPrinter::HighResolution);
        seam.ShowPrinter(printer, 0, nullptr);
        {
            print::PageFrame frame(app, printer, seam);
            frame.Row({{10, RecordTextForDisplay(kName)}});
            frame.EndDoc();
        }
        return test::Run("pdffonts", {QString::fromStdString(seam.path.string())});
    }

    int flashTime_ = QApplication::cursorFlashTime();
};

TEST_F(ByteFontRivalsTest, TheBoxesStayTheProgramsInEveryPlaceANameShows) {
    for (int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        SetLanguage(app.texts, lang);
        const std::map<std::string, QImage> own = Drawn();
        const RivalAhead rival;
        ASSERT_TRUE(rival.Ok());
        const std::map<std::string, QImage> withRival = Drawn();
        for (const auto& [place, image] : own) {
            EXPECT_FALSE(image.isNull()) << place;
            EXPECT_TRUE(image == withRival.at(place)) << place << " shows the rival's glyphs";
        }
    }
}

TEST_F(ByteFontRivalsTest, ThePrintoutEmbedsTheBoxesNotTheRival) {
    const RivalAhead rival;
    ASSERT_TRUE(rival.Ok());
    const QString fonts = PrintedFonts();
    EXPECT_TRUE(fonts.contains("KT38WCPBytes")) << fonts.toStdString();
    EXPECT_FALSE(fonts.contains("Rival")) << fonts.toStdString();
}

}  // namespace
}  // namespace kt::ui
