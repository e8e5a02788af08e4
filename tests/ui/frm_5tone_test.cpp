// The five-tone dialog in its window: opened from the main window, OK and Cancel.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include "core/app.h"
#include "five_tone_fixture.h"
#include "read_only_view_expect.h"
#include "ui/common/dialog_launcher.h"
#include "ui/common/grid_control.h"
#include "ui/fivetone/frm_5tone.h"
#include "ui/fivetone/frm_5tone_def_ts.h"
#include "ui/main/frm_main.h"
#include "ui/main/main_dialogs.h"

namespace kt::ui {
namespace {

// Opens Frm5Tone through the main window and drives it against the fixture's data, which Tone5()
// reads and writes.
class Frm5ToneTest : public test::FiveToneFixture {
protected:
    // Builds and shows a main window with the main dialogs registered on its launcher, so menu
    // items and tree nodes open Frm5Tone. The window is held in the member so it outlives the
    // dialog it parents.
    frmMain& Main() {
        window = std::make_unique<frmMain>(app);
        window->setDialogLauncher(nullptr);
        RegisterMainDialogs(window->dialogLauncher(), app, *window);
        window->show();
        return *window;
    }

    // Runs `open`, which shows the dialog modally, and drives the dialog once it is up; a
    // dialog still open afterwards is cancelled, so nothing waits.
    void WithDialog(const std::function<void()>& open, const std::function<void(Frm5Tone&)>& drive) {
        bool seen = false;
        // A zero-delay timer fires only when control reaches an event loop, which here is the
        // modal loop that open() enters, so the lambda finds the dialog already up. Capturing by
        // reference holds because open() does not return until the dialog closes.
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<Frm5Tone*>(QApplication::activeModalWidget());
            // Any other modal widget, or none, leaves seen false, so the check after open() fails.
            if (dialog == nullptr) return;
            seen = true;
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            drive(*dialog);
            // Rejecting a dialog that drive() left open ends the modal loop, so open() can return.
            if (dialog->isVisible()) dialog->reject();
        });
        open();
        EXPECT_TRUE(seen);
    }

    // These look up child controls by object name; findChild gives nullptr when no child has that
    // name.
    static QComboBox* Combo(Frm5Tone& d, const char* name) { return d.findChild<QComboBox*>(name); }
    static QLineEdit* Box(Frm5Tone& d, const char* name) { return d.findChild<QLineEdit*>(name); }
    static QPushButton* Button(Frm5Tone& d, const char* name) { return d.findChild<QPushButton*>(name); }
    // The user picks entry `text` of a list.
    static void Pick(Frm5Tone& d, const char* list, const QString& text) {
        QComboBox* combo = Combo(d, list);
        const int i = combo->findText(text);
        // An ASSERT inside a void helper returns only from Pick; the test body goes on.
        ASSERT_GE(i, 0) << list << " " << text.toStdString();
        combo->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // signal is emitted by hand to run the dialog's handler as a real pick would.
        emit combo->activated(i);
    }

    std::unique_ptr<frmMain> window;
};

