/*
 * Drives a grid of codes in a real dialog. A form state holds the grid, a text control and a list
 * control. A mirror binds them to Qt widgets, and CodeListGrid shows the matching editor over the
 * clicked cell. Each test clicks, types, scrolls or moves the row by code. It then checks where
 * the editor sits, what has focus, what the commit callback stored, and that the default button
 * never fires.
 */
#include "ui/common/code_list_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "core/code_list.h"
#include "core/form_state.h"
#include "ui/common/grid_control.h"

namespace kt::ui {
namespace {

// Every commit reaches onCommit, which counts it and writes the editor's text back into the cell;
// column 1 also keeps the text in data, indexed by row.
struct ListState : form::FormState {
    form::TextControl& Text1 = AddText("Text1");
    form::ListControl& Combo2 = AddList("Combo2");
    form::CodeList grid{*this, 31, 3, 1, 1};
    // One slot per row index up to 30, the furthest row the tests move to.
    std::vector<std::string> data = std::vector<std::string>(31);
    int commits = 0;

    ListState() {
        Combo2.SetItems({"A", "B"});
        // Column 1 edits through Text1 and column 2 through Combo2; the callback below tells them
        // apart by col.
        grid.SetColumnEditor(1, "Text1", 5);
        grid.SetColumnEditor(2, "Combo2");
        grid.onCommit = [this](int row, int col) {
            ++commits;
            if (col == 1) {
                data[static_cast<size_t>(row)] = Text1.Text();
                grid.SetTextMatrix(row, 1, Text1.Text());
            } else {
                grid.SetTextMatrix(row, 2, Combo2.Text());
            }
        };
        grid.SetLoaded(true);
    }
};

// A dialog with the grid, its two editors, a box after them in the tab order and a default
// button that must never act on Enter.
struct CodeListGridTest : ::testing::Test {
    ListState state;
    QDialog window;
    GridControl* grid = new GridControl(&window);
    QLineEdit* text1 = new QLineEdit(&window);
    QComboBox* combo2 = new QComboBox(&window);
    QLineEdit* after = new QLineEdit(&window);
    QPushButton* ok = new QPushButton("OK", &window);
    FormMirror mirror{state, &window};
    CodeListGrid* codes = nullptr;
    int pressed = 0;

    void SetUp() override {
        window.resize(500, 300);
        // The object names repeat the names the state's controls were added under.
        grid->setObjectName("MSFlexGrid1");
        grid->setGeometry(10, 10, 300, 200);
        text1->setObjectName("Text1");
        combo2->setObjectName("Combo2");
        after->move(350, 10);
        ok->move(350, 60);
        // As the default, this button would count a stray Enter in pressed; every test expects
        // pressed to stay 0.
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++pressed; });
        mirror.BindAll();
        codes = new CodeListGrid(state.grid, grid, mirror);
        // Column 1 accepts digits only: typing 1a2 leaves 12, and an inserted 3b4 leaves 34.
        codes->SetColumnInput(1, BoxInput{DigitChar});
        codes->Sync();
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void ClickCell(int row, int col) {
        // Mouse events go to the viewport, so the cell centre is mapped from grid into viewport
        // coordinates.
        const QPoint at = grid->viewport()->mapFrom(grid, grid->cellRect(row, col).center());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
    // Editors are children of the window, so their geometry is compared with the cell rectangle in
    // window coordinates.
    QRect CellInWindow(int row, int col) const {
        const QRect r = grid->cellRect(row, col);
        return QRect(grid->mapTo(&window, r.topLeft()), r.size());
    }
};

TEST_F(CodeListGridTest, AClickOpensTheEditorOverTheCellAndLeavingCommits) {
    ClickCell(2, 1);
    ASSERT_TRUE(text1->isVisible());
    EXPECT_EQ(text1->geometry(), CellInWindow(2, 1));
    EXPECT_TRUE(text1->hasFocus());
    QTest::keyClicks(text1, "1a2");
    EXPECT_EQ(text1->text(), "12");
    text1->selectAll();
    text1->insert("3b4");  // a paste or a drop ends here
    EXPECT_EQ(text1->text(), "34");
    ClickCell(3, 2);
    EXPECT_EQ(state.data[2], "34");
    EXPECT_EQ(grid->textMatrix(2, 1), "34");
    EXPECT_FALSE(text1->isVisible());
    ASSERT_TRUE(combo2->isVisible());
    EXPECT_TRUE(combo2->hasFocus());
    EXPECT_EQ(combo2->geometry().topLeft(), CellInWindow(3, 2).topLeft());
}

TEST_F(CodeListGridTest, AMoveByCodeCommitsAndOpensTheNextEditorInView) {
    ClickCell(1, 1);
    QTest::keyClicks(text1, "7");
    // Through Act, a row change by code commits the open edit and reopens the editor on row 30.
    codes->Act([&] { state.grid.SetRow(30); });  // far below the visible rows
    EXPECT_EQ(state.data[1], "7");
    EXPECT_EQ(grid->textMatrix(1, 1), "7");
    EXPECT_EQ(grid->row(), 30);
    ASSERT_TRUE(text1->isVisible());
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->viewport()->mapFrom(grid, grid->cellRect(30, 1).center())));
    EXPECT_EQ(text1->geometry(), CellInWindow(30, 1));
    EXPECT_EQ(state.commits, 1);  // scrolling the new cell into view commits nothing more
}

