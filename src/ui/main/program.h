// The whole program once its QApplication exists: state, start-up, main window, the radio
// commands and the dialogs they open. Closing the window runs the shut-down.
#pragma once

#include <memory>

#include "core/app.h"
#include "image/data_files.h"
#include "platform/paths.h"
#include "platform/qt/qt_prompts.h"
#include "platform/serial_ports.h"

namespace kt::ui {

class frmMain;
class RadioLink;

class Program {
public:
    Program(const platform::Paths& paths, const platform::SerialPortSources& ports);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    App& app() { return app_; }
    frmMain& window() { return *window_; }

private:
    App app_;
    platform::QtPrompts prompts_;
    DataFileInitLoader initLoader_;
    std::unique_ptr<frmMain> window_;
    std::unique_ptr<RadioLink> radio_;
};

}  // namespace kt::ui
