/*
 * Tests FormMirror, which pairs Qt widgets with form::FormState controls of the same object name,
 * and the dialog_input helpers that limit what boxes accept. Each test builds controls in a
 * FormState, creates named widgets under a QDialog and binds them with BindAll. User signals then
 * flow into the state and its rule callbacks. Changes made by code reach the widgets through Sync,
 * UserAction or a queued refresh. Later tests send real key, mouse, clipboard, drop, wheel and
 * focus events to check box rules, undo, focus-lost and Enter handling, label placement and
 * read-only display.
 */
#include "ui/common/form_mirror.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>

#include "core/form_state.h"
#include "ui/common/dialog_input.h"

namespace kt::ui {
namespace {

// The parent owns the widget, so the dialog frees it. The object name is what lets BindAll pair it
// with the control of that name.
template <typename W>
W* Make(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

// Members are destroyed in reverse order, so the window and its widgets go before the state.
struct FormMirrorTest : ::testing::Test {
    form::FormState state;
    QDialog window;
};

TEST_F(FormMirrorTest, UserChoiceRunsTheRuleOnceAndRefreshesOtherWidgets) {
    form::ListControl& list = state.AddList("Combo1_0");
    form::TextControl& text = state.AddText("Text1_0");
    list.SetItems({"off", "on"});
    int clicks = 0;
    list.onClick = [&] {
        ++clicks;
        text.SetEnabled(list.ListIndex() == 1);
    };
    auto* combo = Make<QComboBox>(&window, "Combo1_0");
    auto* edit = Make<QLineEdit>(&window, "Text1_0");
    FormMirror mirror(state, &window);
    // BindAll returns how many widgets it paired with controls, here both.
    EXPECT_EQ(mirror.BindAll(), 2);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), -1);  // "no selection" shown as such

    // activated stands for a user choice: index 0 goes into the list, onClick runs, and the other
    // widgets are refreshed, so the edit is disabled at once.
    emit combo->activated(0);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(edit->isEnabled());
    emit combo->activated(0);  // the entry already chosen counts again
    EXPECT_EQ(clicks, 2);

