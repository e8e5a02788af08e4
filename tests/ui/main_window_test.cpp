/*
 * Drives the main window, frmMain, over an App from the shipped-language fixture and checks what
 * it shows: channel grid headers, rows and columns for each edit target, the hidden tone and code
 * lists, the hyper panel, frame controls, painted colours, the twip-based layout and splitter, and
 * the window position kept in a per-user settings file. Each test fills app.model first, then
 * calls Open, which builds the window and keeps it so Cell can read grid 0. Later redraws go
 * through ShowListByData, ReShowListByData or ReShowGrid after the model changes again. DataBytes
 * snapshots the model's disk form so a test can prove a redraw wrote nothing back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "shipped_language_fixture.h"
#include "common/test_support.h"
#include "core/app.h"
#include "core/bands.h"
#include "core/channel_tables.h"
#include "core/conversions.h"
#include "core/default_data.h"
#include "core/disk_form.h"
#include "core/lang_texts.h"
#include "ui/common/grid_control.h"
#include "ui/common/text_menu_hook.h"
#include "ui/common/twips.h"
#include "ui/main/frm_main.h"

namespace kt::ui {
namespace {

namespace fs = std::filesystem;

// Builds a used channel record from stored digit strings. Receive frequency "014560000" is shown
// by the grid as 145.60000 MHz, and the offset uses the same form. The name is "CH" plus the
// number, so channel 1 is named "CH1", which the column 3 checks rely on.
ChannelInfo Channel(int no, std::string_view rx, std::string_view offset = "000000000", int dir = 0) {
    ChannelInfo ch{};
    // ChannelNo picks the grid row the channel is drawn in, whatever its position inside
    // gChannels.
    ch.ChannelNo = static_cast<std::int16_t>(no);
    ch.Used = 1;
    ch.RxFreq = rx;
    ch.Offset = offset;
    ch.OffsetDir = static_cast<std::int16_t>(dir);
    ch.Name = "CH" + std::to_string(no);
    return ch;
}

// Appends ToDisk of each element of gChannels after the radio data, unused slots included, so any
// change anywhere in the table alters the result. Equal snapshots before and after a redraw show
// the display code left the model alone.
std::vector<std::uint8_t> DataBytes(const App& app) {
    std::vector<std::uint8_t> bytes = ToDisk(app.model.gRadioData);
    for (const ChannelInfo& ch : app.model.gChannels) {
        const auto b = ToDisk(ch);
        bytes.insert(bytes.end(), b.begin(), b.end());
    }
    return bytes;
}

// An App with the shipped language files, band type 0 and a per-user store of its own.
class MainWindowTest : public test::ShippedLanguageFixture {
protected:
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
    }

    // Writes each channel at index gChannelCount and raises the count, so channels are added after
    // any already present. A test that wants to replace the table sets gChannelCount to 0 first.
    void AddChannels(std::initializer_list<ChannelInfo> channels) {
        for (const ChannelInfo& ch : channels)
            app.model.gChannels[static_cast<std::size_t>(app.model.gChannelCount()++)] = ch;
    }

    // Any earlier window is destroyed and replaced. The constructor lays out the data at once, so
    // the model must be filled before this call and changed data needs an explicit redraw
    // afterwards.
    frmMain& Open() {
        window = std::make_unique<frmMain>(app);
        return *window;
    }

    // Reads a cell of grid 0 of the current window; Open must have been called first.
    QString Cell(int row, int col) const { return window->grid(0)->textMatrix(row, col); }

    // Holds the window so the reference returned by Open stays valid until the next Open or reset.
    std::unique_ptr<frmMain> window;
};

TEST_F(MainWindowTest, StartShowsTheNormalViewWithTheData) {
    // Channel 758 goes to the last data row, which shows that rows are indexed by channel number.
    AddChannels({Channel(1, "014560000"), Channel(758, "043000000")});
    // Both frequency-list entries hold the same frequency, so only the flag can account for the
    // second being blank.
    app.model.gFreqList()[0].Flag = 1;
    app.model.gFreqList()[0].Freq = "01080000";
    app.model.gFreqList()[1].Flag = 0;
    app.model.gFreqList()[1].Freq = "01080000";
    frmMain& w = Open();

    // Opening the window makes it the App's view.
    EXPECT_EQ(app.view, &w);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_FALSE(w.isRefreshing());
    GridControl* g = w.grid(0);
    ASSERT_EQ(g->rows(), kNormalRows);
    ASSERT_EQ(g->cols(), kGrid0Cols);
    // A model that was never loaded from a file shows new.dat as its file name.
    EXPECT_EQ(w.windowTitle(), "KT_38W_CP[KT-38W][File:new.dat]");
    EXPECT_EQ(Cell(0, 0), "No.");
    EXPECT_EQ(Cell(0, 1), "RX Freq\r\n(MHz)");  // two lines, as the tone headers
    EXPECT_EQ(Cell(0, 8), "CTCSS/DCS\r\nDecode");
    EXPECT_EQ(Cell(0, 9), "CTCSS/DCS\r\nEncode");
    EXPECT_EQ(Cell(0, 11), "Edit");
    // Column 12 is the filler column and has no header.
    EXPECT_EQ(Cell(0, 12), "");
    EXPECT_EQ(Cell(1, 0), "1");
    EXPECT_EQ(Cell(758, 0), "758");
    EXPECT_EQ(Cell(1, 1), "145.60000");
    EXPECT_EQ(Cell(1, 3), "CH1");
    EXPECT_EQ(Cell(758, 1), "430.00000");
    EXPECT_EQ(Cell(2, 0), "2");
    EXPECT_EQ(Cell(2, 1), "");
    // Every row shows the edit marker in column 11 even without a channel, while the data columns
    // stay empty.
    EXPECT_EQ(Cell(2, 11), ">>");
    EXPECT_EQ(Cell(2, 12), "");
    // The offset column is kept at zero width in the normal view.
    EXPECT_EQ(g->colWidth(kColOffset), 0);
    EXPECT_EQ(g->rowHeight(0), 500);
    // The layout leaves the current cell on the last even row, last column.
    EXPECT_EQ(g->row(), 758);
    EXPECT_EQ(g->col(), kColFiller);

    // Frequency list and the spare grid.
    GridControl* g2 = w.grid(2);
    EXPECT_EQ(g2->rows(), kFreqListRows);
    EXPECT_EQ(g2->textMatrix(0, 0), "ID");
    EXPECT_EQ(g2->textMatrix(0, 1), "RX Freq (MHz)");
    EXPECT_EQ(g2->textMatrix(128, 0), "128");
    // Rows 1 to 128 are numbered entries and row 129 is the VFO, so the list grid has at least 130
    // rows.
    EXPECT_EQ(g2->textMatrix(129, 0), "VFO");
    // Frequency-list values are eight digits and show four decimals: "01080000" becomes 108.0000.
    EXPECT_EQ(g2->textMatrix(1, 1), "108.0000");
    EXPECT_EQ(g2->textMatrix(2, 1), "");  // flag 0 hides the frequency
    GridControl* g1 = w.grid(1);
    EXPECT_EQ(g1->rows(), kFreqListRows);
    EXPECT_EQ(g1->cols(), 3);
    // Grid 1 is a spare grid with the list's row count and three columns. Reading it by flat index
    // confirms that every cell is empty.
    for (int i = 0; i < g1->rows() * g1->cols(); ++i) ASSERT_EQ(g1->textArray(i), "") << i;
    EXPECT_TRUE(g->isVisibleTo(&w));
    EXPECT_FALSE(g1->isVisibleTo(&w));
    EXPECT_FALSE(g2->isVisibleTo(&w));
    EXPECT_FALSE(w.hyperPanel()->isVisibleTo(&w));

    // Frame controls.
    EXPECT_EQ(w.toolBar()->actions().size(), 7);
    // The toolbar takes its tip from the menu caption, so "&Open..." becomes "Open...".
    EXPECT_EQ(w.toolButton("TOpenFile")->toolTip(), "Open...");  // the caption without its "&"
    EXPECT_EQ(w.toolButton("TCommPort")->toolTip(), "");
    int abouts = 0;
    // toolbarCommands maps a button key to a callback. A throwing callback must not escape
    // trigger, and a button with no entry does nothing.
    w.toolbarCommands["TAbout"] = [&] { ++abouts; };
    w.toolbarCommands["TNewFile"] = [] { throw std::runtime_error("failed"); };
    w.toolButton("TAbout")->trigger();
    w.toolButton("TNewFile")->trigger();  // swallowed
    w.toolButton("TOpenFile")->trigger();  // no command attached
    EXPECT_EQ(abouts, 1);
    // The status bar's text is carried by a child label, not by a status-bar message.
    auto* status = w.statusBarControl()->findChild<QLabel*>();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), "Status");
    EXPECT_FALSE(w.Text1->isVisibleTo(&w));
    EXPECT_FALSE(w.Text2->isVisibleTo(&w));
    EXPECT_FALSE(w.splitterBar()->isVisibleTo(&w));
}

TEST_F(MainWindowTest, StartUpDataShowInTheNormalView) {
    // NewData loads the default data. The test then finds the first channel's row through its
    // ChannelNo and compares it with the same conversion the window uses, so it holds whatever the
    // defaults contain.
    NewData(app);
    ASSERT_GE(app.model.gChannelCount(), 1);
    const auto before = DataBytes(app);
    frmMain& w = Open();
    ASSERT_EQ(w.grid(0)->rows(), kNormalRows);
    const ChannelInfo& first = app.model.gChannels[0];
    EXPECT_EQ(Cell(first.ChannelNo, 1).toStdString(), StoredToFreText(app, first.RxFreq.Trimmed()));
    EXPECT_EQ(Cell(first.ChannelNo, 3).toStdString(), first.Name.Trimmed());
    // Opening the window changes none of the model's bytes and raises no prompt.
    EXPECT_EQ(DataBytes(app), before);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(MainWindowTest, HiddenListsAndEditorListsHoldTheirEntries) {
    frmMain& w = Open();
    // The CTCSS list holds the tones followed by a "Custom" entry at index 51.
    ASSERT_EQ(w.ComboCTCSS->count(), 52);
    EXPECT_EQ(w.ComboCTCSS->itemText(0), "62.5");
    EXPECT_EQ(w.ComboCTCSS->itemText(50), "254.1");
    EXPECT_EQ(w.ComboCTCSS->itemText(51), "Custom");
    // ComboDCS holds 512 code texts without the leading "D". Index 19 reads "023N", so the text is
    // the code in octal-style digits plus the normal suffix.
    ASSERT_EQ(w.ComboDCS->count(), 512);
    EXPECT_EQ(w.ComboDCS->itemText(0), "000N");
    EXPECT_EQ(w.ComboDCS->itemText(19), "023N");
    EXPECT_EQ(w.ComboDCS->itemText(511), "777N");
    // The editors' code lists hold 1024 entries: the normal codes first, then the inverted ones.
    // Index 512 + 19 is the inverted form of code 19, "D023I".
    ASSERT_EQ(w.ComboDe_CDCSS->count(), 1024);
    EXPECT_EQ(w.ComboDe_CDCSS->itemText(0), "D000N");
    EXPECT_EQ(w.ComboEn_CDCSS->itemText(512 + 19), "D023I");
    EXPECT_EQ(w.ComboDe_CTCSS->count(), 52);
    EXPECT_EQ(w.ComboEn_CTCSS->itemText(51), "Custom");
    EXPECT_EQ(w.ComboStep->count(), 10);
    EXPECT_EQ(w.ComboStep->itemText(2), "6.25K");
    EXPECT_EQ(w.Combo1->itemText(9), "50K");
    EXPECT_EQ(w.ComboWN->itemText(2), "12.5KHz");
    EXPECT_EQ(w.ComboPower->itemText(0), "Low");
    EXPECT_EQ(w.ComboPower->itemText(1), "Mid1");
    EXPECT_EQ(w.ComboPower->itemText(3), "High");
    EXPECT_EQ(w.ComboDe_CTC_Type->itemText(0), "None");
    EXPECT_EQ(w.ComboEn_CTC_Type->itemText(2), "DCS");
    EXPECT_EQ(w.ComboOptSig->count(), 4);
    EXPECT_EQ(w.ComboOptSig->itemText(3), "5Tone");
    // Every tone and code of the hidden lists and the editors' lists.
    for (int i = 0; i < static_cast<int>(kCtcssTones.size()); ++i) {
        const std::string tone(kCtcssTones[static_cast<std::size_t>(i)]);
        for (QComboBox* c : {w.ComboCTCSS, w.ComboDe_CTCSS, w.ComboEn_CTCSS})
            EXPECT_EQ(c->itemText(i).toStdString(), tone) << c->objectName().toStdString() << " " << i;
    }
    // ComboDCS entries are DcsText without its "D". The two CDCSS editor lists hold the normal
    // text at code and the inverted text at kDcsCodeCount + code.
    for (int code = 0; code < kDcsCodeCount; ++code) {
        const std::string n = DcsText(static_cast<std::int16_t>(code), 0);
        const std::string inverted = DcsText(static_cast<std::int16_t>(code), 1);
        EXPECT_EQ("D" + w.ComboDCS->itemText(code).toStdString(), n) << code;
        for (QComboBox* c : {w.ComboDe_CDCSS, w.ComboEn_CDCSS}) {
            EXPECT_EQ(c->itemText(code).toStdString(), n) << c->objectName().toStdString() << " " << code;
            EXPECT_EQ(c->itemText(kDcsCodeCount + code).toStdString(), inverted) << c->objectName().toStdString();
        }
    }
    // The hidden step list and the editor's step list share kStepTexts in the same order.
    for (int i = 0; i < static_cast<int>(kStepTexts.size()); ++i) {
        for (QComboBox* c : {w.Combo1, w.ComboStep})
            EXPECT_EQ(c->itemText(i).toStdString(), kStepTexts[static_cast<std::size_t>(i)]) << c->objectName().toStdString();
    }
    for (QComboBox* c : {w.Combo1, w.ComboCTCSS, w.ComboDCS, w.ComboStep, w.ComboDe_CDCSS})
        EXPECT_FALSE(c->isVisibleTo(&w)) << c->objectName().toStdString();

    // A second layout changes no list, the custom tone is not added twice.
    w.ShowListByData();
    EXPECT_EQ(w.ComboCTCSS->count(), 52);
    EXPECT_EQ(w.ComboDe_CTCSS->count(), 52);
    EXPECT_EQ(w.ComboPower->count(), 4);
    EXPECT_EQ(w.ComboWN->count(), 3);
    EXPECT_EQ(w.Combo2[0]->count(), 3);
    EXPECT_EQ(w.Combo2[11]->count(), 2);

    // The language follows a reload; the custom-tone entry keeps its first language.
    SetLanguage(app.texts, 2);
    w.Form_ReLoad();
    // The header of column 0 is language text 3006 in whatever the loaded language holds.
    EXPECT_EQ(Cell(0, 0).toStdString(), LangText(app, 3006));
    EXPECT_NE(Cell(0, 0), "No.");
    EXPECT_EQ(w.ComboPower->itemText(0).toStdString(), LangText(app, 1204));
    EXPECT_EQ(w.ComboCTCSS->itemText(51), "Custom");
    EXPECT_EQ(w.windowTitle().toStdString(),
              "KT_38W_CP[KT-38W][" + LangText(app, 2012) + ":new.dat]");
}

TEST_F(MainWindowTest, ChannelLandsInTheRowOfItsNumber) {
    // Channels are stored out of order (5 before 2) to show that placement follows ChannelNo, not
    // table position.
    AddChannels({Channel(5, "014560000"), Channel(2, "043000000")});
    frmMain& w = Open();
    EXPECT_EQ(Cell(5, 1), "145.60000");
    EXPECT_EQ(Cell(2, 1), "430.00000");
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(Cell(5, 0), "5");
    EXPECT_EQ(Cell(5, 11), ">>");

    // Removed from the table: the redraw empties columns 1 to 10 of its row.
    app.model.gChannels[0] = app.model.gChannels[1];
    app.model.gChannels[1] = ChannelInfo{};
    app.model.gChannelCount() = 1;
    w.ReShowListByData();
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(Cell(5, c), "") << c;
    EXPECT_EQ(Cell(5, 0), "5");
    EXPECT_EQ(Cell(5, 11), ">>");
    EXPECT_EQ(Cell(2, 1), "430.00000");

    // One row redrawn from the data.
    app.model.gChannels[0].Name = "RPT";
    // With these arguments only row 2 is redrawn from the model, so the renamed channel shows
    // "RPT".
    w.ReShowGrid(0, 2, 0);
    EXPECT_EQ(Cell(2, 3), "RPT");
    // With no channels left and gEditChannelNo set to 2, the argument-free ReShowGrid empties row
    // 2's data and keeps its marker.
    app.model.gChannelCount() = 0;
    app.model.gEditChannelNo = 2;
    w.ReShowGrid();
    EXPECT_EQ(Cell(2, 1), "");
    EXPECT_EQ(Cell(2, 11), ">>");
}

// One rendering case: a label for failure messages, a change applied to a base channel, the grid
// column checked and the text expected there.
struct RowCase {
    const char* name;
    void (*change)(ChannelInfo&);
    int col;
    const char* shown;
};

// Each case changes channel 3 at 145.6 MHz with offset 0.6 MHz. Direction 1 gives 145.6 − 0.6 =
// 145.00000, direction 2 gives 146.20000, and any other direction shows the receive frequency. At
// 220 MHz the offset is ignored. Values outside a list show a fixed fallback: bandwidth 7 as 20K,
// power 9 as Low, tone 60 as the first tone, code 600 as 000 keeping its invert flag. A step
// outside its list shows nothing.
const RowCase kRowCases[] = {
    {"minus offset", [](ChannelInfo& c) { c.OffsetDir = 1; }, kColTx, "145.00000"},
    {"plus offset", [](ChannelInfo& c) { c.OffsetDir = 2; }, kColTx, "146.20000"},
    {"no direction", [](ChannelInfo& c) { c.OffsetDir = 0; }, kColTx, "145.60000"},
    {"odd direction", [](ChannelInfo& c) { c.OffsetDir = 7; }, kColTx, "145.60000"},
    {"band 1 ignores offset", [](ChannelInfo& c) { c.RxFreq = "022000000"; c.OffsetDir = 2; }, kColTx, "220.00000"},
    {"uhf minus", [](ChannelInfo& c) { c.RxFreq = "043000000"; c.Offset = "000500000"; c.OffsetDir = 1; }, kColTx, "425.00000"},
    {"name trimmed", [](ChannelInfo& c) { c.Name = "AB"; }, kColName, "AB"},
    {"step", [](ChannelInfo& c) { c.Step = 2; }, kColStep, "6.25K"},
    {"step outside", [](ChannelInfo& c) { c.Step = 12; }, kColStep, ""},
    {"bandwidth 0", [](ChannelInfo& c) { c.Bandwidth = 0; }, kColBandwidth, "25K"},
    {"bandwidth 2", [](ChannelInfo& c) { c.Bandwidth = 2; }, kColBandwidth, "12.5K"},
    {"bandwidth 7 repaired", [](ChannelInfo& c) { c.Bandwidth = 7; }, kColBandwidth, "20K"},
    {"power 2", [](ChannelInfo& c) { c.Power = 2; }, kColPower, "Mid2"},
    {"power 3", [](ChannelInfo& c) { c.Power = 3; }, kColPower, "High"},
    {"power 9 repaired", [](ChannelInfo& c) { c.Power = 9; }, kColPower, "Low"},
    {"no decode tone", [](ChannelInfo& c) { c.De_CTC_Type = 0; }, kColDecode, "None"},
    {"ctcss 60 repaired", [](ChannelInfo& c) { c.De_CTC_Type = 1; c.De_CTCSS = 60; }, kColDecode, "62.5"},
    {"ctcss 13", [](ChannelInfo& c) { c.De_CTC_Type = 1; c.De_CTCSS = 13; }, kColDecode, "100.0"},
    {"custom ctcss", [](ChannelInfo& c) { c.En_CTC_Type = 1; c.En_CTCSS = 51; }, kColEncode, "Custom"},
    {"dcs 19", [](ChannelInfo& c) { c.En_CTC_Type = 2; c.En_CDCSS = 19; }, kColEncode, "D023N"},
    {"dcs inverted", [](ChannelInfo& c) { c.De_CTC_Type = 2; c.De_CDCSS = 19; c.DeDcsInvert = 1; }, kColDecode, "D023I"},
    {"dcs 600 repaired", [](ChannelInfo& c) { c.En_CTC_Type = 2; c.En_CDCSS = 600; c.EnDcsInvert = 1; }, kColEncode, "D000I"},
    {"dtmf", [](ChannelInfo& c) { c.OptSignal = 1; c.DtmfCode = 0; }, kColOptSig, "DTMF M1"},
    {"dtmf 16", [](ChannelInfo& c) { c.OptSignal = 1; c.DtmfCode = 15; }, kColOptSig, "DTMF M16"},
    {"two-tone", [](ChannelInfo& c) { c.OptSignal = 2; c.TwoToneCode = 3; }, kColOptSig, "2tone 3"},
    {"five-tone", [](ChannelInfo& c) { c.OptSignal = 3; c.FiveToneCode = 7; }, kColOptSig, "5tone 7"},
    {"no signalling", [](ChannelInfo& c) { c.OptSignal = 5; }, kColOptSig, "None"},
};

TEST_F(MainWindowTest, RowRenderingRepairsOnlyTheDisplay) {
    // The window is opened once and redrawn for each case after the single channel is replaced.
    // The disk bytes are compared around each redraw, so a repaired value is only displayed, never
    // written back.
    for (const RowCase& rc : kRowCases) {
        ChannelInfo ch = Channel(3, "014560000", "000060000");
        rc.change(ch);
        app.model.gChannelCount() = 0;
        AddChannels({ch});
        const auto before = DataBytes(app);
        if (!window) Open(); else window->ReShowListByData();
        EXPECT_EQ(Cell(3, rc.col).toStdString(), rc.shown) << rc.name;
        EXPECT_EQ(DataBytes(app), before) << rc.name << ": the data changed";
    }
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(MainWindowTest, LimitAndHyperViewsFollowTargetAndBandType) {
    // Channel numbers are irrelevant here: the limit and hyper rows come from each record's
    // position, not from ChannelNo.
    ChannelInfo limit = Channel(0, "014500000");
    // Index 1 is the second limit row, labelled U1; the labels alternate L and U for each of five
    // pairs.
    app.model.gLimitChannels()[1] = limit;  // "U1"
    ChannelInfo slot = Channel(0, "043500000");
    // The first hyper record's UpperSlots[5] is drawn in row 12 of the Hyper1 view.
    app.model.gHyperInfo()[0].UpperSlots[5] = slot;  // slot 12 of Hyper1
    frmMain& w = Open();
    GridControl* g = w.grid(0);

    // Edit target 1 is the limit view. It keeps the name column visible and hides the hyper panel.
    app.model.gEditTarget = 1;
    w.ShowListByData();
    ASSERT_EQ(g->rows(), kLimitRows);
    const char* labels[] = {"L1", "U1", "L2", "U2", "L3", "U3", "L4", "U4", "L5", "U5"};
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(Cell(r, 0).toStdString(), labels[r - 1]);
    EXPECT_EQ(Cell(2, 1), "145.00000");
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(Cell(10, 11), ">>");
    EXPECT_GT(g->colWidth(kColName), 0);
    EXPECT_FALSE(w.hyperPanel()->isVisibleTo(&w));

    // Edit target 2 is Hyper1. It hides the name column, shows the hyper panel and labels rows by
    // band.
    app.model.gEditTarget = 2;
    w.ShowListByData();
    ASSERT_EQ(g->rows(), kHyperRows);
    EXPECT_EQ(Cell(1, 0), "L-136");
    EXPECT_EQ(Cell(5, 0), "R-136");
    EXPECT_EQ(Cell(7, 0), "HL-136");
    EXPECT_EQ(Cell(12, 0), "HR-400");
    EXPECT_EQ(Cell(12, 1), "435.00000");
    EXPECT_EQ(g->colWidth(kColName), 0);
    EXPECT_TRUE(w.hyperPanel()->isVisibleTo(&w));

    // The labels follow the band type at the next redraw.
    SetBandTypeTexts(app, 1);
    w.ReShowListByData();
    EXPECT_EQ(Cell(7, 0), "HL-144");
    EXPECT_EQ(Cell(12, 0), "HR-430");

    // Edit target 3 reads the second hyper record, whose slot was never set.
    app.model.gEditTarget = 3;
    w.ShowListByData();
    EXPECT_EQ(Cell(12, 1), "");  // Hyper2's slot is empty

    // Back in the normal view, the row count, the name column width and the numeric labels are all
    // restored.
    app.model.gEditTarget = 0;
    w.ShowListByData();
    EXPECT_EQ(g->rows(), kNormalRows);
    EXPECT_EQ(g->colWidth(kColName), kGrid0NameTwips);
    EXPECT_FALSE(w.hyperPanel()->isVisibleTo(&w));
    EXPECT_EQ(Cell(12, 0), "12");
}

TEST_F(MainWindowTest, HyperPanelShowsTheRecordsWords) {
    // Three channels of the normal table feed the hyper panel's lists: one VHF, one at 220 MHz and
    // one UHF.
    AddChannels({Channel(25, "014560000"), Channel(3, "022000000"), Channel(9, "043000000")});
    HyperSettings& h2 = app.model.gHyperInfo()[1].Settings;
    h2.W1 = 2;
    // The words store a channel index, one less than the channel number: 24 selects channel 25 and
    // 8 selects channel 9.
    h2.W3 = 24;   // channel 25
    h2.W4 = 8;    // channel 9
    h2.W8 = 5;    // second right band
    // An index beyond its list selects entry 0 instead of leaving the selection empty.
    h2.W9 = 7;    // outside its list: entry 0
    h2.W10 = 1;
    // Speaker mode is kept per hyper record, and index 1 belongs to Hyper2, the view chosen by
    // edit target 3.
    app.model.gSpeakerMode()[1] = 2;
    app.model.gEditTarget = 3;
    frmMain& w = Open();

    QStringList left;
    for (int i = 0; i < w.Combo2[2]->count(); ++i) left << w.Combo2[2]->itemText(i);
    // The left list holds every normal channel sorted by number.
    EXPECT_EQ(left, QStringList({"3", "9", "25"}));
    QStringList right;
    for (int i = 0; i < w.Combo2[3]->count(); ++i) right << w.Combo2[3]->itemText(i);
    // The right list keeps only VHF and UHF channels, so channel 3 is left out.
    EXPECT_EQ(right, QStringList({"9", "25"}));  // 220 MHz is neither VHF nor UHF
    EXPECT_EQ(w.Combo2[6]->itemText(0), "136 MHz");
    EXPECT_EQ(w.Combo2[7]->count(), 2);

    EXPECT_EQ(w.Combo2[0]->currentIndex(), 2);
    EXPECT_EQ(w.Combo2[2]->currentText(), "25");
    EXPECT_EQ(w.Combo2[3]->currentText(), "9");
    EXPECT_EQ(w.Combo2[7]->currentIndex(), 1);
    EXPECT_EQ(w.Combo2[9]->currentIndex(), 0);
    EXPECT_EQ(w.Combo2[13]->currentIndex(), 2);
    EXPECT_TRUE(w.Check1[7]->isChecked());
    EXPECT_FALSE(w.Check1[0]->isChecked());
    EXPECT_EQ(w.Label1[0]->text(), "Mode");
    EXPECT_EQ(w.Check1[7]->text(), "Beep");
    // Labels end 50 twips left of their list.
    EXPECT_EQ(w.Label1[0]->geometry().right() + 1 + TwipsToPixelsX(50), w.Combo2[0]->x());
    EXPECT_EQ(w.Label1[6]->geometry().right() + 1 + TwipsToPixelsX(50), w.Combo2[10]->x());

    // Hidden controls are filled but stay hidden.
    for (int i : {4, 5, 8, 11}) EXPECT_FALSE(w.Combo2[static_cast<std::size_t>(i)]->isVisibleTo(&w)) << i;
    for (int i : {4, 5, 6, 8}) EXPECT_FALSE(w.Check1[static_cast<std::size_t>(i)]->isVisibleTo(&w)) << i;
}

TEST_F(MainWindowTest, SelectGridViewShowsOneGrid) {
    frmMain& w = Open();
    // SelectGridView shows exactly one of the three grids.
    w.SelectGridView(2);
    EXPECT_TRUE(w.grid(2)->isVisibleTo(&w));
    EXPECT_FALSE(w.grid(0)->isVisibleTo(&w));
    app.model.gEditTarget = 2;
    w.ShowListByData();
    w.SelectGridView(0);
    EXPECT_TRUE(w.grid(0)->isVisibleTo(&w));
    EXPECT_FALSE(w.grid(2)->isVisibleTo(&w));
    // The hyper panel comes back with grid 0 because the edit target is still a hyper view.
    EXPECT_TRUE(w.hyperPanel()->isVisibleTo(&w));
    w.SelectGridView(1);
    EXPECT_TRUE(w.grid(1)->isVisibleTo(&w));
    EXPECT_FALSE(w.hyperPanel()->isVisibleTo(&w));
    // An index outside 0 to 2 leaves the current grid shown.
    w.SelectGridView(5);  // nothing
    EXPECT_TRUE(w.grid(1)->isVisibleTo(&w));
}

// Each colour channel must lie within the tolerance, so a tolerance of 0 demands an exact match.
bool Near(QRgb p, int r, int g, int b, int tolerance = 3) {
    return std::abs(qRed(p) - r) <= tolerance && std::abs(qGreen(p) - g) <= tolerance &&
           std::abs(qBlue(p) - b) <= tolerance;
}

// Whether some pixel of the rectangle is close to the colour.
bool HasColour(const QImage& image, const QRect& rect, int r, int g, int b, int tolerance) {
    // QRect's right and bottom are inclusive, so the loops cover the whole rectangle.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (Near(image.pixel(x, y), r, g, b, tolerance)) return true;
    return false;
}

TEST_F(MainWindowTest, ColoursOnScreen) {
    AddChannels({Channel(1, "014560000"), Channel(2, "014560000")});
    frmMain& w = Open();
    w.resize(1200, 700);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    GridControl* g = w.grid(0);
    // Scrolling to the top row keeps rows 1 to 3 and the header on screen for the pixel checks.
    g->setTopRow(1);
    QApplication::processEvents();
    const QImage image = g->grab().toImage();
    // The grab is in device pixels while cellRect is in logical pixels, so positions are scaled by
    // the ratio. Each cell is shrunk by 3 pixels on every side to keep grid lines and borders out
    // of the sample.
    const qreal dpr = image.devicePixelRatio();
    auto inner = [&](int row, int col) {
        const QRect r = g->cellRect(row, col);
        return QRect(static_cast<int>(r.x() * dpr) + 3, static_cast<int>(r.y() * dpr) + 3,
                     static_cast<int>(r.width() * dpr) - 6, static_cast<int>(r.height() * dpr) - 6);
    };
    // Background: even data rows light, odd rows plain, columns 1 to 12.
    const QRect even = inner(2, 4);  // an empty cell
    // Even data rows, empty cells and the filler column included, are painted exactly (250, 250,
    // 240); odd rows are not.
    EXPECT_TRUE(Near(image.pixel(even.topLeft()), 250, 250, 240, 0));
    EXPECT_TRUE(Near(image.pixel(inner(2, kColFiller).topLeft()), 250, 250, 240, 0));
    EXPECT_FALSE(Near(image.pixel(inner(3, 4).topLeft()), 250, 250, 240, 0));
    // Text: the row label blue, the header dark blue, a data cell neither.
    EXPECT_TRUE(HasColour(image, inner(1, 0), 0, 0, 255, 40));
    EXPECT_TRUE(HasColour(image, inner(0, 1), 0, 0, 155, 30));
    EXPECT_FALSE(HasColour(image, inner(1, 1), 0, 0, 255, 40));
    EXPECT_FALSE(HasColour(image, inner(1, 0), 0, 0, 155, 10));
}

TEST_F(MainWindowTest, LayoutKeepsSplitterAndGridWidths) {
    frmMain& w = Open();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // At each width the splitter stays at kTreeLeftTwips and all three grids start one gap to its
    // right. Each grid is as wide as the room left, but never below its minimum, and 30 twips
    // shorter than the tree.
    for (int widthTwips : {9000, 15000, 16860, 24000}) {
        w.resize(TwipsToPixelsX(widthTwips), 600);
        QApplication::processEvents();
        const int inner = PixelsToTwipsX(w.centralArea()->width());
        const int split = w.splitterLeftTwips();
        EXPECT_EQ(split, kTreeLeftTwips) << widthTwips;
        EXPECT_EQ(w.tree()->width(), TwipsToPixelsX(split));
        for (int i = 0; i < 3; ++i) {
            GridControl* g = w.grid(i);
            const int left = split + kSplitGapTwips;
            EXPECT_EQ(g->x(), TwipsToPixelsX(left));
            const int wanted = std::max(inner - left, kGridMinWidthTwips[static_cast<std::size_t>(i)]);
            EXPECT_EQ(g->width(), TwipsToPixelsX(wanted)) << "grid " << i << " at " << widthTwips;
            EXPECT_EQ(g->height(), w.tree()->height() - TwipsToPixelsY(30));
        }
        // When there is room to spare, the filler column takes all of it. For example, with the
        // inner width 2000 twips above left plus the minimum, the filler is 2000.
        if (inner - split - kSplitGapTwips > kGridMinWidthTwips[0]) {
            EXPECT_EQ(w.grid(0)->colWidth(kColFiller), inner - split - kSplitGapTwips - kGridMinWidthTwips[0]);
        }
    }
    // Widening by 500 twips widens the filler by 500.
    w.resize(TwipsToPixelsX(20000), 600);
    QApplication::processEvents();
    const int filler = w.grid(0)->colWidth(kColFiller);
    const int innerBefore = PixelsToTwipsX(w.centralArea()->width());
    w.resize(w.width() + TwipsToPixelsX(500), 600);
    QApplication::processEvents();
    const int widened = PixelsToTwipsX(w.centralArea()->width()) - innerBefore;
    // Pixel rounding may make the inner area grow by slightly more or less than 500 twips, so 15
    // twips of slack are allowed.
    EXPECT_NEAR(widened, 500, 15);
    EXPECT_EQ(w.grid(0)->colWidth(kColFiller), filler + widened);
    // Narrower than the smallest grid: the filler keeps its width, the grid runs past the edge.
    w.resize(TwipsToPixelsX(9000), 600);
    QApplication::processEvents();
    EXPECT_EQ(w.grid(0)->colWidth(kColFiller), filler + widened);
    EXPECT_EQ(w.grid(0)->width(), TwipsToPixelsX(kGridMinWidthTwips[0]));
    // No narrower than 3000 twips.
    w.resize(50, 600);
    QApplication::processEvents();
    EXPECT_GE(PixelsToTwipsX(w.width()), kMinWindowWidthTwips);

    // Without the bars the tree fills the client height.
    w.resize(TwipsToPixelsX(20000), 600);
    // With the toolbar and status bar hidden, the tree starts at the top of the client area and
    // fills its height.
    w.toolBar()->hide();
    w.statusBarControl()->hide();
    QApplication::processEvents();
    EXPECT_EQ(w.tree()->y(), 0);
    EXPECT_EQ(w.tree()->height(), w.centralArea()->height());
    // Only the menu bar stays above the client area.
    EXPECT_GE(w.centralArea()->height(), w.height() - w.menuBar()->height() - 2);
}

TEST_F(MainWindowTest, SplitterDragIsClamped) {
    frmMain& w = Open();
    w.resize(TwipsToPixelsX(20000), 600);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QWidget* s = w.splitter();
    // Each drag presses on the splitter, moves it by the given pixels and releases it. The bar is
    // visible only between press and release, and the grids move only on release.
    auto drag = [&](int dxPixels) {
        QTest::mousePress(s, Qt::LeftButton, {}, QPoint(1, 5));
        EXPECT_TRUE(w.splitterBar()->isVisible());
        // The move event is built by hand so it reports the left button held while the pointer
        // moves.
        QMouseEvent move(QEvent::MouseMove, QPointF(1 + dxPixels, 5), s->mapToGlobal(QPointF(1 + dxPixels, 5)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        const int gridX = w.grid(0)->x();
        QApplication::sendEvent(s, &move);
        EXPECT_EQ(w.grid(0)->x(), gridX);  // the grids move at the release
        QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(1 + dxPixels, 5));
        EXPECT_FALSE(w.splitterBar()->isVisible());
    };
    // Dragging far left is clamped so the tree keeps one gap's width, and the grids start one
    // further gap to its right.
    drag(-1000);
    EXPECT_EQ(w.splitterLeftTwips(), kSplitGapTwips);
    EXPECT_EQ(w.tree()->width(), TwipsToPixelsX(kSplitGapTwips));
    EXPECT_EQ(w.grid(0)->x(), TwipsToPixelsX(2 * kSplitGapTwips));

    // Dragging far right is clamped at half the client width.
    drag(5000);
    const int half = PixelsToTwipsX(w.centralArea()->width()) / 2;
    EXPECT_EQ(w.splitterLeftTwips(), half);
    EXPECT_EQ(w.tree()->width(), TwipsToPixelsX(half));
    EXPECT_EQ(w.grid(0)->x(), TwipsToPixelsX(half + kSplitGapTwips));
}

TEST_F(MainWindowTest, WindowPositionIsKeptBetweenRuns) {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    {
        frmMain& w = Open();
        // With nothing stored, the window opens at the origin as wide as the primary screen.
        EXPECT_EQ(w.pos(), QPoint(0, 0));
        EXPECT_EQ(w.width(), screen.width());
        int shutDowns = 0;
        w.onShutDown = [&] { ++shutDowns; };
        w.move(TwipsToPixelsX(1500), TwipsToPixelsY(900));
        w.resize(TwipsToPixelsX(15000), TwipsToPixelsY(9000));
        // Closing calls onShutDown once and writes the geometry in twips.
        w.close();
        EXPECT_EQ(shutDowns, 1);
    }
    window.reset();
    QSettings store(QString::fromStdString((app.paths.userDir / kPositionStoreFile).string()),
                    QSettings::IniFormat);
    EXPECT_EQ(store.value("Settings/MainWidth").toString(), "15000");
    EXPECT_EQ(store.value("Settings/MainHeight").toString(), "9000");
    // The left edge is stored after a round trip through pixels, so its twips may differ slightly
    // from 1500.
    EXPECT_EQ(store.value("Settings/MainLeft").toString(),
              QString::number(PixelsToTwipsX(TwipsToPixelsX(1500))));

    // A new window reads the stored size back.
    frmMain& again = Open();
    EXPECT_EQ(again.width(), TwipsToPixelsX(15000));
    EXPECT_EQ(again.height(), TwipsToPixelsY(9000));
    window.reset();

    // A value that is not a number counts as missing.
    store.setValue("Settings/MainWidth", "wide");
    store.sync();
    EXPECT_EQ(ReadWindowPosition(app, 7777, 5555).width, 7777);
    EXPECT_EQ(ReadWindowPosition(app, 7777, 5555).height, 9000);
}

TEST_F(MainWindowTest, MinimisedCloseKeepsThePreviousPosition) {
    QSettings store(QString::fromStdString((app.paths.userDir / kPositionStoreFile).string()),
                    QSettings::IniFormat);
    store.setValue("Settings/MainLeft", "300");
    store.setValue("Settings/MainTop", "450");
    store.setValue("Settings/MainWidth", "15000");
    store.setValue("Settings/MainHeight", "9000");
    store.sync();
    frmMain& w = Open();
    int shutDowns = 0;
    w.onShutDown = [&] { ++shutDowns; };
    w.resize(TwipsToPixelsX(20000), TwipsToPixelsY(12000));
    // A window closed while minimised writes nothing, so the stored size and place stay as they
    // were, not the 20000-twip resize.
    w.setWindowState(Qt::WindowMinimized);
    w.close();
    EXPECT_EQ(shutDowns, 1);
    store.sync();
    EXPECT_EQ(store.value("Settings/MainWidth").toString(), "15000");
    EXPECT_EQ(store.value("Settings/MainLeft").toString(), "300");
}

TEST_F(MainWindowTest, PositionOutsideEveryScreenIsMovedOntoTheScreen) {
    QSettings store(QString::fromStdString((app.paths.userDir / kPositionStoreFile).string()),
                    QSettings::IniFormat);
    // A stored place far off every screen is moved onto the primary screen, but the stored size is
    // kept.
    store.setValue("Settings/MainLeft", "900000");
    store.setValue("Settings/MainTop", "-900000");
    store.setValue("Settings/MainWidth", "15000");
    store.setValue("Settings/MainHeight", "9000");
    store.sync();
    frmMain& w = Open();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().intersects(w.frameGeometry()));
    EXPECT_EQ(w.width(), TwipsToPixelsX(15000));
}

TEST_F(MainWindowTest, ReShowByBandRefillsTheSignallingList) {
    frmMain& w = Open();
    // Editing an entry shows that ReShowByBand rebuilds the list from scratch rather than
    // appending to it, so it ends with four entries again.
    w.ComboOptSig->setItemText(0, "x");
    w.ReShowByBand();
    EXPECT_EQ(w.ComboOptSig->count(), 4);
    EXPECT_EQ(w.ComboOptSig->itemText(0), "None");
    EXPECT_EQ(w.ComboOptSig->itemText(2), "2Tone");
}

TEST_F(MainWindowTest, TextBoxesShowNoContextMenu) {
    frmMain& w = Open();
    // Both text boxes have their context menu suppressed by the text-menu hook.
    EXPECT_TRUE(IsTextMenuHooked(w.Text1));
    EXPECT_TRUE(IsTextMenuHooked(w.Text2));
}

}  // namespace
}  // namespace kt::ui
