// The communication-book dialog: its grid editor, the stored byte forms, the sort on every
// close, and import and export of the book file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "common/test_support.h"
#include "core/app.h"
#include "core/default_data.h"
#include "core/lang_texts.h"
#include "image/book_file.h"
#include "loaded_byte_edits.h"
#include "platform/prompts.h"
#include "ui/common/code_list_grid.h"
#include "ui/common/dialog_input.h"
#include "ui/common/file_dialogs.h"
#include "ui/common/grid_control.h"
#include "ui/signalling/frm_commu_book.h"

namespace kt::ui {
namespace {

using test::ReadFileBytes;
using test::TempDir;
using test::ToHex;
using test::WriteFileBytes;

// Spaced hex of a raw field, for byte-exact comparison of Call IDs and names.
std::string Hex(std::string_view raw) {
    return ToHex(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size());
}

struct BookFixture : ::testing::Test {
    // Uses language 1 with message texts loaded and the scripted prompts installed, so shown
    // prompts are recorded. The book starts from InitBookData. gBookFileName is the name the
    // export dialog first proposes.
    BookFixture() {
        app.paths.programDir = KT_BIN_DIR;
        SetLanguage(app.texts, 1);
        InitMessageTexts(app.texts);
        app.prompts = &prompts;
        InitBookData(app);
        app.model.gBookFileName = "new.cb";
    }
    // The stored book, which only OK writes. The dialog edits the working copy gBookEdit.
    BookTable& Book() { return app.model.gBook(); }
    // Trimmed Call IDs of the first `count` entries, used to check sort order.
    std::vector<std::string> CallIds(const BookTable& book, std::size_t count) {
        std::vector<std::string> ids;
        for (std::size_t i = 0; i < count; ++i) ids.push_back(book[i].CallId.Trimmed());
        return ids;
    }
    std::string FileError() const { return LangPick(app.texts, app.texts.gMsgFileError); }

