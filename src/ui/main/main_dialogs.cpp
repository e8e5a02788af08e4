/*
 * Binds each DialogId to a callback that builds the matching dialog over the given owner and runs
 * it modally, or passes the owner to a Show function that does. The launcher keeps these
 * callbacks, and they capture app and window by reference, so both must outlive the launcher's
 * registrations. A dialog built here lives on the stack only for its exec() call, so each opening
 * makes a fresh dialog that loads its state anew.
 */
#include "ui/main/main_dialogs.h"

#include "core/app.h"
#include "ui/channels/frm_ch_batch.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/common/dialog_launcher.h"
#include "ui/main/frm_about.h"
#include "ui/main/frm_com_set.h"
#include "ui/main/frm_language.h"
#include "ui/main/file_commands.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_model.h"
#include "ui/settings/frm_alert.h"
#include "ui/settings/frm_emg.h"
#include "ui/settings/frm_note.h"
#include "ui/settings/frm_option.h"
#include "ui/settings/frm_scan.h"
#include "ui/settings/frm_test_data.h"
#include "ui/signalling/frm_dtmf.h"
#include "ui/signalling/frm_commu_book.h"

namespace kt::ui {

void RegisterMainDialogs(DialogLauncher& launcher, App& app, frmMain& window) {
    launcher.Register(DialogId::frmAbout, [&app](QWidget* owner) {
        frmAbout dialog(app, owner);
        dialog.exec();
    });
    // FrmLanguage is the only dialog built directly here that takes the main window as well as the
    // owner.
    launcher.Register(DialogId::FrmLanguage, [&app, &window](QWidget* owner) {
        FrmLanguage dialog(app, &window, owner);
        dialog.exec();
    });
    launcher.Register(DialogId::FrmModel, [&app](QWidget* owner) {
        FrmModel dialog(app, owner);
        dialog.exec();
    });
    // Some ids go through a Show function rather than a local dialog; how that dialog is built and
    // run is decided inside the function.
    launcher.Register(DialogId::FrmComSet, [&app](QWidget* owner) { ShowFrmComSet(app, owner); });
    launcher.Register(DialogId::FrmOption, [&app](QWidget* owner) {
        FrmOption dialog(app, owner);
        dialog.exec();
    });
    launcher.Register(DialogId::FrmEMG, [&app](QWidget* owner) {
        FrmEMG dialog(app, owner);
        dialog.exec();
    });
    launcher.Register(DialogId::FrmAlert, [&app](QWidget* owner) {
        FrmAlert dialog(app, owner);
        dialog.exec();
    });
    launcher.Register(DialogId::FrmNote, [&app](QWidget* owner) {
        FrmNote dialog(app, owner);
        dialog.exec();
    });
    launcher.Register(DialogId::FrmScan, [&app](QWidget* owner) {
        FrmScan dialog(app, owner);
        dialog.exec();
    });
    launcher.Register(DialogId::FrmTestData, [&app](QWidget* owner) { ShowTestDataDialog(app, owner); });
    launcher.Register(DialogId::FrmDTMF, [&app](QWidget* owner) { ShowDTMFDialog(app, owner); });
    launcher.Register(DialogId::FrmCHBatch, [&app](QWidget* owner) { ShowBatchDialog(app, owner); });
    launcher.Register(DialogId::FrmCHEdit, [&app](QWidget* owner) { ShowChannelEditDialog(app, owner); });
    // The communication book reaches the main window's file dialogs through its file commands,
    // looked up each time it opens rather than once at registration.
    launcher.Register(DialogId::FrmCommuBook, [&app, &window](QWidget* owner) {
        ShowFrmCommuBook(app, window.fileCommands().fileDialogs(), owner);
    });
}

}  // namespace kt::ui