    // Code changes show after a sync, without running the rule again.
    list.SetListIndex(1);
    // SetListIndex from code runs onClick itself, taking clicks from 2 to 3. Sync then only copies
    // state to widgets, so clicks stays 3.
    EXPECT_EQ(clicks, 3);
    mirror.Sync();
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(clicks, 3);
}

TEST_F(FormMirrorTest, TypingGoesToTheStateAndItsRuleCanRewrite) {
    form::TextControl& text = state.AddText("Text3");
    // The rule rewrites the text from inside onChange, and both the state and the box end up with
    // the rewritten text.
    text.onChange = [&] {
        std::string t = text.Text();
        for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        text.SetText(t);
    };
    auto* edit = Make<QLineEdit>(&window, "Text3");
    FormMirror mirror(state, &window);
    mirror.BindAll();
    window.show();
    edit->setFocus();
    // After the first key the text is "A"; the second key gives "Ab", which the rule turns into
    // "AB".
    QTest::keyClicks(edit, "ab");
    EXPECT_EQ(text.Text(), "AB");
    EXPECT_EQ(edit->text(), "AB");
}

// The box's character rule is for the user; a text the program sets is shown whole.
TEST_F(FormMirrorTest, ATextSetByCodeBypassesTheBoxRule) {
    form::TextControl& text = state.AddText("Text4");
    text.SetMaxLength(5);
    auto* edit = Make<QLineEdit>(&window, "Text4");
    InstallBoxInput(edit, BoxInput{DigitChar});
    FormMirror mirror(state, &window);
    mirror.BindAll();
    window.show();
    // UserAction runs the code and then refreshes the box, so the text shows whole even though
    // DigitChar would refuse every one of its characters if typed.
    mirror.UserAction([&] {
        text.SetMaxLength(7);
        text.SetText("ABC-DEF");  // 7 characters, none a digit
    });
    EXPECT_EQ(edit->text(), "ABC-DEF");
    edit->setFocus();
    edit->end(false);
    // The typed "x" is still refused by DigitChar, so the state keeps the text set by code.
    QTest::keyClicks(edit, "x");  // the rule still holds for typing
    EXPECT_EQ(text.Text(), "ABC-DEF");
}

TEST_F(FormMirrorTest, TheLengthLimitStopsTypingButNotATextSetByCode) {
    form::TextControl& text = state.AddText("Text4");
    text.SetMaxLength(4);
    // Five characters against a limit of four: set by code, the text is kept and shown whole.
    text.SetText("23999");
    auto* edit = Make<QLineEdit>(&window, "Text4");
    FormMirror mirror(state, &window);
    mirror.BindAll();
    window.show();
    EXPECT_EQ(edit->text(), "23999");
    edit->setFocus();
    edit->end(false);
    // At the end of a text already over the limit, the typed "7" is refused.
    QTest::keyClicks(edit, "7");
    EXPECT_EQ(text.Text(), "23999");
    edit->selectAll();
    // Typing over a full selection starts anew, and the limit stops it after four: "123456" leaves
    // "1234".
    QTest::keyClicks(edit, "123456");
    EXPECT_EQ(text.Text(), "1234");
}

TEST_F(FormMirrorTest, ChecksOptionsAndLabels) {
    form::CheckControl& check = state.AddCheck("Check1");
    form::OptionControl& a = state.AddOption("Option1_0", "g");
    form::OptionControl& b = state.AddOption("Option1_1", "g");
    form::PlainControl& label = state.AddLabel("Label1");
    // The label shows the markup literally because it is set as plain text.
    label.SetCaption("<b>x</b>");
    check.SetCaption("Lock");
    a.SetValue(true);
    auto* box = Make<QCheckBox>(&window, "Check1");
    auto* ra = Make<QRadioButton>(&window, "Option1_0");
    auto* rb = Make<QRadioButton>(&window, "Option1_1");
    auto* lab = Make<QLabel>(&window, "Label1");
    FormMirror mirror(state, &window);
    mirror.BindAll();
    EXPECT_EQ(box->text(), "Lock");
    EXPECT_TRUE(ra->isChecked());
    EXPECT_EQ(lab->textFormat(), Qt::PlainText);
    EXPECT_EQ(lab->text(), "<b>x</b>");

    // A checked box reads back as 1 in the state. Clicking b in group "g" then clears a, in the
    // state and in its radio button.
    box->click();
    EXPECT_EQ(check.Value(), 1);
    rb->click();
    EXPECT_TRUE(b.Value());
    EXPECT_FALSE(a.Value());
    EXPECT_FALSE(ra->isChecked());
}

TEST_F(FormMirrorTest, AQueuedRefreshPicksUpChangesMadeOutsideUserActions) {
    form::ListControl& list = state.AddList("Combo1");
    auto* combo = Make<QComboBox>(&window, "Combo1");
    FormMirror mirror(state, &window);
    mirror.BindAll();
    // These changes come after BindAll and outside UserAction, with no Sync. The refresh that
    // processEvents runs brings both the items and the index to the combo.
    list.SetItems({"a", "b"});
    list.SetListIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(combo->currentIndex(), 1);
}

TEST_F(FormMirrorTest, WheelChangesAListOnlyWithTheFocus) {
    form::ListControl& list = state.AddList("Combo1");
    list.SetItems({"a", "b", "c"});
    list.SetListIndex(0);
    auto* combo = Make<QComboBox>(&window, "Combo1");
    auto* other = Make<QLineEdit>(&window, "Other");
    FormMirror mirror(state, &window);
    mirror.BindAll();
    window.show();
    // The focus is on another box. The wheel's -120 is one notch down, which would pick "b" if the
    // combo took it.
    other->setFocus();
    QApplication::processEvents();
    const QPointF pos(5, 5);
    QWheelEvent wheel(pos, combo->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
    EXPECT_EQ(list.ListIndex(), 0);
}

}  // namespace
}  // namespace kt::ui

#include <QAbstractItemView>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QValidator>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include "read_only_view_expect.h"
#include "ui/common/dialog_input.h"
#include "ui/common/twips.h"

