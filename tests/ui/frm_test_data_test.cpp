// The factory test-data dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <deque>

#include "common/test_support.h"
#include "core/app.h"
#include "core/lang_texts.h"
#include "platform/prompts.h"
#include "ui/settings/frm_test_data.h"

namespace kt::ui {
namespace {

using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

// Stands in for the file dialogs. Each call records its filter (and the proposed name for Save),
// then answers with the next queued path.
class ScriptedChooser : public TestDataFileChooser {
public:
    std::optional<std::string> OpenPath(QWidget*, const QString& filter) override {
        filters.push_back(filter.toStdString());
        return Next();
    }
    std::optional<std::string> SavePath(QWidget*, const QString& filter, const std::string& proposed) override {
        filters.push_back(filter.toStdString());
        proposals.push_back(proposed);
        return Next();
    }
    // One entry per dialog, consumed front first; a nullopt entry acts as a cancelled dialog.
    std::deque<std::optional<std::string>> paths;
    std::vector<std::string> filters;
    std::vector<std::string> proposals;

private:
    std::optional<std::string> Next() {
        // An exhausted queue answers like a cancel, so an unexpected extra dialog cannot pick a
        // file.
        if (paths.empty()) return std::nullopt;
        auto p = paths.front();
        paths.pop_front();
        return p;
    }
};

// Byte i is from + i, wrapping through the uint8_t cast. Counting(0xF0) gives 0xFF at byte 15 and
// 0x00 at byte 16; Counting(0x30) gives 0x30 to 0x4F.
TestData Counting(std::uint8_t from) {
    TestData t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<std::uint8_t>(from + i);
    return t;
}

struct DialogFixture {
    explicit DialogFixture(int langIndex = 1) {
        app.paths.programDir = KT_BIN_DIR;
        SetLanguage(app.texts, langIndex);
        app.prompts = &prompts;
        app.settings.gTestMode = true;
        // Working data and file data get different patterns, so a test can tell which one a box or
        // a save came from.
        app.model.gTestData = Counting(0xF0);
        // 0x0A checks that one-digit values are padded to "0A".
        app.model.gTestData[2] = 0x0A;
        app.model.gFileTestData = Counting(0x30);
        // The dialog is built last because it fills its boxes from gTestData when constructed. It
        // shares the chooser, so tests queue answers afterwards.
        dialog = std::make_unique<FrmTestData>(app, nullptr, chooser);
    }
    std::string Box(int i) const { return dialog->Text1(i)->text().toStdString(); }

    App app;
    platform::ScriptedPrompts prompts;
    std::shared_ptr<ScriptedChooser> chooser = std::make_shared<ScriptedChooser>();
    std::unique_ptr<FrmTestData> dialog;
    TempDir dir;
};

TEST(FrmTestData, ShowsEveryByteAsTwoHexDigits) {
    DialogFixture f;
    EXPECT_EQ(f.Box(2), "0A");
    EXPECT_EQ(f.Box(15), "FF");
    EXPECT_EQ(f.Box(0), "F0");
    EXPECT_TRUE(f.dialog->Text1(0)->isHidden());
    EXPECT_TRUE(f.dialog->Text1(1)->isHidden());
    EXPECT_TRUE(f.dialog->Label1(1)->isHidden());
    for (int i = 2; i < 32; ++i) {
        EXPECT_FALSE(f.dialog->Text1(i)->isHidden()) << i;
        // Boxes 2 to 13 take two characters and 14 to 31 take three. A three-digit value must
        // still fit one byte (see the "100" and "FFF" cases below).
        EXPECT_EQ(f.dialog->Text1(i)->maxLength(), i <= 13 ? 2 : 3) << i;
    }
}

TEST(FrmTestData, TextsFollowTheLanguage) {
    struct Case {
        int lang;
        const char *title, *load, *save, *item2, *item27, *filter;
    };
    // Each language index gets its own title, button texts, item labels and file filter; label 28
    // reads the same in both.
    for (const Case& c : {Case{1, "Test Data", "&Load", "&Save", "VHF Frequency Adjust", "UHF CTCSS of 254Hz",
                               "Test Data File (*.ted)"},
                          Case{2, "测试数据", "加载(&L)", "保存(&S)", "VHF频率调整", "UHF 254Hz CTCSS",
                               "测试数据文件 (*.ted)"}}) {
        DialogFixture f(c.lang);
        EXPECT_EQ(f.dialog->windowTitle().toStdString(), c.title);
        EXPECT_EQ(f.dialog->LoadButton()->text().toStdString(), c.load);
        EXPECT_EQ(f.dialog->SaveButton()->text().toStdString(), c.save);
        EXPECT_EQ(f.dialog->Label1(2)->text().toStdString(), c.item2);
        EXPECT_EQ(f.dialog->Label1(27)->text().toStdString(), c.item27);
        EXPECT_EQ(f.dialog->Label1(28)->text().toStdString(), "UHF SQL");
        EXPECT_EQ(f.dialog->OkButton()->text().toStdString(), LangText(f.app, 101));
        EXPECT_EQ(f.dialog->CancelButton()->text().toStdString(), LangText(f.app, 102));
        EXPECT_FALSE(f.dialog->OkButton()->text().isEmpty());
        // A cancelled Load records only the filter the file dialog was opened with.
        f.chooser->paths = {std::nullopt};
        f.dialog->LoadButton()->click();
        EXPECT_EQ(f.chooser->filters, std::vector<std::string>{c.filter});
    }
}

TEST(FrmTestData, KeyFilter) {
    DialogFixture f;
    f.dialog->show();
    QLineEdit* box = f.dialog->Text1(20);
    box->setFocus();
    box->clear();
    // Lowercase hex digits are upper-cased; the letter g, the minus sign and the space are
    // dropped.
    QTest::keyClicks(box, "g- 1f");
    EXPECT_EQ(box->text().toStdString(), "1F");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text().toStdString(), "1");
    QTest::keyClicks(box, "Z");
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"));
    QApplication::sendEvent(box, &accented);
    // Neither a non-hex letter nor an accented character gets in.
    EXPECT_EQ(box->text().toStdString(), "1");

