/*
 * Edits the radio's test-data bytes in hex boxes. The constructor builds a box and a caption for
 * each byte and lays the visible ones out in two columns, with Load and Save beside them. It then
 * shows a working copy taken from gTestData. Load reads a .ted file into the copy and shows it
 * again. Save and OK first parse every box back into the copy and stop at the first box that is
 * not a byte. Only OK writes the copy into gTestData. Files are chosen through a replaceable
 * chooser, the system file dialogs by default.
 */
#include "ui/settings/frm_test_data.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/app.h"
#include "core/lang_texts.h"
#include "core/shared_routines.h"
#include "core/test_data.h"
#include "ui/common/dialog_routines.h"
#include "ui/common/dialog_input.h"
#include "ui/common/language.h"
#include "ui/common/twips.h"

namespace kt::ui {
namespace {

// ItemName returns english only for language index 1, and chinese for every other index.
struct ItemText {
    const char* english;
    const char* chinese;
};

// Item 0 has no name; items 0 and 1 are never shown.
constexpr std::array<ItemText, FrmTestData::kBoxCount> kItems = {{
    {"", ""},
    {"Power On", "功率开启"},
    {"VHF Frequency Adjust", "VHF频率调整"},
    {"VHF Higher Power", "VHF大高功率"},
    {"VHF High Power", "VHF小高功率"},
    {"VHF Middle Power", "VHF中功率"},
    {"VHF Low Power", "VHF低功率"},
    {"VHF Offset frequency of 25K", "VHF25K频偏"},
    {"VHF Offset frequency of 20K", "VHF20K频偏"},
    {"VHF Offset frequency of 12.5K", "VHF12.5K频偏"},
    {"VHF Microphone Sensitivity", "VHF麦克风灵敏度"},
    {"VHF CTCSS of 62Hz", "VHF 62Hz CTCSS"},
    {"VHF CTCSS of 131Hz", "VHF 131Hz CTCSS"},
    {"VHF CTCSS of 192Hz", "VHF 192Hz CTCSS"},
    {"VHF CTCSS of 254Hz", "VHF 254Hz CTCSS"},
    {"VHF SQL", "VHF 静噪"},
    {"UHF Frequency Adjust", "UHF频率调整"},
    {"UHF Higher Power", "UHF大高功率"},
    {"UHF High Power", "UHF小高功率"},
    {"UHF Middle Power", "UHF中功率"},
    {"UHF Low Power", "UHF低功率"},
    {"UHF Offset frequency of 25K", "UHF25K频偏"},
    {"UHF Offset frequency of 20K", "UHF20K频偏"},
    {"UHF Offset frequency of 12.5K", "UHF12.5K频偏"},
    {"UHF Microphone Sensitivity", "UHF麦克风灵敏度"},
    {"UHF CTCSS of 62Hz", "UHF 62Hz CTCSS"},
    {"UHF CTCSS of 131Hz", "UHF 131Hz CTCSS"},
    {"UHF CTCSS of 254Hz", "UHF 254Hz CTCSS"},
    {"UHF SQL", "UHF SQL"},
    {"UHF AGC", "UHF AGC"},
    {"VHF 1846 SQL Low", "VHF 1846 低噪"},
    {"UHF 1846 SQL Low", "UHF 1846 低噪"},
}};

// Rows of the two columns inside the frame.
constexpr std::array<int, 15> kLeftColumn = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 30};
// Row r holds box kLeftColumn[r] in grid columns 0–1 and box kRightColumn[r] in columns 3–4; row
// 14 pairs boxes 30 and 31. Together with the hidden 0 and 1, the columns cover every index from 0
// to 31 once.
constexpr std::array<int, 15> kRightColumn = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31};

// The explicit length makes the conversion take exactly text.size() bytes.
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Only language index 2 gets the Chinese title, buttons, file filter and messages.
bool Chinese(const App& app) { return app.texts.gLangIndex == 2; }

