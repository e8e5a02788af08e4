// The two-tone dialog on screen: what the user types, picks and clicks reaches the stored
// two-tone block in its byte orders; the menu item and the tree node open it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "core/default_data.h"
#include "core/disk_form.h"
#include "loaded_byte_edits.h"
#include "shipped_language_fixture.h"
#include "ui/common/grid_control.h"
#include "ui/common/twips.h"
#include "ui/main/frm_main.h"
#include "ui/main/main_dialogs.h"
#include "ui/signalling/frm_2tone.h"

namespace kt::ui {
namespace {

// Drives the real Qt dialog. Each test opens its own dialog and checks the model through the same
// ToDisk bytes as the state tests.
class Frm2ToneTest : public test::ShippedLanguageFixture {
protected:
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
        // Language 1 gives the English captions checked below.
        SetLanguage(app.texts, 1);
        InitAllData(app);
    }

    TwoToneBlock& Stored() { return app.model.gRadioData.Settings.TwoTone; }
    // Two bytes of the serialised block at an offset, as ints for comparison with literal lists.
    std::vector<int> Bytes(std::size_t offset) {
        const auto b = ToDisk(Stored());
        return {b[offset], b[offset + 1]};
    }

    Frm2Tone& Open() {
        dialog = std::make_unique<Frm2Tone>(app);
        // Showing and activating the dialog makes it the active window, so setFocus and key clicks
        // reach its boxes and hasFocus can be checked.
        dialog->show();
        dialog->activateWindow();
        QApplication::setActiveWindow(dialog.get());
        return *dialog;
    }
    // Types into a box as the user does: the focus enters (selecting the text), keys, then
    // Tab leaves it.
    void TypeInto(QLineEdit* box, const QString& text) {
        // A tab focus reason makes QLineEdit select its whole text, so the keys typed replace it
        // instead of being appended.
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
        QTest::keyClicks(box, text);
        // Tab moves the focus away, which runs the box's leaving rule.
        QTest::keyClick(box, Qt::Key_Tab);
    }
    void Pick(QComboBox* combo, const QString& text) {
        const int i = combo->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        // setCurrentIndex alone does not emit activated, which Qt raises only for user picks, so
        // the test emits it to run the dialog's pick handler.
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }

    void ClickCell(int row, int col) {
        GridControl* g = dialog->MSHFlexGrid1;
        // Scrolled into view first, so the cell's rectangle lies inside the viewport and the click
        // lands on it.
        g->scrollTo(g->model()->index(row, col));
        // cellRect is in the grid's coordinates; mapFrom turns its centre into viewport
        // coordinates, where mouse events are delivered.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->viewport()->mapFrom(g, g->cellRect(row, col).center()));
    }
    // The editor lies over the grid's current cell and has the focus.
    void ExpectEditorOn(QLineEdit* editor, int row, int col) {
        GridControl* g = dialog->MSHFlexGrid1;
        EXPECT_EQ(g->row(), row);
        EXPECT_EQ(g->col(), col);
        EXPECT_TRUE(editor->isVisible()) << editor->objectName().toStdString();
        EXPECT_TRUE(editor->hasFocus()) << editor->objectName().toStdString();
        // The editor covers exactly the current cell's rectangle, in its parent's coordinates.
        EXPECT_EQ(editor->geometry(), g->currentCellRectInParent());
    }
    std::vector<std::uint8_t> CodeBytes(int code) {
        const auto b = ToDisk(Stored());
        // Codes start at byte 24 and take 17 bytes each, as in the state tests.
        const auto from = b.begin() + 24 + 17 * code;
        return {from, from + 17};
    }