namespace kt::ui {
namespace {

TEST(DialogInput, EveryWayInRespectsTheBoxRule) {
    QDialog window;
    auto* box = new QLineEdit(&window);
    InstallBoxInput(box, BoxInput{DigitChar});
    window.show();
    box->setFocus();
    // DigitChar keeps digits only, so the typed "a" is dropped.
    QTest::keyClicks(box, "1a2");
    EXPECT_EQ(box->text(), "12");
    box->clear();
    box->insert("1a2");  // what a paste or a drop ends in
    EXPECT_EQ(box->text(), "12");

    BoxInput dtmf{DtmfChar};
    dtmf.upperCase = true;
    // With upperCase, "a" is kept as "A", one of the DTMF letters A to D. "e" is not among them,
    // and the control byte 0x01 is dropped too.
    EXPECT_EQ(FilterBoxText(dtmf, "1a*#e\x01"), "1A*#");
    EXPECT_FALSE(DtmfChar(U'\u00e9'));
}

// Pasted, dropped and middle-click (selection) pasted text goes through the box's rule as
// typed text does; a second install replaces the rule instead of adding one.
TEST(DialogInput, PasteDropAndSelectionPasteKeepOnlyTheBoxCharacters) {
    QDialog window;
    auto* box = new QLineEdit(&window);
    BoxInput digitsOnly{DigitChar};
    digitsOnly.hookContextMenu = false;  // let the middle button through
    InstallBoxInput(box, BoxInput{HexChar});
    // Installed second, digitsOnly replaces the hex rule, so "a", a hex digit, is dropped from
    // every paste below.
    InstallBoxInput(box, digitsOnly);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    box->setFocus();

    QApplication::clipboard()->setText("1a2");
    box->paste();  // what the context menu's paste does
    EXPECT_EQ(box->text(), "12");

    box->clear();
    QMimeData mime;
    mime.setText("1a2");
    const QPoint at = box->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    EXPECT_EQ(box->text(), "12");

    // The selection clipboard exists only on some platforms, so this part runs only where it is
    // supported.
    if (QApplication::clipboard()->supportsSelection()) {
        box->clear();
        QApplication::clipboard()->setText("3b4", QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, {}, at);
        EXPECT_EQ(box->text(), "34");
    }
    // A hooked box takes no middle-click paste at all.
    box->clear();
    // A default BoxInput hooks the context menu and with it the middle-click paste, so "56" never
    // arrives.
    InstallBoxInput(box, BoxInput{DigitChar});
    QApplication::clipboard()->setText("56", QClipboard::Selection);
    QTest::mouseClick(box, Qt::MiddleButton, {}, at);
    EXPECT_EQ(box->text(), "");
    // Three installs leave one validator, each replacing the last.
    EXPECT_EQ(box->findChildren<QValidator*>().size(), 1);
}

// Undo and redo put back the box's own earlier texts, a loaded character too, without a
// word; after them the rules judge again. A box given other rules in between (a grid editor
// moved to a column of other characters) takes back only what its rules take.
TEST(DialogInput, UndoAndRedoBringBackOnlyTheBoxsOwnTexts) {
    QDialog window;
    auto* box = new QLineEdit(&window);
    int refused = 0;
    BoxInput name{RadioNameChar};
    name.maxLength = 4;
    name.refusedNonAscii = [&refused] { ++refused; };
    // RadioNameChar with a limit of 4. refusedNonAscii counts refusals of non-ASCII input.
    InstallBoxInput(box, name);
    window.show();
    box->setFocus();
    const QString loaded = QString::fromUtf8("A\ue001B");
    SetBoxTextByCode(box, loaded);
    box->setCursorPosition(2);
    // Backspace at position 2 removes U+E001. Ctrl+Z brings it back without a refusal being
    // counted.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), loaded);
    EXPECT_EQ(refused, 0);
    box->end(false);
    // "é" is refused and counted once. "A", U+E001, "B" and "C" make four characters, so the limit
    // drops "D".
    box->insert(QString::fromUtf8("\u00e9CD"));
    EXPECT_EQ(box->text(), loaded + "C");
    EXPECT_EQ(refused, 1);

    InstallBoxInput(box, BoxInput{HexChar});
    SetBoxTextByCode(box, "");
    QTest::keyClicks(box, "A");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(box->text(), "");
    InstallBoxInput(box, BoxInput{DigitChar});
    // Undo went back to "" under the hex rule. Redo would bring back "A", which the digit rule now
    // in place does not take, so the box stays empty.
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "");

