/*
 * Builds and tears down the whole program. The constructor fills App with paths, prompts and the
 * init loader, runs start-up and checks the language file. It then creates the main window and
 * wires its shut-down, dialogs and radio commands to a RadioLink. App is filled before StartUp and
 * the window, and the window exists before the radio link that uses it as owner. A failed language
 * check only sets startFailed_: construction still completes.
 */
#include "ui/main/program.h"

#include <filesystem>
#include <fstream>

#include "core/lang_texts.h"
#include "core/startup.h"
#include "ui/common/byte_font.h"
#include "ui/common/dialog_launcher.h"
#include "ui/main/frm_main.h"
#include "ui/main/main_dialogs.h"
#include "ui/main/radio_commands.h"

namespace kt::ui {

std::optional<std::string> LanguageFileProblem(const App& app) {
    const std::filesystem::path file = LangFilePath(app);
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    // Both the file-type test and the stream's state must pass; is_regular_file reports errors
    // through ec instead of throwing, so an inaccessible path simply reads as a problem.
    if (std::filesystem::is_regular_file(file, ec) && in.good()) return std::nullopt;
    return "The language file " + file.string() +
           " is missing or cannot be read. Reinstall the program, or start it from its own folder.";
}

Program::Program(const platform::Paths& paths, const platform::SerialPortSources& ports,
                 platform::Prompts* prompts) {
    app_.paths = paths;
    // A null argument falls back to the member QtPrompts, which is parented to the main window
    // once that exists.
    app_.prompts = prompts != nullptr ? prompts : &prompts_;
    app_.initDataLoader = &initLoader_;
    EnsureByteGlyphFont();  // before any window shows a loaded byte

    StartUp(app_, ports);
    if (auto problem = LanguageFileProblem(app_)) {
        app_.prompts->Show(*problem, platform::PromptButtons::Ok, platform::PromptIcon::Critical);
        startFailed_ = true;
    }

    window_ = std::make_unique<frmMain>(app_);
    prompts_.SetParent(window_.get());
    window_->onShutDown = [this] { ShutDownFiles(app_); };
    RegisterMainDialogs(window_->dialogLauncher(), app_, *window_);

    // The radio commands of the menus, toolbar and tree; a read offers File Save first.
    radio_ = std::make_unique<RadioLink>(app_, window_.get());
    // The read's offer to save first reuses the window's File Save handler; its bool result
    // decides whether the read goes on.
    radio_->saveData = [this] { return window_->mnuFileSave_Click(); };
    window_->radioCommands = {[this] { radio_->MnuReadData(); }, [this] { radio_->MnuWriteData(); },
                              [this] { radio_->MnuReadEmbedded(); }, [this] { radio_->MnuPassWord(); }};
}

Program::~Program() {
    // The radio link belongs to the window's lifetime: end it first.
    radio_.reset();
    // prompts_ is a member that outlives the window, so its parent is cleared before the window is
    // destroyed.
    if (window_) prompts_.SetParent(nullptr);
    window_.reset();
}

}  // namespace kt::ui
