/*
 * Builds the two-tone dialog in twips and lets Frm2ToneState hold its rules. The constructor lays
 * out both tabs, shapes the grid, has the state load its captions and working copy, and only then
 * binds widgets to it through FormMirror, with the code list grid going through CodeListGrid. User
 * actions (tab change, Cancel, tone boxes losing focus, OK) reach the state through mirror_ or
 * codeGrid_. The destructor removes these two links before the widgets go, and the state outlives
 * both.
 */
#include "ui/signalling/frm_2tone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "core/app.h"
#include "ui/common/code_list_grid.h"
#include "ui/common/dialog_input.h"
#include "ui/common/form_mirror.h"
#include "ui/common/grid_control.h"
#include "ui/common/language.h"
#include "ui/common/twips.h"

namespace kt::ui {

namespace {

// Gives widgets the same indexed names the state registers its controls under.
QString Name(const char* base, int index) {
    return QString::fromStdString(form::FormState::Indexed(base, index));
}

// The new widget belongs to `parent`, which deletes it.
template <typename W>
W* Make(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* w = new W(parent);
    w->setObjectName(name);
    w->setGeometry(geometry);
    return w;
}

// Sizes in twips.
constexpr int kFormWidth = 5640;
constexpr int kFormHeight = 7620;
constexpr int kTabLeft = 120, kTabTop = 120, kTabWidth = 5400, kTabHeight = 6720;
constexpr int kListHeight = 315;
constexpr int kLabelGap = 100;
constexpr int kButtonTop = 6960, kButtonWidth = 1215, kButtonHeight = 375;
constexpr int kGridWidth = 4935;

}  // namespace

Frm2Tone::Frm2Tone(App& app, QWidget* parent)
    : detail::Frm2ToneStateHolder(app), QDialog(parent), app_(app) {
    setObjectName("Frm2Tone");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(ProgramFont(app));
    setFixedSize(TwipsToPixelsX(kFormWidth), TwipsToPixelsY(kFormHeight));

    SSTab1 = Make<QTabWidget>(this, "SSTab1", TwipsRect(kTabLeft, kTabTop, kTabWidth, kTabHeight));
    auto* page0 = new QWidget;
    page0->setObjectName("SSTab1_Tab0");
    auto* page1 = new QWidget;
    page1->setObjectName("SSTab1_Tab1");
    // Tab texts stay empty until the state has loaded its captions.
    SSTab1->addTab(page0, QString());
    SSTab1->addTab(page1, QString());
    BuildTab0(page0);
    BuildTab1(page1);

    CommandOK = Make<QPushButton>(this, "CommandOK", TwipsRect(1440, kButtonTop, kButtonWidth, kButtonHeight));
    CommandCancel = Make<QPushButton>(this, "CommandCancel", TwipsRect(2985, kButtonTop, kButtonWidth, kButtonHeight));
    for (QPushButton* b : {CommandOK, CommandCancel}) {
        b->setAutoDefault(false);  // Enter belongs to the boxes, not to a button
        b->setDefault(false);
    }
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] {
        // Runs through the mirror so the state sees Cancel as a user action before the dialog
        // closes.
        mirror_->UserAction([this] { state_.CommandCancelClick(); });
        reject();
    });

    // The grid's shape comes first, then the state loads; codeGrid_ takes *mirror_, so it can only
    // be made after the mirror.
    Init2ToneGrid();
    state_.Load();
    mirror_ = new FormMirror(state_, this);
    mirror_->BindAll();
    codeGrid_ = new CodeListGrid(state_.MSHFlexGrid1, MSHFlexGrid1, *mirror_);
    // Both tone columns share the decimal rule; the name column takes name characters.
    const BoxInput tone{DecimalChar, false, true, true, true};
    codeGrid_->SetColumnInput(1, tone);
    codeGrid_->SetColumnInput(2, tone);
    codeGrid_->SetColumnInput(3, BoxInput{RadioNameChar, false, true, true, true});
    codeGrid_->Sync();
    setWindowTitle(QString::fromStdString(state_.Caption()));
    for (int tab = 0; tab < 2; ++tab) SSTab1->setTabText(tab, QString::fromStdString(state_.TabCaption(tab)));
    SSTab1->setCurrentIndex(0);
    // Connected after selecting tab 0, so that initial choice is not passed to the state as a user
    // action.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        mirror_->UserAction([this, tab] { state_.SetTab(tab); });
    });
    // Runs last, once the state has set the label captions.
    PlaceLabels();
}

// What links the widgets to the state goes before the widgets do.
Frm2Tone::~Frm2Tone() {
    // codeGrid_ holds a reference to *mirror_, so it goes first.
    delete codeGrid_;
    codeGrid_ = nullptr;
    delete mirror_;
    mirror_ = nullptr;
}