TEST_F(CodeListGridTest, ScrollingCommitsAndHidesTheEditor) {
    ClickCell(2, 1);
    QTest::keyClicks(text1, "55");
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->value() + 3);
    EXPECT_EQ(state.data[2], "55");
    EXPECT_EQ(grid->textMatrix(2, 1), "55");
    EXPECT_FALSE(text1->isVisible());
    // EditRow reads 0 once scrolling has closed the editor.
    EXPECT_EQ(state.grid.EditRow(), 0);
}

TEST_F(CodeListGridTest, EnterMovesOnWithoutPressingAButton) {
    ClickCell(1, 1);
    QTest::keyClick(text1, Qt::Key_Return);  // no rule: focus to the next control
    EXPECT_FALSE(text1->hasFocus());
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(window.isVisible());

    // With this rule, Enter commits the 9 on row 2, and the move to NextRow(2) reopens the focused
    // editor on row 3.
    state.grid.onEnter = [this](int row, int) {
        state.grid.SetRow(state.grid.NextRow(row));
        return true;
    };
    ClickCell(2, 1);
    QTest::keyClicks(text1, "9");
    QTest::keyClick(text1, Qt::Key_Enter);
    EXPECT_EQ(state.data[2], "9");
    EXPECT_EQ(state.grid.EditRow(), 3);
    EXPECT_TRUE(text1->hasFocus());
    EXPECT_EQ(text1->geometry(), CellInWindow(3, 1));
    EXPECT_EQ(pressed, 0);
}

TEST_F(CodeListGridTest, AListEditorKeepsItsHeightAndTakesEnterOnlyWhenClosed) {
    state.grid.SetTextMatrix(4, 2, "B");
    int enters = 0;
    state.grid.onEnter = [&](int, int) {
        ++enters;
        return true;
    };
    ClickCell(4, 2);
    ASSERT_TRUE(combo2->isVisible());
    EXPECT_EQ(combo2->currentText(), "B");
    // The list editor keeps its own preferred height and takes only the cell's width and top-left.
    EXPECT_EQ(combo2->height(), combo2->sizeHint().height());
    EXPECT_EQ(combo2->width(), CellInWindow(4, 2).width());
    // Return on the closed list reaches onEnter once and never the default button.
    QTest::keyClick(combo2, Qt::Key_Return);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(pressed, 0);
}

}  // namespace
}  // namespace kt::ui
