#include "ui/common/dialog_input.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QValidator>
#include <algorithm>

#include "core/record_text.h"
#include "ui/common/text_menu_hook.h"
#include "ui/common/twips.h"

namespace kt::ui {

bool DigitChar(char32_t c) { return c >= '0' && c <= '9'; }
bool DecimalChar(char32_t c) { return DigitChar(c) || c == '.'; }
bool HexChar(char32_t c) { return DigitChar(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool DtmfChar(char32_t c) {
    return DigitChar(c) || (c >= 'A' && c <= 'D') || (c >= 'a' && c <= 'd') || c == '*' || c == '#';
}
bool AsciiPrintable(char32_t c) { return c >= 32 && c <= 126; }
bool RadioNameChar(char32_t c) { return IsRadioTextInput(c) && c != U'\\' && c != U'~'; }

namespace {

// Ctrl held with `key`, and nothing but Ctrl.
bool CtrlAnd(const QKeyEvent* e, int key) {
    return (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier && e->key() == key;
}

}  // namespace

bool IsUndoKey(const QKeyEvent* e) { return e->matches(QKeySequence::Undo) || CtrlAnd(e, Qt::Key_Z); }

// The desktop's scheme decides what matches Redo; Ctrl+Y is what users of the program are
// told, and Ctrl+Shift+Z what a Linux desktop gives.
bool IsRedoKey(const QKeyEvent* e) { return e->matches(QKeySequence::Redo) || CtrlAnd(e, Qt::Key_Y); }

bool IsClipboardKey(const QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Paste) ||
        e->matches(QKeySequence::DeleteEndOfLine) || e->matches(QKeySequence::DeleteCompleteLine))
        return true;
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    return mods.testFlag(Qt::ControlModifier) &&
           (e->key() == Qt::Key_C || e->key() == Qt::Key_V || e->key() == Qt::Key_X);
}

namespace {

bool Takes(const BoxInput& input, char32_t c) {
    return input.accept ? input.accept(c) : AsciiPrintable(c);
}

bool IsEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

// Keeps whatever reaches the text within the box's rules. Only what an edit adds is judged:
// the rest of the text is what the box held before (perhaps a loaded value the rules would
// not take), and it stays as it was.
class BoxValidator final : public QValidator {
public:
    BoxValidator(BoxInput input, QString held, QLineEdit* box)
        : QValidator(box), input_(std::move(input)), held_(held), set_(std::move(held)), box_(box) {}

    // The text the box holds now, set by the program.
    void Hold(const QString& text) const {
        held_ = text;
        set_ = text;
    }
    // Runs the box's undo or redo. They bring back the box's own earlier texts, each judged
    // when it was made, and a loaded byte an edit took: these pass without a word.
    void Replay(bool undo) const {
        replaying_ = true;
        undo ? box_->undo() : box_->redo();
        replaying_ = false;
    }
    // The limit the box was given (SetBoxMaxLength), else the rules' own.
    int Limit() const { return boxLimit_ > 0 ? boxLimit_ : input_.maxLength; }
    int BoxLimit() const { return boxLimit_; }
    void SetBoxLimit(int limit) const { boxLimit_ = limit; }

    State validate(QString& text, int& pos) const override {
        // The box's own text (a focus change asks for it again): nothing was added.
        if (text == held_) return Acceptable;
        const qsizetype cursor = std::clamp<qsizetype>(pos, 0, text.size());
        // The edit lies between the head and the tail it left unchanged; what was typed,
        // pasted or dropped ends at the cursor.
        qsizetype tail = 0;
        const qsizetype tailMax = std::min(text.size() - cursor, held_.size());
        while (tail < tailMax && text[text.size() - 1 - tail] == held_[held_.size() - 1 - tail]) ++tail;
        qsizetype head = 0;
        const qsizetype headMax = std::min(text.size(), held_.size()) - tail;
        while (head < headMax && text[head] == held_[head]) ++head;
        const QString added = text.mid(head, text.size() - head - tail);
        const QString addedBeforeCursor = added.left(std::max<qsizetype>(cursor - head, 0));

        QString kept;
        qsizetype keptBeforeCursor = 0;
        if (replaying_) {
            // Only the box's rules changing in between could bring back something else.
            kept = PutBack(added);
            keptBeforeCursor = PutBack(addedBeforeCursor).size();
        } else {
            kept = FilterBoxText(input_, added);
            if (input_.refusedNonAscii && RefusesNonAscii(added)) input_.refusedNonAscii();
            keptBeforeCursor = FilterBoxText(input_, addedBeforeCursor).size();
            if (const int limit = Limit(); limit > 0) {
                // A full box takes nothing more; a paste takes as much as fits.
                const qsizetype room = std::max<qsizetype>(limit - head - tail, 0);
                kept.truncate(room);
                keptBeforeCursor = std::min(keptBeforeCursor, room);
            }
        }
        const QString result = text.left(head) + kept + text.right(tail);
        // An edit that changes nothing once judged (a key in a full box) is dropped by the box
        // itself, which keeps the undo steps before it; a text set in its place would clear
        // them. Only an edit in progress has an undo step: a text set by code has none.
        if (result == held_ && !replaying_ && box_->isUndoAvailable()) return Invalid;
        pos = static_cast<int>(cursor <= head ? cursor : head + keptBeforeCursor);
        text = result;
        held_ = result;
        return Acceptable;
    }

private:
    bool RefusesNonAscii(const QString& added) const {
        for (const QChar c : added)
            if (c.unicode() > 127 && !Takes(input_, input_.upperCase ? c.toUpper().unicode() : c.unicode())) return true;
        return false;
    }
    // What an undo or redo may bring back: what the rules take as it is, and what the program
    // set.
    QString PutBack(const QString& added) const {
        QString out;
        for (const QChar c : added)
            if (set_.contains(c) || FilterBoxText(input_, QString(c)) == QString(c)) out.append(c);
        return out;
    }

    BoxInput input_;
    mutable QString held_;
    mutable QString set_;  // the text the program set last
    mutable int boxLimit_ = 0;
    mutable bool replaying_ = false;
    QLineEdit* box_;
};

const BoxValidator* RulesOf(const QLineEdit* box) { return dynamic_cast<const BoxValidator*>(box->validator()); }

// The limit SetBoxMaxLength gave a box, kept for rules installed after it.
constexpr const char* kBoxLimit = "ktBoxLimit";

class BoxFilter final : public QObject {
public:
    BoxFilter(QLineEdit* box, BoxInput input) : QObject(box), input_(std::move(input)), box_(box) {}

    BoxInput input_;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_) return false;
        switch (event->type()) {
            case QEvent::ShortcutOverride: {
                auto* e = static_cast<QKeyEvent*>(event);
                if (input_.blockClipboardKeys && IsClipboardKey(e)) {
                    e->accept();
                    return true;
                }
                break;
            }
            case QEvent::KeyPress: {
                auto* e = static_cast<QKeyEvent*>(event);
                if (input_.blockClipboardKeys && IsClipboardKey(e)) return true;
                const bool undo = IsUndoKey(e);
                if (undo || IsRedoKey(e)) {
                    const BoxValidator* rules = RulesOf(box_);
                    if (rules == nullptr) break;
                    if (!box_->isReadOnly()) rules->Replay(undo);
                    return true;
                }
                const QString text = e->text();
                // Alt+letter is a mnemonic, never a character of the box (Ctrl+Alt is AltGr
                // on some systems and types characters).
                if (e->modifiers().testFlag(Qt::AltModifier) && !e->modifiers().testFlag(Qt::ControlModifier)) {
                    for (const QChar c : text)
                        if (c.unicode() >= 32 && c.unicode() != 127) return true;
                    break;
                }
                if (e->modifiers().testFlag(Qt::ControlModifier)) break;
                for (const QChar c : text) {
                    const char32_t code = c.unicode();
                    if (code >= 32 && code != 127 && !Takes(input_, input_.upperCase ? QChar(c).toUpper().unicode() : code)) {
                        if (input_.refusedNonAscii && code > 127) input_.refusedNonAscii();
                        return true;
                    }
                }
                // Typed in upper case already: a text the rules change clears the box's undo
                // steps.
                const bool lower = std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
                if (input_.upperCase && lower && !box_->isReadOnly()) {
                    box_->insert(FilterBoxText(input_, text));
                    return true;
                }
                break;
            }
            case QEvent::FocusIn:
                if (input_.selectAllOnFocus) {
                    QLineEdit* box = box_;
                    // After the click that gave the focus has placed the cursor.
                    QMetaObject::invokeMethod(box, [box] { box->selectAll(); }, Qt::QueuedConnection);
                }
                break;
            default: break;
        }
        return false;
    }

private:
    QLineEdit* box_;
};

class EnterAsTab final : public QObject {
public:
    EnterAsTab(QWidget* control, std::function<void()> beforeMove)
        : QObject(control), control_(control), beforeMove_(std::move(beforeMove)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != control_ || event->type() != QEvent::KeyPress) return false;
        auto* e = static_cast<QKeyEvent*>(event);
        if (!IsEnter(e)) return false;
        if (auto* combo = qobject_cast<QComboBox*>(control_); combo != nullptr && combo->view()->isVisible())
            return false;  // Enter chooses in an open list
        if (beforeMove_) beforeMove_();
        if (control_ != nullptr && control_->isVisible()) {
            // Tab on the control itself: Qt's own focus chain moves on.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(control_, &tab);
        }
        return true;
    }

private:
    QWidget* control_;
    std::function<void()> beforeMove_;
};