void Frm2Tone::BuildTab0(QWidget* page) {
    for (int i = 0; i <= 4; ++i) {
        // Labels start at the top; PlaceLabels later puts each beside its list.
        Label1[static_cast<std::size_t>(i)] = Make<QLabel>(page, Name("Label1", i), TwipsRect(120, 0, 1000, kListHeight));
        // Lists sit 420 twips apart: index 4 lands at 180 + 1680 = 1860.
        Combo1[static_cast<std::size_t>(i)] =
            Make<QComboBox>(page, Name("Combo1", i), TwipsRect(3120, 180 + i * 420, 1215, kListHeight));
    }
    Check1 = Make<QCheckBox>(page, "Check1", TwipsRect(3120, 2310, 2100, kListHeight));
    MSHFlexGrid1 = Make<GridControl>(page, "MSHFlexGrid1", TwipsRect(180, 2760, kGridWidth, 3480));
    // The grid's two cell editors start hidden and frameless.
    for (QLineEdit** editor : {&Text1, &Text3}) {
        *editor = Make<QLineEdit>(page, editor == &Text1 ? "Text1" : "Text3", QRect());
        (*editor)->setFrame(false);
        (*editor)->setAlignment(Qt::AlignCenter);
        (*editor)->hide();
    }
}

// Shape, sizes, alignment and colours; the texts come from the state.
void Frm2Tone::Init2ToneGrid() {
    GridControl* g = MSHFlexGrid1;
    g->setRedraw(false);
    g->setCols(Frm2ToneState::kGridCols);
    g->setRows(Frm2ToneState::kGridRows);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setRowHeight(0, 500);
    g->setColWidth(0, 500);
    // After the 500-twip row-number column and 300 twips held back, three columns share the rest:
    // (4935 - 800) / 3 = 1378.3, rounded to 1378.
    const int width = static_cast<int>((kGridWidth - 500 - 300) / 3.0 + 0.5);
    for (int c = 1; c < Frm2ToneState::kGridCols; ++c) g->setColWidth(c, width);
    for (int c = 0; c < Frm2ToneState::kGridCols; ++c) {
        g->setColAlignment(c, Qt::AlignCenter);
        g->setCellForeColorAt(0, c, QColor(0, 0, 155));
    }
    for (int r = 1; r < Frm2ToneState::kGridRows; ++r) g->setCellForeColorAt(r, 0, QColor(0, 0, 255));
    g->setRedraw(true);
}

void Frm2Tone::BuildTab1(QWidget* page) {
    Label2[0] = Make<QLabel>(page, "Label2_0", TwipsRect(120, 0, 1000, kListHeight));
    Combo2[0] = Make<QComboBox>(page, "Combo2_0", TwipsRect(2400, 300, 1335, kListHeight));
    Label2[1] = Make<QLabel>(page, "Label2_1", TwipsRect(120, 0, 1000, kListHeight));
    Combo2[1] = Make<QComboBox>(page, "Combo2_1", TwipsRect(2400, 780, 2775, kListHeight));
    for (int i = 0; i <= 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Label3[k] = Make<QLabel>(page, Name("Label3", i), TwipsRect(120, 0, 1000, kListHeight));
        // Boxes are 480 twips apart, from 1380 to 2820.
        Text2[k] = Make<QLineEdit>(page, Name("Text2", i), TwipsRect(2400, 1380 + i * 480, 1335, kListHeight));
        Text2[k]->setAlignment(Qt::AlignCenter);
        InstallBoxInput(Text2[k], BoxInput{DecimalChar, false, true, true, true});
        InstallEnterAsTab(Text2[k]);
        InstallFocusLost(Text2[k], [this, i] {
            // Focus can be lost while mirror_ is still null, before the constructor creates it or
            // after the destructor clears it.
            if (mirror_ != nullptr) mirror_->UserAction([this, i] { state_.Text2LostFocus(i); });
        });
    }
}

void Frm2Tone::PlaceLabels() {
    for (std::size_t i = 0; i < Label1.size(); ++i) PlaceLabelLeftOf(Label1[i], Combo1[i], kLabelGap);
    for (std::size_t i = 0; i < Label2.size(); ++i) PlaceLabelLeftOf(Label2[i], Combo2[i], kLabelGap);
    for (std::size_t i = 0; i < Label3.size(); ++i) PlaceLabelLeftOf(Label3[i], Text2[i], kLabelGap);
}

void Frm2Tone::CommandOK_Click() {
    // The state ignores OK once unloaded_ is set, but the dialog is accepted either way.
    codeGrid_->Act([this] { state_.CommandOKClick(); });
    accept();
}

void ShowFrm2Tone(App& app, QWidget* owner) {
    // Modal and on the stack: the dialog and its state end when exec returns.
    Frm2Tone dialog(app, owner);
    dialog.exec();
}

}  // namespace kt::ui
