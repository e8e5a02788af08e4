// What the settings dialogs share on the Qt side: the fixed frame, the font, centring on the
// owner, widgets placed in twips.
#pragma once

#include <QDialog>
#include <QString>

#include <string>

#include "core/form_state.h"
#include "ui/common/twips.h"

namespace kt {
struct App;
}

namespace kt::ui::settings {

// Fixed border, no minimise or maximise button, the program's font (at `points` when the
// dialog has a size of its own).
void SetUpSettingsDialog(QDialog* dialog, const App& app, const char* objectName, double points = 0);
// Fixes the size to `widthTwips` x `heightTwips` and centres the dialog on its owner.
void FinishSettingsDialog(QDialog* dialog, QWidget* owner, int widthTwips, int heightTwips);

inline std::string Name(const char* base, int index) { return form::FormState::Indexed(base, index); }

}  // namespace kt::ui::settings
