/*
 * Builds the channel batch dialog's widgets at fixed twip positions, loads the widget-free
 * FrmCHBatchState, binds the two through a FormMirror and routes user events back to the state.
 * The constructor's order matters: Build creates every named widget, Load fills the state's lists,
 * captions and defaults, and BindAll ties widgets to state. InstallRules then finds widgets by
 * object name to hook input rules and handlers, and the labels are placed last. Every button and
 * focus handler runs its state method inside mirror_->UserAction. The values page (Frame1) and the
 * item page (Frame2) share one rectangle; the state decides which one is visible.
 */
#include "ui/channels/frm_ch_batch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>

#include "core/app.h"
#include "ui/common/dialog_input.h"
#include "ui/common/form_mirror.h"
#include "ui/common/language.h"
#include "ui/common/text_menu_hook.h"
#include "ui/common/twips.h"

namespace kt::ui {

namespace {

std::string N(std::string_view base, int i) { return form::FormState::Indexed(base, i); }

constexpr int kClientWidth = 9615;
constexpr int kClientHeight = 9100;
constexpr int kFrameWidth = 9375;
constexpr int kFrameHeight = 7935;
constexpr int kRowHeight = 300;
constexpr int kListHeight = 315;

// Value boxes and their labels on the left column of the values page.
constexpr int kBoxLeft = 2500;
constexpr int kBoxWidth = 1150;
constexpr int kUpLeft = 3750;
constexpr int kDownLeft = 5000;
constexpr int kUpDownWidth = 1250;
// The tone lists are wide enough for their widest entry, "Custom CTCSS (Hz)", whole; their
// random boxes stand right of them.
constexpr int kToneListWidth = 2070;
// The random boxes start at 2500 + 2070 + 100 = 4670 twips, 100 twips right of the tone lists'
// right edge.
constexpr int kRandomLeft = kBoxLeft + kToneListWidth + 100;
constexpr int kRandomWidth = 1500;

// Row 0 starts at 80 and each row adds 390. Row 19 starts at 7490 and, with a height of 300, ends
// at 7790, inside the frame's 7935.
int Row(int r) { return 80 + r * 390; }

// Accepts only ASCII digits and ASCII letters. It is the character rule of the name-prefix box
// Text2_7.
bool NameChar(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

FrmCHBatch::FrmCHBatch(App& app, QWidget* parent) : QDialog(parent), app_(app), state_(app) {
    Build();
    // Build must already have run: the mirror binds, and InstallRules looks up, widgets by the
    // object names it set.
    state_.Load();
    mirror_ = new FormMirror(state_, this);
    mirror_->BindAll();
    InstallRules();
    // Labels end 100 twips before their fields, whatever the language makes their width.
    const std::pair<const char*, const char*> pairs[] = {
        {"Label4_0", "Text2_0"}, {"Label4_1", "Text2_1"}, {"Label4_2", "Text2_4"},  {"Label4_3", "Combo1_0"},
        {"Label4_4", "Text2_5"}, {"Label4_5", "Combo1_1"}, {"Label4_6", "Text2_6"}, {"Label4_7", "Text2_9"},
        {"Label4_8", "Text2_10"}, {"Label4_9", "Text2_11"}};
    for (const auto& [label, field] : pairs) {
        // This runs after the captions are loaded and bound, so each label's text width is known.
        // Label and field indices differ: Label4_2 sits left of Text2_4, and Label4_3 left of
        // Combo1_0.
        PlaceLabelLeftOf(findChild<QLabel*>(label), findChild<QWidget*>(field), 100);
    }
}

FrmCHBatch::~FrmCHBatch() = default;

void FrmCHBatch::Build() {
    setObjectName("FrmCHBatch");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(ProgramFont(app_));
    // The client size is fixed from twips: 9615 by 9100, converted on each axis separately.
    setFixedSize(TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight));

    // Range row.
    Place<QLabel>(this, "Label1", 120, 180, 1350, 240);
    Place<QRadioButton>(this, "Option1_0", 1600, 150, 1400, kRowHeight);
    Place<QRadioButton>(this, "Option1_1", 3050, 150, 950, kRowHeight);
    Place<QLineEdit>(this, "Text1_0", 4000, 150, 600, kRowHeight)->setAlignment(Qt::AlignCenter);
    Place<QLabel>(this, "Label2", 4680, 180, 350, 240);
    Place<QLineEdit>(this, "Text1_1", 5050, 150, 600, kRowHeight)->setAlignment(Qt::AlignCenter);
    Place<QCheckBox>(this, "Check4", 5800, 150, 3800, kRowHeight);

    // Values page.
    auto* f1 = Place<QFrame>(this, "Frame1", 120, 540, kFrameWidth, kFrameHeight);
    const auto label = [f1](const std::string& name, int x, int r, int w = 2400) {
        // Labels sit 30 twips below the row top so their 240-twip text lines up with the 300-twip
        // boxes.
        Place<QLabel>(f1, name, x, Row(r) + 30, w, 240);
    };
    const auto box = [f1](const std::string& name, int x, int r, int w = kBoxWidth) {
        Place<QLineEdit>(f1, name, x, Row(r), w, kRowHeight)->setAlignment(Qt::AlignCenter);
    };
    const auto option = [f1](const std::string& name, int x, int r, int w) {
        Place<QRadioButton>(f1, name, x, Row(r), w, kRowHeight);
    };
    const auto check = [f1](const std::string& name, int x, int r, int w) {
        Place<QCheckBox>(f1, name, x, Row(r), w, kRowHeight);
    };
    const auto upDown = [&](const char* group, int r) {
        // Option 0 of the group goes at 3750 and option 1 at 5000, both on the same row and each
        // 1250 wide, so they end at 6250.
        option(N(group, 0), kUpLeft, r, kUpDownWidth);
        option(N(group, 1), kDownLeft, r, kUpDownWidth);
    };

    // Item 0, receive frequency.
    label("Label3_0", 120, 0, 3000);
    label("Label4_0", 240, 1);
    box("Text2_0", kBoxLeft, 1);
    label("Label4_1", 240, 2);
    box("Text2_1", kBoxLeft, 2);
    upDown("Option2", 2);
    // Item 1, transmit frequency.
    label("Label3_1", 120, 3, 3000);
    option("Option3_0", 120, 4, 2400);
    option("Option3_1", 120, 5, 2400);
    box("Text2_2", kBoxLeft, 5);
    upDown("Option4", 5);
    option("Option3_2", 120, 6, 2400);
    box("Text2_3", kBoxLeft, 6);
    label("Label4_2", 240, 7);
    box("Text2_4", kBoxLeft, 7);
    upDown("Option5", 7);
    // Item 2, decode tone.
    label("Label3_2", 120, 8, 3000);
    label("Label4_3", 240, 9);
    Place<QComboBox>(f1, "Combo1_0", kBoxLeft, Row(9), kToneListWidth, kListHeight);
    check("Check3_0", kRandomLeft, 9, kRandomWidth);
    label("Label4_4", 240, 10);
    box("Text2_5", kBoxLeft, 10);
    upDown("Option9", 10);
    // Item 3, encode tone.
    label("Label3_3", 120, 11, 2400);
    check("Check3_2", kBoxLeft, 11, 3400);
    label("Label4_5", 240, 12);
    Place<QComboBox>(f1, "Combo1_1", kBoxLeft, Row(12), kToneListWidth, kListHeight);
    check("Check3_1", kRandomLeft, 12, kRandomWidth);
    label("Label4_6", 240, 13);
    box("Text2_6", kBoxLeft, 13);
    upDown("Option10", 13);
    // Item 4, channel name.
    label("Label3_4", 120, 14, 3000);
    option("Option6_0", 120, 15, 2400);
    box("Text2_7", kBoxLeft, 15);
    option("Option6_1", 120, 16, 2400);
    box("Text2_8", kBoxLeft, 16);
    label("Label4_7", 240, 17);
    box("Text2_9", kBoxLeft, 17);
    upDown("Option7", 17);
    // Items 14, 15 and 17 (and the boxes that never show).
    check("Check1_0", 120, 18, 1900);
    check("Check1_1", 2050, 18, 1900);
    check("Check1_3", kUpLeft, 18, 2100);
    check("Check1_2", 120, 19, 1900);
    check("Check1_4", 2050, 19, 1900);
    check("Check1_5", kUpLeft, 19, 2100);
    // The own-ID group, never shown.
    label("Label3_5", 120, 19, 1500);
    label("Label4_8", 240, 19);
    box("Text2_10", kBoxLeft, 19);
    label("Label4_9", 240, 19);
    box("Text2_11", kBoxLeft, 19);
    upDown("Option8", 19);

    auto* line = new QFrame(f1);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    // The separator at x 6330 lies between the left column, which ends at 6250, and the right
    // column, which starts at 6450.
    line->setGeometry(TwipsRect(6330, 80, 40, 7700));

    // Right column: each list under its label.
    constexpr int kRightLeft = 6450;
    constexpr int kRightWidth = 2800;
    int y = 80;
    const auto group = [&](const std::string& labelName, const std::string& listName) {
        Place<QLabel>(f1, labelName, kRightLeft, y, kRightWidth, 240);
        Place<QComboBox>(f1, listName, kRightLeft, y + 250, kRightWidth, kListHeight);
        // Each group takes 640 twips: a 240-high label at y and a 315-high list at y + 250. For
        // example, the first label is at 80, its list at 330 and the next group at 720.
        y += 640;
    };
    group("Label3_6", "Combo1_2");
    group("Label3_7", "Combo1_3");
    group("Label3_8", "Combo1_4");
    group("Label3_9", "Combo1_5");
    for (int i = 0; i < 3; ++i) {
        // After four groups y is 80 + 4 × 640 = 2640. The three code lists, Combo1_11 to
        // Combo1_13, sit at 2620 side by side at x 6450, 7400 and 8350, each 900 wide, below the
        // signal list Combo1_5.
        Place<QComboBox>(f1, N("Combo1", 11 + i), kRightLeft + i * 950, y - 20, 900, kListHeight);
    }
    // This leaves room under the three code lists: y becomes 3000. After six more groups, Label5
    // lands at 6840 and Text3 at 7090.
    y += 360;
    group("Label3_10", "Combo1_6");
    group("Label3_11", "Combo1_7");
    group("Label3_12", "Combo1_8");
    group("Label3_13", "Combo1_9");
    group("Label3_14", "Combo1_10");
    group("Label3_15", "Combo1_14");
    Place<QLabel>(f1, "Label5", kRightLeft, y, kRightWidth, 240);
    Place<QLineEdit>(f1, "Text3", kRightLeft, y + 250, 1200, kRowHeight)->setAlignment(Qt::AlignCenter);

    // Item page.
    auto* f2 = Place<QFrame>(this, "Frame2", 120, 540, kFrameWidth, kFrameHeight);
    const int leftItems[] = {0, 1, 2, 3, 4, 14, 15, 16, 17, 18, 19};
    const int rightItems[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 20};
    // The check boxes step 480 twips down from 400. The 11th box of the left column starts at 400
    // + 10 × 480 = 5200 and ends at 5500, above the selection buttons at 6000.
    const auto itemColumn = [f2](const auto& items, int x) {
        int y = 400;
        for (int item : items) {
            Place<QCheckBox>(f2, FrmCHBatchState::ItemBox(item), x, y, 3800, kRowHeight);
            y += 480;
        }
    };
    // The two columns cover items 0 to 20 once each. The box names come from
    // FrmCHBatchState::ItemBox, the same names the state created.
    itemColumn(leftItems, 600);
    itemColumn(rightItems, 5000);
    Place<QPushButton>(f2, "CommandSelAll", 600, 6000, 2000, 420);
    Place<QPushButton>(f2, "CommandSelNone", 2900, 6000, 2000, 420);

    // Buttons, on both pages.
    Place<QPushButton>(this, "CommandFun", 120, 8600, 1800, 420);
    Place<QPushButton>(this, "CommandApply", 5900, 8600, 1700, 420);
    Place<QPushButton>(this, "CommandClose", 7800, 8600, 1700, 420);
}

void FrmCHBatch::InstallRules() {
    const auto button = [this](const char* name, auto action) {
        connect(findChild<QPushButton*>(name), &QPushButton::clicked, this,
                [this, action] { mirror_->UserAction([&] { (state_.*action)(); }); });
    };
    button("CommandFun", &FrmCHBatchState::CommandFunClick);
    button("CommandApply", &FrmCHBatchState::CommandApplyClick);
    button("CommandSelAll", &FrmCHBatchState::CommandSelAllClick);
    button("CommandSelNone", &FrmCHBatchState::CommandSelNoneClick);
    // Close only rejects the dialog; it runs no state method.
    connect(findChild<QPushButton*>("CommandClose"), &QPushButton::clicked, this, &QDialog::reject);

    for (int i = 0; i < 2; ++i) {
        auto* edit = findChild<QLineEdit*>(QString::fromStdString(N("Text1", i)));
        InstallBoxInput(edit, BoxInput{DigitChar, false, true, false, true});
        InstallEnterAsTab(edit);
        // On leaving a range box, Text1LostFocus raises any value below 1 to 1.
        InstallFocusLost(edit, [this, i] { mirror_->UserAction([&] { state_.Text1LostFocus(i); }); });
    }
    for (int i = 0; i <= 11; ++i) {
        auto* edit = findChild<QLineEdit*>(QString::fromStdString(N("Text2", i)));
        CharRule rule = DigitChar;
        // Boxes 0 to 4 take decimals, box 7 (the name prefix) takes NameChar, and all other boxes
        // take digits only.
        if (i <= 4) rule = DecimalChar;
        if (i == 7) rule = NameChar;
        InstallBoxInput(edit, BoxInput{rule, false, true, true, true});
        const auto normalise = [this, i] { mirror_->UserAction([&] { state_.Text2LostFocus(i); }); };
        // Enter and leaving the box run the same normalisation through Text2LostFocus.
        InstallEnterAsTab(edit, normalise);
        InstallFocusLost(edit, normalise);
    }
    auto* text3 = findChild<QLineEdit*>("Text3");
    InstallBoxInput(text3, BoxInput{DecimalChar, false, true, true, true});
    InstallEnterAsTab(text3);
    InstallFocusLost(text3, [this] { mirror_->UserAction([&] { state_.Text3LostFocus(); }); });
    // Enter-as-Tab is also installed on the dialog itself, beyond the single boxes set up above.
    InstallEnterAsTabOnDialog(this);
}

void ShowBatchDialog(App& app, QWidget* owner) {
    FrmCHBatch dialog(app, owner);
    // exec blocks until the dialog closes. The dialog lives on the stack, so it is destroyed on
    // return.
    dialog.exec();
}

}  // namespace kt::ui