class FocusLost final : public QObject {
public:
    FocusLost(QWidget* control, std::function<void()> rule) : QObject(control), control_(control), rule_(std::move(rule)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_ && event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && rule_) rule_();
        }
        return false;
    }

private:
    QWidget* control_;
    std::function<void()> rule_;
};

}  // namespace

QString FilterBoxText(const BoxInput& input, const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (input.upperCase && c.unicode() >= 'a' && c.unicode() <= 'z') c = c.toUpper();
        const char32_t code = c.unicode();
        if (c.isSurrogate()) continue;
        if (code < 32 || code == 127) continue;  // control characters of a pasted text
        if (Takes(input, code)) out.append(c);
    }
    return out;
}

void InstallBoxInput(QLineEdit* box, const BoxInput& input) {
    if (box == nullptr) return;
    if (auto* old = box->findChild<QObject*>(QStringLiteral("ktBoxFilter"), Qt::FindDirectChildrenOnly)) {
        box->removeEventFilter(old);
        delete old;
    }
    auto* filter = new BoxFilter(box, input);
    filter->setObjectName(QStringLiteral("ktBoxFilter"));
    box->installEventFilter(filter);
    QValidator* old = const_cast<QValidator*>(box->validator());
    auto* validator = new BoxValidator(input, box->text(), box);
    // New rules keep the limit the box was given, also one given before it had rules.
    const BoxValidator* rules = RulesOf(box);
    const int boxLimit = rules != nullptr ? rules->BoxLimit() : box->property(kBoxLimit).toInt();
    validator->SetBoxLimit(boxLimit);
    box->setValidator(validator);
    if (old != nullptr && old->parent() == box) delete old;
    // The validator keeps the limit. Setting the box's own one sets its text again, which
    // clears its undo steps: only on a change.
    if ((input.maxLength > 0 || boxLimit > 0) && box->maxLength() != 32767) box->setMaxLength(32767);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    if (input.hookContextMenu) HookTextMenu(box);
}

