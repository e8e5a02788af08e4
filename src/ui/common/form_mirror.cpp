/*
 * Keeps a dialog's widgets in step with its form::FormState. Bind pairs a widget with the control
 * of the same objectName when its Qt type fits the control's kind. Connect routes the widget's
 * user signals into UserAction, and Show pushes a control's state into its widget whenever the
 * control's revision has moved. Changes reported through onChanged outside a user action queue a
 * single Sync on the event loop. Changes made inside a user action are shown by the Sync that
 * UserAction runs when it ends.
 */
#include "ui/common/form_mirror.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include "ui/common/dialog_input.h"

namespace kt::ui {

namespace {

// Converts in both directions between QString and the UTF-8 std::string texts of the controls.
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// Bind refuses any pairing that fails here, which is what lets Connect and Show use the
// qobject_cast results for lists, check boxes and options without checking them.
bool Fits(QWidget* w, form::Kind kind) {
    switch (kind) {
        case form::Kind::List: return qobject_cast<QComboBox*>(w) != nullptr;
        case form::Kind::Check: return qobject_cast<QCheckBox*>(w) != nullptr;
        case form::Kind::Option: return qobject_cast<QRadioButton*>(w) != nullptr;
        case form::Kind::Text:
            return qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QPlainTextEdit*>(w) != nullptr;
        case form::Kind::Label: return qobject_cast<QLabel*>(w) != nullptr;
        case form::Kind::Button: return qobject_cast<QAbstractButton*>(w) != nullptr;
        case form::Kind::Frame: return true;  // a group box, a tab page or any container
    }
    return false;
}

class WheelNeedsFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            auto* w = qobject_cast<QWidget*>(watched);
            // Only a widget without focus is affected. Once the user has clicked or tabbed into
            // it, the wheel works as usual.
            if (w != nullptr && !w->hasFocus()) {
                event->ignore();  // let the surrounding area scroll instead
                return true;
            }
        }
        return false;
    }
};

}  // namespace

void RequireFocusForWheel(QWidget* widget) {
    // The property marks a widget as already handled, so a second call installs no second filter.
    if (widget == nullptr || widget->property("ktWheelNeedsFocus").toBool()) return;
    widget->setProperty("ktWheelNeedsFocus", true);
    // WheelFocus would let the wheel itself give focus and defeat the filter. StrongFocus keeps
    // focus by tab and by click.
    widget->setFocusPolicy(widget->focusPolicy() == Qt::WheelFocus ? Qt::StrongFocus : widget->focusPolicy());
    widget->installEventFilter(new WheelNeedsFocus(widget));
}

FormMirror::FormMirror(form::FormState& state, QWidget* window)
    : QObject(window), state_(state), window_(window) {
    // The destructor clears this callback again, so a state that outlives the mirror does not call
    // into a destroyed object.
    state_.onChanged = [this] { ScheduleSync(); };
}

FormMirror::~FormMirror() { state_.onChanged = nullptr; }

bool FormMirror::Bind(QWidget* widget) {
    if (widget == nullptr) return false;
    form::Control* control = state_.Find(S(widget->objectName()));
    if (control == nullptr || !Fits(widget, control->GetKind())) return false;
    // Binding the same widget twice keeps the first binding and still reports success.
    for (const Binding& b : bindings_) {
        if (b.widget == widget) return true;
    }
    bindings_.push_back(Binding{widget, control, 0, 0});
    Connect(bindings_.back());
    // Forced, so a fresh binding shows its control even when the control's revision still equals
    // the initial seen value of 0.
    Show(bindings_.back(), true);
    return true;
}

int FormMirror::BindAll() {
    int n = 0;
    const auto children = window_->findChildren<QWidget*>();
    for (QWidget* w : children) {
        // Widgets without an objectName cannot name a control and are skipped before any lookup.
        if (!w->objectName().isEmpty() && Bind(w)) ++n;
    }
    // This Sync also brings the window title up to date.
    Sync();
    return n;
}

QWidget* FormMirror::WidgetOf(const std::string& controlName) const {
    for (const Binding& b : bindings_) {
        // Returns the first matching binding's widget. The QPointer reads as nullptr once that
        // widget has been destroyed.
        if (b.control->Name() == controlName) return b.widget;
    }
    return nullptr;
}

void FormMirror::Connect(Binding& binding) {
    QWidget* w = binding.widget;
    form::Control* control = binding.control;
    switch (control->GetKind()) {
        case form::Kind::List: {
            auto* combo = qobject_cast<QComboBox*>(w);
            RequireFocusForWheel(combo);
            auto* list = static_cast<form::ListControl*>(control);
            // Only activated, which is a user's choice, is connected. The setCurrentIndex calls in
            // Show therefore never feed back into the state.
            connect(combo, &QComboBox::activated, this, [this, list](int i) {
                UserAction([&] { list->SetListIndex(i); });
            });
            break;
        }
        case form::Kind::Check: {
            auto* box = qobject_cast<QCheckBox*>(w);
            auto* check = static_cast<form::CheckControl*>(control);
            connect(box, &QCheckBox::clicked, this, [this, check](bool on) {
                // The click's checked flag becomes 1 or 0. Other values reach the box only from
                // the state.
                UserAction([&] { check->SetValue(on ? 1 : 0); });
            });
            break;
        }
        case form::Kind::Option: {
            auto* button = qobject_cast<QRadioButton*>(w);
            button->setAutoExclusive(false);  // the state keeps the group
            auto* option = static_cast<form::OptionControl*>(control);
            connect(button, &QRadioButton::clicked, this, [this, option](bool) {
                // Every click sets the option on, whatever checked state Qt reports for the
                // button.
                UserAction([&] { option->SetValue(true); });
            });
            break;
        }
        case form::Kind::Text: {
            auto* text = static_cast<form::TextControl*>(control);
            if (auto* line = qobject_cast<QLineEdit*>(w)) {
                // textEdited fires only for user edits, never for the text set in Show.
                connect(line, &QLineEdit::textEdited, this, [this, text](const QString& t) {
                    UserAction([&] { text->SetTextByUser(S(t)); });
                });
            } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
                connect(edit, &QPlainTextEdit::textChanged, this, [this, text, edit] {
                    // QPlainTextEdit has no signal that fires only for the user, so textChanged
                    // caused by setPlainText in Show is filtered out by the syncing_ flag.
                    if (syncing_) return;
                    UserAction([&] { text->SetTextByUser(S(edit->toPlainText())); });
                });
            }
            break;
        }
        case form::Kind::Label:
            if (auto* label = qobject_cast<QLabel*>(w)) label->setTextFormat(Qt::PlainText);
            break;
        case form::Kind::Button:
        case form::Kind::Frame: break;
    }
}

