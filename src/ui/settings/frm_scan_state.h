// The scan dialog without its window: its working copy of the scan record, the revert list
// that follows the priority mode, the enabled states, the write-back on opening and OK.
#pragma once

#include "core/form_state.h"
#include "core/settings_records.h"

namespace kt {
struct App;
}

namespace kt::ui {

class FrmScanState : public form::FormState {
public:
    explicit FrmScanState(App& app);

    // Captions, lists, the copy of gScanInfo and the controls; then writes the copy back
    // into gScanInfo, which repairs only the entry tone and the revert channel.
    void Load();
    // Refills the revert list for the selected priority mode and enables the priority
    // boxes the mode uses.
    void InitRevertList();
    // Stores the controls into gScanInfo.
    void CommandOK();

    const ScanInfo& Copy() const { return copy_; }

private:
    void ChangShowByLanguage();
    void InitShowList();
    void ShowByData();
    void EnableByScanMode();
    void Combo1Click(int k);

    App& app_;
    ScanInfo copy_{};
};

}  // namespace kt::ui
