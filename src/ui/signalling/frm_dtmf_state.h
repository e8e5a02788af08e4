// The DTMF settings dialog and its special-call dialog without a window: controls, load
// with its repairs, the separator and own-ID rewrites, OK and its completion step.
//
// The dialog keeps no copy of the DTMF block: loading reads the working data and writes the
// repaired settings straight back into it (also when the printout loads it hidden), and the
// completion of OK writes the controls into it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/form_state.h"

namespace kt {
struct App;
struct DTMFBlock;
}  // namespace kt

namespace kt::ui {

class FrmDTMFState : public form::FormState {
public:
    static constexpr int kCodeBoxes = 20;     // Text2(0) to Text2(19)
    static constexpr int kMemoryBoxes = 16;   // M1 to M16
    static constexpr int kPttIdBegin = 16;
    static constexpr int kPttIdEnd = 17;
    static constexpr int kKillBox = 18;
    static constexpr int kStunBox = 19;
    static constexpr int kLongCodeWidth = 24;
    static constexpr int kRemoteCodeWidth = 14;

    explicit FrmDTMFState(App& app);

    // Form.Load: captions and lists, then the block into the controls with the repairs
    // written back into the working data.
    void Load();

    // The index (0 to 19) of the code box that last got the focus; 0 after loading.
    int CurDTMFEditID = 0;

    // Events.
    void Text2GotFocus(int index);
    void Text3LostFocus();
    // OK: false when the kill and stun codes are equal (text 3001 shown, the focus asked for
    // the kill box, nothing stored); true when the completion timer is to run.
    bool CommandOKClick();
    // The completion of OK (the 50 ms timer's tick): stores every control into the block and
    // unloads.
    void OKTimerTimer();
    void CommandCancelClick();
    // Opens the special-call dialog through showSpecial, except for the kill and stun boxes
    // and while OK is completing.
    void CommandSpecialClick();

    // Whether the 50 ms completion is pending.
    bool OKTimerEnabled() const { return okTimerEnabled_; }
    // Whether OK or Cancel has asked the dialog to close.
    bool Unloaded() const { return unloaded_; }

    // Seams of the window: move the focus to a control; show the special-call dialog modally.
    std::function<void(const std::string& controlName)> onFocus;
    std::function<void()> showSpecial;

    static std::string CodeBoxName(int index) { return Indexed("Text2", index); }
    static std::string ListName(int index) { return Indexed("Combo1", index); }
    static int CodeWidth(int index) { return index >= kKillBox ? kRemoteCodeWidth : kLongCodeWidth; }

private:
    void InitDTMFList();
    void ShowDTMFData();
    void SeparatorChanged();
    DTMFBlock& Block();

    App& app_;
    bool okTimerEnabled_ = false;
    bool unloaded_ = false;
};

// The special-call dialog: composes "counterpart & separator & own ID" (ANI) or
// "separator & own ID" (PTTID) into the code box of the DTMF dialog that had the focus last.
class FrmDTMFSpecialState : public form::FormState {
public:
    FrmDTMFSpecialState(App& app, FrmDTMFState& dtmf);

    void Load();
    void Text1LostFocus();
    void CommandOKClick();
    void CommandCancelClick();

    bool Unloaded() const { return unloaded_; }

private:
    App& app_;
    FrmDTMFState& dtmf_;
    bool unloaded_ = false;
};

// Text of a code field for its box: the first `len` characters in display form, with `len`
// brought into 0..width first.
std::string DtmfCodeForBox(std::string_view raw, int len);

}  // namespace kt::ui