TEST_F(Frm5ToneTest, OpensFromTheMenuAndTheTreeAndOkCommits) {
    Tone5().OwnId = "12345";
    frmMain& w = Main();
    const std::function<void()> openers[] = {
        [&] { w.menuItem("MnuView5Tone")->trigger(); },
        [&] { emit w.tree()->itemClicked(w.treeNode("N7"), 0); },
    };
    // Each opener raises delay by 10. The first pass picks "1100" and expects Delay1 110, the
    // second picks "1200" and expects 120. The list shows ten times the stored value, and a
    // different value per pass shows that each OK committed.
    int delay = 100;
    for (const auto& open : openers) {
        delay += 10;
        WithDialog(open, [&](Frm5Tone& d) {
            EXPECT_EQ(d.objectName(), "Frm5Tone");
            EXPECT_EQ(d.parentWidget(), &w);
            EXPECT_EQ(d.windowTitle().toStdString(), Opt(60052));
            EXPECT_EQ(Box(d, "Text2")->text(), "12345");
            EXPECT_EQ(d.grid()->textMatrix(0, 2).toStdString(), Opt(60079));
            Pick(d, "Combo1_4", QString::number(delay * 10));
            Button(d, "CommandOK")->click();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(Tone5().Delay1, delay);
    }
}

TEST_F(Frm5ToneTest, CancelDropsTheCopyButKeepsAStoredDecodeTime) {
    Tone5().OwnId = "12345";
    frmMain& w = Main();
    const auto before = SettingsBytes();
    const auto decodeTime = app.model.gTone5DecodeTime();

    // Changes, then Cancel: nothing reaches the working data.
    WithDialog([&] { w.menuItem("MnuView5Tone")->trigger(); }, [&](Frm5Tone& d) {
        Pick(d, "Combo1_11", "500");
        Pick(d, "Combo1_1", "EIA");
        Pick(d, "Combo1_10", "C");
        Button(d, "CommandCancel")->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(SettingsBytes(), before);
    EXPECT_EQ(app.model.gTone5DecodeTime(), decodeTime);

    // The decode time chosen, then the own-ID box left with 5 digits (a store), then Cancel:
    // the decode time stays, the rest is dropped.
    WithDialog([&] { w.menuItem("MnuView5Tone")->trigger(); }, [&](Frm5Tone& d) {
        Pick(d, "Combo1_11", "500");
        Pick(d, "Combo1_4", "1000");
        // Moving focus from Text2 to Text4_0 leaves the own-ID box holding five digits, which is a
        // store. The wait lets the focus events run before Cancel.
        Box(d, "Text2")->setFocus();
        Box(d, "Text4_0")->setFocus();
        QTest::qWait(20);
        d.findChild<QWidget*>("CommandCancel")->setFocus();
        Button(d, "CommandCancel")->click();
    });
    // Picking "500" stored 50, ten times smaller as with the delay list. The Cancel keeps it but
    // drops the Combo1_4 pick.
    EXPECT_EQ(app.model.gTone5DecodeTime(), 50);
    EXPECT_EQ(SettingsBytes(), before);
    // Neither the focus change nor the Cancel brought up a prompt.
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(Frm5ToneTest, StandardOfAFileBeyondTheListShowsTheUserStandardAndOkStoresIt) {
    Tone5().OwnId = "12345";
    Tone5().Standard = 16;
    frmMain& w = Main();
    WithDialog([&] { w.menuItem("MnuView5Tone")->trigger(); }, [&](Frm5Tone& d) {
        // Standard 16 lies past the list's last index, so the dialog shows the user standard at
        // index 15. OK writes that index back, turning 16 into 15.
        EXPECT_EQ(Combo(d, "Combo1_1")->currentIndex(), 15);
        EXPECT_EQ(Combo(d, "Combo1_1")->currentText().toStdString(), LangText(app, 3102));
        Button(d, "CommandOK")->click();
    });
    EXPECT_EQ(Tone5().Standard, 15);
}

TEST_F(Frm5ToneTest, OkWithAShortOwnIdKeepsTheDialogOpen) {
    Tone5().OwnId = "1234";
    frmMain& w = Main();
    const auto before = SettingsBytes();
    WithDialog([&] { w.menuItem("MnuView5Tone")->trigger(); }, [&](Frm5Tone& d) {
        Button(d, "CommandOK")->click();
        // The dialog stays up. Once the queued focus change has run, focus is back on the own-ID
        // box and exactly one message was shown.
        EXPECT_TRUE(d.isVisible());
        QTest::qWait(20);
        EXPECT_EQ(QApplication::focusWidget(), Box(d, "Text2"));
        EXPECT_EQ(Messages(), std::vector<std::string>{MsgText(app, "900C")});
        Button(d, "CommandCancel")->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(SettingsBytes(), before);
}

}  // namespace
}  // namespace kt::ui

namespace kt::ui {
namespace {

// Opens Frm5Tone without a main window, to reach its grid and in-place editors directly.
class Frm5ToneGridTest : public test::FiveToneFixture {
protected:
    std::unique_ptr<Frm5Tone> Open() {
        auto d = std::make_unique<Frm5Tone>(app);
        d->show();
        // Activation is awaited because the tests check focusWidget, and focus goes only to an
        // active window.
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        return d;
    }
};

TEST_F(Frm5ToneGridTest, CellEditorsOpenOverTheirCellAndEnterWalksTheRow) {
    Tone5().OwnId = "12345";
    auto d = Open();
    GridControl* grid = d->grid();
    // There are 101 rows: a header and rows 1 to 100. Column 0 numbers the entries from 0, so grid
    // row r shows entry r - 1.
    EXPECT_EQ(grid->rows(), 101);
    EXPECT_EQ(grid->textMatrix(1, 0), "0");
    EXPECT_EQ(grid->textMatrix(1, 3), "ZVEI1");
    EXPECT_EQ(grid->textMatrix(1, 4), "70");
    // The layout: header row height, every column's width, the colours.
    EXPECT_EQ(grid->rowHeight(0), 500);
    const int widths[] = {400, 1200, 4300, 1600, 1800, 1050};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(grid->colWidth(c), widths[c]) << c;
        EXPECT_EQ(grid->cellForeColorAt(0, c), QColor(0, 0, 155)) << c;
    }
    // Column 0 of the data rows is drawn in a different blue from the header.
    EXPECT_EQ(grid->cellForeColorAt(100, 0), QColor(0, 0, 255));

    grid->setFocus();  // as a click on the grid does first
    // Entering cell (1, 2) places the code editor Text3 exactly over that cell, in the dialog's
    // coordinates, and focuses it.
    grid->setCurrentCell(1, 2);
    QTest::qWait(10);
    auto* code = d->findChild<QLineEdit*>("Text3");
    ASSERT_TRUE(code->isVisible());
    const QRect cell = grid->cellRect(1, 2).translated(grid->pos());
    EXPECT_EQ(code->geometry(), cell);
    EXPECT_EQ(QApplication::focusWidget(), code);
    // The editor drops the letters and keeps "1122"; Enter commits it, and the grid shows "1E2E".
    QTest::keyClicks(code, "11zz22");
    EXPECT_EQ(code->text(), "1122");
    QTest::keyClick(code, Qt::Key_Return);
    QTest::qWait(10);
    EXPECT_EQ(grid->textMatrix(1, 2), "1E2E");
    auto* standard = d->findChild<QComboBox*>("Combo2");
    ASSERT_TRUE(standard->isVisible());
    EXPECT_FALSE(code->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), standard);
    // Enter walks from the code editor to the standard list Combo2, then to the length list
    // Combo3, then to column 2 of the next row, where the code editor opens again.
    QTest::keyClick(standard, Qt::Key_Return);
    QTest::qWait(10);
    auto* length = d->findChild<QComboBox*>("Combo3");
    ASSERT_TRUE(length->isVisible());
    QTest::keyClick(length, Qt::Key_Return);
    QTest::qWait(10);
    EXPECT_EQ(grid->row(), 2);
    EXPECT_EQ(grid->col(), 2);
    EXPECT_TRUE(code->isVisible());

    // Scrolling commits and closes the editor.
    QTest::keyClicks(code, "5");
    // Scrolling by three rows commits "5" to row 2, which is Codes[1] of the dialog's working copy
    // gSignalEdit, and hides the editor.
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->value() + 3);
    QTest::qWait(10);
    EXPECT_FALSE(code->isVisible());
    EXPECT_EQ(grid->textMatrix(2, 2), "5");
    EXPECT_EQ(app.model.gSignalEdit.Tone5.Codes[1].Code.Trimmed(), "5");

    // The side text shows 21 lines.
    auto* side = d->findChild<QPlainTextEdit*>("Text1");
    test::ExpectReadOnlyView(side);
    EXPECT_EQ(side->blockCount(), 22);  // the last line end starts an empty block
    // The widget's text has plain line ends, while the state's text, split by CrLfLines in the
    // next test, keeps CR LF.
    EXPECT_FALSE(side->toPlainText().contains('\r'));
    d->findChild<QPushButton*>("CommandOK")->click();
    // OK copies the edits to the stored data: the first code, and the Len that the walk through
    // row 2 left.
    EXPECT_EQ(Tone5().Codes[0].Code.Trimmed(), "1E2E");
    EXPECT_EQ(Tone5().Codes[1].Len, 1);
}

TEST_F(Frm5ToneGridTest, UserStandardButtonOpensItsDialogAndRefreshesTheSideText) {
    Tone5().OwnId = "12345";
    Tone5().Standard = 15;
    auto d = Open();
    bool seen = false;
    // Drives the inner user-standard dialog once it is modal, inside the click below.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<Frm5ToneDefTS*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        seen = true;
        auto* box = dialog->findChild<QLineEdit*>("Text1_15");
        box->setText("1000");
        // setText does not emit textEdited, so the signal is emitted to run the box's edit
        // handler.
        emit box->textEdited("1000");
        dialog->findChild<QPushButton*>("CommandOK")->click();
    });
    d->findChild<QPushButton*>("Command4")->click();
    EXPECT_TRUE(seen);
    const auto lines = test::CrLfLines(d->state().Text("Text1").Text());
    // The refreshed side text carries the new frequency on its 18th line.
    EXPECT_EQ(lines[17], "F 1000.0");
    EXPECT_TRUE(d->findChild<QPlainTextEdit*>("Text1")->toPlainText().contains("F 1000.0"));
    // Rejecting the outer dialog leaves UserFreqs[15] at 9300, so the inner OK reached only the
    // outer dialog's copy.
    d->reject();
    EXPECT_EQ(Tone5().UserFreqs[15], 9300);
}

}  // namespace
}  // namespace kt::ui