void SetBoxMaxLength(QLineEdit* box, int limit, const QString& shown) {
    if (box == nullptr) return;
    limit = std::max(limit, 0);
    box->setProperty(kBoxLimit, limit);
    if (const BoxValidator* rules = RulesOf(box)) {
        rules->SetBoxLimit(limit);
        limit = 0;
    }
    // Setting the box's own limit puts its text back and the cursor at the end: only on a
    // change.
    const int own = limit > 0 ? std::max(limit, static_cast<int>(shown.size())) : 32767;
    if (box->maxLength() != own) box->setMaxLength(own);
}

void SetBoxTextByCode(QLineEdit* box, const QString& text) {
    if (box == nullptr) return;
    const QValidator* validator = box->validator();
    if (const BoxValidator* rules = RulesOf(box)) rules->Hold(text);
    box->setValidator(nullptr);
    box->setText(text);
    box->setValidator(validator);
}

void InstallEnterAsTab(QWidget* control, std::function<void()> beforeMove) {
    if (control == nullptr) return;
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    control->setProperty("ktEnterAsTab", true);
    control->installEventFilter(new EnterAsTab(control, std::move(beforeMove)));
}

void InstallEnterAsTabOnDialog(QDialog* dialog) {
    const auto widgets = dialog->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->property("ktEnterAsTab").toBool()) continue;
        if (qobject_cast<QLineEdit*>(w) != nullptr && qobject_cast<QComboBox*>(w->parentWidget()) != nullptr) continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w))
            InstallEnterAsTab(w);
    }
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

