/*
 * Sets the captions of the print dialog's OK and Cancel buttons from the language texts.
 */
#include "print/print_texts.h"

#include <QAbstractButton>
#include <QWidget>

#include "core/app.h"
#include "core/lang_texts.h"

namespace kt::ui {

void SetPrintOKCancelText(const App& app, QWidget* dialog) {
    if (dialog == nullptr) return;
    const Texts& t = app.texts;
    // A button not found under that object name keeps its caption.
    if (auto* ok = dialog->findChild<QAbstractButton*>("Command1"))
        ok->setText(QString::fromStdString(LangPick(t, t.gPrtOK)));
    if (auto* cancel = dialog->findChild<QAbstractButton*>("Command2"))
        cancel->setText(QString::fromStdString(LangPick(t, t.gPrtCancel)));
}

}  // namespace kt::ui
