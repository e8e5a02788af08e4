/*
 * Lets the user pick the serial port the program uses, and keeps the choice in the App settings
 * and the settings file. The constructor places the controls and runs Form_Load. Form_Load fills
 * the list with every number in the platform's port range when gIsVista is set, otherwise with the
 * ports listed by the serial-port sources, and then selects gComPort. In the second case a timer
 * rebuilds the list every kComSetRefreshMs and keeps the selected port while it is still listed;
 * done stops the timer on every close. PortID tracks the selection, and CommandOK_Click stores the
 * number of the selected entry.
 */
#include "ui/main/frm_com_set.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <string>

#include "core/app.h"
#include "core/lang_texts.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "ui/common/dialog_routines.h"
#include "ui/common/form_mirror.h"
#include "ui/common/language.h"
#include "ui/common/twips.h"

namespace kt::ui {
namespace {

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(TwipsRect(left, top, width, height));
}

// Port number parsed from an entry's text by the platform routine; selection, PortID and OK all go
// through this one parse.
int EntryNumber(const QString& text) { return platform::ComPortNumberFromText(text.toStdString()); }

// The dialog's layout in twips.
constexpr int kWidth = 3720;
// FitPortList reuses these design values to recompute the right margin and the button shift after
// the list widens.
constexpr int kListLeft = 1800;
constexpr int kListWidth = 1335;
constexpr int kOkLeft = 600;
constexpr int kCancelLeft = 1920;

}  // namespace

int FillComPortList(QComboBox* combo, const platform::SerialPortSources& sources) {
    QStringList entries;
    int first = 0;
    for (const platform::SerialPortEntry& entry : platform::ListSerialPorts(sources)) {
        entries.push_back(Utf8(platform::ComPortEntryText(entry)));
        // The first nonzero number is returned. Entries numbered 0, 3 and 5 return 3, and a list
        // whose numbers are all 0 returns 0, which callers treat as having nothing to select.
        if (first == 0 && entry.number != 0) first = entry.number;
    }
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown.push_back(combo->itemText(i));
    // An unchanged list is left alone, so a list the user holds open stays open.
    if (entries != shown) {
        combo->clear();
        combo->addItems(entries);
        // The entries name their device, which the narrow box cuts: the open list shows it whole.
        combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 2 * combo->view()->frameWidth());
    }
    return first;
}

// When sources are given they are used on every refresh; otherwise Sources reads the system again
// each time.
FrmComSet::FrmComSet(App& app, QWidget* parent, std::optional<platform::SerialPortSources> sources)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      app_(app),
      sources_(std::move(sources)) {
    setObjectName("FrmComSet");
    setFont(ProgramFont(app));
    setFixedSize(TwipsToPixelsX(kWidth), TwipsToPixelsY(1830));

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->move(TwipsToPixelsX(1200), TwipsToPixelsY(405));

    Combo1 = new QComboBox(this);  // a drop-down list: no text of its own
    Combo1->setObjectName("Combo1");
    PlaceTwips(Combo1, kListLeft, 360, kListWidth, 345);
    // AdjustToContents lets sizeHint grow with the widest entry, which FitPortList reads.
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    RequireFocusForWheel(Combo1);

    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    PlaceTwips(CommandOK, kOkLeft, 1200, 1215, 375);
    CommandOK->setDefault(true);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");
    PlaceTwips(CommandCancel, kCancelLeft, 1200, 1215, 375);

    ReShowComPortTimer = new QTimer(this);
    ReShowComPortTimer->setObjectName("ReShowComPortTimer");
    // The timer is created stopped here; Form_Load starts it only for a list read from the
    // sources.
    ReShowComPortTimer->setInterval(kComSetRefreshMs);

    // activated fires only for choices the user makes, so the index changes made by SelectPort and
    // the refresh do not run Combo1_Click.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(ReShowComPortTimer, &QTimer::timeout, this, [this] { ReShowComPortTimer_Timer(); });

    Form_Load();
}

platform::SerialPortSources FrmComSet::Sources() const {
    return sources_ ? *sources_ : platform::SerialPortSources::FromSystem();
}

