// The channels in use, in ascending number, one block of eleven lines each. Captions and
// value lists are the channel edit dialog's, loaded without a window.
#include <algorithm>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/channel_tables.h"
#include "core/conversions.h"
#include "core/fixed_text.h"
#include "core/lang_texts.h"
#include "core/record_text.h"
#include "print/page_frame.h"
#include "print/print_sections.h"
#include "ui/channels/frm_ch_edit_state.h"

namespace kt::print {
namespace {

// Upper bound only; perPage can be lower on short paper.
constexpr int kBlocksPerPage = 5;
// Lines printed by PrintBlock: the caption line plus ten rows. The same count sizes perPage and
// KeepLines.
constexpr int kBlockLines = 11;
constexpr int kCapacity = static_cast<int>(kMaxChannels);

// Entry `value` of a list; a value without an entry prints as its number.
std::string Entry(const form::ListControl& list, int value) {
    // A value with no list entry prints as its number; for example, value 3 in a three-entry list
    // prints "3".
    if (value >= 0 && value < list.Count()) return list.Item(value);
    return std::to_string(value);
}

// The three highest slot numbers print as VFO, PB and PA. Every other slot prints zero-based, so
// slot 1 prints "0".
std::string SlotName(int n) {
    if (n == kCapacity) return "VFO";
    if (n == kCapacity - 1) return "PB";
    if (n == kCapacity - 2) return "PA";
    return std::to_string(n - 1);
}

// The language texts of the blocks, read once per section: the language file is read on
// every look-up.
struct BlockTexts {
    explicit BlockTexts(const App& app)
        : channel(LangText(app, 1751)), rx(LangText(app, 1101)), offset(LangText(app, 1102)),
          step(LangText(app, 1104)), bandwidth(LangText(app, 1106)), power(LangText(app, 1109)),
          none(LangText(app, 1206)), custom(LangText(app, 4031)) {}
    std::string channel, rx, offset, step, bandwidth, power, none, custom;
};

// Type 1 reads the ctcss index and type 2 the dcs index; any other type prints the none text. An
// out-of-range index falls back to 0. The custom CTCSS index prints the custom text instead of a
// table entry.
std::string ToneText(const BlockTexts& texts, int type, int ctcss, int dcs, int invert) {
    if (type == 1) {
        if (ctcss > kCustomCtcssIndex || ctcss < 0) ctcss = 0;
        if (ctcss == kCustomCtcssIndex) return texts.custom;
        return std::string(kCtcssTones[static_cast<std::size_t>(ctcss)]);
    }
    if (type == 2) {
        if (dcs >= kDcsCodeCount || dcs < 0) dcs = 0;
        return DcsText(static_cast<std::int16_t>(dcs), invert > 0 ? 1 : 0);
    }
    return texts.none;
}

// DTMF codes print one-based (code 0 prints "DTMF M1"); two- and five-tone codes print as stored.
std::string SignalText(const BlockTexts& texts, const ChannelInfo& ch) {
    switch (ch.OptSignal) {
        case 1: return "DTMF M" + std::to_string(ch.DtmfCode + 1);
        case 2: return "2tone " + std::to_string(ch.TwoToneCode);
        case 3: return "5tone " + std::to_string(ch.FiveToneCode);
        default: return texts.none;
    }
}

// Prints exactly kBlockLines lines. Adding or removing a row must change kBlockLines too, or
// perPage and KeepLines misjudge the space left.
void PrintBlock(const App& app, const BlockTexts& x, PageFrame& frame, ui::FrmCHEditState& s, const ChannelInfo& ch) {
    const auto caption = [&s](const char* name) { return s.Get(name).Caption(); };
    const auto entry = [&s](const char* list, int value) { return Entry(s.List(list), value); };
    const Texts& t = app.texts;
    frame.CaptionLine(5, x.channel + " " + SlotName(ch.ChannelNo));
    frame.Row({{10, x.rx},
               {30, StoredToFreText(app, ch.RxFreq.Raw()) + " MHz"},
               {55, x.offset},
               {75, entry("Combo2", ch.OffsetDir) + " " + StoredToOffsetText(app, ch.Offset.Raw()) + " MHz"}});
    frame.Row({{10, caption("Label1_2")},
               {30, RecordTextForDisplay(TrimFixStr(ch.Name.Raw()))},
               {55, x.step},
               {75, entry("Combo1_0", ch.Step)}});
    frame.Row({{10, x.bandwidth},
               {30, entry("Combo1_1", ch.Bandwidth)},
               {55, x.power},
               {75, entry("Combo1_2", ch.Power)}});
    frame.Row({{10, caption("Label2_5")},
               {30, ToneText(x, ch.De_CTC_Type, ch.De_CTCSS, ch.De_CDCSS, ch.DeDcsInvert)},
               {55, caption("Label2_10")},
               {75, ToneText(x, ch.En_CTC_Type, ch.En_CTCSS, ch.En_CDCSS, ch.EnDcsInvert)}});
    frame.Row({{10, caption("Label2_4")},
               {30, SignalText(x, ch)},
               {55, caption("Label2_9")},
               {75, entry("Combo1_11", ch.SquelchMode)}});
    frame.Row({{10, caption("Label2_7")}, {30, entry("Combo1_7", ch.PttId)}});
    frame.Row({{10, caption("Label2_13")},
               {30, entry("Combo1_13", ch.BusyLock)},
               {55, caption("Label2_6")},
               {75, entry("Combo1_6", ch.Scrambler)}});
    frame.Row({{10, caption("Check1")},
               {30, PrtFlagText(t, ch.TxInhibit)},
               {55, caption("Check5")},
               {75, PrtFlagText(t, ch.Compander)}});
    frame.Row({{10, caption("Check4_0")},
               {30, PrtFlagText(t, ch.Reverse)},
               {55, caption("Check4_1")},
               {75, PrtFlagText(t, ch.Talkaround)}});
    // Scan skip 2 is the list's own "P Scan"; any other value beyond 1 prints as its number.
    const std::string skip = ch.ScanSkip == 2 ? entry("Combo1_16", 2) : PrtFlagText(t, ch.ScanSkip);
    frame.Row({{10, caption("Label2_16")}, {30, skip}});
}

}  // namespace

void Prt_UHFChannel(App& app, PageFrame& frame) {
    // The stored count is clamped to 0..capacity, so the table is never read past its size.
    const int count = std::clamp<int>(app.model.gChannelCount(), 0, kCapacity);
    std::vector<int> numbers;
    numbers.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) numbers.push_back(app.model.gChannels[static_cast<std::size_t>(i)].ChannelNo);
    // Blocks print in ascending channel number, not table order, and each number is looked up in
    // the table again below.
    std::sort(numbers.begin(), numbers.end());