    App app;
    platform::ScriptedPrompts prompts;
    TempDir dir;
};

// ---- the rules, without a window --------------------------------------------------------

using FrmCommuBookStateTest = BookFixture;

TEST_F(FrmCommuBookStateTest, LoadFillsTheGridFromTheBookAndOpensNoEditor) {
    // Entry 3 is grid row 4. Embedded zero bytes end the shown text early.
    Book()[3].CallId = std::string_view("77\0  ", 5);
    Book()[3].Name = std::string_view("A\x01\0    ", 7);
    FrmCommuBookState s(app);
    s.Load();
    EXPECT_EQ(s.Caption(), LangText(app, 1800));
    EXPECT_EQ(s.MSFlexGrid1.TextMatrix(0, 0), LangText(app, 3007));
    EXPECT_EQ(s.MSFlexGrid1.TextMatrix(0, 1), "Call ID");
    EXPECT_EQ(s.MSFlexGrid1.TextMatrix(0, 2), LangText(app, 1801));
    EXPECT_EQ(s.CommandInput.Caption(), LangText(app, 1802));
    EXPECT_EQ(s.CommandOutput.Caption(), LangText(app, 1803));
    EXPECT_EQ(s.CommandOK.Caption(), LangText(app, 101));
    // The grid has a header row and then 100 rows numbered 0 to 99.
    EXPECT_EQ(s.MSFlexGrid1.TextMatrix(1, 0), "0");
    EXPECT_EQ(s.MSFlexGrid1.TextMatrix(100, 0), "99");
    EXPECT_EQ(s.MSFlexGrid1.TextMatrix(4, 1), "77");
    EXPECT_EQ(s.MSFlexGrid1.TextMatrix(4, 2), "A\uE001");  // a control byte shows visibly
    EXPECT_EQ(s.MSFlexGrid1.TextMatrix(5, 1), "");
    EXPECT_FALSE(s.Text1.Visible());
    EXPECT_EQ(s.CurBookEditRow(), 0);
    EXPECT_EQ(s.CurBookEditCol(), 0);
    // Load leaves the current cell at the last row in the number column. No editor opens and the
    // edit position stays 0,0.
    EXPECT_EQ(s.MSFlexGrid1.Row(), 100);
    EXPECT_EQ(s.MSFlexGrid1.Col(), 0);
    EXPECT_TRUE(s.IsBookLoaded());
}

TEST_F(FrmCommuBookStateTest, CommittedTextsTakeTheirStoredForms) {
    struct Case {
        int col;
        std::string typed;
        std::string bytes;  // of the field
        std::string shown;
    };
    // Column 1 edits the five-byte Call ID and column 2 the seven-byte name. Each case pairs the
    // typed text with the field's expected bytes and the grid text. Trailing spaces are trimmed in
    // the grid, so "A B  " shows as "A B".
    const std::vector<Case> cases = {
        {1, "12", "31 32 00 20 20", "12"},
        {1, "1234", "31 32 33 34 00", "1234"},
        {1, "12345", "31 32 33 34 35", "12345"},
        {1, "", "00 00 20 20 20", ""},
        {2, "ABC", "41 42 43 00 20 20 20", "ABC"},
        {2, "A B  ", "41 20 42 00 20 20 20", "A B"},
        {2, "ABCDEFG", "41 42 43 44 45 46 47", "ABCDEFG"},
        {2, "", "00 20 20 20 20 20 20", ""},
    };
    for (const Case& c : cases) {
        FrmCommuBookState s(app);
        s.Load();
        s.MSFlexGrid1.SetCurrentCell(2, c.col);
        ASSERT_TRUE(s.Text1.Visible());
        EXPECT_EQ(s.Text1.MaxLength(), c.col == 1 ? 5 : 7);
        s.Text1.SetText(c.typed);
        s.MSFlexGrid1.SetCurrentCell(3, c.col);  // leaving the cell commits it
        // Grid row 2 edits working-copy entry 1.
        const BookEntry& e = app.model.gBookEdit[1];
        EXPECT_EQ(Hex(c.col == 1 ? e.CallId.Raw() : e.Name.Raw()), c.bytes) << c.typed;
        EXPECT_EQ(s.MSFlexGrid1.TextMatrix(2, c.col), c.shown) << c.typed;
        EXPECT_EQ(Hex(Book()[1].CallId.Raw()), "00 20 20 20 20");  // only OK stores
    }
}

TEST_F(FrmCommuBookStateTest, EditorCharacters) {
    // Call IDs take digits only. Names take upper-case letters, digits and space, and reject the
    // other characters listed.
    for (char32_t c : {U'0', U'9'}) EXPECT_TRUE(FrmCommuBookState::CallIdChar(c));
    for (char32_t c : {U'a', U' ', U'-', U'\u0661'}) EXPECT_FALSE(FrmCommuBookState::CallIdChar(c));
    for (char32_t c : {U'A', U'Z', U'0', U' '}) EXPECT_TRUE(FrmCommuBookState::NameChar(c));
    for (char32_t c : {U'a', U'-', U'\\', U'~', U'\u00c4'}) EXPECT_FALSE(FrmCommuBookState::NameChar(c));
}

TEST_F(FrmCommuBookStateTest, ImportCommitsTheOpenEditorFirstSoItsTextNeverLandsInTheNewBook) {
    BookTable fromFile = Book();
    fromFile[0].CallId = "55555";
    const auto file = dir / "book.cb";
    ASSERT_TRUE(WriteBookFile(file, fromFile));

    FrmCommuBookState s(app);
    s.Load();
    // Opens the editor on entry 0's Call ID with uncommitted text, so the test can check that
    // importing commits it before replacing the book.
    s.MSFlexGrid1.SetCurrentCell(1, 1);
    s.Text1.SetText("999");
    ASSERT_TRUE(s.Import(file.string()));
    // The import closes the editor and replaces the grid with the file's book.
    EXPECT_FALSE(s.Text1.Visible());
    EXPECT_EQ(s.CurBookEditRow(), 0);
    EXPECT_EQ(s.MSFlexGrid1.TextMatrix(1, 1), "55555");
    s.MSFlexGrid1.SetCurrentCell(2, 1);  // moving on writes nothing stale
    s.CommandOK_Click();
    EXPECT_EQ(Book()[0].CallId.Trimmed(), "55555");
    // A successful import makes the imported file the current book file.
    EXPECT_EQ(app.model.gBookFileName, file.string());

    // A failed import keeps what the user typed (committed) and the editor where it was.
    s.Text1.SetText("42");
    EXPECT_FALSE(s.Import((dir / "missing.cb").string()));
    // A failed import still commits the editor's text into the working copy. The editor stays open
    // in place and the file name is unchanged.
    EXPECT_EQ(app.model.gBookEdit[1].CallId.Trimmed(), "42");
    EXPECT_TRUE(s.Text1.Visible());
    EXPECT_EQ(s.CurBookEditRow(), 2);
    EXPECT_EQ(app.model.gBookFileName, file.string());
}

TEST_F(FrmCommuBookStateTest, ExportWritesTheEditorsTextAndReportsAFailure) {
    FrmCommuBookState s(app);
    s.Load();
    // Row 5, column 2 is entry 4's name. The export writes the editor's uncommitted text.
    s.MSFlexGrid1.SetCurrentCell(5, 2);
    s.Text1.SetText("XY");
    const auto file = dir / "out.cb";
    ASSERT_TRUE(s.Export(file.string()));
    const std::vector<std::uint8_t> bytes = ReadFileBytes(file);
    ASSERT_EQ(bytes.size(), kBookFileSize);
    // Each entry takes 14 bytes of the file, so entry 4 starts at byte 56.
    EXPECT_EQ(ToHex(&bytes[14 * 4], 14), "04 00 00 20 20 20 20 58 59 00 20 20 20 20");
    EXPECT_TRUE(prompts.shown().empty());

    EXPECT_FALSE(s.Export((dir / "no-folder" / "out.cb").string()));
    // Writing into a missing folder shows one file-error prompt.
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{FileError()});
    EXPECT_TRUE(s.Text1.Visible());  // the dialog goes on with its working copy
}

// ---- the dialog ---------------------------------------------------------------------------

struct FrmCommuBookTest : BookFixture {
    void Open() {
        // The scripted file dialogs record each request and return answers queued with Answer.
        dialog = std::make_unique<FrmCommuBook>(app, &files);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    void ClickCell(int row, int col) {
        GridControl* g = dialog->MSFlexGrid1;
        g->scrollTo(g->model()->index(row, col));
        // Scrolls the cell into view, then clicks its centre mapped into viewport coordinates, as
        // a mouse user would.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->viewport()->mapFrom(g, g->cellRect(row, col).center()));
    }
    void Type(int row, int col, const char* keys) {
        ClickCell(row, col);
        // A click on an editable cell must open the editor with focus before keys are typed.
        ASSERT_TRUE(dialog->Text1->isVisible());
        ASSERT_TRUE(dialog->Text1->hasFocus());
        QTest::keyClicks(dialog->Text1, keys);
    }
    // Whole books encoded as file images, so stored and working copies can be compared in full.
    std::string BookBytes() const { return ToHex(EncodeBookFile(app.model.gBook())); }
    std::string EditBytes() const { return ToHex(EncodeBookFile(app.model.gBookEdit)); }

    ScriptedFileDialogs files;
    std::unique_ptr<FrmCommuBook> dialog;
};

TEST_F(FrmCommuBookTest, OkStoresTheTypedCallIdsSortedAndNumbered) {
    Open();
    Type(1, 1, "2");
    Type(2, 1, "12345");
    Type(3, 1, "1");
    EXPECT_EQ(dialog->MSFlexGrid1->textMatrix(2, 1), "12345");  // committed on leaving
    QTest::mouseClick(dialog->CommandOK, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    // The three typed IDs are listed in the order OK's sort gives them, with the untouched entries
    // after.
    EXPECT_EQ(CallIds(Book(), 4), (std::vector<std::string>{"12345", "1", "2", ""}));
    for (std::size_t k = 0; k < kBookSize; ++k) {
        // After sorting, every entry's Number is its new index.
        EXPECT_EQ(Book()[k].Number, static_cast<int>(k));
        if (k >= 3) {
            EXPECT_EQ(Book()[k].CallId.Trimmed(), "") << k;
        }
    }
}

TEST_F(FrmCommuBookTest, TheEditorTakesOnlyItsColumnsCharacters) {
    Book()[0].CallId = std::string_view("777\0 ", 5);
    Open();
    ClickCell(1, 1);
    EXPECT_EQ(dialog->Text1->text(), "777");
    EXPECT_EQ(dialog->Text1->selectedText(), "777");  // the whole text is selected
    QTest::keyClicks(dialog->Text1, "1a2");           // replaces the selection
    EXPECT_EQ(dialog->Text1->text(), "12");
    // Opening row 2 and typing a rejected letter leaves its text unchanged. Deleting it then gives
    // entry 1 a cleared Call ID.
    Type(2, 1, "x");
    dialog->Text1->selectAll();
    QTest::keyClick(dialog->Text1, Qt::Key_Delete);  // a cleared Call ID
    Type(1, 2, "ab-c");
    // Lower-case letters are stored in upper case, and "-" is dropped.
    EXPECT_EQ(dialog->Text1->text(), "ABC");
    dialog->Text1->insert("d~e\\");  // a paste or a drop
    EXPECT_EQ(dialog->Text1->text(), "ABCDE");
    // Selects the two pasted letters so Backspace removes them, leaving "ABC".
    dialog->Text1->setSelection(3, 2);
    QTest::keyClick(dialog->Text1, Qt::Key_Backspace);
    QTest::mouseClick(dialog->CommandOK, Qt::LeftButton);
    // OK sorts: entry 0 (12, ABC) first, then the cleared entry 1.
    EXPECT_EQ(Hex(Book()[0].CallId.Raw()), "31 32 00 20 20");
    EXPECT_EQ(Hex(Book()[0].Name.Raw()), "41 42 43 00 20 20 20");
    EXPECT_EQ(Hex(Book()[1].CallId.Raw()), "00 00 20 20 20");
}

TEST_F(FrmCommuBookTest, TheEditorMovingToTheNameColumnTakesItsWholeName) {
    Book()[0].Name = "ABCDEFG";
    Book()[0].CallId = "12345";
    Open();
    // Each column's editor is full at its own limit: one more character changes nothing.
    const auto typeAtEnd = [this](const char* key) {
        // Moves the cursor to the end without selecting, so the key adds rather than replaces.
        dialog->Text1->end(false);
        QTest::keyClicks(dialog->Text1, key);
    };
    ClickCell(1, 1);
    typeAtEnd("6");
    EXPECT_EQ(dialog->Text1->text(), "12345");
    ClickCell(1, 2);
    // Moving to the name column applies its seven-character limit, so the whole stored name is
    // taken.
    EXPECT_EQ(dialog->Text1->text(), "ABCDEFG");
    typeAtEnd("H");
    EXPECT_EQ(dialog->Text1->text(), "ABCDEFG");
    ClickCell(1, 1);
    EXPECT_EQ(dialog->Text1->text(), "12345");
    QTest::mouseClick(dialog->CommandOK, Qt::LeftButton);
    EXPECT_EQ(Book()[0].Name.Trimmed(), "ABCDEFG");
}

TEST_F(FrmCommuBookTest, EnterMovesTheFocusOnAndPressesNothing) {
    Open();
    Type(1, 1, "5");
    QTest::keyClick(dialog->Text1, Qt::Key_Return);
    // Enter moves focus away from the editor. The dialog stays open and neither file button is
    // pressed, since the file dialog was never asked.
    EXPECT_FALSE(dialog->Text1->hasFocus());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(files.asked().empty());
    // The editor stays over its cell; OK commits it.
    EXPECT_TRUE(dialog->Text1->isVisible());
    QTest::mouseClick(dialog->CommandOK, Qt::LeftButton);
    EXPECT_EQ(Book()[0].CallId.Trimmed(), "5");
}

TEST_F(FrmCommuBookTest, EveryCloseSortsAndOnlyOkStores) {
    // The stored book starts unsorted, so the check after each close shows the sort.
    Book()[0].CallId = std::string_view("9\0   ", 5);
    Book()[1].CallId = std::string_view("3\0   ", 5);
    for (int way = 0; way < 2; ++way) {
        Open();
        Type(5, 1, "1");
        ClickCell(6, 1);
        // Both Cancel and the close box sort the stored book but do not store the "1" typed at row
        // 5.
        if (way == 0) QTest::mouseClick(dialog->CommandCancel, Qt::LeftButton);
        else dialog->close();  // the close box
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(CallIds(Book(), 3), (std::vector<std::string>{"3", "9", ""})) << way;
        EXPECT_EQ(Book()[0].Number, 0);
        EXPECT_EQ(Book()[1].Number, 1);
    }
}

TEST_F(FrmCommuBookTest, ExportThenImportGivesTheSameBook) {
    Open();
    const auto file = dir / "fresh.cb";
    files.Answer(QString::fromStdString(file.string()));
    QTest::mouseClick(dialog->CommandOutput, Qt::LeftButton);
    ASSERT_EQ(files.asked().size(), 1U);
    // The first export proposes gBookFileName with an empty filter.
    EXPECT_EQ(files.asked()[0].request.fileName, "new.cb");
    EXPECT_EQ(files.asked()[0].request.filter, "");
    const std::vector<std::uint8_t> bytes = ReadFileBytes(file);
    ASSERT_EQ(bytes.size(), kBookFileSize);
    for (std::size_t k = 0; k < kBookSize; ++k) {
        // Record k of a fresh book begins with its number k followed by a zero byte.
        EXPECT_EQ(bytes[14 * k], k);
        EXPECT_EQ(bytes[14 * k + 1], 0);
    }

    Type(1, 1, "31");
    Type(1, 2, "NAME");
    ClickCell(2, 1);
    files.Answer(QString::fromStdString(file.string()));
    prompts.Answer(platform::PromptAnswer::Ok);  // the file exists now
    QTest::mouseClick(dialog->CommandOutput, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"\"fresh.cb\"file will be Overwrite,Continue?"});
    prompts.Clear();
    const std::string edited = EditBytes();  // the export committed the open (empty) cell too
    EXPECT_EQ(ToHex(ReadFileBytes(file)), edited);
    // The next file request proposes the path of the last export.
    EXPECT_EQ(files.asked().back().request.fileName, QString::fromStdString(file.string()));
    Type(3, 1, "4");
    ClickCell(4, 1);
    files.Answer(QString::fromStdString(file.string()));
    QTest::mouseClick(dialog->CommandInput, Qt::LeftButton);
    // Importing the exported file discards the later "4" and brings back exactly the exported
    // working copy.
    EXPECT_EQ(EditBytes(), edited);
    EXPECT_EQ(dialog->MSFlexGrid1->textMatrix(1, 2), "NAME");
    EXPECT_EQ(dialog->MSFlexGrid1->textMatrix(3, 1), "");
    EXPECT_TRUE(prompts.shown().empty());

    // Cancelling the file dialog does nothing.
    QTest::mouseClick(dialog->CommandInput, Qt::LeftButton);
    QTest::mouseClick(dialog->CommandOutput, Qt::LeftButton);
    EXPECT_EQ(EditBytes(), edited);
    EXPECT_TRUE(prompts.shown().empty());
}

// Names read from the radio or an older file (halves of Chinese characters, Latin letters,
// control bytes) leave by Export and come back by Import byte for byte, with no message, and
// OK stores them so.
TEST_F(FrmCommuBookTest, ExportThenImportKeepsLoadedNamesAsTheyCame) {
    // Three names of raw bytes, given Call IDs 1 to 3, that must survive the round trip unchanged.
    const std::string names[] = {"\xD6\xD0\x01" "AB", "CAF\xC9", std::string("\xAD\xA0\x80\xFF\x1F", 5)};
    for (std::size_t k = 0; k < std::size(names); ++k) {
        Book()[k].CallId = std::to_string(k + 1);
        Book()[k].Name = names[k];
    }
    const std::string loaded = BookBytes();
    Open();
    const auto file = dir / "loaded.cb";
    files.Answer(QString::fromStdString(file.string()));
    QTest::mouseClick(dialog->CommandOutput, Qt::LeftButton);
    EXPECT_EQ(ToHex(ReadFileBytes(file)), loaded);

    Type(1, 2, "X");  // replaces the first name in the working copy
    ClickCell(2, 1);
    ASSERT_NE(EditBytes(), loaded);
    files.Answer(QString::fromStdString(file.string()));
    QTest::mouseClick(dialog->CommandInput, Qt::LeftButton);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(EditBytes(), loaded);
    for (std::size_t k = 0; k < std::size(names); ++k) {
        // The grid shows each imported name in the visible form of its bytes.
        EXPECT_EQ(dialog->MSFlexGrid1->textMatrix(static_cast<int>(k) + 1, 2), VisibleRecordText(names[k])) << k;
    }
    QTest::mouseClick(dialog->CommandOK, Qt::LeftButton);
    EXPECT_EQ(BookBytes(), loaded);
}

TEST_F(FrmCommuBookTest, AFailedImportShowsTheMessageAndChangesNothing) {
    Book()[7].CallId = std::string_view("4\0   ", 5);
    Book()[7].Name = std::string_view("OLD\0   ", 7);
    BookTable spoilt = Book();
    spoilt[5].CallId = std::string_view("12A\0 ", 5);
    const auto shortFile = dir / "short.cb";
    const auto foreign = dir / "foreign.cb";
    const auto missing = dir / "missing.cb";
    std::vector<std::uint8_t> half = EncodeBookFile(spoilt);
    // A file cut to 700 bytes is too short to import.
    half.resize(700);
    WriteFileBytes(shortFile, half);
    // A full-size file whose entry 5 has a letter in its Call ID. The message names that row and
    // the field.
    WriteFileBytes(foreign, EncodeBookFile(spoilt));
    Open();
    const std::string before = EditBytes();
    struct Case {
        std::filesystem::path file;
        std::string message;
    };
    const std::vector<Case> cases = {
        {shortFile, FileError()},
        {missing, FileError()},
        {foreign, FileError() + "\n" + LangText(app, 3007) + " 5: Call ID"},
    };
    for (const Case& c : cases) {
        prompts.Clear();
        files.Answer(QString::fromStdString(c.file.string()));
        QTest::mouseClick(dialog->CommandInput, Qt::LeftButton);
        EXPECT_EQ(prompts.texts(), std::vector<std::string>{c.message}) << c.file;
        // A failed import leaves the working copy, the grid and the book file name as they were.
        EXPECT_EQ(EditBytes(), before) << c.file;
        EXPECT_EQ(dialog->MSFlexGrid1->textMatrix(8, 2), "OLD") << c.file;
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(app.model.gBookFileName, "new.cb");
    }
    EXPECT_FALSE(std::filesystem::exists(missing));  // never created
    QTest::mouseClick(dialog->CommandOK, Qt::LeftButton);
    // OK sorts the working copy, so entry 7, the only one with a Call ID, becomes entry 0.
    EXPECT_EQ(Book()[0].CallId.Trimmed(), "4");
}

// A loaded byte with no letter of its own in a name of the book: each kind of edit in the
// grid's editor takes it whole, and OK stores exactly the bytes shown.
TEST_F(FrmCommuBookTest, EveryEditOverALoadedByteInANameTakesItWhole) {
    for (const test::LoadedByteEdit& edit : test::LoadedByteEdits()) {
        SCOPED_TRACE(edit.name);
        // Each edit starts from a freshly initialised book holding the longer loaded name in entry
        // 0.
        InitBookData(app);
        Book()[0].CallId = "1";
        Book()[0].Name = test::kLoadedLonger;
        Open();
        ClickCell(1, 2);
        ASSERT_TRUE(dialog->Text1->hasFocus());
        test::ApplyLoadedByteEdit(dialog->Text1, edit, test::kLoadedLonger);
        QTest::mouseClick(dialog->CommandOK, Qt::LeftButton);
        // Stored name, trimmed, is the edit's expected result for the longer loaded value.
        EXPECT_EQ(Book()[0].Name.Trimmed(), edit.longer);
    }
}

}  // namespace
}  // namespace kt::ui