class SystemFileChooser : public TestDataFileChooser {
public:
    std::optional<std::string> OpenPath(QWidget* parent, const QString& filter) override {
        const QString path = QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
        // A cancelled dialog returns an empty path, which becomes nullopt.
        if (path.isEmpty()) return std::nullopt;
        return path.toStdString();
    }
    std::optional<std::string> SavePath(QWidget* parent, const QString& filter, const std::string& proposed) override {
        QFileDialog dialog(parent, QString(), QString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension gets ".ted". The proposed name, if any, is
        // preselected.
        dialog.setDefaultSuffix("ted");
        if (!proposed.empty()) dialog.selectFile(Utf8(proposed));
        // Cancel, or a dialog with no file selected, gives nullopt.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return dialog.selectedFiles().first().toStdString();
    }
};

}  // namespace

FrmTestData::FrmTestData(App& app, QWidget* parent, std::shared_ptr<TestDataFileChooser> chooser)
    : QDialog(parent), app_(app), chooser_(chooser ? std::move(chooser) : std::make_shared<SystemFileChooser>()) {
    setObjectName("FrmTestData");
    setFont(ProgramFont(app));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    for (int i = 0; i < kBoxCount; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("Text1_%1").arg(i));
        box->setAlignment(Qt::AlignCenter);
        // Boxes 2 to 13 take two characters and the others three. ParseBox still refuses any value
        // above FF.
        box->setMaxLength(i >= 2 && i <= 13 ? 2 : 3);
        box->setFixedSize(TwipsToPixelsX(735), TwipsToPixelsY(330));
        // Hex digits only, upper-cased, however they arrive; no clipboard keys, no menu and
        // no middle-click paste.
        InstallBoxInput(box, BoxInput{HexChar, true, true, true, true});
        // The dialog filters each box's key presses; see eventFilter.
        box->installEventFilter(this);
        boxes_[static_cast<std::size_t>(i)] = box;
        auto* label = new QLabel(this);
        label->setObjectName(QString("Label1_%1").arg(i));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labels_[static_cast<std::size_t>(i)] = label;
    }
    // The radio's own bytes 0 and 1 are shown to nobody.
    for (int i = 0; i < 2; ++i) {
        Text1(i)->hide();
        Label1(i)->hide();
    }

    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(TwipsToPixelsX(50));
    grid->setVerticalSpacing(TwipsToPixelsY(30));
    for (std::size_t row = 0; row < kLeftColumn.size(); ++row) {
        const int r = static_cast<int>(row);
        grid->addWidget(Label1(kLeftColumn[row]), r, 0);
        grid->addWidget(Text1(kLeftColumn[row]), r, 1);
        grid->addWidget(Label1(kRightColumn[row]), r, 3);
        grid->addWidget(Text1(kRightColumn[row]), r, 4);
    }
    // Column 2 is an empty gap between the two pairs of columns, and column 5 is the gap before
    // the buttons.
    grid->setColumnMinimumWidth(2, TwipsToPixelsX(240));
    load_ = new QPushButton(frame);
    load_->setObjectName("Command1_0");
    save_ = new QPushButton(frame);
    save_->setObjectName("Command1_1");
    grid->setColumnMinimumWidth(5, TwipsToPixelsX(120));
    // Load spans rows 0–1 and Save spans rows 2–3 of column 6, both at the top of their cells.
    grid->addWidget(load_, 0, 6, 2, 1, Qt::AlignTop);
    grid->addWidget(save_, 2, 6, 2, 1, Qt::AlignTop);

    ok_ = new QPushButton(this);
    ok_->setObjectName("CommandOK");
    // Neither OK nor Cancel is a default button, so Return in a box does not press either one;
    // eventFilter handles it.
    ok_->setDefault(false);
    ok_->setAutoDefault(false);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName("CommandCancel");
    cancel_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    // The dialog stays at the size of its layout.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(load_, &QPushButton::clicked, this, [this] { OnLoad(); });
    connect(save_, &QPushButton::clicked, this, [this] { OnSave(); });
    connect(ok_, &QPushButton::clicked, this, [this] { OnOk(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });

    // Captions first. The working copy then comes from gTestData, and every box, the hidden ones
    // included, shows it.
    ChangShowByLanguage();
    work_ = app_.model.gTestData;
    ShowTestData();
}

// An index outside 0 to kBoxCount - 1 gives an empty name.
std::string FrmTestData::ItemName(int index, int langIndex) {
    if (index < 0 || index >= kBoxCount) return {};
    const ItemText& item = kItems[static_cast<std::size_t>(index)];
    return langIndex == 1 ? item.english : item.chinese;
}