    std::unique_ptr<Frm2Tone> dialog;
};

TEST_F(Frm2ToneTest, OkStoresTheTypedPairInTheDataFilesByteOrders) {
    // Starting from index 13 makes the pick of A-B below a real change.
    Stored().PairIndex = 13;  // "Long B" before
    Frm2Tone& d = Open();
    EXPECT_EQ(d.SSTab1->currentIndex(), 0);
    // The second tab holds the pair controls; showing it makes the tone boxes visible so they can
    // take the focus.
    d.SSTab1->setCurrentIndex(1);
    Pick(d.Combo2[0], "A-B");
    EXPECT_TRUE(d.Text2[0]->isEnabled());
    EXPECT_TRUE(d.Text2[1]->isEnabled());
    EXPECT_FALSE(d.Text2[2]->isEnabled());
    TypeInto(d.Text2[0], "321.7");
    TypeInto(d.Text2[1], "928.1");
    // A real click on OK accepts the dialog.
    QTest::mouseClick(d.CommandOK, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Pair fields are high byte first: 3217 = 12 * 256 + 145.
    EXPECT_EQ(Bytes(0), (std::vector<int>{12, 145}));   // PairTone1 3217
    EXPECT_EQ(Bytes(5), (std::vector<int>{58, 72}));    // PairCount1 14920
    EXPECT_EQ(Bytes(2), (std::vector<int>{36, 65}));    // PairTone2 9281
    EXPECT_EQ(Bytes(7), (std::vector<int>{20, 51}));    // PairCount2 5171
    EXPECT_EQ(Bytes(12), (std::vector<int>{145, 12}));  // ToneA 3217, low byte first
    EXPECT_EQ(Stored().PairIndex, 0);
}

TEST_F(Frm2ToneTest, RepairedValuesShowAndOkStoresThem) {
    Stored().Duration3 = 0;
    // 256 is not one of the unset values, so it shows as "25.6" and OK raises it to 280 Hz.
    Stored().ToneB = 256;
    Frm2Tone& d = Open();
    EXPECT_EQ(d.Combo1[2]->currentText(), "1.0");
    EXPECT_EQ(d.Text2[1]->text(), "25.6");
    QTest::mouseClick(d.CommandOK, Qt::LeftButton);
    // Duration3 0 is repaired to 10 tenths, shown as "1.0".
    EXPECT_EQ(Stored().Duration3, 10);
    EXPECT_EQ(Stored().ToneB, 2800);
}

TEST_F(Frm2ToneTest, AToneBoxKeepsItsRangeWhenLeft) {
    Frm2Tone& d = Open();
    d.SSTab1->setCurrentIndex(1);
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Leaving keeps the box within 288 to 3116 Hz, and a non-number such as "a.b" becomes 288. The
    // state behind the dialog holds the same text.
    for (const Case& c : {Case{"100", "288"}, Case{"5000", "3116"}, Case{"a.b", "288"}}) {
        TypeInto(d.Text2[0], c.typed);
        EXPECT_EQ(d.Text2[0]->text(), c.shown) << c.typed;
        EXPECT_EQ(d.State().Text("Text2_0").Text(), c.shown) << c.typed;
    }
    // Enter moves on like Tab and applies the same rule.
    d.Text2[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(d.Text2[1], "9x-99999");
    // The box takes only digits and "." up to six characters, so "x" and "-" are dropped and the
    // six 9s remain.
    EXPECT_EQ(d.Text2[1]->text(), "999999");  // six characters at most, digits and "."
    // Return moves the focus on like Tab, so 999999 is lowered to 3116; it does not trigger OK,
    // and the dialog stays open.
    QTest::keyClick(d.Text2[1], Qt::Key_Return);
    EXPECT_FALSE(d.Text2[1]->hasFocus());
    EXPECT_EQ(d.Text2[1]->text(), "3116");
    EXPECT_TRUE(d.isVisible());
}

TEST_F(Frm2ToneTest, CancelLeavesTheBlockByteIdentical) {
    // Snapshot of the whole radio data before any edit.
    const auto before = ToDisk(app.model.gRadioData);
    Frm2Tone& d = Open();
    d.SSTab1->setCurrentIndex(1);
    Pick(d.Combo2[0], "Long C");
    TypeInto(d.Text2[2], "999");
    d.SSTab1->setCurrentIndex(0);
    Pick(d.Combo1[3], "2000");
    QTest::mouseClick(d.Check1, Qt::LeftButton);
    // Cancel discards the pair, a tone, the delay and the side tone.
    QTest::mouseClick(d.CommandCancel, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(ToDisk(app.model.gRadioData), before);
}

TEST_F(Frm2ToneTest, CaptionsAndLabelsBeforeTheirControls) {
    Frm2Tone& d = Open();
    EXPECT_EQ(d.windowTitle(), "2-Tone");
    EXPECT_EQ(d.SSTab1->tabText(0), "Encode");
    EXPECT_EQ(d.SSTab1->tabText(1), "Decode");
    EXPECT_EQ(d.Check1->text(), "Side Tone");
    EXPECT_EQ(d.CommandOK->text(), "&OK");
    EXPECT_EQ(d.Label3[2]->text(), "C Tone (Hz)");
    // 100 twips converted to pixels: the gap between each label and its control.
    const int gap = TwipsToPixelsX(100);
    const auto endsBefore = [&](QLabel* label, QWidget* control) {
        // geometry().right() is inclusive, hence + 1; the label's edge plus the gap is where the
        // control starts.
        EXPECT_EQ(label->geometry().right() + 1 + gap, control->x()) << label->objectName().toStdString();
        EXPECT_GE(label->x(), 0) << label->objectName().toStdString();
        // The label is at least as wide as its text needs, so no caption is cut off.
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
    };
    for (std::size_t i = 0; i < 5; ++i) endsBefore(d.Label1[i], d.Combo1[i]);
    for (std::size_t i = 0; i < 2; ++i) endsBefore(d.Label2[i], d.Combo2[i]);
    for (std::size_t i = 0; i < 4; ++i) endsBefore(d.Label3[i], d.Text2[i]);
}

TEST_F(Frm2ToneTest, TheGridShowsTheCodesWithTheirHeads) {
    // Code 4 is put in use to check a row other than the defaults: row 5 shows 1000.0 Hz, no tone
    // 2 and the name "BASE".
    Stored().Codes[4].Empty = 0;
    Stored().Codes[4].Count1 = 600;
    Stored().Codes[4].Tone1 = 10000;
    Stored().Codes[4].Name = "BASE";
    Frm2Tone& d = Open();
    GridControl* g = d.MSHFlexGrid1;
    EXPECT_EQ(g->rows(), 25);
    EXPECT_EQ(g->cols(), 4);
    EXPECT_EQ(g->textMatrix(0, 1), "Tone 1 (Hz)");
    EXPECT_EQ(g->textMatrix(0, 3), "Name");
    EXPECT_EQ(g->textMatrix(1, 1), "321.7");
    EXPECT_EQ(g->textMatrix(5, 0), "4");
    EXPECT_EQ(g->textMatrix(5, 1), "1000.0");
    EXPECT_EQ(g->textMatrix(5, 2), "");
    EXPECT_EQ(g->textMatrix(5, 3), "BASE");
    EXPECT_EQ(g->colWidth(0), 500);
    EXPECT_EQ(g->colWidth(1), 1378);
    EXPECT_EQ(g->rowHeight(0), 500);
    // The heading row and the number column each have their own fore colour, read back cell by
    // cell.
    EXPECT_EQ(g->cellForeColorAt(0, 2), QColor(0, 0, 155));
    EXPECT_EQ(g->cellForeColorAt(7, 0), QColor(0, 0, 255));
    EXPECT_FALSE(d.Text1->isVisible());
    EXPECT_FALSE(d.Text3->isVisible());
}

TEST_F(Frm2ToneTest, ToneOneAndEnterPutTheCodeInUseAndOpenItsToneTwo) {
    Frm2Tone& d = Open();
    ClickCell(6, 1);  // code 5
    ExpectEditorOn(d.Text1, 6, 1);
    // The tone editor drops "x" and "-", so "1x0-00" becomes "1000".
    QTest::keyClicks(d.Text1, "1x0-00");
    EXPECT_EQ(d.Text1->text(), "1000");
    // Return commits the tone and moves the editor to tone 2 of the same code.
    QTest::keyClick(d.Text1, Qt::Key_Return);
    EXPECT_EQ(d.MSHFlexGrid1->textMatrix(6, 1), "1000.0");
    ExpectEditorOn(d.Text1, 6, 2);
    EXPECT_EQ(d.Text1->text(), "");
    QTest::mouseClick(d.CommandOK, Qt::LeftButton);
    // Empty 0, Count1 600 (2, 88), Count2 0, Tone1 10000 (39, 16), Tone2 0.
    const auto code = CodeBytes(5);
    // Count1 600 = 2 * 256 + 88 and Tone1 10000 = 39 * 256 + 16, each high byte first.
    EXPECT_EQ(std::vector<std::uint8_t>(code.begin(), code.begin() + 10),
              (std::vector<std::uint8_t>{0, 0, 2, 88, 0, 0, 39, 16, 0, 0}));
}

TEST_F(Frm2ToneTest, ClearingToneOneEmptiesTheEntryAndOkMovesItsChannels) {
    auto& codes = Stored().Codes;
    // Codes 3 and 7 copy code 0, and then code 0 is freed, so codes 3 and 7 are the ones in use.
    codes[3] = codes[0];
    codes[3].Name = "GONE";
    codes[0].Empty = 1;  // code 3 is the only code in use, then code 7
    codes[7] = codes[3];
    app.model.gChannelCount() = 2;
    for (auto& c : {&app.model.gChannels[0], &app.model.gChannels[1]}) {
        // Both channels are marked used, with OptSignal 2, and on code 3.
        c->ChannelNo = static_cast<std::int16_t>(c == &app.model.gChannels[0] ? 1 : 2);
        c->Used = 1;
        c->OptSignal = 2;
        c->TwoToneCode = 3;
    }
    Frm2Tone& d = Open();
    ClickCell(4, 1);
    ExpectEditorOn(d.Text1, 4, 1);
    QTest::keyClick(d.Text1, Qt::Key_Delete);  // the whole text was selected
    QTest::keyClick(d.Text1, Qt::Key_Return);  // on to code 4, freeing code 3
    // The editor moved on to row 5, and row 4 shows nothing once code 3 is free.
    ExpectEditorOn(d.Text1, 5, 1);
    for (int col = 1; col <= 3; ++col) EXPECT_EQ(d.MSHFlexGrid1->textMatrix(4, col), "") << col;
    QTest::mouseClick(d.CommandOK, Qt::LeftButton);
    EXPECT_EQ(CodeBytes(3), test::FromHex("01 00 00 00 00 00 00 00 00 00 20 20 20 20 20 20 20"));
    // OK moves both channels off the freed code 3 to code 7, the only code left in use.
    EXPECT_EQ(app.model.gChannels[0].TwoToneCode, 7);
    EXPECT_EQ(app.model.gChannels[1].TwoToneCode, 7);
}

TEST_F(Frm2ToneTest, AFreeCodesToneTwoAndNameOpenItsToneOne) {
    Frm2Tone& d = Open();
    for (int col : {2, 3}) {
        // Row 9 is code 8, free by default; both its tone 2 and its name open tone 1 instead.
        ClickCell(9, col);
        ExpectEditorOn(d.Text1, 9, 1);
        EXPECT_FALSE(d.Text3->isVisible());
    }
    // With tone 1 typed, the name of the same code opens and tone 1 is committed.
    QTest::keyClicks(d.Text1, "650");
    ClickCell(9, 3);
    ExpectEditorOn(d.Text3, 9, 3);
    EXPECT_EQ(d.MSHFlexGrid1->textMatrix(9, 1), "650.0");
    // The name editor drops "\" and "~", so "a\b~c" becomes "abc".
    QTest::keyClicks(d.Text3, "a\\b~c");
    EXPECT_EQ(d.Text3->text(), "abc");
    QTest::keyClick(d.Text3, Qt::Key_Return);  // on to tone 1 of code 9, a free code
    ExpectEditorOn(d.Text1, 10, 1);
    EXPECT_EQ(d.MSHFlexGrid1->textMatrix(9, 3), "abc");
}

TEST_F(Frm2ToneTest, ScrollingCommitsTheToneAndHidesItsEditor) {
    Frm2Tone& d = Open();
    ClickCell(2, 1);
    // 5000 Hz is above the 3116 Hz bound.
    QTest::keyClicks(d.Text1, "5000");
    QScrollBar* bar = d.MSHFlexGrid1->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // Moving the scroll bar commits the open tone editor and hides it. The tone is bounded to
    // 3116, and the count 600,000 / 3116 = 192.6 drops to 192.
    bar->setValue(bar->value() + 3);
    EXPECT_FALSE(d.Text1->isVisible());
    EXPECT_EQ(d.MSHFlexGrid1->textMatrix(2, 1), "3116.0");
    EXPECT_EQ(d.State().Edit().Codes[1].Count1, 192);
}

TEST_F(Frm2ToneTest, MenuItemAndTreeNodeOpenTheDialog) {
    frmMain w(app);
    w.setDialogLauncher(nullptr);
    RegisterMainDialogs(w.dialogLauncher(), app, w);
    w.show();
    QStringList opened;
    QTimer closer;
    // Each opening path runs a modal dialog, which blocks. The timer fires every 20 ms inside that
    // modal loop, records the dialog's object name and rejects it, adding "(not owned)" when the
    // main window is not its parent.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened.append(modal->objectName() + (modal->parentWidget() == &w ? "" : " (not owned)"));
            modal->reject();
        }
    });
    closer.start(20);
    w.menuItem("MnuView2Tone")->trigger();
    w.tvTreeView_NodeClick("N6");
    // The menu item and node N6 each open Frm2Tone, owned by the main window.
    EXPECT_EQ(opened, QStringList({"Frm2Tone", "Frm2Tone"}));
}

// A loaded byte with no letter of its own in a code's name: each kind of edit in the grid's
// editor takes it whole, and OK stores exactly the bytes shown.
TEST_F(Frm2ToneTest, EveryEditOverALoadedByteInANameTakesItWhole) {
    // Each edit kind from the shared list runs against a freshly opened dialog on the same stored
    // code.
    for (const test::LoadedByteEdit& edit : test::LoadedByteEdits()) {
        SCOPED_TRACE(edit.name);
        TwoToneCode& code = Stored().Codes[4];
        code.Empty = 0;
        code.Count1 = 600;
        code.Tone1 = 10000;
        // A name holding a loaded byte with no letter of its own.
        code.Name = test::kLoadedLonger;
        Frm2Tone& d = Open();
        ClickCell(5, 3);
        ExpectEditorOn(d.Text3, 5, 3);
        // Applies the edit in the name editor opened on row 5, code 4.
        test::ApplyLoadedByteEdit(d.Text3, edit, test::kLoadedLonger);
        QTest::mouseClick(d.CommandOK, Qt::LeftButton);
        // Trailing spaces are trimmed before comparing with the name the edit should leave.
        EXPECT_EQ(Stored().Codes[4].Name.Trimmed(), edit.longer);
    }
}

}  // namespace
}  // namespace kt::ui
