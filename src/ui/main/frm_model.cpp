/*
 * Builds the model dialog: a fixed-size form laid out in twips with two label-and-list rows
 * (model, band type), a read-only text box and OK/Cancel buttons. The constructor sets language
 * texts, fills the lists, shows the current band from app_.bands, and only then links band-list
 * changes to ShowBandText. On OK, a band different from app_.bands.gBandType is confirmed through
 * app_.prompts with a warning. After confirmation the new band is stored, band texts and the view
 * are refreshed, and a new file is started. The dialog closes with accept either way.
 */
#include "ui/main/frm_model.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "core/app.h"
#include "core/bands.h"
#include "core/default_data.h"
#include "core/lang_texts.h"
#include "core/shared_routines.h"
#include "image/data_files.h"
#include "ui/common/dialog_input.h"
#include "ui/common/dialog_routines.h"
#include "ui/common/language.h"
#include "ui/common/twips.h"
#include "ui/common/form_mirror.h"

namespace kt::ui {
namespace {

// Both lists share this left edge; ChangShowByLanguage places each label against it once the
// label's text width is known.
constexpr int kListLeft = 1440;  // twips; the labels end 50 twips left of it
constexpr int kListWidth = 2895;

QString Lang(const App& app, int id) { return QString::fromStdString(LangText(app, id)); }

}  // namespace

FrmModel::FrmModel(App& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName("FrmModel");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(ProgramFont(app));
    // The form is 4680 by 3600 twips and cannot be resized.
    setFixedSize(TwipsToPixelsX(4680), TwipsToPixelsY(3600));

    for (std::size_t i = 0; i < 2; ++i) {
        // Row 0 sits at 240 twips and row 1 at 720 twips.
        const int top = 240 + static_cast<int>(i) * 480;
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QString("Label1_%1").arg(i));
        Label1[i]->setTextFormat(Qt::PlainText);
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // This position is provisional; ChangShowByLanguage moves each label once its translated
        // text is set.
        Label1[i]->move(TwipsToPixelsX(120), TwipsToPixelsY(top));
        Combo1[i] = new QComboBox(this);
        Combo1[i]->setObjectName(QString("Combo1_%1").arg(i));
        Combo1[i]->setGeometry(TwipsRect(kListLeft, top, kListWidth, 345));
        RequireFocusForWheel(Combo1[i]);
    }
    Text1 = new QTextEdit(this);
    Text1->setAcceptRichText(false);
    Text1->setObjectName("Text1");
    ShowReadOnly(Text1);
    Text1->setGeometry(TwipsRect(240, 1200, 4095, 1455));
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    CommandOK->setGeometry(TwipsRect(960, 2880, 1215, 375));
    CommandOK->setDefault(true);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");
    CommandCancel->setGeometry(TwipsRect(2520, 2880, 1215, 375));
    connect(CommandOK, &QPushButton::clicked, this, &FrmModel::CommandOK_Click);
    // Cancel only rejects; no band or file state is touched.
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The order matters: labels are placed against the lists' geometry, and the band list must
    // hold its items before ShowByData selects one.
    ChangShowByLanguage();
    InitShowList();
    ShowByData();
    // Connected after the first fill: the band text follows every later choice.
    connect(Combo1[1], &QComboBox::currentIndexChanged, this, &FrmModel::ShowBandText);
}

void FrmModel::ChangShowByLanguage() {
    setWindowTitle(Lang(app_, 2300));
    for (std::size_t i = 0; i < 2; ++i) {
        QLabel* l = Label1[i];
        l->setText(Lang(app_, 2301 + static_cast<int>(i)));
        l->adjustSize();
        l->resize(l->width(), Combo1[i]->height());
        // The label's height equals its list's height, so the vertical centring lines the text up
        // with the list. Its x is the list's left edge minus the label width minus 50 twips, so
        // the label ends just left of the list whatever the language.
        l->move(Combo1[i]->x() - l->width() - TwipsToPixelsX(50), Combo1[i]->y());
    }
    SetOKCancelTexts(app_, this);
}

void FrmModel::InitShowList() {
    Combo1[0]->clear();
    Combo1[0]->addItem(QString::fromStdString(NormalizeModelName(kProgramModelName)));
    Combo1[0]->setCurrentIndex(0);
    ShowReadOnly(Combo1[0]);  // the one model, shown but not chosen
    Combo1[1]->clear();
    Combo1[1]->addItems({"Band 1", "Band 2"});
}

void FrmModel::ShowByData() {
    Combo1[1]->setCurrentIndex(app_.bands.gBandType);
    // Called directly because the change signal is connected only after this first fill.
    ShowBandText();
}

void FrmModel::ShowBandText() {
    QString text = QString::fromStdString(GetBandTypeText(Combo1[1]->currentIndex()));
    // Windows line ends become single newlines so the box shows no extra breaks.
    text.replace("\r\n", "\n");
    Text1->setPlainText(text);
    // Selecting everything makes the centring apply to every paragraph; moving to the start then
    // drops the selection and shows the top.
    Text1->selectAll();
    Text1->setAlignment(Qt::AlignHCenter);
    Text1->moveCursor(QTextCursor::Start);
}

void FrmModel::CommandOK_Click() {
    const int band = Combo1[1]->currentIndex();
    // No question is asked when the band is unchanged, nothing is selected, or there is no prompt
    // service; the dialog still closes.
    if (band >= 0 && band != app_.bands.gBandType && app_.prompts != nullptr) {
        const Texts& t = app_.texts;
        const auto answer = app_.prompts->Show(LangPick(t, t.gMsgFreDataCleared),
                                               platform::PromptButtons::OkCancel,
                                               platform::PromptIcon::Warning,
                                               LangPick(t, t.gMsgWarning));
        if (answer == platform::PromptAnswer::Ok) {
            // Only 0 or 1 can arrive here, so narrowing to int16 loses nothing.
            app_.bands.gBandType = static_cast<std::int16_t>(band);
            SetBandTypeTexts(app_, band);
            if (app_.view != nullptr) app_.view->ReShowByBand();
            NewFile(app_);  // no save prompt: the old band's data are dropped
        }
    }
    // Reached after Cancel on the warning too, in which case the old band stays.
    accept();
}

}  // namespace kt::ui