void FrmComSet::SelectPort(int number) {
    // Falls back to the first entry when number is not listed, or to -1 when the list is empty.
    // For example, gComPort 7 with entries COM3 and COM5 selects COM3, and PortID becomes 3.
    int index = Combo1->count() > 0 ? 0 : -1;
    for (int i = 0; i < Combo1->count(); ++i) {
        if (EntryNumber(Combo1->itemText(i)) == number) {
            index = i;
            break;
        }
    }
    Combo1->setCurrentIndex(index);
    Combo1->setToolTip(PlainToolTip(Combo1->currentText()));
    PortID = index >= 0 ? EntryNumber(Combo1->currentText()) : 0;
}

void FrmComSet::Form_Load() {
    setWindowTitle(Utf8(LangText(app_, 1401)));
    Label1->setText(Utf8(LangText(app_, 1402)));
    Label1->adjustSize();
    SetOKCancelTexts(app_, this);

    int first = 0;
    if (app_.settings.gIsVista) {
        // The system whose list is not read offers every number.
        for (int n = platform::kMinPortNumber; n <= platform::kMaxPortNumber; ++n) {
            Combo1->addItem("COM" + QString::number(n));
        }
        // The lowest number makes the selection below run; a gComPort outside the range selects
        // the first entry.
        first = platform::kMinPortNumber;
    } else {
        first = FillComPortList(Combo1, Sources());
    }
    FitPortList();
    // 0 means no listed entry has a nonzero number, so nothing is selected and PortID is 0 even if
    // the list holds entries.
    if (first == 0) {
        PortID = 0;
        Combo1->setCurrentIndex(-1);
    } else {
        SelectPort(app_.settings.gComPort);
    }
    // Only the list read from the sources is refreshed; the fixed range of numbers never changes.
    if (!app_.settings.gIsVista) ReShowComPortTimer->start();
}

void FrmComSet::ReShowComPortTimer_Timer() {
    // The user may have the list open: rebuilding it must not count as a choice.
    const QSignalBlocker block(Combo1);
    // The port selected before the refresh. It stays selected while it is still listed; if it is
    // gone, SelectPort falls to the first entry.
    const int kept = PortID;
    const int first = FillComPortList(Combo1, Sources());
    FitPortList();
    if (first == 0) {
        PortID = 0;
        Combo1->setCurrentIndex(-1);
        Combo1->setToolTip(QString());
        return;
    }
    SelectPort(kept);
}

void FrmComSet::FitPortList() {
    // The list is never narrower than the designed kListWidth, and an unchanged width returns
    // early, so a refresh that changes nothing moves nothing.
    const int width = std::max(TwipsToPixelsX(kListWidth), Combo1->sizeHint().width());
    if (width == Combo1->width()) return;
    Combo1->resize(width, Combo1->height());
    // The designed right margin, 3720 - 1800 - 1335 = 585 twips, stays to the right of the widened
    // list.
    const int margin = TwipsToPixelsX(kWidth - kListLeft - kListWidth);
    setFixedSize(std::max(TwipsToPixelsX(kWidth), Combo1->x() + width + margin), height());
    // The buttons stay centred.
    const int shift = (this->width() - TwipsToPixelsX(kWidth)) / 2;
    CommandOK->move(TwipsToPixelsX(kOkLeft) + shift, CommandOK->y());
    CommandCancel->move(TwipsToPixelsX(kCancelLeft) + shift, CommandCancel->y());
}

void FrmComSet::Combo1_Click() {
    // No selection (index -1) gives PortID 0.
    PortID = Combo1->currentIndex() >= 0 ? EntryNumber(Combo1->currentText()) : 0;
    Combo1->setToolTip(PlainToolTip(Combo1->currentText()));
}

void FrmComSet::CommandOK_Click() {
    if (Combo1->currentIndex() < 0) {
        app_.settings.gComPort = 0;  // for this run only
    } else if (const int number = EntryNumber(Combo1->currentText()); number > 0) {
        app_.settings.gComPort = static_cast<std::int16_t>(number);
        // Written to section "language", key "comPort", as decimal text, so the port is chosen
        // again at the next start.
        platform::WriteProfileString(platform::SettingsFilePath(app_.paths), "language", "comPort",
                                     std::to_string(number));
    }
    accept();
}

void FrmComSet::done(int result) {
    // OK, Cancel, Esc and the close button all end in done, so no refresh fires after the dialog
    // has closed.
    ReShowComPortTimer->stop();
    QDialog::done(result);
}

void ShowFrmComSet(App& app, QWidget* parent) {
    // The dialog lives on the stack for the modal exec and is destroyed when exec returns.
    FrmComSet dialog(app, parent);
    dialog.exec();
}

}  // namespace kt::ui