    InstallBoxInput(box, BoxInput{HexChar});
    SetBoxTextByCode(box, "1");
    box->end(false);
    QTest::keyClicks(box, "B");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    InstallBoxInput(box, BoxInput{DigitChar});
    // Undo of the delete would restore "1B", whose "B" the digit rule refuses, so the box ends at
    // "1".
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "1");
}

// A label set from a language file or a record: plain text, sized to its caption, its end a
// fixed gap left of its control, also after the caption changes.
TEST(DialogInput, AnchoredLabelsFollowTheirCaption) {
    form::FormState state;
    form::PlainControl& caption = state.AddLabel("Label1_0");
    caption.SetCaption("Tone");
    QDialog window;
    window.resize(400, 200);
    auto* label = new QLabel(&window);
    label->setObjectName("Label1_0");
    auto* box = new QLineEdit(&window);
    box->setGeometry(250, 40, 80, 24);
    FormMirror mirror(state, &window);
    mirror.BindAll();
    // Sync gives the label its caption before it is placed, and the placement sizes the label to
    // that caption.
    mirror.Sync();
    PlaceLabelLeftOf(label, box, 120);
    // 120 is the gap in twips. Once converted to pixels, it puts the label's right edge that far
    // left of the box, with the label's centre level with the box's.
    const int end = box->x() - TwipsToPixelsX(120);
    EXPECT_EQ(label->x() + label->width(), end);
    EXPECT_EQ(label->y() + label->height() / 2, box->y() + box->height() / 2);
    const int shortWidth = label->width();

    // A caption changed inside UserAction re-places the label: it grows wider while its right edge
    // stays at the same x.
    mirror.UserAction([&] { caption.SetCaption("<b>A much longer caption</b>"); });
    EXPECT_EQ(label->text(), "<b>A much longer caption</b>");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_GT(label->width(), shortWidth);
    EXPECT_EQ(label->x() + label->width(), end);
}

TEST(DialogInput, RecordTextsShowTheirControlBytes) {
    // The length of 5 keeps the embedded NUL. Byte 0x01 shows as U+E001 and byte 0 as U+E000.
    EXPECT_EQ(VisibleRecordText(std::string("AB\x01\0C", 5)), QString::fromUtf8("AB\uE001\uE000" "C"));
    // Byte 0xE9 shows as U+00E9, "é", written here in UTF-8.
    EXPECT_EQ(VisibleRecordText("\xE9t\xE9"), QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(VisibleRecordText("<b>x</b>"), "<b>x</b>");
}

// The focus-lost rule runs when the focus goes to another control, not when the window is
// deactivated or a popup takes it for a moment.
TEST(DialogInput, FocusLostIgnoresWindowAndPopupChanges) {
    QDialog window;
    auto* box = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    int lost = 0;
    InstallFocusLost(box, [&] { ++lost; });
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    box->setFocus();
    // These FocusOut events are sent directly with window and popup reasons and must not run the
    // rule. The real move with TabFocusReason below runs it once.
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(box, &out);
    }
    EXPECT_EQ(lost, 0);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(lost, 1);
}

TEST(DialogInput, EnterMovesTheFocusAndPressesNoButton) {
    QDialog window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    auto* ok = new QPushButton("OK", &window);
    ok->setDefault(true);
    int pressed = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++pressed; });
    int normalised = 0;
    // first gets its own callback, run once by Return. The dialog-wide install makes Enter move on
    // from second as well.
    InstallEnterAsTab(first, [&] { ++normalised; });
    InstallEnterAsTabOnDialog(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(normalised, 1);
    EXPECT_TRUE(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Enter);
    EXPECT_TRUE(ok->hasFocus());
    // Return on the default button only moves the focus: the button is not clicked and the dialog
    // stays open.
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(window.isVisible());
}