// Takes 1 to 3 characters, all of them hex digits, with a value of at most 0xFF. "0FF" gives 255,
// "100" gives 256 and is refused, and a sign, a space or an "x" fails the character check.
std::optional<std::uint8_t> FrmTestData::ParseBox(const QString& text) {
    if (text.isEmpty() || text.size() > 3) return std::nullopt;
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    if (!ok || value > 0xFF) return std::nullopt;
    for (const QChar c : text) {
        if (!c.isDigit() && !(c >= 'A' && c <= 'F') && !(c >= 'a' && c <= 'f')) return std::nullopt;
    }
    return static_cast<std::uint8_t>(value);
}

void FrmTestData::ChangShowByLanguage() {
    const bool chinese = Chinese(app_);
    setWindowTitle(chinese ? "测试数据" : "Test Data");
    load_->setText(chinese ? "加载(&L)" : "&Load");
    save_->setText(chinese ? "保存(&S)" : "&Save");
    for (int i = 0; i < kBoxCount; ++i) Label1(i)->setText(Utf8(ItemName(i, app_.texts.gLangIndex)));
    SetOKCancelTexts(app_, this);
}

QString FrmTestData::FileFilter() const {
    return QString(Chinese(app_) ? "测试数据文件" : "Test Data File") + " (*.ted)";
}

void FrmTestData::ShowTestData() {
    for (int i = 0; i < kBoxCount; ++i) Text1(i)->setText(Utf8(HexByte(work_[static_cast<std::size_t>(i)])));
}

// Parses into a fresh array, so a refused box leaves work_ unchanged. The first bad box in index
// order is reported. A hidden box 0 or 1 gets the message but not the focus.
bool FrmTestData::GetTestDataFromText() {
    TestData read{};
    for (int i = 0; i < kBoxCount; ++i) {
        const auto value = ParseBox(Text1(i)->text());
        if (!value) {
            const std::string name = ItemName(i, app_.texts.gLangIndex);
            const std::string text = Chinese(app_) ? "请为“" + name + "”输入一个十六进制字节 (00 到 FF)。"
                                                   : "Enter one byte in hexadecimal (00 to FF) for \"" + name + "\".";
            // Without a prompt service the refusal is silent; false is still returned.
            if (app_.prompts) app_.prompts->Show(text, platform::PromptButtons::Ok, platform::PromptIcon::Warning);
            if (!Text1(i)->isHidden()) {
                Text1(i)->setFocus();
                Text1(i)->selectAll();
            }
            return false;
        }
        read[static_cast<std::size_t>(i)] = *value;
    }
    work_ = read;
    return true;
}

void FrmTestData::OnLoad() {
    const auto path = chooser_->OpenPath(this, FileFilter());
    if (!path) return;
    // The result of the read is not checked.
    ReadTestDataFile(app_, *path, work_);
    // Typing not taken by a Save is replaced by the working copy, read or not.
    ShowTestData();
}

void FrmTestData::OnSave() {
    // Saves the boxes as currently typed, after checking them. gLastTedPath is offered as the file
    // name.
    if (!GetTestDataFromText()) return;
    const auto path = chooser_->SavePath(this, FileFilter(), app_.model.gLastTedPath);
    if (!path) return;
    // A failed write is reported only when a prompt service exists.
    if (!WriteTestDataFile(app_, *path, work_) && app_.prompts) {
        app_.prompts->Show(LangPick(app_.texts, app_.texts.gMsgFileError), platform::PromptButtons::Ok);
    }
}

void FrmTestData::OnOk() {
    if (!GetTestDataFromText()) return;
    // gTestData changes only here. Cancel and closing the window leave it as it was.
    app_.model.gTestData = work_;
    accept();
}

// Only line edits are handled here; everything else goes to the base class. For a box, Return or
// Enter moves the focus to the next control and is consumed, and every other event passes on.
bool FrmTestData::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == nullptr) return QDialog::eventFilter(watched, event);
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        focusNextChild();
        return true;
    }
    return false;
}

void ShowTestDataDialog(App& app, QWidget* parent) {
    // Outside test mode nothing opens. In test mode the dialog runs modally and is destroyed on
    // return.
    if (!app.settings.gTestMode) return;
    FrmTestData dialog(app, parent);
    dialog.exec();
}

}  // namespace kt::ui
