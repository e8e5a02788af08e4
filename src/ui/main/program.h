// The whole program once its QApplication exists: state, start-up, main window, the radio
// commands and the dialogs they open. Closing the window runs the shut-down.
#pragma once

#include <memory>
#include <optional>
#include <string>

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
    // `prompts` replaces the message boxes (tests); null: the real ones.
    Program(const platform::Paths& paths, const platform::SerialPortSources& ports,
            platform::Prompts* prompts = nullptr);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    App& app() { return app_; }
    frmMain& window() { return *window_; }
    // The language file could not be read: the user was told, and the program should end.
    bool startFailed() const { return startFailed_; }

private:
    App app_;
    platform::QtPrompts prompts_;
    DataFileInitLoader initLoader_;
    std::unique_ptr<frmMain> window_;
    std::unique_ptr<RadioLink> radio_;
    bool startFailed_ = false;
};

// The message for a language file that is missing or unreadable (English: without the file
// there is no other language to say it in); nullopt when the file can be read.
std::optional<std::string> LanguageFileProblem(const App& app);

}  // namespace kt::ui
