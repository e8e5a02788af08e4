/*
 * Gives the settings dialogs their common frame, modality and program font, then fixes their size
 * from twips and centres them on an owner window.
 */
#include "ui/settings/settings_dialog_support.h"

#include <QFont>

#include "ui/common/language.h"

namespace kt::ui::settings {

void SetUpSettingsDialog(QDialog* dialog, const App& app, const char* objectName, double points) {
    dialog->setObjectName(objectName);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    dialog->setModal(true);
    QFont font = ProgramFont(app);
    // Zero or less keeps the program font's own size.
    if (points > 0) font.setPointSizeF(points);
    dialog->setFont(font);
}

void FinishSettingsDialog(QDialog* dialog, QWidget* owner, int widthTwips, int heightTwips) {
    dialog->setFixedSize(TwipsToPixelsX(widthTwips), TwipsToPixelsY(heightTwips));
    if (owner) {
        const QRect area = owner->frameGeometry();
        // Centres on the owner's outer frame; with no owner the position is left alone.
        dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    }
}

}  // namespace kt::ui::settings
