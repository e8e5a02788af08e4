// Registers the dialogs that exist with the main window's launcher, so its menus, toolbar
// and tree open them.
#pragma once

namespace kt {
struct App;
}

namespace kt::ui {

class DialogLauncher;
class frmMain;

// The program's dialogs, each shown modally over the main window.
void RegisterMainDialogs(DialogLauncher& launcher, App& app, frmMain& window);

}  // namespace kt::ui
