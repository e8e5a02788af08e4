// The channel edit dialog without its window: every control, the load and show routines,
// the rules that tie the controls together, OK and Cancel.
//
// It edits app.model.gEditChannel, a copy of record gEditChannelNo of the table that
// gEditTarget names (0 Normal, 1 Limit, 2 Hyper1, 3 Hyper2). Load() alone (no window) is
// what the channel printout runs: afterwards the captions and lists can be read by control
// name ("Combo1_7", "Label2_9", "Check4_0" ...).
#pragma once

#include <functional>
#include <string>

#include "core/form_state.h"
#include "core/records.h"

namespace kt {
struct App;
}

namespace kt::ui {

class FrmCHEditState : public form::FormState {
public:
    // Creates the controls; Load() fills them.
    explicit FrmCHEditState(App& app);

    // Captions, lists, then record gEditChannelNo of the table of gEditTarget shown.
    void Load();

    // OK: true when the dialog is to close (the channel was stored, added, deleted or there
    // was nothing to store); false when it stays open after a message (number outside its
    // table, receive frequency that is not a number).
    bool CommandOK_Click();
    // Cancel stores nothing.
    void CommandCancel_Click() {}

    // Focus-lost rules of the receive box and the own-tone box.
    void Text1_LostFocus(int index);
    void Text3_LostFocus();

    // Rewrite record rID of the table of gEditTarget, or build and add a new one, from the
    // controls.
    void ModifyUFreData(int rID);
    void AddNewUFreData(int rID);

    // Asked to move the focus to a control (by name) after a message.
    std::function<void(const std::string&)> onSetFocus;

    // Names of the indexed controls.
    static std::string Text1Name(int i) { return Indexed("Text1", i); }
    static std::string Combo1Name(int i) { return Indexed("Combo1", i); }

private:
    void CreateControls();
    void SetEditCaptions();
    void InitEditList();
    void LoadEditData();
    void ShowNameBoxes(bool visible);
    void ShowEditData();
    void ReShowSquelchList();
    void Combo1_Click(int index);
    void Check4_Click(int index);
    void Text1_Change(int index);
    void DisableEditFields();
    void EnableEditFields();
    void SetEditFieldsEnabled(bool on);
    void SetModulationByFre(const std::string& text);

    // The receive, transmit and offset steps shared by changing and adding a channel;
    // returns the offset text that CalcOffsetText gave.
    std::string StoreFrequencies(ChannelInfo& rec, int rID);
    void StoreFields(ChannelInfo& rec);

    form::ListControl& Combo1(int i) { return List(Combo1Name(i)); }
    form::TextControl& Text1(int i) { return Text(Text1Name(i)); }

    App& app_;
};

}  // namespace kt::ui
