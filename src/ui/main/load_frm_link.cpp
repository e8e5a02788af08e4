/*
 * Runs the initial setup dialog: the user picks a serial port, and the link is tested before the
 * dialog accepts. Command1 stores the port number, then initComm2 opens the port and WriteLink2
 * sends the program command and starts a 300 ms wait. When enough bytes arrive, MSComm1_OnComm
 * checks them with IsLink2. A correct reply stops the wait and starts a 100 ms EndTimer that
 * accepts. A timeout reports an error and leaves the dialog open for another try. When gIsVista is
 * 0, the port list is refreshed every second. done stops every timer and closes the port however
 * the dialog ends.
 */
#include "ui/main/load_frm_link.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <string>

#include "core/app.h"
#include "link/frame_constants.h"
#include "link/port.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/qt/qt_serial_port.h"
#include "ui/common/dialog_input.h"
#include "ui/common/language.h"
#include "ui/common/twips.h"
#include "ui/common/form_mirror.h"

namespace kt::ui {
namespace {

constexpr int kRefreshMs = 1000;
constexpr int kReplyWaitMs = 300;
constexpr int kEndDelayMs = 100;
// The reply is the echoed command followed by the answer; the receive threshold is set to this
// length so the handler fires once the whole reply is in.
constexpr std::size_t kReplyLength = link::kProgramCommand.size() + link::kHandshakeAnswer.size();

// A key of section MSG in the language file chosen at start, read as LangText reads OTHER.
std::string MsgText(const App& app, const char* key) {
    // Reads up to 255 characters and drops leading spaces; a missing key or an all-space value
    // gives an empty string.
    const auto file = app.paths.programDir / "language" / app.texts.gLangFileName;
    std::string value = platform::GetProfileString(file, "MSG", key, "", 255);
    const auto first = value.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : value.substr(first);
}

}  // namespace

LoadFrmLink::LoadFrmLink(App& app, std::optional<platform::SerialPortSources> sources, QWidget* parent)
    : QDialog(parent),
      app_(app),
      sources_(sources ? *sources : platform::SerialPortSources::FromSystem()),
      port_(sources ? std::make_unique<platform::QtSerialPort>(*sources)
                    : std::make_unique<platform::QtSerialPort>()) {
    setObjectName("LoadFrmLink");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle("Initial Setup");
    setFont(ProgramFont(app));
    setFixedSize(TwipsToPixelsX(6600), TwipsToPixelsY(3900));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    // Readable, and the port list keeps the first focus.
    ShowReadOnly(Text1);
    Text1->setGeometry(TwipsRect(120, 120, 6240, 2520));
    Label1 = new QLabel("Com Port", this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(TwipsRect(240, 3000, 1000, 315));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setGeometry(TwipsRect(1320, 2970, 2400, 345));
    RequireFocusForWheel(Combo1);
    Command1 = new QPushButton("&OK", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(TwipsRect(3960, 2955, 1095, 375));
    Command1->setDefault(true);
    Command2 = new QPushButton("&Cancel", this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(TwipsRect(5250, 2955, 1095, 375));

    ReShowComPortTimer.setObjectName("ReShowComPortTimer");
    ReShowComPortTimer.setInterval(kRefreshMs);
    LinkWaitTimer.setObjectName("LinkWaitTimer");
    LinkWaitTimer.setInterval(kReplyWaitMs);
    LinkWaitTimer.setSingleShot(true);
    EndTimer.setObjectName("EndTimer");
    EndTimer.setInterval(kEndDelayMs);
    EndTimer.setSingleShot(true);

    connect(Combo1, &QComboBox::activated, this, &LoadFrmLink::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &LoadFrmLink::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(&ReShowComPortTimer, &QTimer::timeout, this, &LoadFrmLink::FillPortList);
    connect(&LinkWaitTimer, &QTimer::timeout, this, &LoadFrmLink::LinkWaitTimer_Timer);
    connect(&EndTimer, &QTimer::timeout, this, [this] { accept(); });
    // The handler captures this; the destructor clears it before closing the port so no call
    // reaches a destroyed dialog.
    port_->SetReceiveHandler([this] { MSComm1_OnComm(); });

    // Load.
    ShowLinkHelpText();
    LinkWaitTimer.stop();
    FillPortList();
    // With gIsVista nonzero the list is a fixed number range that never changes, so no refresh is
    // needed.
    if (app_.settings.gIsVista == 0) ReShowComPortTimer.start();
}

LoadFrmLink::~LoadFrmLink() {
    port_->SetReceiveHandler({});
    port_->Close();
}

void LoadFrmLink::ShowLinkHelpText() {
    // Text 9014 comes first, then a blank line, then 9010 to 9013 each on its own line.
    std::string text = MsgText(app_, "9014") + "\n";
    for (const char* key : {"9010", "9011", "9012", "9013"}) text += "\n" + MsgText(app_, key);
    Text1->setPlainText(QString::fromStdString(text));
}

void LoadFrmLink::FillPortList() {
    QStringList entries;
    if (app_.settings.gIsVista != 0) {
        // Every number in the range is listed, whether or not such a port exists.
        for (int n = platform::kMinPortNumber; n <= platform::kMaxPortNumber; ++n)
            entries << QString("COM%1").arg(n);
    } else {
        for (const auto& port : platform::ListSerialPorts(sources_))
            entries << QString::fromStdString(platform::ComPortEntryText(port));
    }
    // Rebuilt only when the ports changed, so an open drop-down is not disturbed every second.
    QStringList shown;
    for (int i = 0; i < Combo1->count(); ++i) shown << Combo1->itemText(i);
    if (shown != entries) {
        Combo1->clear();
        Combo1->addItems(entries);
    }

    // With no ports, the stored port becomes 0 and nothing is selected.
    if (entries.isEmpty()) {
        app_.settings.gComPort = 0;
        Combo1->setCurrentIndex(-1);
        return;
    }
    // The stored port stays selected if it is listed; otherwise the first entry wins and
    // overwrites it. For example, with port 5 stored, a list of COM3 and COM5 selects index 1,
    // while a list of only COM3 selects index 0 and stores 3.
    int index = 0;
    for (int i = 0; i < Combo1->count(); ++i) {
        if (platform::ComPortNumberFromText(Combo1->itemText(i).toStdString()) == app_.settings.gComPort) {
            index = i;
            break;
        }
    }
    Combo1->setCurrentIndex(index);
    app_.settings.gComPort =
        static_cast<std::int16_t>(platform::ComPortNumberFromText(Combo1->currentText().toStdString()));
}

void LoadFrmLink::Combo1_Click() {
    // The activated signal fires only on a user's choice, not on the list's own setCurrentIndex
    // calls.
    app_.settings.gComPort = static_cast<std::int16_t>(
        Combo1->currentIndex() < 0 ? 0 : platform::ComPortNumberFromText(Combo1->currentText().toStdString()));
}

void LoadFrmLink::Command1_Click() {
    Settings& s = app_.settings;
    if (Combo1->currentIndex() < 0) {
        s.gComPort = 0;
    } else {
        const int number = platform::ComPortNumberFromText(Combo1->currentText().toStdString());
        s.gComPort = static_cast<std::int16_t>(number);
        // Only a positive number is saved, under key comPort of section language; 0 is kept in
        // memory only.
        if (number > 0)
            platform::WriteProfileString(platform::SettingsFilePath(app_.paths), "language", "comPort",
                                         std::to_string(number));
    }
    // A failed open leaves the dialog open so another port can be tried.
    if (!initComm2()) {
        if (app_.prompts != nullptr)
            app_.prompts->Show("Cannot Open Communication Port.", platform::PromptButtons::Ok,
                               platform::PromptIcon::Critical);
        return;
    }
    WriteLink2();
}

bool LoadFrmLink::initComm2() {
    const Settings& s = app_.settings;
    // Closing first lets a repeated OK reopen the port with the current settings.
    if (port_->IsOpen()) port_->Close();
    port_->SetPortNumber(s.gComPort);
    port_->SetHandshaking(s.gHandshaking);
    // 9600 baud, no parity, 8 data bits, and stop bits from the settings.
    port_->SetSettings("9600,N,8," + std::to_string(s.gStopBit));
    port_->SetReceiveThreshold(1);
    return port_->Open();
}

void LoadFrmLink::WriteLink2() {
    // Old bytes are cleared so the reply is counted from this send only.
    port_->ClearBuffers();
    port_->SetReceiveThreshold(static_cast<int>(kReplyLength));
    port_->Send({link::kProgramCommand.begin(), link::kProgramCommand.end()});
    LinkWaitTimer.start();
}

bool LoadFrmLink::IsLink2(const std::vector<std::uint8_t>& reply) {
    // The first seven bytes are the line's echo of "PROGRAM" and are not compared.
    return reply.size() == kReplyLength &&
           std::equal(link::kHandshakeAnswer.begin(), link::kHandshakeAnswer.end(),
                      reply.begin() + static_cast<std::ptrdiff_t>(link::kProgramCommand.size()));
}

void LoadFrmLink::MSComm1_OnComm() {
    // Other port events are ignored.
    if (port_->LastEvent() != link::kCommEventReceive) return;
    // A wrong reply leaves the wait timer running, so the timeout still reports the error.
    if (IsLink2(port_->ReadAll())) {
        LinkWaitTimer.stop();
        EndTimer.start();
    }
}

void LoadFrmLink::LinkWaitTimer_Timer() {
    LinkWaitTimer.stop();
    // The port stays open until the next OK or until done.
    if (app_.prompts != nullptr)
        app_.prompts->Show("Communication Error!", platform::PromptButtons::Ok);
}

void LoadFrmLink::done(int result) {
    // Accept, reject and the close button all end here, so no timer can fire and no port stays
    // open after the dialog ends.
    ReShowComPortTimer.stop();
    LinkWaitTimer.stop();
    EndTimer.stop();
    if (port_->IsOpen()) port_->Close();
    QDialog::done(result);
}

}  // namespace kt::ui
