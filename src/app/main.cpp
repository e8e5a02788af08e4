// The program: start-up, then the main window; closing it runs the shut-down.
#include <QApplication>

#include "core/app.h"
#include "core/startup.h"
#include "image/data_files.h"
#include "platform/paths.h"
#include "platform/qt/qt_prompts.h"
#include "platform/serial_ports.h"
#include "ui/common/dialog_launcher.h"
#include "ui/main/frm_main.h"
#include "ui/main/main_dialogs.h"
#include "ui/main/radio_commands.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion");

    kt::App app;
    app.paths = kt::platform::ResolvePaths(kt::platform::ExecutablePath());
    kt::platform::EnsureUserDir(app.paths);
    kt::platform::QtPrompts prompts;
    app.prompts = &prompts;
    kt::DataFileInitLoader initLoader;
    app.initDataLoader = &initLoader;

    kt::StartUp(app, kt::platform::SerialPortSources::FromSystem());

    kt::ui::frmMain window(app);
    window.onShutDown = [&app] { kt::ShutDownFiles(app); };
    kt::ui::RegisterMainDialogs(window.dialogLauncher(), app, window);

    // The radio commands of the menus, toolbar and tree; a read offers File Save first.
    kt::ui::RadioLink radio(app, &window);
    radio.saveData = [&window] { return window.mnuFileSave_Click(); };
    window.radioCommands = {[&radio] { radio.MnuReadData(); }, [&radio] { radio.MnuWriteData(); },
                            [&radio] { radio.MnuReadEmbedded(); }, [&radio] { radio.MnuPassWord(); }};
    window.show();
    return QApplication::exec();
}
