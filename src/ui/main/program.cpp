#include "ui/main/program.h"

#include "core/startup.h"
#include "ui/common/dialog_launcher.h"
#include "ui/main/frm_main.h"
#include "ui/main/main_dialogs.h"
#include "ui/main/radio_commands.h"

namespace kt::ui {

Program::Program(const platform::Paths& paths, const platform::SerialPortSources& ports) {
    app_.paths = paths;
    app_.prompts = &prompts_;
    app_.initDataLoader = &initLoader_;

    StartUp(app_, ports);

    window_ = std::make_unique<frmMain>(app_);
    prompts_.SetParent(window_.get());
    window_->onShutDown = [this] { ShutDownFiles(app_); };
    RegisterMainDialogs(window_->dialogLauncher(), app_, *window_);

    // The radio commands of the menus, toolbar and tree; a read offers File Save first.
    radio_ = std::make_unique<RadioLink>(app_, window_.get());
    radio_->saveData = [this] { return window_->mnuFileSave_Click(); };
    window_->radioCommands = {[this] { radio_->MnuReadData(); }, [this] { radio_->MnuWriteData(); },
                              [this] { radio_->MnuReadEmbedded(); }, [this] { radio_->MnuPassWord(); }};
}

Program::~Program() {
    // The radio link belongs to the window's lifetime: end it first.
    radio_.reset();
    if (window_) prompts_.SetParent(nullptr);
    window_.reset();
}

}  // namespace kt::ui
