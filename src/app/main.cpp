// The program: start-up, then the main window; closing it runs the shut-down.
#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>

#include "core/app.h"
#include "core/startup.h"
#include "platform/paths.h"
#include "platform/qt/qt_prompts.h"
#include "platform/serial_ports.h"

namespace {

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(kt::App& app) : app_(app) {
        setWindowTitle("KT_38W_CP");
        resize(800, 600);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        kt::ShutDownFiles(app_);
        event->accept();
    }

private:
    kt::App& app_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion");

    kt::App app;
    app.paths = kt::platform::ResolvePaths(kt::platform::ExecutablePath());
    kt::platform::EnsureUserDir(app.paths);
    kt::platform::QtPrompts prompts;
    app.prompts = &prompts;

    kt::StartUp(app, kt::platform::SerialPortSources::FromSystem());

    MainWindow window(app);
    window.show();
    return QApplication::exec();
}
