// Captions of the print dialog's buttons from the built-in print texts.
#pragma once

class QWidget;

namespace kt {
struct App;
}

namespace kt::ui {

// Captions the dialog's "Command1" (OK) and "Command2" (Cancel) in the current language.
void SetPrintOKCancelText(const App& app, QWidget* dialog);

}  // namespace kt::ui
