/*
 * Lets the user switch between the two languages the list offers. The constructor sets the
 * dialog's own texts, fills the list with the two language names and selects the current
 * gLangIndex. OK stores the new index and language file in the App texts and has the main window
 * reload its texts before the dialog closes.
 */
#include "ui/main/frm_language.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "core/app.h"
#include "core/lang_texts.h"
#include "ui/common/dialog_routines.h"
#include "ui/main/frm_main.h"
#include "ui/common/language.h"
#include "ui/common/twips.h"
#include "ui/common/form_mirror.h"

namespace kt::ui {
namespace {

// Language text by id, converted with fromStdString.
QString Lang(const App& app, int id) { return QString::fromStdString(LangText(app, id)); }

}  // namespace

FrmLanguage::FrmLanguage(App& app, frmMain* main, QWidget* parent)
    : QDialog(parent), app_(app), main_(main) {
    setObjectName("FrmLanguage");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(ProgramFont(app));
    setFixedSize(TwipsToPixelsX(4230), TwipsToPixelsY(1830));

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setGeometry(TwipsRect(120, 360, 1200, 315));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setGeometry(TwipsRect(1440, 345, 2535, 345));
    RequireFocusForWheel(Combo1);
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    CommandOK->setGeometry(TwipsRect(840, 1080, 1215, 375));
    CommandOK->setDefault(true);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");
    CommandCancel->setGeometry(TwipsRect(2280, 1080, 1215, 375));
    connect(CommandOK, &QPushButton::clicked, this, &FrmLanguage::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);

    ChangShowByLanguage();
    InitShowList();
    // ShowByData must follow InitShowList, because it selects by index among the entries just
    // added.
    ShowByData();
}

void FrmLanguage::ChangShowByLanguage() {
    setWindowTitle(Lang(app_, 1503));
    Label1->setText(Lang(app_, 1503));
    SetOKCancelTexts(app_, this);
}

void FrmLanguage::InitShowList() {
    Combo1->clear();
    Combo1->addItem(Lang(app_, 1501));  // English
    Combo1->addItem(Lang(app_, 1502));  // Chinese
}

// gLangIndex counts from 1 and the list from 0, so index 1 selects the first entry, English.
void FrmLanguage::ShowByData() { Combo1->setCurrentIndex(app_.texts.gLangIndex - 1); }

void FrmLanguage::CommandOK_Click() {
    const int i = Combo1->currentIndex();
    Texts& t = app_.texts;
    // Any index other than 1 picks the English file below; the stored index is always the list
    // index plus one.
    t.gLangIndex = i + 1;
    // Only the current file changes: gLangFileName keeps the file chosen at start.
    t.gLangFile = std::string("\\language\\") + (i == 1 ? "chinese.ini" : "english.ini");
    // The help file would follow the language here, but help is switched off in this build.
    if (main_ != nullptr) main_->Form_ReLoad();
    accept();
}

}  // namespace kt::ui
