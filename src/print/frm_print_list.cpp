/*
 * Builds the print selection dialog in two layers. FrmPrintListState holds named controls with
 * captions and values, plus the click logic. FrmPrintList creates Qt widgets under the same object
 * names at positions given in twips, then hands state and dialog to a FormMirror. Every button
 * except Cancel runs its state method inside mirror_->UserAction. OK copies the ticks into
 * gPrintItem and passes them with the sections, page layout and dialog flags to PrintSelectedData.
 * The dialog closes only when the outcome is Printed.
 */
#include "print/frm_print_list.h"

#include <QCheckBox>
#include <QPrinter>
#include <QPushButton>

#include "core/app.h"
#include "core/lang_texts.h"
#include "print/printer_seam.h"
#include "ui/common/form_mirror.h"
#include "ui/common/language.h"
#include "ui/common/twips.h"

namespace kt::print {
namespace {

// Layout numbers are twips, converted to pixels separately for each axis.
int X(int twips) { return ui::TwipsToPixelsX(twips); }
int Y(int twips) { return ui::TwipsToPixelsY(twips); }

}  // namespace

// ---- State ----

FrmPrintListState::FrmPrintListState(App& app, PrinterSeam& seam)
    : sections(StandardSections()), app_(app), seam_(seam) {
    for (int i = 0; i < kBoxes; ++i) AddCheck(BoxName(i));
    for (const char* name : {"CommandSelAll", "CommandClrAll", "CommandSet", "Command1", "Command2"}) AddButton(name);
    // The hidden boxes still take part in select all, clear all, saving and the OK check, since
    // those loops cover all kBoxes.
    Get("Check1_1").SetVisible(false);
    Get("Check1_2").SetVisible(false);
    // Never set by the program, so the same in both languages.
    SetCaption("打印列表");
}

void FrmPrintListState::Load() {
    ShowPrintListByLanguage();
    for (int i = 0; i < kBoxes; ++i) Check(BoxName(i)).SetValue(0);
}

void FrmPrintListState::ShowPrintListByLanguage() {
    const Texts& t = app_.texts;
    const auto pick = [&t](const LangTable& table) { return LangPick(t, table); };
    Get("CommandSelAll").SetCaption(pick(t.gPrtSelectAll));
    Get("CommandClrAll").SetCaption(pick(t.gPrtClearAll));
    Get("CommandSet").SetCaption(pick(t.gPrtSet));
    // boxes[i] captions box i for i 0..8. Box 9 takes its caption from LangText with id 2600
    // instead.
    const LangTable* boxes[] = {&t.gPrtChannelInfo, &t.gPrtVHFChannelInfo, &t.gPrtRadioChannelInfo,
                                &t.gPrtOption,      &t.gPrtDTMF,           &t.gPrt2Tone,
                                &t.gPrt5Tone,       &t.gPrtCommBook,       &t.gPrtEmbeddedMsg};
    for (int i = 0; i < 9; ++i) Get(BoxName(i)).SetCaption(pick(*boxes[i]));
    Get(BoxName(9)).SetCaption(LangText(app_, 2600));
    // SetPrintOKCancelText
    Get("Command1").SetCaption(pick(t.gPrtOK));
    Get("Command2").SetCaption(pick(t.gPrtCancel));
}

void FrmPrintListState::SavePrintSelection() {
    // Copies each box value by index, hidden ones included.
    for (int i = 0; i < kBoxes; ++i) gPrintItem[static_cast<std::size_t>(i)] = Check(BoxName(i)).Value();
}

void FrmPrintListState::CommandSelAllClick() {
    for (int i = 0; i < kBoxes; ++i) Check(BoxName(i)).SetValue(1);
}

void FrmPrintListState::CommandClrAllClick() {
    for (int i = 0; i < kBoxes; ++i) Check(BoxName(i)).SetValue(0);
}

void FrmPrintListState::CommandSetClick() {
    // Assigned rather than OR-ed, replacing any earlier flags. It stays set for later OK jobs.
    commonDialogFlags = kPrintSetupFlag;
    // The form opens on what the job would print on, so keeping the paper keeps landscape.
    QPrinter printer(QPrinter::HighResolution);
    StartPrinter(printer, pageSetup);
    // pageSetup changes only when the seam reports acceptance. On cancel, the earlier layout
    // stays.
    if (seam_.ShowPrinter(printer, commonDialogFlags, owner)) pageSetup = printer.pageLayout();
}

bool FrmPrintListState::Command1Click() {
    int any = 0;
    // Non-zero when any box, hidden or not, has a non-zero value.
    for (int i = 0; i < kBoxes; ++i) any |= Check(BoxName(i)).Value();
    if (any == 0) {
        // Without a prompt service there is no warning, but OK still does not close.
        if (app_.prompts != nullptr)
            app_.prompts->Show(LangPick(app_.texts, app_.texts.gPrtSelectItemsMsg), platform::PromptButtons::Ok,
                               platform::PromptIcon::Warning);
        return false;
    }
    SavePrintSelection();
    // True while PrintSelectedData runs, then replaced by whether the outcome was Printed.
    gPrintOK = true;
    lastResult = PrintSelectedData(app_, gPrintItem, seam_, commonDialogFlags, owner, sections, pageSetup);
    gPrintOK = lastResult.outcome == PrintOutcome::Printed;
    return gPrintOK;
}

// ---- Window ----

FrmPrintList::FrmPrintList(App& app, PrinterSeam& seam, QWidget* parent) : QDialog(parent), state_(app, seam) {
    setObjectName("FrmPrintList");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::ProgramFont(app));
    state_.owner = this;

