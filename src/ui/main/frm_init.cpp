/*
 * Shows one check box for the factory-frequencies flag. The constructor lays out the controls,
 * sets the language texts and checks the box from gFactoryFres. OK stores 1 or 0 in the settings
 * and the settings file; Cancel closes without changing either.
 */
#include "ui/main/frm_init.h"

#include <QCheckBox>
#include <QPushButton>
#include <string>

#include "core/app.h"
#include "core/lang_texts.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "ui/common/dialog_routines.h"
#include "ui/common/language.h"
#include "ui/common/twips.h"

namespace kt::ui {

FrmInit::FrmInit(App& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName("FrmInit");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(ProgramFont(app));
    setFixedSize(TwipsToPixelsX(4335), TwipsToPixelsY(1905));

    Check1 = new QCheckBox(this);
    Check1->setObjectName("Check1");
    Check1->setGeometry(TwipsRect(480, 360, 3495, 375));
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    CommandOK->setGeometry(TwipsRect(840, 1140, 1215, 375));
    CommandOK->setDefault(true);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");
    CommandCancel->setGeometry(TwipsRect(2280, 1140, 1215, 375));
    connect(CommandOK, &QPushButton::clicked, this, &FrmInit::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The texts are set before the data and are not refreshed while the dialog is open.
    ChangShowByLanguage();
    ShowByData();
}

void FrmInit::ChangShowByLanguage() {
    setWindowTitle(QString::fromStdString(LangText(app_, 1411)));
    Check1->setText(QString::fromStdString(LangText(app_, 1412)));
    SetOKCancelTexts(app_, this);
}

// Any nonzero gFactoryFres shows as checked.
void FrmInit::ShowByData() { Check1->setChecked(app_.settings.gFactoryFres != 0); }

void FrmInit::CommandOK_Click() {
    // Only 0 or 1 is stored, so a different earlier value becomes 1 once OK is pressed.
    app_.settings.gFactoryFres = Check1->isChecked() ? 1 : 0;
    // Written to section "language", key "FactoryFres", as "0" or "1", so the choice lasts beyond
    // this run.
    platform::WriteProfileString(platform::SettingsFilePath(app_.paths), "language", "FactoryFres",
                                 std::to_string(app_.settings.gFactoryFres));
    accept();
}

}  // namespace kt::ui
