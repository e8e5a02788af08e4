// What the settings dialogs share on the Qt side: the fixed frame, the font, centring on the
// owner, widgets placed in twips.
#pragma once

#include <QDialog>
#include <QString>

#include <string>

#include "core/form_state.h"
#include "ui/common/twips.h"

namespace kt::ui::settings {

// Fixed border, no minimise or maximise button, Arial at `points`.
void SetUpSettingsDialog(QDialog* dialog, const char* objectName, double points = 9);
// Fixes the size to `widthTwips` x `heightTwips` and centres the dialog on its owner.
void FinishSettingsDialog(QDialog* dialog, QWidget* owner, int widthTwips, int heightTwips);

// A widget named after its control, at a position and size in twips.
template <typename W>
W* Place(QWidget* parent, const std::string& name, int x, int y, int w, int h) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromStdString(name));
    widget->setGeometry(TwipsToPixelsX(x), TwipsToPixelsY(y), TwipsToPixelsX(w), TwipsToPixelsY(h));
    return widget;
}

inline std::string Name(const char* base, int index) { return form::FormState::Indexed(base, index); }

}  // namespace kt::ui::settings
