// Keyboard and input rules shared by the settings dialogs.
//
// - Each text box takes only its own characters, however they arrive: typed, pasted,
//   dropped, middle-click pasted or from an input method (a validator drops the rest).
// - Boxes may upper-case what they take, swallow the clipboard keys and select their whole
//   text when they take the focus.
// - Undo and redo (their keys) put back the box's own earlier texts, a loaded character an
//   edit took included, without a word; they never bring in what was refused.
// - The editing keys are the same on every desktop: Ctrl+Z undoes and Ctrl+Y redoes beside
//   the desktop's own keys for them (a Linux desktop's redo is Ctrl+Shift+Z only).
// - Enter moves the focus on as Tab does, in boxes, lists, check boxes and buttons, after an
//   optional rule (a box that normalises its text first); no button acts on Enter.
// - A value shown read-only is readable and out of the keyboard's way.
// - A focus-lost rule runs only when the focus really moves to another control of the same
//   window, not when the window is deactivated or a list's popup opens.
#pragma once

#include <QString>

#include <functional>

class QDialog;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace kt::ui {

// Whether a printable character is taken. Characters below 32 and 127 always pass (editing
// keys); characters above 127 pass only when a rule says so.
using CharRule = std::function<bool(char32_t)>;

bool DigitChar(char32_t c);       // "0"-"9"
bool DecimalChar(char32_t c);     // "0"-"9" and "."
bool HexChar(char32_t c);         // "0"-"9", "A"-"F", "a"-"f"
bool DtmfChar(char32_t c);        // "0"-"9", "A"-"D", "a"-"d", "*", "#"
bool AsciiPrintable(char32_t c);  // 32 to 126
// A typed character of a radio text's box (names, power-on text): what the radio can store
// (IsRadioTextInput), less "\\" and "~".
bool RadioNameChar(char32_t c);

struct BoxInput {
    CharRule accept;                  // null: AsciiPrintable
    bool upperCase = false;           // "a"-"z" become "A"-"Z" as they are taken
    bool blockClipboardKeys = true;   // Ctrl+C/V/X and their other keys do nothing
    bool selectAllOnFocus = false;
    bool hookContextMenu = true;      // no context menu, no right or middle button
    // Above 0: the box takes at most this many characters, counted after the rules, so a
    // pasted text is filtered first and then cut to the room left. Use this instead of the
    // box's own length limit, which cuts before the rules see the text.
    int maxLength = 0;
    // Called once for each key or text handed to the box of which a character above 127 was
    // refused: the boxes of radio texts tell the user why such a character does not appear.
    std::function<void()> refusedNonAscii{};
};

// Undo: Ctrl+Z and the desktop's own undo keys.
bool IsUndoKey(const QKeyEvent* e);
// Redo: Ctrl+Y and Ctrl+Shift+Z, and the desktop's own redo keys.
bool IsRedoKey(const QKeyEvent* e);
// A key that reaches the text clipboard: copy, cut and paste by any of their keys (Ctrl+C/X/V
// also where a keyboard layout moves them), and the keys that cut a line on a Linux desktop
// (Ctrl+K, Ctrl+U), which put what they delete on the clipboard.
bool IsClipboardKey(const QKeyEvent* e);

// Installs the rules on the box. Idempotent per box (a second call replaces the rules); a
// limit the box was given (SetBoxMaxLength) stays. The rules judge what an edit adds (typed,
// pasted, dropped); what the box held before stays as it was, also characters the rules
// would not take.
void InstallBoxInput(QLineEdit* box, const BoxInput& input);
// The box takes at most `limit` characters (0: no limit). A box with rules counts them
// after its rules, so a paste or a drop takes as much of what passes as fits. `shown`, the
// text the program is about to show, shows whole when it is longer, and cannot grow.
void SetBoxMaxLength(QLineEdit* box, int limit, const QString& shown);
// Shows a text the program sets (a loaded value) whole, past the box's rules; later edits
// are judged against it, and leaving the box untouched says nothing.
void SetBoxTextByCode(QLineEdit* box, const QString& text);
// The text as the box's rules would take it (filtered, upper-cased).
QString FilterBoxText(const BoxInput& input, const QString& text);

// A value the user reads and never changes (a text box, a multi-line text, a list): drawn
// in the normal colours rather than greyed, read-only, and never given the focus by Tab, a
// click or the window opening; a list does not open. A form mirror keeps it so also where
// the dialog's state has the control disabled.
void ShowReadOnly(QWidget* control);
bool IsReadOnlyView(const QWidget* control);

// Enter in `control` runs `beforeMove` (when given) and then moves the focus to the next
// control in the tab order. Buttons lose default and auto-default.
void InstallEnterAsTab(QWidget* control, std::function<void()> beforeMove = {});
// The same for every line edit, list, check box, option button and push button of the
// dialog that has none yet; the dialog's own Enter handling (accept) is switched off.
void InstallEnterAsTabOnDialog(QDialog* dialog);

// Runs `rule` when `control` loses the focus to another widget of its window.
void InstallFocusLost(QWidget* control, std::function<void()> rule);

// Places `label` so that its text ends `gapTwips` to the left of `control`, vertically
// centred on it, sized to its caption. The label stays anchored: FormMirror places it again
// whenever it sets a new caption (RePlaceLabel).
void PlaceLabelLeftOf(QWidget* label, const QWidget* control, int gapTwips);
// Sizes and places an anchored label again after its caption changed; nothing for a label
// that PlaceLabelLeftOf never placed (or whose control is gone).
void RePlaceLabel(QWidget* label);

// A text from a record (single bytes) for the screen, one character a byte
// (RecordTextForDisplay): a byte with no letter of its own is a character of its own.
QString VisibleRecordText(const std::string& bytes);

}  // namespace kt::ui
