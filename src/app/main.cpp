// The program: start-up, then the main window; closing it runs the shut-down.
#include <QApplication>

#include "platform/paths.h"
#include "platform/serial_ports.h"
#include "ui/main/frm_main.h"
#include "ui/main/program.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion");

    const auto paths = kt::platform::ResolvePaths(kt::platform::ExecutablePath());
    kt::platform::EnsureUserDir(paths);
    kt::ui::Program program(paths, kt::platform::SerialPortSources::FromSystem());
    if (program.startFailed()) return 1;
    program.window().show();
    return QApplication::exec();
}
