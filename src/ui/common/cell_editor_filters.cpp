/*
 * Makes the grid's cell editors keep their character rules and report Enter instead of acting on
 * it. TextEditorFilter checks typed keys with CharPassesRule, and the installed box input applies
 * the same rule to everything else an edit adds. ListEditorFilter watches both the combo box and
 * its popup view. Its navigating_ flag tells the key moves it delivers itself apart from mouse
 * hovering, so only those moves and activations become listClick.
 */
#include "ui/common/cell_editor_filters.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include "ui/common/dialog_input.h"

namespace kt::ui {

// Anything past ASCII fails first. Control codes and DEL then pass for every rule, so a key like
// Backspace is never blocked. Only printable ASCII reaches the rule itself: for Frequency, "12.5"
// passes and "12a" fails at the a.
bool CharPassesRule(TextRule rule, char32_t code) {
    if (code > 127) return false;
    if (code < 32 || code == 127) return true;
    if (rule == TextRule::Frequency) return (code >= '0' && code <= '9') || code == '.';
    return RadioNameChar(code);
}

namespace {

bool IsEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

}  // namespace

TextEditorFilter::TextEditorFilter(QLineEdit* box, TextRule rule, bool selectOnFocus)
    : QObject(box), box_(box), rule_(rule), selectOnFocus_(selectOnFocus) {
    // The box rules of the dialogs: they judge only what an edit adds, so a loaded text the
    // rule would not take (a name read from the radio) stays as it was around an edit.
    BoxInput input;
    input.accept = [rule](char32_t c) { return CharPassesRule(rule, c); };
    input.hookContextMenu = false;  // the window hooks its editors itself
    InstallBoxInput(box, input);
    box->installEventFilter(this);
}

bool TextEditorFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // The box keeps its keys from the window's shortcuts only where it handles them.
            auto* e = static_cast<QKeyEvent*>(event);
            // Accepting the override keeps the window's shortcut from firing. The KeyPress that
            // follows is then swallowed below, so a clipboard key does nothing in the box at all.
            if (IsClipboardKey(e)) {
                e->accept();
                return true;
            }
            break;
        }
        case QEvent::KeyPress: {
            auto* e = static_cast<QKeyEvent*>(event);
            if (IsEnter(e)) {
                emit enterPressed();
                return true;
            }
            if (IsClipboardKey(e)) return true;
            const QString text = e->text();
            // Control chords are left to the box. Any other key whose text holds one failing
            // character is dropped whole.
            if (!text.isEmpty() && !e->modifiers().testFlag(Qt::ControlModifier)) {
                for (const QChar c : text)
                    if (!CharPassesRule(rule_, c.unicode())) return true;
            }
            break;
        }
        case QEvent::FocusIn:
            if (selectOnFocus_ && !box_->text().isEmpty()) box_->selectAll();
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

ListEditorFilter::ListEditorFilter(QComboBox* list, bool arrowsOpenList)
    : QObject(list), list_(list), arrowsOpenList_(arrowsOpenList) {
    list->installEventFilter(this);
    // activated comes for every user choice, including the entry already shown, and not for
    // setCurrentIndex.
    connect(list, &QComboBox::activated, this, &ListEditorFilter::listClick);
    QAbstractItemView* view = list->view();
    view->installEventFilter(this);
    // The open list follows the mouse too; only the keys choose while it is open.
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // navigating_ is set only while this filter delivers a key to the view, so entries
                // the mouse passes over choose nothing.
                if (!navigating_ || !current.isValid()) return;
                const int row = current.row();
                if (row != list_->currentIndex()) list_->setCurrentIndex(row);
                emit listClick(row);
            });
}

bool ListEditorFilter::IsDroppedDown(const QComboBox* list) {
    return list->view() && list->view()->isVisible();
}

void ListEditorFilter::MoveInOpenList(int key) {
    // The synthetic key passes this filter again. There navigating_ lets the view handle it and
    // lets the currentChanged handler report the move.
    if (key == Qt::Key_Left) key = Qt::Key_Up;
    if (key == Qt::Key_Right) key = Qt::Key_Down;
    QKeyEvent move(QEvent::KeyPress, key, Qt::NoModifier);
    navigating_ = true;
    QCoreApplication::sendEvent(list_->view(), &move);
    navigating_ = false;
}

bool ListEditorFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* e = static_cast<QKeyEvent*>(event);
    const int key = e->key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;

    if (watched == list_) {
        if (IsEnter(e) && !IsDroppedDown(list_)) {
            emit enterPressed();
            return true;
        }
        if (arrowsOpenList_ && arrow && plain && !IsDroppedDown(list_)) {
            list_->showPopup();
            // If showPopup left the list closed, the arrow falls through to the combo box's own
            // handling.
            if (IsDroppedDown(list_)) {
                MoveInOpenList(key);
                return true;
            }
        }
        return false;
    }

    if (watched == list_->view() && !navigating_ && plain &&
        (arrow || key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home ||
         key == Qt::Key_End)) {
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            MoveInOpenList(key);
        } else {
            // The same event is delivered again with navigating_ set, so it passes through and its
            // row change is reported. The original is then swallowed.
            navigating_ = true;
            QCoreApplication::sendEvent(watched, event);
            navigating_ = false;
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kt::ui
