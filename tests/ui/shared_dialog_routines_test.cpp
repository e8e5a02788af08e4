/*
 * Tests the text-menu hook and the shared dialog routines. A hooked single-line box, or the
 * viewport of a hooked multi-line box, gets no right or middle presses and no context-menu
 * requests. Left clicks, typing and right releases still get through. Hooking twice acts as once,
 * and unhooking makes every event arrive again. The dialog routines fill the OK and Cancel
 * captions, found by object name, from the language file, and apply the combo rules to a real
 * QComboBox.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "common/test_support.h"
#include "core/app.h"
#include "core/combo_list.h"
#include "ui/common/dialog_routines.h"
#include "ui/common/text_menu_hook.h"

namespace kt::ui {
namespace {

// Counts what reaches the text box itself.
class CountingEdit : public QLineEdit {
public:
    int presses[3] = {};  // left, right, middle
    int rightReleases = 0;
    int menus = 0;

protected:
    // Each press is counted and then passed to QLineEdit, so the base still places the cursor and
    // takes the focus; the typing after the left click relies on that.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) ++presses[0];
        if (e->button() == Qt::RightButton) ++presses[1];
        if (e->button() == Qt::MiddleButton) ++presses[2];
        QLineEdit::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::RightButton) ++rightReleases;
        QLineEdit::mouseReleaseEvent(e);
    }
    // menus counts each context-menu request that reaches the box; a hooked box must see none.
    void contextMenuEvent(QContextMenuEvent* e) override {
        ++menus;
        e->accept();  // no real menu in a test
    }
};

// Sends a mouse-reason menu request straight to the widget, so the hook is tested on the request
// itself and not only on the press that usually leads to it.
void SendContextMenu(QWidget* w) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(w, &event);
}

TEST(TextMenuHook, RightAndMiddlePressesNeverReachAHookedTextBox) {
    CountingEdit edit;
    edit.resize(120, 24);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    HookTextMenu(&edit);
    HookTextMenu(&edit);  // twice is once
    EXPECT_TRUE(IsTextMenuHooked(&edit));

    QTest::mousePress(&edit, Qt::RightButton);
    QTest::mouseRelease(&edit, Qt::RightButton);
    QTest::mousePress(&edit, Qt::MiddleButton);
    QTest::mouseRelease(&edit, Qt::MiddleButton);
    SendContextMenu(&edit);
    EXPECT_EQ(edit.presses[1], 0);
    EXPECT_EQ(edit.presses[2], 0);
    EXPECT_EQ(edit.menus, 0);
    EXPECT_EQ(edit.rightReleases, 1);  // the release still arrives

    QTest::mouseClick(&edit, Qt::LeftButton);
    QTest::keyClicks(&edit, "145.5");
    EXPECT_EQ(edit.presses[0], 1);
    EXPECT_EQ(edit.text(), "145.5");

    // After unhooking, one right press and one menu request each arrive, so both counts go from 0
    // to 1.
    UnhookTextMenu(&edit);
    EXPECT_FALSE(IsTextMenuHooked(&edit));
    QTest::mousePress(&edit, Qt::RightButton);
    SendContextMenu(&edit);
    EXPECT_EQ(edit.presses[1], 1);
    EXPECT_EQ(edit.menus, 1);
}

// Records the mouse presses and menu requests that get past the filters installed after it
// (filters run newest first); swallows them so no real menu opens.
class Recorder : public QObject {
public:
    int rightPresses = 0;
    int menus = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ContextMenu) {
            ++menus;
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            ++rightPresses;
            return true;
        }
        return false;
    }
};

TEST(TextMenuHook, GuardsTheViewportOfAMultiLineBox) {
    QPlainTextEdit edit;
    edit.resize(200, 80);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    Recorder recorder;
    // The Recorder is installed before the hook. Filters run newest first, so the hook sees each
    // event before the Recorder, and counts of 0 show that the hook swallowed them.
    edit.viewport()->installEventFilter(&recorder);
    HookTextMenu(&edit);

    QTest::mousePress(edit.viewport(), Qt::RightButton, {}, QPoint(2, 5));
    QTest::mouseRelease(edit.viewport(), Qt::RightButton, {}, QPoint(2, 5));
    SendContextMenu(edit.viewport());
    EXPECT_EQ(recorder.rightPresses, 0);
    EXPECT_EQ(recorder.menus, 0);

    UnhookTextMenu(&edit);
    QTest::mousePress(edit.viewport(), Qt::RightButton, {}, QPoint(2, 5));
    SendContextMenu(edit.viewport());
    EXPECT_EQ(recorder.rightPresses, 1);
    EXPECT_EQ(recorder.menus, 1);
    edit.viewport()->removeEventFilter(&recorder);
}

TEST(DialogRoutines, OkCancelCaptionsFromTheLanguageFile) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "language");
    // Only english.ini exists, with identifiers 101 and 102. Each button starts with its
    // identifier as its text, and SetOKCancelTexts replaces it with the caption.
    test::WriteFileText(dir.path() / "language" / "english.ini", "[OTHER]\n101=OK\n102=Cancel\n");
    App app;
    app.paths.programDir = dir.path();

    QDialog dialog;
    auto* ok = new QPushButton("101", &dialog);
    ok->setObjectName("CommandOK");
    auto* cancel = new QPushButton("102", &dialog);
    cancel->setObjectName("CommandCancel");
    SetOKCancelTexts(app, &dialog);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(cancel->text(), "Cancel");

    QDialog onlyOk;  // a dialog without Cancel is left as far as it goes
    auto* single = new QPushButton(&onlyOk);
    single->setObjectName("CommandOK");
    SetOKCancelTexts(app, &onlyOk);
    EXPECT_EQ(single->text(), "OK");
    // A null dialog is expected to return with no effect.
    SetOKCancelTexts(app, nullptr);
}

TEST(DialogRoutines, ComboRulesOnAQComboBox) {
    QComboBox box;
    QComboBoxList combo(&box);
    // On an empty list, finding gives an empty string and selecting leaves no entry selected (-1).
    EXPECT_EQ(FindComboText(combo, "x"), "");
    SelectComboText(combo, "x");
    EXPECT_EQ(box.currentIndex(), -1);

    box.addItems({"62.5", "67.0", "69.3"});
    SelectComboText(combo, "69.3");
    EXPECT_EQ(box.currentIndex(), 2);
    SelectComboText(combo, "70.0");  // missing: the first entry
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(ComboIndexOf(combo, "67.0", 9), 1);
    // Index 7 is past the three entries, so the first entry, "62.5", is returned.
    EXPECT_EQ(ComboListSafe(combo, 7), "62.5");

    // The second call finds "71.9" already there, so the three entries grow to four, not five.
    AddComboTextIfMissing(combo, "71.9");
    AddComboTextIfMissing(combo, "71.9");
    EXPECT_EQ(box.count(), 4);

    QComboBox numbers;
    numbers.addItems({"1", "2", "3"});
    QComboBoxList numberList(&numbers);
    numbers.setCurrentIndex(2);
    std::int16_t out = 0;
    // The selected entry is "3" at index 2; with -1 the stored value is 2.
    ComboTextPlus(numberList, out, -1);
    EXPECT_EQ(out, 2);
}

}  // namespace
}  // namespace kt::ui
