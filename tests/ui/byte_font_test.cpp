// The bytes on screen: every byte a visible character of its own in both languages' fonts.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>

#include <map>
#include <string>

#include "core/record_text.h"
#include "shipped_language_fixture.h"
#include "ui/common/dialog_input.h"
#include "ui/common/language.h"

namespace kt::ui {
namespace {

QString Shown(const std::string& bytes) { return QString::fromStdString(RecordTextForDisplay(bytes)); }
QString ShownByte(int b) { return Shown(std::string(1, static_cast<char>(b))); }

// A name box of a dialog in the program's font of a language, as wide as it needs.
struct NameBox {
    explicit NameBox(const QFont& font) {
        box.setFont(font);
        box.resize(200, QFontMetrics(font).height() + 8);
    }
    QImage Drawn(const QString& text) {
        box.setText(text);
        box.setCursorPosition(0);
        return box.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    }
    QLineEdit box;
};

long Ink(const QImage& image) {
    long ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += 255 - image.constScanLine(y)[x];
    return ink;
}

QByteArray Pixels(const QImage& image) {
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

class ByteFontTest : public test::ShippedLanguageFixture {};

// A no-break space looks like a blank and a soft hyphen like "-" alone and like nothing
// between letters; every byte but the blank draws ink of its own, unlike any other byte,
// between two letters and alone in a box of one character.
TEST_F(ByteFontTest, EveryByteIsAVisibleCharacterUnlikeAnyOtherInBothLanguages) {
    constexpr long kSomeInk = 255;  // a whole pixel's worth; a "." has 1.6
    for (int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        SetLanguage(app.texts, lang);
        NameBox name(ProgramFont(app));
        const long between = Ink(name.Drawn("AB"));
        const long empty = Ink(name.Drawn(""));
        std::map<QByteArray, int> lines;  // drawn pixels -> byte
        std::map<QByteArray, int> singles;
        for (int b = 0; b < 256; ++b) {
            const QImage line = name.Drawn("A" + ShownByte(b) + "B");
            const QImage single = name.Drawn(ShownByte(b));
            if (b != ' ') {
                EXPECT_GE(Ink(line) - between, kSomeInk) << "between letters, byte " << b;
                EXPECT_GE(Ink(single) - empty, kSomeInk) << "alone, byte " << b;
            }
            const auto [seenLine, newLine] = lines.emplace(Pixels(line), b);
            EXPECT_TRUE(newLine) << "between letters, byte " << b << " looks like " << seenLine->second;
            const auto [seenSingle, newSingle] = singles.emplace(Pixels(single), b);
            EXPECT_TRUE(newSingle) << "alone, byte " << b << " looks like " << seenSingle->second;
        }
    }
    // A text keeps one character a byte on screen.
    EXPECT_EQ(VisibleRecordText(std::string("\x01" "elcome\x85\xA0\xAD", 10)).size(), 10);
}

}  // namespace
}  // namespace kt::ui
