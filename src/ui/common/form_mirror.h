// Shows a dialog's headless state (core/form_state.h) in its widgets and hands the user's
// actions back to it.
//
// Widgets are bound by objectName to the control of the same name. The state is the truth:
// after every user action the rule runs on the state, then every widget whose control
// changed is refreshed with its signals blocked, so no Qt signal ever runs a rule twice.
// Lists are refilled only when their entries changed. Texts from the state are shown as
// plain text.
//
// User actions taken over: a list's activated entry (also the entry already selected), a
// check box or option button click, a text box edit (typing, paste, drop, input method).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "core/form_state.h"

class QWidget;

namespace kt::ui {

class FormMirror : public QObject {
public:
    // The mirror belongs to `window` (its parent); the state must outlive the window.
    FormMirror(form::FormState& state, QWidget* window);
    ~FormMirror() override;

    // Binds the widget to the control named like its objectName; false (and nothing bound)
    // when there is no such control or the widget's type does not fit the control's kind.
    bool Bind(QWidget* widget);
    // Binds every descendant of the window whose objectName names a control; returns how
    // many were bound.
    int BindAll();
    QWidget* WidgetOf(const std::string& controlName) const;

    // Brings every bound widget up to date now. A change of the state outside a user action
    // is also picked up by a queued refresh.
    void Sync();

    // Runs `action` as a user's action on the state, then refreshes.
    template <typename F>
    void UserAction(F&& action) {
        ++userDepth_;
        action();
        --userDepth_;
        Sync();
    }

private:
    struct Binding {
        QPointer<QWidget> widget;
        form::Control* control = nullptr;
        std::uint64_t seen = 0;       // control revision last shown
        std::uint64_t itemsSeen = 0;  // list entries last shown
        std::uint64_t codeSetsSeen = 0;  // texts set by code last shown
    };

    void Connect(Binding& binding);
    void Show(Binding& binding, bool force);
    void ScheduleSync();

    form::FormState& state_;
    QWidget* window_;
    std::vector<Binding> bindings_;
    std::uint64_t captionSeen_ = 0;
    bool syncQueued_ = false;
    int userDepth_ = 0;
    bool syncing_ = false;
};

// Widgets on which the mouse wheel acts only while they have the focus (lists, spin boxes):
// a wheel turned over a list the user is scrolling past changes nothing.
void RequireFocusForWheel(QWidget* widget);

}  // namespace kt::ui