// A box showing a loaded text its rules would not take (a character from 0x80 up): leaving
// it says nothing and changes nothing; an edit keeps it and judges only what it adds.
TEST(DialogInput, AnEditIsJudgedByWhatItAddsNotByWhatTheBoxHeld) {
    form::FormState state;
    form::TextControl& text = state.AddText("Text2");
    // U+00B0 is not a digit, so the box holds a text its DigitChar rule would not take.
    text.SetText("12\u00b04");
    QDialog window;
    auto* box = Make<QLineEdit>(&window, "Text2");
    auto* other = new QLineEdit(&window);
    int refused = 0;
    BoxInput digits{DigitChar};
    digits.refusedNonAscii = [&] { ++refused; };
    InstallBoxInput(box, digits);
    FormMirror mirror(state, &window);
    mirror.BindAll();
    window.show();
    QApplication::setActiveWindow(&window);
    const QString loaded = QString::fromUtf8("12\u00b04");
    ASSERT_EQ(box->text(), loaded);

    box->setFocus(Qt::TabFocusReason);
    // Tabbing out changes nothing and counts no refusal; hasAcceptableInput stays true despite the
    // degree sign.
    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_TRUE(other->hasFocus());
    EXPECT_TRUE(box->hasAcceptableInput());
    EXPECT_EQ(box->text(), loaded);
    EXPECT_EQ(refused, 0);

    box->setFocus(Qt::TabFocusReason);
    box->end(false);
    // Only the typed "5" passes. "x" is ASCII, so it is dropped without a refusal being counted.
    QTest::keyClicks(box, "5x");
    EXPECT_EQ(text.Text(), "12\u00b045");
    box->setCursorPosition(1);
    // Backspace with the cursor at 1 removes the "1", and the degree sign stays.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(text.Text(), "2\u00b045");
    EXPECT_EQ(refused, 0);

    // Handed over whole (a drop, an input method), the new character is refused and said.
    box->setCursorPosition(1);
    // At position 1, "7" and "8" are kept and "é" is refused. That gives "278°45" with the cursor
    // at 3, after the "8".
    box->insert(QString::fromUtf8("7\u00e98"));
    EXPECT_EQ(text.Text(), "278\u00b045");
    EXPECT_EQ(box->cursorPosition(), 3);
    EXPECT_EQ(refused, 1);
}

// A read-only value: readable, its list never opens, and the keyboard passes it by.
TEST(DialogInput, ReadOnlyValuesAreReadableAndOutOfTheKeyboardsWay) {
    form::FormState state;
    state.AddText("Text1").SetEnabled(false);  // the dialog's own rule: nothing to edit
    form::ListControl& list = state.AddList("Combo1");
    list.SetItems({"KT-38W", "other"});
    list.SetListIndex(0);
    list.SetEnabled(false);
    QDialog window;
    auto* before = new QPushButton("before", &window);
    auto* line = Make<QLineEdit>(&window, "Text1");
    auto* combo = Make<QComboBox>(&window, "Combo1");
    auto* plain = new QPlainTextEdit("help", &window);
    auto* rich = new QTextEdit("ranges", &window);
    auto* after = new QPushButton("after", &window);
    for (QWidget* w : std::initializer_list<QWidget*>{line, combo, plain, rich}) ShowReadOnly(w);
    FormMirror mirror(state, &window);
    mirror.BindAll();
    window.resize(400, 400);
    int y = 0;
    // Direct children are stacked 60 pixels apart at 300 by 50, so each can be clicked at its
    // centre.
    for (QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->setGeometry(0, (y++) * 60, 300, 50);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    for (QWidget* w : std::initializer_list<QWidget*>{line, combo, plain, rich}) test::ExpectReadOnlyView(w);
    before->setFocus();
    // Tab from before skips all four read-only widgets.
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());

    // The two text editors take mouse input on their viewports, so the clicks go there. No click
    // may take the focus away from after.
    for (QWidget* w : std::initializer_list<QWidget*>{line, combo, plain->viewport(), rich->viewport()}) {
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        EXPECT_TRUE(after->hasFocus()) << w->metaObject()->className();
    }
    EXPECT_FALSE(combo->view()->isVisible());
    // One notch down leaves both the combo and the list at index 0.
    QWheelEvent wheel(combo->rect().center(), combo->mapToGlobal(combo->rect().center()), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(list.ListIndex(), 0);
}

}  // namespace
}  // namespace kt::ui
