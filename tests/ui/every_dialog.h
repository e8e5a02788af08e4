// Every dialog of the program, opened as its command opens it, for the tests that walk them
// all (texts that fit, distinct mnemonics). A case also names the views a dialog switches
// between by its own controls (pages that are no tabs, a frame a choice shows), so a walk
// sees every control.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/default_data.h"
#include "platform/serial_ports.h"
#include "print/frm_print_list.h"
#include "print/printer_seam.h"
#include "ui/channels/frm_ch_batch.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/common/dialog_launcher.h"
#include "ui/fivetone/call_code_builder.h"
#include "ui/fivetone/frm_5tone.h"
#include "ui/fivetone/frm_5tone_def_ts.h"
#include "ui/main/frm_about.h"
#include "ui/main/frm_com_set.h"
#include "ui/main/frm_init.h"
#include "ui/main/frm_language.h"
#include "ui/main/frm_model.h"
#include "ui/main/load_frm_link.h"
#include "ui/main/radio_commands.h"
#include "ui/settings/frm_alert.h"
#include "ui/settings/frm_emg.h"
#include "ui/settings/frm_note.h"
#include "ui/settings/frm_option.h"
#include "ui/settings/frm_scan.h"
#include "ui/settings/frm_test_data.h"
#include "ui/signalling/frm_2tone.h"
#include "ui/signalling/frm_commu_book.h"
#include "ui/signalling/frm_dtmf.h"

namespace kt::test {

struct OpenedDialog {
    std::shared_ptr<print::PrinterSeam> printer;  // outlives the dialog that uses it
    std::unique_ptr<QWidget> keep;                // the dialog, or the dialog that owns it
    QDialog* dialog = nullptr;
};

struct DialogCase {
    DialogCase(std::string n, std::optional<ui::DialogId> i, std::function<OpenedDialog(App&)> o, int v = 1,
               std::function<void(QDialog*, int)> s = {})
        : name(std::move(n)), id(i), open(std::move(o)), views(v), showView(std::move(s)) {}