void InstallFocusLost(QWidget* control, std::function<void()> rule) {
    if (control == nullptr) return;
    control->installEventFilter(new FocusLost(control, std::move(rule)));
}

namespace {

// Keeps the mouse and the keys from a list that only shows a value, so it never opens.
class ReadOnlyList final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease: return true;
            default: return false;
        }
    }
};

constexpr const char* kReadOnlyView = "ktReadOnlyView";

}  // namespace

void ShowReadOnly(QWidget* control) {
    if (control == nullptr || IsReadOnlyView(control)) return;
    control->setProperty(kReadOnlyView, true);
    control->setEnabled(true);
    control->setFocusPolicy(Qt::NoFocus);
    if (auto* line = qobject_cast<QLineEdit*>(control)) line->setReadOnly(true);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) plain->setReadOnly(true);
    if (auto* rich = qobject_cast<QTextEdit*>(control)) rich->setReadOnly(true);
    if (qobject_cast<QComboBox*>(control) != nullptr) control->installEventFilter(new ReadOnlyList(control));
}

bool IsReadOnlyView(const QWidget* control) {
    return control != nullptr && control->property(kReadOnlyView).toBool();
}

namespace {

// What a placed label is anchored to, kept as a child of the label.
class LabelAnchor final : public QObject {
public:
    LabelAnchor(QWidget* label, const QWidget* control, int gapTwips)
        : QObject(label), control(control), gapTwips(gapTwips) {
        setObjectName(QStringLiteral("ktLabelAnchor"));
    }
    QPointer<const QWidget> control;
    int gapTwips;
};

LabelAnchor* AnchorOf(const QWidget* label) {
    return static_cast<LabelAnchor*>(
        label->findChild<QObject*>(QStringLiteral("ktLabelAnchor"), Qt::FindDirectChildrenOnly));
}

}  // namespace

void PlaceLabelLeftOf(QWidget* label, const QWidget* control, int gapTwips) {
    if (label == nullptr || control == nullptr) return;
    if (LabelAnchor* anchor = AnchorOf(label)) {
        anchor->control = control;
        anchor->gapTwips = gapTwips;
    } else {
        new LabelAnchor(label, control, gapTwips);
    }
    RePlaceLabel(label);
}

void RePlaceLabel(QWidget* label) {
    if (label == nullptr) return;
    const LabelAnchor* anchor = AnchorOf(label);
    if (anchor == nullptr || anchor->control == nullptr) return;
    const QWidget* control = anchor->control;
    label->adjustSize();
    const int gap = TwipsToPixelsX(anchor->gapTwips);
    const int x = control->x() - gap - label->width();
    const int y = control->y() + (control->height() - label->height()) / 2;
    label->move(x, y);
}

QString VisibleRecordText(const std::string& bytes) {
    const std::string shown = RecordTextForDisplay(bytes);
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

}  // namespace kt::ui
