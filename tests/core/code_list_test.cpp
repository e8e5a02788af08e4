#include "core/code_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kt::form {
namespace {

// A book-like list: 1 fixed row and column, columns 1 and 2 edited by one text box, column 3
// by a list; every commit is recorded.
struct CodeListTest : ::testing::Test {
    FormState form;
    TextControl& text = form.AddText("Text1");
    ListControl& choice = form.AddList("Combo2");
    CodeList grid{form, 5, 4, 1, 1};
    std::vector<std::pair<std::pair<int, int>, std::string>> commits;
    int choiceClicks = 0;

    CodeListTest() {
        choice.SetItems({"ZVEI1", "CCIR1", "EIA"});
        choice.onClick = [this] { ++choiceClicks; };
        grid.SetColumnEditor(1, "Text1", 5);
        grid.SetColumnEditor(2, "Text1", 7);
        grid.SetColumnEditor(3, "Combo2");
        for (int r = 1; r < 5; ++r) grid.SetTextMatrix(r, 1, std::to_string(r * 11));
        grid.onCommit = [this](int row, int col) {
            const std::string v = col == 3 ? choice.Text() : text.Text();
            commits.push_back({{row, col}, v});
            grid.SetTextMatrix(row, col, v);
        };
        grid.SetLoaded(true);
    }
};

TEST_F(CodeListTest, EditorsStayHiddenUntilACellIsEntered) {
    EXPECT_FALSE(text.Visible());
    EXPECT_FALSE(choice.Visible());
    EXPECT_EQ(grid.OpenEditor(), nullptr);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
}

TEST_F(CodeListTest, NothingHappensWhileLoading) {
    grid.SetLoaded(false);
    grid.SetCurrentCell(2, 1);
    grid.Click();
    grid.Scroll();
    EXPECT_FALSE(text.Visible());
    EXPECT_EQ(grid.EditRow(), 0);
    EXPECT_TRUE(commits.empty());
}

TEST_F(CodeListTest, ACodeMoveCommitsTheCellLeftAndOpensTheNewOne) {
    grid.SetCurrentCell(2, 1);
    EXPECT_TRUE(text.Visible());
    EXPECT_EQ(text.Text(), "22");
    EXPECT_EQ(text.MaxLength(), 5);
    EXPECT_EQ(grid.EditRow(), 2);
    EXPECT_EQ(grid.EditCol(), 1);
    const auto opened = grid.OpenCount();

    text.SetText("123");
    grid.SetCol(2);  // the program moves on
    ASSERT_EQ(commits.size(), 1U);
    EXPECT_EQ(commits[0].first, std::make_pair(2, 1));
    EXPECT_EQ(commits[0].second, "123");
    EXPECT_EQ(grid.TextMatrix(2, 1), "123");
    EXPECT_EQ(text.Text(), "");  // the name cell is empty
    EXPECT_EQ(text.MaxLength(), 7);
    EXPECT_GT(grid.OpenCount(), opened);

    // The same cell again, or a click on it, commits nothing and keeps the editor.
    grid.SetCurrentCell(2, 2);
    grid.Click();
    EXPECT_EQ(commits.size(), 1U);
    // Outside the grid: refused, nothing moves.
    EXPECT_FALSE(grid.SetCurrentCell(5, 1));
    EXPECT_FALSE(grid.SetCol(-1));
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(CodeListTest, ScrollingCommitsClosesAndForgetsTheEditedCell) {
    grid.SetCurrentCell(3, 1);
    text.SetText("9");
    grid.Scroll();
    ASSERT_EQ(commits.size(), 1U);
    EXPECT_EQ(grid.TextMatrix(3, 1), "9");
    EXPECT_FALSE(text.Visible());
    EXPECT_EQ(grid.OpenEditor(), nullptr);
    EXPECT_EQ(grid.EditRow(), 0);
    EXPECT_EQ(grid.EditCol(), 0);
    // Nothing open: a second scroll or OK's commit writes nothing again.
    grid.Scroll();
    grid.Commit();
    EXPECT_EQ(commits.size(), 1U);
    // A click on the same cell opens its editor again.
    grid.Click();
    EXPECT_TRUE(text.Visible());
    EXPECT_EQ(text.Text(), "9");
}

TEST_F(CodeListTest, ARoutedEntryRefusesCommitsOnlyOrSendsTheUserElsewhere) {
    grid.onRoute = [this](int row, int col) {
        if (col == 3) return CodeList::Entry::Refuse;
        if (col == 2 && row == 4) return CodeList::Entry::CommitOnly;
        if (col == 2 && grid.TextMatrix(row, 1).empty()) {
            grid.SetCol(1);  // to the first column of the row instead
            return CodeList::Entry::Refuse;
        }
        return CodeList::Entry::Open;
    };
    grid.SetCurrentCell(4, 1);
    text.SetText("1");
    grid.SetCol(3);  // refused: nothing committed, the editor stays over (4, 1)
    EXPECT_TRUE(commits.empty());
    EXPECT_TRUE(text.Visible());
    EXPECT_EQ(grid.EditCol(), 1);

    grid.SetCol(2);  // commit only
    ASSERT_EQ(commits.size(), 1U);
    EXPECT_EQ(grid.EditRow(), 4);
    EXPECT_EQ(grid.EditCol(), 1);
    EXPECT_TRUE(text.Visible());

    grid.SetTextMatrix(2, 1, "");
    grid.SetCurrentCell(2, 2);  // sent to (2, 1)
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.EditRow(), 2);
    EXPECT_EQ(grid.EditCol(), 1);
    EXPECT_EQ(commits.size(), 2U);  // (4, 1) committed once more on leaving it
}

TEST_F(CodeListTest, AListEditorTakesTheEqualEntryOrTheFirstAndRunsItsRule) {
    struct Case {
        std::string cell;
        int index;
    };
    const std::vector<Case> cases = {{"EIA", 2}, {"", 0}, {"XYZ", 0}, {"CCIR1", 1}};
    int row = 1;
    for (const Case& c : cases) {
        grid.SetTextMatrix(row, 3, c.cell);
        const int clicks = choiceClicks;
        grid.SetCurrentCell(row, 3);
        EXPECT_EQ(choice.ListIndex(), c.index) << c.cell;
        EXPECT_EQ(choiceClicks, clicks + 1) << c.cell;
        EXPECT_TRUE(choice.Visible());
        EXPECT_FALSE(text.Visible());
        row = grid.NextRow(row);
        grid.SetCurrentCell(row, 1);
    }
}

TEST_F(CodeListTest, AColumnWithoutEditorCommitsTheOldCellAndOpensNothing) {
    CodeList plain{form, 3, 3, 1, 0};
    plain.SetColumnEditor(1, "Text1", 5);
    int committed = 0;
    plain.onCommit = [&](int, int) { ++committed; };
    plain.SetLoaded(true);
    plain.SetCurrentCell(1, 1);
    EXPECT_TRUE(text.Visible());
    plain.SetCol(0);
    EXPECT_EQ(committed, 1);
    EXPECT_FALSE(text.Visible());
    EXPECT_EQ(plain.EditCol(), 0);
    EXPECT_EQ(plain.EditRow(), 1);
    plain.Commit();
    EXPECT_EQ(committed, 1);
}

TEST_F(CodeListTest, EnterGoesWhereTheDialogSaysAndWrapsToTheFirstRow) {
    EXPECT_FALSE(grid.EnterKey());  // nothing open
    grid.Click();                   // enters the current cell (1, 1)
    EXPECT_FALSE(grid.EnterKey());  // no rule: the window moves the focus on
    grid.onEnter = [this](int row, int) {
        grid.SetRow(grid.NextRow(row));
        return true;
    };
    for (int expected : {2, 3, 4, 1}) {
        EXPECT_TRUE(grid.EnterKey());
        EXPECT_EQ(grid.EditRow(), expected);
    }
    EXPECT_EQ(commits.size(), 4U);
}

TEST_F(CodeListTest, CloseEditorCommitsOnceAndDropEditorNever) {
    grid.SetCurrentCell(1, 3);
    choice.SetListIndex(2);
    grid.CloseEditor();
    ASSERT_EQ(commits.size(), 1U);
    EXPECT_EQ(commits[0].second, "EIA");
    EXPECT_FALSE(choice.Visible());
    EXPECT_FALSE(grid.EditorOpen());
    grid.CloseEditor();
    EXPECT_EQ(commits.size(), 1U);

    // Dropping forgets the editor without writing its text anywhere.
    grid.SetCurrentCell(2, 1);
    text.SetText("stale");
    grid.DropEditor();
    EXPECT_FALSE(text.Visible());
    EXPECT_EQ(grid.EditRow(), 0);
    grid.SetCurrentCell(3, 1);
    EXPECT_EQ(commits.size(), 1U);
    EXPECT_EQ(grid.TextMatrix(2, 1), "22");
}

}  // namespace
}  // namespace kt::form
