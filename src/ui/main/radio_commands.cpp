/*
 * Implements the main window's side of a radio exchange. RadioLink owns a port and a wait timer
 * and builds a link::Link on them, with itself as the LinkUi. Its commands check that no exchange
 * runs, confirm with the user, prepare the communication data, then run FrmProgress modally. The
 * window sends the opening frame when first shown, and the link engine calls back through the
 * LinkUi methods to move the bar, ask for a password or close the window with Unload. progress_
 * points at the stack window only while exec() runs, so each LinkUi call checks it for null.
 */
#include "ui/main/radio_commands.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/app.h"
#include "core/fixed_text.h"
#include "core/lang_texts.h"
#include "image/change_detection.h"
#include "image/codecs.h"
#include "link/block_plan.h"
#include "link/frames.h"
#include "link/link_engine.h"
#include "platform/ini_file.h"
#include "platform/qt/qt_serial_port.h"
#include "platform/qt/qt_timer.h"
#include "ui/common/dialog_input.h"
#include "ui/common/dialog_routines.h"
#include "ui/common/language.h"
#include "ui/common/twips.h"
#include "ui/settings/frm_emg.h"

namespace kt::ui {
namespace {

using platform::PromptAnswer;
using platform::PromptButtons;
using platform::PromptIcon;

// Texts of the password dialog.
constexpr int kTextPassWordCaption = 3100;
constexpr int kTextPassWordLabel = 3101;
// Matches the input limit of the box and the cut applied to the current password before it is
// shown.
constexpr int kPassWordLength = 4;
constexpr int kPassWordMargin = 120;  // twips left of the caption at least

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

int X(int twips) { return TwipsToPixelsX(twips); }
int Y(int twips) { return TwipsToPixelsY(twips); }

PromptAnswer Ask(App& app, const std::string& text, PromptButtons buttons, PromptIcon icon = PromptIcon::None) {
    // Without a prompts object nothing is shown: an Ok-only prompt counts as Ok and any other as
    // Cancel, so every confirmation declines.
    if (!app.prompts) return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
    return app.prompts->Show(text, buttons, icon);
}

// Fixed dialog border: no minimise, maximise or context-help buttons.
void MakeFixedDialog(QDialog* dialog, bool closeBox) {
    // CustomizeWindowHint drops the default title-bar buttons, so only the hints added here
    // appear.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox) flags |= Qt::WindowCloseButtonHint;
    dialog->setWindowFlags(flags);
}

// Centred on the owner (or left where the window system puts it without one).
void CentreOn(QWidget* window, QWidget* owner) {
    if (!owner) return;
    const QRect area = owner->frameGeometry();
    // Example: a 400 by 300 window over an owner whose frame centre is at (800, 500) moves to
    // (600, 350).
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

// Password characters show as "*" whatever the style would use.
class StarPassWordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override {
        // Only the mask character changes; every other hint goes to the base style.
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

std::unique_ptr<link::Port> SystemPortUnlessGiven(std::unique_ptr<link::Port> port) {
    if (port) return port;
    return std::make_unique<platform::QtSerialPort>();
}

}  // namespace

// ---- FrmProgress ----

FrmProgress::FrmProgress(App& app, QWidget* owner) : QDialog(owner), app_(app) {
    setObjectName("FrmProgress");
    MakeFixedDialog(this, false);
    setModal(true);
    setFont(ProgramFont(app));
    setFixedSize(X(4860), Y(1845));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(X(120), Y(240), X(4695), Y(495));

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setTextFormat(Qt::PlainText);
    Label2->move(X(2880), Y(960));

    // Hidden at first; the link engine shows or hides it through SetProgressCancelVisible.
    Command1 = new QPushButton(tr("&Cancel"), this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(X(1800), Y(1320), X(1095), Y(375));
    Command1->setAutoDefault(false);
    Command1->hide();
    // The exchange ends at its next reply or wait-timer tick, which closes this window.
    connect(Command1, &QPushButton::clicked, this, [this] { app_.link.gCommCancel = true; });

    // Load.
    ChangShowByLanguage();
    // Runs after the texts are set, because Label1 is placed from its measured width against
    // Label2.
    justSize();
    SetProgressValue(0);
    CentreOn(this, owner);
}

void FrmProgress::SetProgressValue(int rValue) {
    // The bar is clamped to 0–100 but the label shows the raw value: 120 gives a full bar and
    // "120%".
    ProgressBar1->setValue(std::clamp(rValue, 0, 100));
    Label2->setText(QString::number(rValue) + "%");
    Label2->adjustSize();
}

void FrmProgress::ChangShowByLanguage() {
    const int mode = app_.link.gCommMode;
    const int lang = app_.texts.gLangIndex;
    // mode indexes the title table and lang picks the language, so both must be 0–2; otherwise an
    // error prompt shows and the title and label are left as they were.
    if (mode < 0 || mode > 2 || lang < 0 || lang > 2) {
        Ask(app_, "ProgressChangShowByLanguageError", PromptButtons::Ok);
        return;
    }
    setWindowTitle(Utf8(LangPick(app_.texts.gMsgReadWriteTitle[static_cast<std::size_t>(mode)], lang)));
    Label1->setText(Utf8(LangPick(app_.texts.gMsgProgress, lang)));
}

void FrmProgress::justSize() {
    Label1->adjustSize();
    Label2->adjustSize();
    // Label1 ends 10 twips left of Label2 on the same line, so the caption stays next to the
    // percentage as that changes width.
    Label1->move(Label2->x() - Label1->width() - X(10), Label2->y());
}

void FrmProgress::Unload() {
    // Set first so the reject and closeEvent overrides let the window close from here on.
    unloading_ = true;
    done(QDialog::Accepted);
    hide();
}

void FrmProgress::reject() {
    // Esc and the window system's close request do nothing: only the link ends the window.
    if (unloading_) QDialog::reject();
}

void FrmProgress::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A later show after a hide does not send the opening frame again.
    if (shownOnce_) return;
    shownOnce_ = true;
    if (onFirstShow) onFirstShow();
}

void FrmProgress::closeEvent(QCloseEvent* event) {
    if (unloading_) {
        QDialog::closeEvent(event);
    } else {
        event->ignore();
    }
}

// ---- FrmPassWord ----

FrmPassWord::FrmPassWord(const App& app, const std::string& current, QWidget* owner) : QDialog(owner) {
    setObjectName("FrmPassWord");
    MakeFixedDialog(this, true);
    setModal(true);
    setFont(ProgramFont(app));
    setFixedSize(X(3660), Y(1470));

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(X(1560), Y(240), X(1695), Y(270));
    Text1->setAlignment(Qt::AlignCenter);
    auto* style = new StarPassWordStyle;
    style->setParent(this);
    Text1->setStyle(style);
    Text1->setEchoMode(QLineEdit::Password);
    // The radio keeps one byte a character: printable ASCII only, however it arrives, and
    // the four characters counted after that rule.
    InstallBoxInput(Text1, BoxInput{AsciiPrintable, false, false, false, false, kPassWordLength});

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);

    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    CommandOK->setGeometry(X(480), Y(960), X(1215), Y(375));
    CommandOK->setDefault(true);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");
    CommandCancel->setGeometry(X(2040), Y(960), X(1215), Y(375));

    // Load.
    setWindowTitle(Utf8(LangText(app, kTextPassWordCaption)));
    Label1->setText(Utf8(LangText(app, kTextPassWordLabel)));
    Label1->adjustSize();
    // The caption is centred vertically on the box and ends 50 twips left of it, which can put its
    // x below zero for a long text.
    Label1->move(Text1->x() - Label1->width() - X(50), Text1->y() + (Text1->height() - Label1->height()) / 2);
    // A caption longer than the room left of the box widens the dialog by what it lacks: the
    // box moves right by that, the buttons by half, so they stay centred.
    if (const int lacking = X(kPassWordMargin) - Label1->x(); lacking > 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{Label1, Text1}) w->move(w->x() + lacking, w->y());
        for (QWidget* w : std::initializer_list<QWidget*>{CommandOK, CommandCancel}) w->move(w->x() + lacking / 2, w->y());
        setFixedSize(width() + lacking, height());
    }
    SetOKCancelTexts(app, this);
    Text1->setText(Utf8(current).left(kPassWordLength));  // ShowPassWord

