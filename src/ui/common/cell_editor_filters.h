// Keyboard and input rules of the small editors laid over grid cells.
//
// Text editors: which characters a box takes (typed, pasted, dropped or from an input method
// alike), no text clipboard keys, and Enter reported to the window instead of handled.
//
// List editors: a QComboBox made to behave like the drop-down lists the grid editors were
// designed around: every choice the user makes counts, also the entry already chosen; moving
// through the open list with the keys chooses each entry passed; optionally the arrow keys
// open the list first; Enter on the closed list is reported instead of handled.
#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QLineEdit;

namespace kt::ui {

enum class TextRule {
    Frequency,  // digits and "."
    Name,       // printable ASCII except "~" and "\"
};

// Whether a typed character (Unicode code) passes the rule. Codes below 32 (backspace and the
// like) and 127 pass; codes above 127 never do.
bool CharPassesRule(TextRule rule, char32_t code);

class TextEditorFilter : public QObject {
    Q_OBJECT

public:
    // Installs itself on the box (which becomes its parent) with the box rules of the
    // dialogs (InstallBoxInput): what an edit adds is kept within the rule, what the box held
    // stays. Set a loaded text with SetBoxTextByCode and a limit with SetBoxMaxLength. With
    // selectOnFocus the whole text is selected whenever the box takes the focus.
    TextEditorFilter(QLineEdit* box, TextRule rule, bool selectOnFocus);

signals:
    // Enter (Return or keypad Enter) was pressed in the box; the key goes no further.
    void enterPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box_;
    TextRule rule_;
    bool selectOnFocus_;
};

class ListEditorFilter : public QObject {
    Q_OBJECT

public:
    // With arrowsOpenList, Left/Up/Right/Down on the closed list open it and then move one
    // entry (Left as Up, Right as Down).
    ListEditorFilter(QComboBox* list, bool arrowsOpenList);

    // Whether the list's drop-down part is open.
    static bool IsDroppedDown(const QComboBox* list);

signals:
    // The user chose entry index: a click on an entry (also the one already chosen), a key
    // on the closed list that changed the entry, each entry passed with the keys in the open
    // list. Never for a change made by the program.
    void listClick(int index);
    // Enter on the closed list; the key goes no further.
    void enterPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveInOpenList(int key);

    QComboBox* list_;
    bool arrowsOpenList_;
    bool navigating_ = false;  // a key moving through the open list is being delivered
};

}  // namespace kt::ui
