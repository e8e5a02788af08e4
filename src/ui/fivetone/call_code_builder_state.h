// The special-call code builder without a window: composes a data call, an ANI code or a
// PTT-ID code for the code-list entry of the five-tone dialog's current row or for one of
// its PTT-ID boxes (gSpecialCallMode 0, 1, 2).
#pragma once

#include <string>

#include "core/form_state.h"

namespace kt {
struct App;
}

namespace kt::ui {

class Frm5ToneState;

class FrmSpecialState : public form::FormState {
public:
    FrmSpecialState(App& app, Frm5ToneState& five);

    void Load();
    // The called-ID box i leaves the focus: a message when it holds fewer than 5 characters.
    void Text1LostFocus(int i);
    // true when the code was delivered and the dialog closes.
    bool CommandOK();

private:
    void InitCodeList();
    void ResetFrameShow();
    void Combo1Click();
    bool CalledIdOk(int i);

    App& app_;
    Frm5ToneState& five_;
};

}  // namespace kt::ui
