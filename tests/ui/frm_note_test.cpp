// The event-records dialog: the ring listed newest first, delete, OK packing the records.
#include <gtest/gtest.h>

#include <QListWidget>

#include <string>

#include "core/lang_texts.h"
#include "settings_dialog_fixture.h"
#include "ui/settings/frm_note.h"
#include "ui/settings/frm_note_state.h"

namespace kt::ui {
namespace {

using namespace std::string_literals;

class FrmNoteTest : public test::SettingsDialogFixture {
protected:
    // Record k holds "R" and k, e.g. "R7".
    void FillAll(std::int16_t last) {
        // Each record gets a NUL after its text, so it reads as R and its number. The bytes stored
        // after that are padding, as Raw shows.
        for (std::size_t k = 0; k < kNoteCount; ++k) app.model.gNotes()[k] = "R" + std::to_string(k) + '\0';
        // gNoteLast marks the newest record, and the list starts there.
        app.model.gNoteLast() = last;
    }
    void ClearAll() {
        // A record of one NUL reads as empty, and empty records are left out of the list.
        for (auto& note : app.model.gNotes()) note = "\0"s;
    }
    // Listed loads the state without a window and returns the list lines, newest first.
    std::vector<std::string> Listed() {
        FrmNoteState state(app);
        state.Load();
        return state.List("List1").Items();
    }
    // Raw returns every stored byte, NUL and blank padding included, e.g. R3, a NUL and five
    // blanks.
    std::string Raw(int k) const { return std::string(app.model.gNotes()[static_cast<std::size_t>(k)].Raw()); }
};

// Records turns indices into the expected lines, so {3, 2} gives R3 and R2.
std::vector<std::string> Records(std::initializer_list<int> ks) {
    std::vector<std::string> out;
    for (int k : ks) out.push_back("R" + std::to_string(k));
    return out;
}

TEST_F(FrmNoteTest, ListsNewestFirstFromAnyStoredPosition) {
    struct Case {
        std::int16_t last;
        int first;
    };
    // The radio delivers 0 to 255; a file may hold anything, a negative value too.
    for (const Case c : {Case{3, 3}, Case{20, 4}, Case{255, 15}, Case{-1, 15}, Case{-17, 15}, Case{-32768, 0},
                         Case{32767, 15}}) {
        FillAll(c.last);
        const auto listed = Listed();
        ASSERT_EQ(listed.size(), 16u) << c.last;
        // The newest record is the stored value modulo 16, taken as non-negative: 20 gives 4, -1
        // and -17 give 15, and -32768 gives 0. The list then counts down and wraps, so a first of
        // 4 reads R4, R3, R2, R1, R0, R15 and so on down to R5.
        for (int step = 0; step < 16; ++step)
            EXPECT_EQ(listed[static_cast<std::size_t>(step)], "R" + std::to_string((c.first - step + 16) % 16)) << c.last;
    }
}

// OK writes the listed records back oldest first from record 0, so the newest lands at the last
// used index and gNoteLast points there.
TEST_F(FrmNoteTest, OkStoresThemPackedFromRecordZero) {
    FillAll(3);
    FrmNoteState state(app);
    state.Load();
    EXPECT_EQ(state.Caption(), LangText(app, 3300));
    EXPECT_EQ(state.Get("CommandDel").Caption(), LangText(app, 1015));
    // With gNoteLast at 3, the list starts at R3 and wraps through R15 down to R4, the oldest.
    EXPECT_EQ(state.List("List1").Items(), Records({3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4}));
    state.CommandOK();
    EXPECT_EQ(app.model.gNoteLast(), 15);
    // R3, the newest, ends in record 15 and R4, the oldest, in record 0. Each record keeps its NUL
    // and is padded with blanks to eight bytes.
    EXPECT_EQ(Raw(15), "R3\0     "s);
    EXPECT_EQ(Raw(14), "R2\0     "s);
    EXPECT_EQ(Raw(0), "R4\0     "s);
}

TEST_F(FrmNoteTest, DeleteRemovesTheSelectedLineOnly) {
    ClearAll();
    for (int k = 0; k < 5; ++k) app.model.gNotes()[static_cast<std::size_t>(k)] = "N" + std::to_string(k) + '\0';
    app.model.gNoteLast() = 4;
    FrmNoteState state(app);
    state.Load();
    // With no line selected, Delete leaves all five lines.
    state.CommandDel();  // nothing selected
    EXPECT_EQ(state.List("List1").Count(), 5);
    // Row 0 holds the newest record, N4, which is the one removed.
    state.List("List1").SetListIndex(0);
    state.CommandDel();
    EXPECT_EQ(state.List("List1").Items(), (std::vector<std::string>{"N3", "N2", "N1", "N0"}));
    state.CommandOK();
    // Four records remain, packed into 0 to 3 with N3 newest. Records 4 to 15 are written as a NUL
    // and seven blanks.
    EXPECT_EQ(app.model.gNoteLast(), 3);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Raw(k), "N" + std::to_string(k) + "\0     "s);
    for (int k = 4; k < 16; ++k) EXPECT_EQ(Raw(k), "\0       "s) << k;
}

TEST_F(FrmNoteTest, RecordTextsAsTheRadioAndFilesMayHoldThem) {
    ClearAll();
    // Record 0 has text before its NULs, 1 is all blanks, 2 starts with a NUL, 3 fills all eight
    // bytes with no NUL, and 4 holds markup and a control byte.
    app.model.gNotes()[0] = "AB\0\0\0\0\0\0"s;
    app.model.gNotes()[1] = "        ";
    app.model.gNotes()[2] = "\0ZZZ"s;
    app.model.gNotes()[3] = "12345678";
    app.model.gNotes()[4] = "<b>\x07\0"s;
    app.model.gNoteLast() = 4;
    FrmNoteState state(app);
    state.Load();
    // Records 2 and 1 read as empty and are skipped. 0x07 shows as U+E007, and the markup stays
    // literal.
    EXPECT_EQ(state.List("List1").Items(), (std::vector<std::string>{"<b>\uE007", "12345678", "AB"}));
    state.CommandOK();
    // The three records left are packed into 0 to 2, oldest first, so gNoteLast becomes 2.
    EXPECT_EQ(app.model.gNoteLast(), 2);
    EXPECT_EQ(Raw(0), "AB\0     "s);
    // A record of eight characters is stored without a NUL, and the control byte goes back as the
    // byte it came as.
    EXPECT_EQ(Raw(1), "12345678");
    EXPECT_EQ(Raw(2), "<b>\x07\0   "s);
    EXPECT_EQ(Raw(3), "\0       "s);

    ClearAll();
    app.model.gNoteLast() = 9;
    // With every record empty, the list is empty whatever gNoteLast holds.
    EXPECT_TRUE(Listed().empty());
    FrmNoteState empty(app);
    empty.Load();
    empty.CommandOK();
    // OK on an empty list sets gNoteLast to 0.
    EXPECT_EQ(app.model.gNoteLast(), 0);
}

// ---- the window ----

TEST_F(FrmNoteTest, OpensFromMenuAndTreeDeletesAndStoresOrCancels) {
    struct Case {
        bool fromTree;
        const char* button;
    };
    // The dialog is opened from the menu and from tree node N15, closed with OK in two cases and
    // with Cancel in one.
    for (const Case c : {Case{false, "CommandOK"}, Case{true, "CommandOK"}, Case{false, "CommandCancel"}}) {
        FillAll(3);
        // The data bytes are captured so the Cancel case can show that nothing changed.
        const auto before = Bytes();
        QStringList lines;
        const QString shown = RunModal(
            [&] {
                if (c.fromTree) Window().tvTreeView_NodeClick("N15");
                else Window().menuItem("MnuViewNote")->trigger();
            },
            [&](QDialog& d) {
                auto* list = Find<QListWidget>(d, "List1");
                for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
                // Row 1, holding R2, is made current and deleted, so R1 moves up to row 1.
                list->setCurrentRow(1);
                Click(d, "CommandDel");
                EXPECT_EQ(list->count(), 15);
                EXPECT_EQ(list->item(1)->text(), "R1");
                Click(d, c.button);
            });
        EXPECT_EQ(shown, "FrmNote");
        ASSERT_EQ(lines.size(), 16);
        EXPECT_EQ(lines.first(), "R3");
        EXPECT_EQ(lines.last(), "R4");
        // Cancel leaves the bytes as they were. OK stores the 15 lines in records 0 to 14, so
        // record 15 is empty and R2 is gone from between R3 and R1.
        if (std::string(c.button) == "CommandCancel") {
            EXPECT_EQ(Bytes(), before);
        } else {
            EXPECT_EQ(app.model.gNoteLast(), 14);
            EXPECT_EQ(Raw(14), "R3\0     "s);
            EXPECT_EQ(Raw(13), "R1\0     "s);
            EXPECT_EQ(Raw(15), "\0       "s);
        }
    }
}

// The list taking the focus makes row 0 current without selecting it: Delete then finds no
// selected line, and a line the user clicks is the one deleted.
TEST_F(FrmNoteTest, DeleteIgnoresTheCurrentRowThatIsNotSelected) {
    FillAll(3);
    RunModal([&] { Window().menuItem("MnuViewNote")->trigger(); },
             [&](QDialog& d) {
                 auto* list = Find<QListWidget>(d, "List1");
                 // Activating the dialog lets the list take the focus, which makes row 0 current
                 // with nothing selected.
                 QApplication::setActiveWindow(&d);
                 ASSERT_TRUE(list->hasFocus());
                 ASSERT_EQ(list->currentRow(), 0);
                 ASSERT_TRUE(list->selectedItems().isEmpty());
                 Click(d, "CommandDel");
                 EXPECT_EQ(list->count(), 16);

                 // A real mouse click on row 1 selects R2, which the next Delete removes.
                 QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                   list->visualItemRect(list->item(1)).center());
                 ASSERT_EQ(list->selectedItems().size(), 1);
                 Click(d, "CommandDel");
                 EXPECT_EQ(list->count(), 15);
                 EXPECT_EQ(list->item(0)->text(), "R3");
                 // After the delete nothing is selected, so a further Delete leaves the 15 lines.
                 EXPECT_TRUE(list->selectedItems().isEmpty());
                 Click(d, "CommandDel");
                 EXPECT_EQ(list->count(), 15);
                 Click(d, "CommandOK");
             });
    EXPECT_EQ(app.model.gNoteLast(), 14);
    EXPECT_EQ(Raw(14), "R3\0     "s);
    EXPECT_EQ(Raw(13), "R1\0     "s);
}

// Ctrl+click on the selected line clears the selection: nothing is selected, and Delete then
// removes nothing.
TEST_F(FrmNoteTest, ASelectionClearedWithCtrlClickLeavesNothingToDelete) {
    FillAll(3);
    RunModal([&] { Window().menuItem("MnuViewNote")->trigger(); },
             [&](QDialog& d) {
                 auto* list = Find<QListWidget>(d, "List1");
                 QApplication::setActiveWindow(&d);
                 const QPoint at = list->visualItemRect(list->item(2)).center();
                 // The first click selects row 2, and the Ctrl+click on the same point deselects
                 // it.
                 QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
                 ASSERT_EQ(list->selectedItems().size(), 1);
                 QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
                 EXPECT_TRUE(list->selectedItems().isEmpty());
                 Click(d, "CommandDel");
                 EXPECT_EQ(list->count(), 16);
                 Click(d, "CommandOK");
             });
    // All 16 records are kept, packed so that R3 is in record 15 and R1 in record 13.
    EXPECT_EQ(app.model.gNoteLast(), 15);
    EXPECT_EQ(Raw(13), "R1\0     "s);
}

}  // namespace
}  // namespace kt::ui