    connect(CommandOK, &QPushButton::clicked, this, [this] {
        // The box takes printable ASCII only, so the Latin-1 conversion keeps one byte a
        // character; entered_ stays nullopt when the dialog ends any other way.
        entered_ = Text1->text().toLatin1().toStdString();
        accept();
    });
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
    CentreOn(this, owner);
}

// ---- RadioLink ----

RadioLink::RadioLink(App& app, QWidget* owner, std::unique_ptr<link::Port> port, std::unique_ptr<link::Timer> timer)
    : app_(app),
      owner_(owner),
      port_(SystemPortUnlessGiven(std::move(port))),
      timer_(timer ? std::move(timer) : std::make_unique<platform::QtTimer>()),
      link_{app, *port_, *timer_, *this} {
    // link_ was built over *port_ and *timer_, which the member order initialises before it.
    link::AttachLink(link_);
}

RadioLink::~RadioLink() {
    // The receive and tick handlers are emptied before the timer stops and the port closes, so
    // nothing arriving meanwhile is passed to the link.
    port_->SetReceiveHandler({});
    timer_->SetTickHandler({});
    timer_->Stop();
    if (port_->IsOpen()) port_->Close();
}

bool RefuseWhileLinkBusy(App& app) {
    // Any mode other than idle is refused, including the embedded-information read that leaves the
    // main window usable.
    if (app.link.gCommMode == link::kModeIdle) return false;
    static const LangTable kBusy = {"", "The radio is busy with another exchange. Try again when it has ended.",
                                    "正在与对讲机通信，请在通信结束后再试。"};
    Ask(app, LangPick(app.texts, kBusy), PromptButtons::Ok, PromptIcon::Information);
    return true;
}

void RadioLink::MnuReadData() {
    if (RefuseWhileLinkBusy(app_)) return;
    if (IsDataModified(app_)) {
        // The warning is read from the MSG section of the language file at each call, up to 255
        // characters.
        const std::string text = platform::GetProfileString(LangFilePath(app_), "MSG", "9001", "", 255);
        // No and Cancel go on to the read confirmation, where the user stops the read. After
        // Yes a save that did not complete stops the read: the data the user wanted kept
        // would otherwise be replaced.
        if (Ask(app_, text, PromptButtons::YesNoCancel, PromptIcon::Warning) == PromptAnswer::Yes && saveData &&
            !saveData()) {
            return;
        }
    }
    // The exchange is claimed before the confirmation, so every way out after this point goes
    // through AbandonExchange to return the link to idle.
    if (!link::BeginExchange(link_, link::kModeRead)) return;
    if (Ask(app_, LangPick(app_.texts, app_.texts.gMsgConfirmRead), PromptButtons::OkCancel, PromptIcon::Question) !=
        PromptAnswer::Ok) {
        AbandonExchange();
        return;
    }
    InitCommData(app_);
    link::InitReadProgress(app_, false);
    RunProgressWindow();
}

void RadioLink::MnuWriteData() {
    if (RefuseWhileLinkBusy(app_)) return;
    if (!link::BeginExchange(link_, link::kModeWrite)) return;
    if (Ask(app_, LangPick(app_.texts, app_.texts.gMsgConfirmWrite), PromptButtons::OkCancel,
            PromptIcon::Question) != PromptAnswer::Ok) {
        AbandonExchange();
        return;
    }
    InitCommData(app_);
    // Set true before encoding so the check below sees only what SetCommDataByAllData and
    // InitWriteProgress set.
    app_.image.gEncodeOK = true;
    SetCommDataByAllData(app_);
    link::InitWriteProgress(app_);
    if (!app_.image.gEncodeOK) {
        // The encoder has shown its own message; nothing is sent.
        AbandonExchange();
        return;
    }
    RunProgressWindow();
}

void RadioLink::MnuReadEmbedded() {
    if (RefuseWhileLinkBusy(app_)) return;
    // Goes straight to the link engine, without the confirmation and progress window of Read and
    // Write.
    link::ReadRMGDataFromRadio(link_);
}

void RadioLink::MnuPassWord() {
    // The exchange may itself ask for the password; a second dialog would race with it.
    if (RefuseWhileLinkBusy(app_)) return;
    // AskPassWord gives nullopt after Cancel, and StorePassWordEntry receives it as is.
    link::StorePassWordEntry(app_.link, AskPassWord(app_.link.gEnteredPassWord));
}

void RadioLink::AbandonExchange() {
    // Timer and port are stopped before step and mode are reset, so nothing keeps running for a
    // link that reads as idle.
    timer_->Stop();
    if (port_->IsOpen()) port_->Close();
    app_.link.gCommStep = link::kStepNone;
    app_.link.gCommMode = link::kModeIdle;
}

void RadioLink::RunProgressWindow() {
    // The window lives in this stack frame; progress_ is valid only until exec returns.
    FrmProgress window(app_, owner_);
    progress_ = &window;
    window.onFirstShow = [this] {
        const int mode = app_.link.gCommMode;
        // In test mode a write opens with the factory command instead of the program command; any
        // other mode sends nothing here.
        if (mode == link::kModeWrite && app_.settings.gTestMode) {
            link::SendFactoryCommand(link_);
        } else if (mode == link::kModeRead || mode == link::kModeWrite) {
            link::SendProgramCommand(link_);
        }
    };
    window.exec();
    // Cleared once exec returns, so later LinkUi calls do nothing.
    progress_ = nullptr;
}

bool RadioLink::IsProgressVisible() const { return progress_ && progress_->isVisible(); }

void RadioLink::SetProgressValue(int percent) {
    if (progress_) progress_->SetProgressValue(percent);
}

void RadioLink::CloseProgress() {
    if (progress_) progress_->Unload();
}

std::string RadioLink::ProgressCaption() const {
    // Empty text when no progress window is loaded.
    return progress_ ? progress_->windowTitle().toStdString() : std::string();
}

void RadioLink::SetProgressCaption(const std::string& caption) {
    if (progress_) progress_->setWindowTitle(Utf8(caption));
}

void RadioLink::SetProgressCancelVisible(bool visible) {
    if (progress_) progress_->Command1->setVisible(visible);
}

std::optional<std::string> RadioLink::AskPassWord(const std::string& current) {
    // While the progress window shows, the password dialog is parented to it so it is not hidden
    // behind that modal window.
    QWidget* parent = IsProgressVisible() ? static_cast<QWidget*>(progress_) : owner_;
    FrmPassWord dialog(app_, current, parent);
    dialog.exec();
    return dialog.entered();
}

void RadioLink::ShowEmbeddedInfo() {
    FrmEMG dialog(app_, owner_);
    dialog.exec();
}

}  // namespace kt::ui