void FormMirror::Show(Binding& binding, bool force) {
    QWidget* w = binding.widget;
    form::Control* control = binding.control;
    if (w == nullptr) return;
    // Without force, an unchanged revision leaves the widget as it is. A destroyed widget reads as
    // null above and is skipped.
    if (!force && binding.seen == control->Revision()) return;
    binding.seen = control->Revision();
    const QSignalBlocker block(w);

    switch (control->GetKind()) {
        case form::Kind::List: {
            auto* combo = qobject_cast<QComboBox*>(w);
            auto* list = static_cast<form::ListControl*>(control);
            // The refill depends only on the items revision. A changed selection alone keeps the
            // entries and just moves the index.
            if (force || binding.itemsSeen != list->ItemsRevision()) {
                binding.itemsSeen = list->ItemsRevision();
                QStringList items;
                items.reserve(list->Count());
                for (const std::string& item : list->Items()) items << Q(item);
                combo->clear();
                combo->addItems(items);
            }
            // The index is set after any refill, because clear() resets it.
            if (combo->currentIndex() != list->ListIndex()) combo->setCurrentIndex(list->ListIndex());
            break;
        }
        case form::Kind::Check: {
            auto* box = qobject_cast<QCheckBox*>(w);
            auto* check = static_cast<form::CheckControl*>(control);
            box->setText(Q(check->Caption()));
            // 0 unchecks, 1 checks, and any other value shows the partial state. For example, 2
            // gives PartiallyChecked.
            box->setCheckState(check->Value() == 0 ? Qt::Unchecked
                                                   : (check->Value() == 1 ? Qt::Checked : Qt::PartiallyChecked));
            break;
        }
        case form::Kind::Option: {
            auto* button = qobject_cast<QRadioButton*>(w);
            auto* option = static_cast<form::OptionControl*>(control);
            button->setText(Q(option->Caption()));
            button->setChecked(option->Value());
            break;
        }
        case form::Kind::Text: {
            auto* text = static_cast<form::TextControl*>(control);
            const QString value = Q(text->Text());
            if (auto* line = qobject_cast<QLineEdit*>(w)) {
                // The limit is for what the user puts in, set before the text: a box reused
                // with a longer limit (a grid editor moving to another column) must not cut
                // the new text, and a longer text set by code shows whole.
                SetBoxMaxLength(line, text->MaxLength(), value);
                // Code may set any text; the box's rules are for what the user puts in. A text
                // set by code, also the one shown, is another entry's or column's value (an
                // editor moved on): setting it drops the undo steps of the last one.
                const bool setByCode = binding.codeSetsSeen != text->CodeSets();
                binding.codeSetsSeen = text->CodeSets();
                if (line->text() != value || setByCode) SetBoxTextByCode(line, value);
                line->setReadOnly(text->Locked() || IsReadOnlyView(line));
            } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
                syncing_ = true;
                if (edit->toPlainText() != value) edit->setPlainText(value);
                edit->setReadOnly(text->Locked() || IsReadOnlyView(edit));
                syncing_ = false;
            }
            break;
        }
        case form::Kind::Label:
            if (auto* label = qobject_cast<QLabel*>(w)) {
                label->setText(Q(control->Caption()));
                RePlaceLabel(label);
            }
            break;
        case form::Kind::Button:
            if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(Q(control->Caption()));
            break;
        case form::Kind::Frame:
            if (auto* group = qobject_cast<QGroupBox*>(w)) group->setTitle(Q(control->Caption()));
            break;
    }
    // A value shown read-only stays readable: a disabled control of the state is shown so.
    w->setEnabled(control->Enabled() || IsReadOnlyView(w));
    // An unshown window keeps its children's visibility as set, so this is safe before exec().
    w->setVisible(control->Visible());
}

void FormMirror::Sync() {
    // Cleared first, so a queued timer that fires after a direct Sync finds nothing to do.
    syncQueued_ = false;
    // The title is compared with the caption only when the state's revision has moved.
    if (captionSeen_ != state_.Revision()) {
        captionSeen_ = state_.Revision();
        if (window_->windowTitle() != Q(state_.Caption())) window_->setWindowTitle(Q(state_.Caption()));
    }
    for (Binding& b : bindings_) Show(b, false);
}

void FormMirror::ScheduleSync() {
    // No timer is queued inside a user action, because UserAction syncs when the action ends. At
    // most one timer waits at a time.
    if (syncQueued_ || userDepth_ > 0) return;
    syncQueued_ = true;
    // The mirror is the timer's context, so the call is dropped if the mirror is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (syncQueued_) Sync();
    });
}

}  // namespace kt::ui