    std::string name;
    std::optional<ui::DialogId> id;  // how the menus open it; none for a dialog another one opens
    std::function<OpenedDialog(App&)> open;
    int views;
    // Shows view `index` (0 .. views-1) of the open dialog, also going back to an earlier one.
    std::function<void(QDialog*, int)> showView;
};

// Data that show the controls that depend on them: channel 1 with CTCSS to decode, DCS to
// encode and DTMF signalling, opened from the Normal table; the radio password on and the
// display mode with its second list; every DTMF memory, two-tone and five-tone code in use,
// so the lists of codes hold all their entries.
inline void PrepareEveryDialogData(App& app) {
    NewData(app);
    SettingsBlock& s = app.model.gRadioData.Settings;
    for (DTMFCode& c : s.Dtmf.Codes) {
        c.Code = "123";
        c.Len = 3;
    }
    for (TwoToneCode& c : s.TwoTone.Codes) {
        c.Empty = 0;
        c.Tone1 = 10000;
        c.Tone2 = 15000;
    }
    for (Tone5Code& c : s.Tone5.Codes) {
        c.Empty = 0;
        c.Code = "12345";
        c.Len = 5;
    }
    ChannelInfo& ch = app.model.gChannels[0];
    ch.De_CTC_Type = 1;
    ch.En_CTC_Type = 2;
    ch.OptSignal = 1;
    app.model.gEditTarget = 0;
    app.model.gEditChannelNo = ch.ChannelNo;
    app.model.gOptionInfo().PassWordOn = 1;
    app.model.gOptionInfo().DisplayMode = 1;
}

template <typename D>
OpenedDialog Own(std::unique_ptr<D> dialog) {
    QDialog* d = dialog.get();
    return {nullptr, std::move(dialog), d};
}

// A special-call dialog over the dialog that opens it, sharing its state.
template <typename Owner, typename Special>
OpenedDialog SpecialOf(App& app) {
    auto owner = std::make_unique<Owner>(app);
    auto* special = new Special(app, owner->state(), owner.get());
    return {nullptr, std::move(owner), special};
}

// Ports the port dialogs list: two devices given by number, as KT38W_SERIALCOMM gives them.
inline platform::SerialPortSources EveryDialogPorts() {
    platform::SerialPortSources sources;
    sources.devDir = "/nonexistent";
    sources.sysTtyDir = "/nonexistent";
    sources.serialComm = "200=/dev/null;255=/dev/zero";
    return sources;
}

inline std::vector<DialogCase> EveryDialog() {
    using namespace ui;
    const auto simple = [](auto make) { return [make](App& app) { return Own(make(app)); }; };
    std::vector<DialogCase> cases = {
        {"FrmDTMF", DialogId::FrmDTMF, simple([](App& a) { return std::make_unique<FrmDTMF>(a); })},
        {"FrmDTMFSpecial", std::nullopt,
         [](App& a) { return SpecialOf<FrmDTMF, FrmDTMFSpecial>(a); }},
        {"Frm2Tone", DialogId::Frm2Tone, simple([](App& a) { return std::make_unique<Frm2Tone>(a); })},
        {"Frm5Tone", DialogId::Frm5Tone, simple([](App& a) { return std::make_unique<Frm5Tone>(a); })},
        {"Frm5ToneDefTS", std::nullopt, simple([](App& a) { return std::make_unique<Frm5ToneDefTS>(a); })},
        {"FrmSpecial", std::nullopt,
         [](App& a) { return SpecialOf<Frm5Tone, FrmSpecial>(a); }, 2,
         [](QDialog* d, int view) {
             // The second call type shows its frame.
             auto* type = d->findChild<QComboBox*>("Combo1_1");
             type->setCurrentIndex(view);
             emit type->activated(view);
         }},
        {"FrmCommuBook", DialogId::FrmCommuBook,
         simple([](App& a) { return std::make_unique<FrmCommuBook>(a, nullptr); })},
        {"FrmOption", DialogId::FrmOption, simple([](App& a) { return std::make_unique<FrmOption>(a); })},
        {"FrmScan", DialogId::FrmScan, simple([](App& a) { return std::make_unique<FrmScan>(a); })},
        {"FrmAlert", DialogId::FrmAlert, simple([](App& a) { return std::make_unique<FrmAlert>(a); })},
        {"FrmNote", DialogId::FrmNote, simple([](App& a) { return std::make_unique<FrmNote>(a); })},
        {"FrmEMG", DialogId::FrmEMG, simple([](App& a) { return std::make_unique<FrmEMG>(a); })},
        {"FrmTestData", DialogId::FrmTestData, simple([](App& a) { return std::make_unique<FrmTestData>(a); })},
        {"FrmPrintList", DialogId::FrmPrintList,
         [](App& a) {
             auto printer = std::make_shared<print::QtPrinterSeam>();
             OpenedDialog opened = Own(std::make_unique<print::FrmPrintList>(a, *printer));
             opened.printer = printer;
             return opened;
         }},
        {"FrmComSet", DialogId::FrmComSet,
         simple([](App& a) { return std::make_unique<FrmComSet>(a, nullptr, EveryDialogPorts()); })},
        {"frmAbout", DialogId::frmAbout, simple([](App& a) { return std::make_unique<frmAbout>(a); })},
        {"FrmLanguage", DialogId::FrmLanguage,
         simple([](App& a) { return std::make_unique<FrmLanguage>(a, nullptr); })},
        {"FrmModel", DialogId::FrmModel, simple([](App& a) { return std::make_unique<FrmModel>(a); })},
        {"FrmCHEdit", DialogId::FrmCHEdit, simple([](App& a) { return std::make_unique<FrmCHEdit>(a); })},
        {"FrmCHBatch", DialogId::FrmCHBatch, simple([](App& a) { return std::make_unique<FrmCHBatch>(a); }), 2,
         [](QDialog* d, int view) {
             // View 0 is the values page, view 1 the item page; one button switches between them.
             if (d->findChild<QWidget*>("Frame1")->isHidden() == (view == 0))
                 d->findChild<QPushButton*>("CommandFun")->click();
         }},
        {"FrmPassWord", DialogId::FrmPassWord,
         simple([](App& a) { return std::make_unique<FrmPassWord>(a, "", nullptr); })},
        {"FrmProgress", std::nullopt, simple([](App& a) { return std::make_unique<FrmProgress>(a, nullptr); })},
        {"FrmInit", std::nullopt, simple([](App& a) { return std::make_unique<FrmInit>(a); })},
        {"LoadFrmLink", std::nullopt,
         simple([](App& a) { return std::make_unique<LoadFrmLink>(a, EveryDialogPorts()); })},
    };
    return cases;
}

}  // namespace kt::test