    struct Place {
        const char* name;
        int x, y, w, h;
    };
    // The book and embedded-information boxes are wide enough for their English captions.
    const Place boxes[] = {{"Check1_0", 480, 480, 3975, 225},  {"Check1_3", 480, 840, 1935, 225},
                           {"Check1_4", 480, 1200, 1935, 225}, {"Check1_5", 480, 1560, 1935, 225},
                           {"Check1_6", 480, 1920, 1935, 225}, {"Check1_7", 480, 2280, 2055, 225},
                           {"Check1_8", 480, 2640, 2055, 225}, {"Check1_9", 480, 3000, 3255, 225},
                           {"Check1_1", 480, 3720, 1935, 225}, {"Check1_2", 480, 4080, 1935, 225}};
    for (const Place& p : boxes) {
        auto* box = new QCheckBox(this);
        box->setObjectName(p.name);
        box->setGeometry(X(p.x), Y(p.y), X(p.w), Y(p.h) + Y(60));
    }
    const Place buttons[] = {{"CommandSelAll", 4800, 960, 1575, 345},
                             {"CommandClrAll", 4800, 1320, 1575, 345},
                             {"CommandSet", 4800, 1680, 1575, 345},
                             {"Command1", 4080, 2640, 1095, 375},
                             {"Command2", 5400, 2640, 975, 375}};
    for (const Place& p : buttons) {
        auto* button = new QPushButton(this);
        button->setObjectName(p.name);
        button->setGeometry(X(p.x), Y(p.y), X(p.w), Y(p.h));
        // Off, so Enter does not press whichever button has focus.
        button->setAutoDefault(false);
    }

    state_.Load();
    mirror_ = new ui::FormMirror(state_, this);
    mirror_->BindAll();
    // 3705 twips high, so the hidden boxes at y 3720 and 4080 also lie below the visible area.
    setFixedSize(X(6795), Y(3705));

    // Looks the buttons up by the object names set above, so it must run after they are created.
    const auto click = [this](const char* name, auto action) {
        connect(findChild<QPushButton*>(name), &QPushButton::clicked, this,
                [this, action] { mirror_->UserAction([this, action] { action(state_); }); });
    };
    click("CommandSelAll", [](FrmPrintListState& s) { s.CommandSelAllClick(); });
    click("CommandClrAll", [](FrmPrintListState& s) { s.CommandClrAllClick(); });
    click("CommandSet", [](FrmPrintListState& s) { s.CommandSetClick(); });
    // The result is captured by reference, and accept() runs only after UserAction returns.
    connect(findChild<QPushButton*>("Command1"), &QPushButton::clicked, this, [this] {
        bool close = false;
        mirror_->UserAction([&] { close = state_.Command1Click(); });
        if (close) accept();
    });
    // Cancel rejects directly, bypassing state and mirror.
    connect(findChild<QPushButton*>("Command2"), &QPushButton::clicked, this, [this] { reject(); });
}

FrmPrintList::~FrmPrintList() {
    // Deleted in the body while state_ still exists. Members are destroyed only after this runs.
    delete mirror_;
    mirror_ = nullptr;
}

// The seam is held by reference and must outlive the dialog. exec blocks until it closes.
void ShowPrintListDialog(App& app, QWidget* owner) {
    QtPrinterSeam seam;
    FrmPrintList dialog(app, seam, owner);
    dialog.exec();
}

}  // namespace kt::print
