// The emergency-alarm dialog without its window: its working copy of the alarm record, the
// lists, the rules and OK. The printout loads it hidden and reads the controls.
#pragma once

#include "core/form_state.h"
#include "core/settings_records.h"

namespace kt {
struct App;
}

namespace kt::ui {

class FrmAlertState : public form::FormState {
public:
    explicit FrmAlertState(App& app);

    // Captions, lists, the copy of gAlertInfo and the controls; stores nothing.
    void Load();
    // Stores the controls into gAlertInfo.
    void CommandOK();

    // The dialog's working copy.
    const AlertInfo& Copy() const { return copy_; }

private:
    void ChangShowByLanguage();
    void InitShowList();
    void ShowByData();
    void IdentityGroupRule();
    void Combo1Click(int k);
    void LoneWorkerRule();

    App& app_;
    AlertInfo copy_{};
};

}  // namespace kt::ui
