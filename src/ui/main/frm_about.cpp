/*
 * Builds the about box from fixed twip positions and then fills its texts. The constructor places
 * the icon, the title, version and description labels, a separator, the notice and the OK button,
 * and gives each label and the button a language text id through SetTextIds. Form_Load then
 * applies the form's language and overwrites the title, version, notice and description with their
 * current texts.
 */
#include "ui/main/frm_about.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "core/app.h"
#include "core/lang_texts.h"
#include "platform/prompts.h"
#include "ui/common/language.h"
#include "ui/common/twips.h"

namespace kt::ui {
namespace {

// Labels are plain text, wrapped and anchored top-left, so a longer translated text runs downward
// inside its fixed rectangle.
QLabel* MakeLabel(QWidget* parent, const char* name, int textId, QRect geometry) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(geometry);
    SetTextIds(l, textId);
    return l;
}

}  // namespace

frmAbout::frmAbout(const App& app, QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    SetTextIds(this, 5052);
    // The controls sit at absolute twip positions, so the box keeps one size.
    setFixedSize(TwipsToPixelsX(5730), TwipsToPixelsY(3765));

    picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    picIcon->setGeometry(TwipsRect(240, 240, 540, 540));
    // The pixmap is taken at the label's size, which the line above has just set.
    picIcon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(picIcon->size()));

    lblTitle = MakeLabel(this, "lblTitle", 1040, TwipsRect(1050, 240, 3885, 480));
    QFont big = lblTitle->font();
    // The title is drawn bold at one and a half times the dialog's font size.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    lblTitle->setFont(big);
    lblVersion = MakeLabel(this, "lblVersion", 1039, TwipsRect(1050, 780, 3885, 225));
    lblDescription = MakeLabel(this, "lblDescription", 1900, TwipsRect(1050, 1125, 3885, 1170));

    Line1_0 = new QFrame(this);
    Line1_0->setObjectName("Line1_0");
    Line1_0->setFrameShape(QFrame::HLine);
    Line1_0->setFrameShadow(QFrame::Sunken);
    Line1_0->setGeometry(TwipsRect(105, 2430, 5520, 30));

    lblDisclaimer = MakeLabel(this, "lblDisclaimer", 1038, TwipsRect(255, 2625, 3870, 825));

    cmdOK = new QPushButton(this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(TwipsRect(4245, 2625, 1260, 345));
    cmdOK->setDefault(true);
    SetTextIds(cmdOK, 101);
    // OK and Esc both leave exec, one through accept and one through reject; nothing reads the
    // result.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // Esc answers reject(), which closes the box as cmdOK does.

    Form_Load(app);
}

void frmAbout::Form_Load(const App& app) {
    ApplyLanguageToForm(app, this);
    // Version line: language text 2200, a space, then kProgramVersion, giving "<text 2200> 1.0.1".
    lblVersion->setText(QString::fromStdString(LangText(app, 2200)) + " " + kProgramVersion);
    // The title comes from platform::kProgramTitle, read as UTF-8 with its explicit length rather
    // than up to a terminator.
    lblTitle->setText(QString::fromUtf8(platform::kProgramTitle.data(),
                                        static_cast<int>(platform::kProgramTitle.size())));
    lblDisclaimer->setText(QString::fromStdString(LangText(app, 2100)));
    lblDescription->setText(QString::fromStdString(LangText(app, 2101)));
}

}  // namespace kt::ui
