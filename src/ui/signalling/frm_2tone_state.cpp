#include "ui/signalling/frm_2tone_state.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/app.h"
#include "core/channel_ops.h"
#include "core/channel_tables.h"
#include "core/fixed_text.h"
#include "core/lang_texts.h"
#include "core/record_text.h"
#include "core/records.h"
#include "platform/numbers.h"

namespace kt::ui {

namespace {

using form::FormState;

// Tones in hertz: a tone box left by the user, and every tone of the code list.
constexpr double kToneFloor = 288;
constexpr double kToneCeiling = 3116;
// The check at OK lets a tone from 280 Hz through: one never visited keeps its value.
constexpr double kOkToneFloor = 280;
constexpr double kOkDefaultTone = 2000;

// The radio's timers count 9600000 / (divisor * f); the pair divides by 2, the codes by 16.
std::uint16_t TimerCount(double hz, int divisor) {
    return static_cast<std::uint16_t>(std::floor(9600000.0 / (divisor * hz)));
}

std::uint16_t Tenths(double hz) { return static_cast<std::uint16_t>(platform::RoundHalfEven(hz * 10)); }

std::string HzText(std::uint16_t tenths) { return platform::FormatNumber(tenths / 10.0, "#0.0"); }

double Clamp(double v, double low, double high) { return v > high ? high : (v < low ? low : v); }

std::string Box(int i) { return FormState::Indexed("Text2", i); }

// Selects entry `index` of the list, or entry `def` when index is outside it, as
// ListItemOrDefault picks it; the click rule runs as for a user's choice.
void ShowItem(form::ListControl& list, int index, int def) {
    list.SetListIndex(index >= 0 && index < list.Count() ? index : def);
}

}  // namespace

Frm2ToneState::Frm2ToneState(App& app)
    : MSHFlexGrid1(*this, kGridRows, kGridCols, 1, 1), app_(app) {
    for (int i = 0; i <= 4; ++i) AddLabel(Indexed("Label1", i));
    for (int i = 0; i <= 4; ++i) AddList(Indexed("Combo1", i));
    AddCheck("Check1");
    for (int i = 0; i <= 1; ++i) AddLabel(Indexed("Label2", i));
    for (int i = 0; i <= 1; ++i) {
        auto& list = AddList(Indexed("Combo2", i));
        list.onClick = [this, i] { Combo2Click(i); };
    }
    for (int i = 0; i <= 3; ++i) AddLabel(Indexed("Label3", i));
    for (int i = 0; i <= 3; ++i) AddText(Box(i)).SetMaxLength(6);
    AddText("Text1").SetMaxLength(6);
    AddText("Text3").SetMaxLength(7);
    AddButton("CommandOK");
    AddButton("CommandCancel");
    MSHFlexGrid1.SetColumnEditor(1, "Text1", 6);
    MSHFlexGrid1.SetColumnEditor(2, "Text1", 6);
    MSHFlexGrid1.SetColumnEditor(3, "Text3", 7);
    MSHFlexGrid1.onRoute = [this](int row, int col) { return RouteCell(row, col); };
    MSHFlexGrid1.onCommit = [this](int row, int col) { Save2ToneCell(row, col); };
    MSHFlexGrid1.onOpen = [this](int, int col) {
        if (col != 3) text1Help_ = 3410 + col;
    };
    MSHFlexGrid1.onEnter = [this](int row, int col) { return EnterInEditor(row, col); };
}

TwoToneBlock& Frm2ToneState::Edit() { return app_.model.gSignalEdit.TwoTone; }
const TwoToneBlock& Frm2ToneState::Edit() const { return app_.model.gSignalEdit.TwoTone; }

const std::string& Frm2ToneState::TabCaption(int tab) const {
    static const std::string kNone;
    return tab >= 0 && tab < 2 ? tabCaptions_[static_cast<std::size_t>(tab)] : kNone;
}

void Frm2ToneState::SetTab(int tab) {
    if (tab < 0 || tab > 1) return;
    tab_ = tab;
}

std::pair<int, int> Frm2ToneState::PairBoxes(int item) {
    // "A-B" .. "D-C": every ordered pair of two different tones; then "Long A" to "Long C".
    static constexpr std::array<std::pair<int, int>, 15> kBoxes = {{
        {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 2}, {1, 3}, {2, 0}, {2, 1},
        {2, 3}, {3, 0}, {3, 1}, {3, 2}, {0, -1}, {1, -1}, {2, -1},
    }};
    if (item < 0 || item >= static_cast<int>(kBoxes.size())) return {-1, -1};
    return kBoxes[static_cast<std::size_t>(item)];
}

// ---- Load ----

void Frm2ToneState::Load() {
    MSHFlexGrid1.SetLoaded(false);
    MSHFlexGrid1.DropEditor();  // both editors hidden, no cell being edited
    unloaded_ = false;

    const auto option = [this](int id) { return OptionText(app_, id); };
    tabCaptions_[0] = option(60043);
    tabCaptions_[1] = option(60044);
    for (int i = 0; i <= 3; ++i) Get(Indexed("Label1", i)).SetCaption(option(60045 + i));
    Get("Label1_4").SetCaption(option(60307));
    Get("Check1").SetCaption(option(60312));
    Get("Label2_0").SetCaption(option(60049));
    Get("Label2_1").SetCaption(option(60050));
    SetCaption(option(60051));
    const int heads[kGridCols] = {60053, 60054, 60055, 60304};
    for (int c = 0; c < kGridCols; ++c) MSHFlexGrid1.SetTextMatrix(0, c, option(heads[c]));
    Get("CommandOK").SetCaption(option(60024));
    Get("CommandCancel").SetCaption(option(60025));
    const std::string tone = option(60056);
    const char* letters[] = {"A", "B", "C", "D"};
    for (int i = 0; i <= 3; ++i) Get(Indexed("Label3", i)).SetCaption(letters[i] + tone);
    List("Combo2_1").SetItems({option(60057), option(60058), option(60059)});

    Init2ToneList();
    Init2ToneGrid();
    app_.model.gSignalEdit = app_.model.gRadioData.Settings;
    Show2ToneData();
    MSHFlexGrid1.SetLoaded(true);
}

void Frm2ToneState::Init2ToneList() {
    std::vector<std::string> seconds;  // 0.5 .. 10.0
    for (int j = 5; j <= 100; ++j) seconds.push_back(platform::FormatNumber(j / 10.0, "#0.0"));
    for (int i = 0; i <= 2; ++i) List(Indexed("Combo1", i)).SetItems(seconds);
    std::vector<std::string> delays;  // 0 .. 2000 ms
    for (int j = 0; j <= 20; ++j) delays.push_back(std::to_string(j * 100));
    List("Combo1_3").SetItems(std::move(delays));
    std::vector<std::string> reset;  // 0.0 .. 25.0 s
    for (int j = 0; j <= 250; ++j) reset.push_back(platform::FormatNumber(j / 10.0, "0.0"));
    List("Combo1_4").SetItems(std::move(reset));
    std::vector<std::string> pairs;
    for (std::string_view p : kTwoTonePairTexts) pairs.emplace_back(p);
    List("Combo2_0").SetItems(std::move(pairs));
}

void Frm2ToneState::Init2ToneGrid() {
    for (int r = 1; r < kGridRows; ++r) MSHFlexGrid1.SetTextMatrix(r, 0, std::to_string(r - 1));
    MSHFlexGrid1.SetCurrentCell(1, 1);  // enters nothing while loading
}

void Frm2ToneState::Show2ToneData() {
    ShowCodeRows();
    TwoToneBlock& t = Edit();
    ShowItem(List("Combo2_0"), t.PairIndex, 0);
    ShowItem(List("Combo2_1"), t.PairOption, 0);
    // Signed: a stored time below 5 shows the default too.
    ShowItem(List("Combo1_0"), t.Duration1 - 5, 0);
    ShowItem(List("Combo1_1"), t.Duration2 - 5, 0);
    ShowItem(List("Combo1_2"), t.Duration3 - 5, 5);
    ShowItem(List("Combo1_3"), t.Delay, 10);
    ShowItem(List("Combo1_4"), t.ResetTime, 0);

    if (t.SideTone > 1) t.SideTone = 0;
    Check("Check1").SetValue(t.SideTone);

    EnableToneBoxes(t.PairIndex);

    // A tone whose high byte is 0 or 255 was never set: the tone's default.
    std::uint16_t* tones[] = {&t.ToneA, &t.ToneB, &t.ToneC, &t.ToneD};
    const std::uint16_t defaults[] = {3217, 9281, 6265, 20438};
    for (int i = 0; i <= 3; ++i) {
        std::uint16_t& v = *tones[i];
        if (v < 256 || v >= 65280) v = defaults[i];
        Text(Box(i)).SetText(HzText(v));
    }
}

void Frm2ToneState::ShowCodeRows() {
    const TwoToneBlock& t = Edit();
    for (int r = 1; r < kGridRows; ++r) {
        const TwoToneCode& c = t.Codes[static_cast<std::size_t>(r - 1)];
        const bool shown = c.Empty == 0 && c.Count1 != 0;
        MSHFlexGrid1.SetTextMatrix(r, 1, shown ? HzText(c.Tone1) : "");
        MSHFlexGrid1.SetTextMatrix(r, 2, shown && c.Count2 != 0 ? HzText(c.Tone2) : "");
        MSHFlexGrid1.SetTextMatrix(r, 3, shown ? RecordTextForDisplay(c.Name.Trimmed()) : "");
    }
}

void Frm2ToneState::EnableToneBoxes(int pair) {
    for (int i = 0; i <= 3; ++i) Get(Box(i)).SetEnabled(false);
    const auto [first, second] = PairBoxes(pair);
    if (first >= 0) Get(Box(first)).SetEnabled(true);
    if (second >= 0) Get(Box(second)).SetEnabled(true);
}

void Frm2ToneState::Combo2Click(int index) {
    if (index != 0) return;
    EnableToneBoxes(List("Combo2_0").ListIndex());
}

// ---- Tone boxes ----

void Frm2ToneState::Text2LostFocus(int index) {
    if (index < 0 || index > 3) return;
    auto& box = Text(Box(index));
    const double v = platform::ParseDouble(box.Text()).value_or(0);
    box.SetText(platform::FormatPlain(Clamp(v, kToneFloor, kToneCeiling)));
}

void Frm2ToneState::Check2ToneFre(int index) {
    auto& box = Text(Box(index));
    const auto v = platform::ParseDouble(box.Text());
    box.SetText(v ? platform::FormatPlain(Clamp(*v, kOkToneFloor, kToneCeiling))
                  : platform::FormatPlain(kOkDefaultTone));
}

// ---- OK and Cancel ----

void Frm2ToneState::Save2ToneData() {
    TwoToneBlock& t = Edit();
    const auto item = [this](std::string_view name) { return List(name).ListIndex(); };
    t.PairOption = static_cast<std::uint8_t>(item("Combo2_1"));
    t.Delay = static_cast<std::uint8_t>(item("Combo1_3"));
    t.Duration3 = static_cast<std::uint8_t>(item("Combo1_2") + 5);
    t.Duration1 = static_cast<std::uint8_t>(item("Combo1_0") + 5);
    t.Duration2 = static_cast<std::uint8_t>(item("Combo1_1") + 5);
    t.ResetTime = static_cast<std::uint8_t>(item("Combo1_4"));
    t.SideTone = Check("Check1").Value() == 1 ? 1 : 0;

    for (int i = 0; i <= 3; ++i) Check2ToneFre(i);
    const auto hz = [this](int box) { return platform::ParseDouble(Text(Box(box)).Text()).value_or(0); };

    t.PairIndex = static_cast<std::uint8_t>(item("Combo2_0"));
    const auto [first, second] = PairBoxes(t.PairIndex);
    const double f1 = hz(first < 0 ? 0 : first);
    const double f2 = second < 0 ? 0 : hz(second);
    t.PairTone1 = Tenths(f1);
    t.PairCount1 = TimerCount(f1, 2);
    if (f2 > 0) {
        t.PairTone2 = Tenths(f2);
        t.PairCount2 = TimerCount(f2, 2);
    } else {
        t.PairTone2 = 0;
        t.PairCount2 = 0;
    }
    t.ToneA = Tenths(hz(0));
    t.ToneB = Tenths(hz(1));
    t.ToneC = Tenths(hz(2));
    t.ToneD = Tenths(hz(3));
}

void Frm2ToneState::CommandOKClick() {
    if (unloaded_) return;
    Save2ToneData();
    MSHFlexGrid1.Commit();  // the cell still being edited
    app_.model.gRadioData.Settings = app_.model.gSignalEdit;
    FixSignalCodeRefs(app_);
    unloaded_ = true;
}

void Frm2ToneState::CommandCancelClick() { unloaded_ = true; }

// ---- Code list ----

const std::string& Frm2ToneState::TextArray(int index) const {
    if (index < 0) return TextMatrix(-1, -1);
    return TextMatrix(index / kGridCols, index % kGridCols);
}

form::CodeList::Entry Frm2ToneState::RouteCell(int row, int col) {
    using Entry = form::CodeList::Entry;
    // Tone 2 and the name belong to a code with tone 1: such a cell of a code without one
    // sends the user to tone 1, unless tone 1 of that row is being typed and the entering
    // is about to commit it. Tone 1 is never refused, and nothing is refused while the
    // user is being sent there, so this ends after the one move.
    if (routing_ || (col != 2 && col != 3) || !TextMatrix(row, 1).empty()) return Entry::Open;
    const bool toneOneComing = MSHFlexGrid1.EditorOpen() && MSHFlexGrid1.EditRow() == row &&
                               MSHFlexGrid1.EditCol() == 1 && platform::IsNumeric(Text("Text1").Text());
    if (toneOneComing) return Entry::Open;
    // Sent back to the tone 1 being edited (its text was no number): that cell is entered
    // again, committing it and opening afresh with what it holds now.
    if (MSHFlexGrid1.EditorOpen() && MSHFlexGrid1.EditRow() == row && MSHFlexGrid1.EditCol() == 1) {
        MSHFlexGrid1.Commit();
        MSHFlexGrid1.DropEditor();
    }
    routing_ = true;
    MSHFlexGrid1.SetCol(1);
    routing_ = false;
    return Entry::Refuse;
}

bool Frm2ToneState::EnterInEditor(int row, int col) {
    auto& grid = MSHFlexGrid1;
    if (col == 3) {  // the name: tone 1 of the next code
        grid.SetRow(grid.NextRow(row));
        grid.SetCol(1);
    } else if (col == 1 && Text("Text1").Text().empty()) {
        grid.SetRow(grid.NextRow(row));  // entering it commits the empty tone, freeing the code
    } else if (col == 1) {
        grid.Commit();
        grid.SetCol(2);
    } else {
        grid.SetCol(3);
    }
    return true;
}

void Frm2ToneState::Save2ToneCell(int row, int col) {
    if (row < 1 || row >= kGridRows || col < 1 || col >= kGridCols) return;
    TwoToneCode& code = Edit().Codes[static_cast<std::size_t>(row - 1)];

    if (col == 3) {
        // Only single-byte characters reach the editor; anything else leaves the name alone.
        const std::optional<std::string> bytes = RecordTextFromDisplay(Text("Text3").Text());
        if (!bytes) return;
        const std::string name = TrimFixStr(*bytes);
        MSHFlexGrid1.SetTextMatrix(row, 3, RecordTextForDisplay(name));
        code.Name = name;
        return;
    }

    const std::optional<double> typed = platform::ParseDouble(Text("Text1").Text());
    std::uint16_t tone = 0;
    std::uint16_t count = 0;
    if (!typed) {
        MSHFlexGrid1.SetTextMatrix(row, col, "");
        if (col == 1) {
            MSHFlexGrid1.SetTextMatrix(row, 2, "");
            MSHFlexGrid1.SetTextMatrix(row, 3, "");
        }
    } else {
        const double v = Clamp(*typed, kToneFloor, kToneCeiling);
        MSHFlexGrid1.SetTextMatrix(row, col, platform::FormatNumber(v, "#0.0"));
        tone = Tenths(v);
        count = TimerCount(v, 16);
    }

    if (col == 1 && typed) {
        code.Empty = 0;
        code.Count1 = count;
        code.Tone1 = tone;
    } else if (col == 1) {  // cleared: the code is free
        code.Empty = 1;
        code.Count1 = code.Count2 = code.Tone1 = code.Tone2 = 0;
        code.Name = "";
    } else {
        code.Count2 = count;
        code.Tone2 = tone;
    }
}

}  // namespace kt::ui