    const std::string heading = LangText(app, 3009);
    // With no channels, the section still prints a page holding the title, the heading and one
    // empty line, and it loads no dialog.
    if (numbers.empty()) {
        frame.PrintTitle();
        frame.Heading(heading, 1);
        frame.PageEnd();
        return;
    }

    // Loaded only when there are channels to print. It stays loaded, and counted in hiddenDialogs,
    // until the section returns.
    HiddenDialog<ui::FrmCHEditState> dialog(frame, app);
    const BlockTexts texts(app);
    const auto start = [&] {
        frame.PrintTitle();
        frame.Heading(heading);
    };
    const ContinueWith continuation(frame, start);
    // Five blocks a page, fewer when five would reach the footer of this paper.
    int perPage = kBlocksPerPage;
    std::size_t pos = 0;
    while (pos < numbers.size()) {
        start();
        if (pos == 0) {
            // Room is measured once, below the first page's title and heading. For example, 1650
            // units of room with 30-unit lines gives 1650 / 330 = 5 blocks. The clamp keeps at
            // least one block per page.
            const auto room = static_cast<int>((frame.FooterTop() - frame.CurrentY) / (kBlockLines * frame.LineHeight()));
            perPage = std::clamp(room, 1, kBlocksPerPage);
        }
        for (int k = 0; k < perPage && pos < numbers.size(); ++k, ++pos) {
            const int n = numbers[pos];
            const auto& table = app.model.gChannels;
            // Only the first count entries are searched. A channel number that appears twice finds
            // the same first entry both times.
            const auto it = std::find_if(table.begin(), table.begin() + count,
                                         [n](const ChannelInfo& ch) { return ch.ChannelNo == n; });
            // Breaks early, with title and heading, when the block would reach the footer; at the
            // top of a page it does nothing.
            frame.KeepLines(kBlockLines);
            PrintBlock(app, texts, frame, *dialog, *it);
        }
        // Every page, full or not, ends with its footer and a break, and the next pass starts with
        // the title again.
        frame.PageEnd();
    }
}

}  // namespace kt::print