    QApplication::clipboard()->setText("AB");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    // Pasting with Ctrl+V is refused, and Ctrl+X removes nothing, so "1" stays.
    EXPECT_EQ(box->text().toStdString(), "1");

    // Return moves the focus on rather than accepting the dialog.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_TRUE(f.dialog->isVisible());
}

// The hex rule holds for every way text reaches a box, not only for plain keys.
TEST(FrmTestData, EveryInsertionKeepsTheHexRule) {
    DialogFixture f;
    f.dialog->show();
    QLineEdit* box = f.dialog->Text1(20);
    box->setFocus();
    // Each way matches a route by which text can reach the box: an Alt-modified key, a
    // programmatic insert, a drag-and-drop, or a middle-click paste.
    enum class Way { AltKey, Inserted, Dropped, MiddleClick };
    struct Case {
        Way way;
        const char* text;
        const char* kept;
    };
    // With Alt held, even a hex digit is refused. Insert and drop keep only the hex characters
    // (upper-cased), and a middle-click pastes nothing.
    const Case cases[] = {
        {Way::AltKey, "a", ""},
        {Way::AltKey, "1", ""},
        {Way::Inserted, "z1", "1"},
        {Way::Inserted, "\u00e9f", "F"},
        {Way::Inserted, "\ta", "A"},
        {Way::Dropped, "g7h", "7"},
        {Way::MiddleClick, "9", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        box->clear();
        const QString text = QString::fromUtf8(c.text);
        switch (c.way) {
            case Way::AltKey: {
                // Qt key codes for letters are the upper-case character codes, so the key is built
                // from the upper-cased text.
                QKeyEvent key(QEvent::KeyPress, text.at(0).toUpper().unicode(), Qt::AltModifier, text);
                QApplication::sendEvent(box, &key);
                break;
            }
            case Way::Inserted: box->insert(text); break;
            case Way::Dropped: {
                QMimeData mime;
                mime.setText(text);
                // The enter event goes first, as in a real drag, so the drop reaches the box.
                QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(box, &enter);
                QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(box, &drop);
                break;
            }
            case Way::MiddleClick:
                // The selection clipboard exists only on some platforms; the plain clipboard is
                // set as well, so neither source can fill the box.
                if (QApplication::clipboard()->supportsSelection())
                    QApplication::clipboard()->setText(text, QClipboard::Selection);
                QApplication::clipboard()->setText(text);
                QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
                break;
        }
        EXPECT_EQ(box->text().toStdString(), c.kept);
    }
}

TEST(FrmTestData, OkStoresAndCancelDoesNot) {
    {
        DialogFixture f;
        f.dialog->Text1(2)->setText("7");
        // "0FF" is three characters but parses to 0xFF, so it is accepted.
        f.dialog->Text1(20)->setText("0FF");
        f.dialog->OkButton()->click();
        EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
        TestData expected = Counting(0xF0);
        expected[2] = 0x07;
        expected[20] = 0xFF;
        EXPECT_EQ(f.app.model.gTestData, expected);
        // OK writes only the working data; the file data keeps its pattern, and no prompt appears.
        EXPECT_EQ(f.app.model.gFileTestData, Counting(0x30));
        EXPECT_TRUE(f.prompts.shown().empty());
    }
    {
        DialogFixture f;
        const TestData before = f.app.model.gTestData;
        f.dialog->Text1(2)->setText("7");
        f.dialog->CancelButton()->click();
        EXPECT_EQ(f.dialog->result(), QDialog::Rejected);
        EXPECT_EQ(f.app.model.gTestData, before);
    }
}

TEST(FrmTestData, ABoxWithoutOneByteKeepsTheDialogOpen) {
    struct Case {
        int box;
        const char* text;
        const char* item;
    };
    // An empty box, 0x100 = 256 and 0xFFF = 4095 do not fit one byte. Each case gives the label
    // whose quoted name the prompt must contain.
    for (const Case& c : {Case{5, "", "VHF Middle Power"}, Case{20, "100", "UHF Low Power"},
                          Case{31, "FFF", "UHF 1846 SQL Low"}}) {
        for (bool save : {false, true}) {
            DialogFixture f;
            f.dialog->show();
            const TestData before = f.app.model.gTestData;
            f.dialog->Text1(c.box)->setText(c.text);
            // A path is queued so a save would have a target; its absence afterwards shows the
            // check ran before any file dialog.
            f.chooser->paths = {(f.dir / "x.ted").string()};
            (save ? f.dialog->SaveButton() : f.dialog->OkButton())->click();
            ASSERT_EQ(f.prompts.shown().size(), 1u) << c.item;
            EXPECT_NE(f.prompts.shown()[0].text.find(std::string("\"") + c.item + "\""), std::string::npos)
                << f.prompts.shown()[0].text;
            EXPECT_TRUE(f.dialog->isVisible()) << c.item;
            EXPECT_EQ(f.app.model.gTestData, before) << c.item;
            EXPECT_TRUE(f.chooser->proposals.empty()) << "no file dialog";
            EXPECT_FALSE(std::filesystem::exists(f.dir / "x.ted"));
        }
    }
}

TEST(FrmTestData, LoadShowsTheFileAndOnlyOkStoresIt) {
    DialogFixture f;
    const auto file = f.dir / "radio.ted";
    const TestData loaded = Counting(0x00);
    // Counting(0x00) makes byte 3 equal 0x03, shown as "03".
    WriteFileBytes(file, std::vector<std::uint8_t>(loaded.begin(), loaded.end()));

    f.chooser->paths = {file.string()};
    f.dialog->LoadButton()->click();
    EXPECT_EQ(f.Box(3), "03");
    EXPECT_EQ(f.app.model.gLastTedPath, file.string());
    // Loading fills the boxes and remembers the path, but leaves gTestData until OK.
    EXPECT_NE(f.app.model.gTestData, loaded);
    f.dialog->OkButton()->click();
    EXPECT_EQ(f.app.model.gTestData, loaded);
    EXPECT_EQ(f.app.model.gFileTestData, Counting(0x30));
}

TEST(FrmTestData, LoadOfAMissingOrShortFileReshowsTheWorkingCopy) {
    DialogFixture f;
    // 31 bytes is one short of the 32 the data needs.
    WriteFileBytes(f.dir / "short.ted", std::vector<std::uint8_t>(31, 0x11));
    for (const char* name : {"missing.ted", "short.ted"}) {
        f.dialog->Text1(4)->setText("5");
        f.chooser->paths = {(f.dir / name).string()};
        f.dialog->LoadButton()->click();
        // A failed load refills the boxes from the working copy: box 4 returns to 0xF0 + 4 = "F4",
        // discarding the typed "5".
        EXPECT_EQ(f.Box(4), "F4") << name;
        EXPECT_EQ(f.Box(5), "F5") << name;
    }
    // A cancelled file dialog leaves the typing alone.
    f.dialog->Text1(4)->setText("5");
    f.chooser->paths = {std::nullopt};
    f.dialog->LoadButton()->click();
    // A cancelled load leaves the typed text in place, and the final Cancel keeps 0xF4 in the
    // model.
    EXPECT_EQ(f.Box(4), "5");
    f.dialog->CancelButton()->click();
    EXPECT_EQ(f.app.model.gTestData[4], 0xF4);
}

TEST(FrmTestData, SaveWritesTheBoxesAndProposesTheLastFile) {
    DialogFixture f;
    f.app.model.gLastTedPath = (f.dir / "site1.ted").string();
    const TestData before = f.app.model.gTestData;
    f.dialog->Text1(6)->setText("66");
    const auto target = f.dir / "out.ted";
    f.chooser->paths = {target.string()};
    // The file dialog is offered the last used path as its proposed name.
    f.dialog->SaveButton()->click();
    EXPECT_EQ(f.chooser->proposals, std::vector<std::string>{(f.dir / "site1.ted").string()});
    const auto bytes = ReadFileBytes(target);
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(bytes[6], 0x66);
    // Untouched boxes keep the working values: byte 7 is 0xF0 + 7 = 0xF7, while byte 6 holds the
    // typed 0x66.
    EXPECT_EQ(bytes[7], 0xF7);
    EXPECT_EQ(bytes[0], 0xF0);
    EXPECT_EQ(f.app.model.gLastTedPath, target.string());
    // Saving writes the file and updates the remembered path, but stores neither the working nor
    // the file data.
    EXPECT_EQ(f.app.model.gTestData, before);
    EXPECT_EQ(f.app.model.gFileTestData, Counting(0x30));
    EXPECT_TRUE(f.prompts.shown().empty());

    // A file that cannot be written says so.
    f.chooser->paths = {(f.dir / "no-folder/x.ted").string()};
    // The folder does not exist in the temporary directory, so the write fails and a single
    // file-error prompt is shown.
    f.dialog->SaveButton()->click();
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{LangPick(f.app.texts, f.app.texts.gMsgFileError)});
}

}  // namespace
}  // namespace kt::ui
