/*
 * Turns one BatchInput into edits of the Normal channel table, and normalises the dialog's value
 * boxes. ApplyBatch orders and clamps the range and may delete records outside it. It then walks
 * each channel number from first to last, with d = n - first as the step count. The receive item
 * may create a missing record; every later item writes only into a record that was found or
 * created. Frequencies pass through FormatRxFre/FormatTxFre and BatchGridCut, and tones through
 * ToneEntry and ParseToneText. The shared BatchRandom advances only when a random tone list is
 * chosen.
 */
#include "core/batch_apply.h"

#include <algorithm>
#include <cmath>

#include "core/app.h"
#include "core/channel_ops.h"
#include "core/channel_tables.h"
#include "core/conversions.h"
#include "core/default_data.h"
#include "core/lang_texts.h"
#include "core/shared_routines.h"
#include "platform/numbers.h"

namespace kt {

namespace {

using platform::FormatNumber;
using platform::ParseDouble;
using platform::RoundHalfEven;

constexpr int kFirstChannelNo = 1;
constexpr int kLastChannelNo = static_cast<int>(kMaxChannels);
// Longest channel name BatchNumberedName builds from prefix plus digits; the prefix is cut to make
// room.
constexpr int kNameLength = 7;

// A text that does not parse reads as 0, so an empty box steps from 0.
double ValueOr0(std::string_view text) { return ParseDouble(text).value_or(0.0); }

// The index of the Normal record numbered no, -1 when there is none (the image code's
// FindChannelIndex, which this layer cannot reach).
int ChannelIndex(const App& app, int no) {
    // The count is clamped so a count outside 0..kLastChannelNo cannot index past the table; the
    // first record with that number wins.
    const int count = std::clamp<int>(app.model.gChannelCount(), 0, kLastChannelNo);
    for (int i = 0; i < count; ++i) {
        if (app.model.gChannels[static_cast<std::size_t>(i)].ChannelNo == no) return i;
    }
    return -1;
}

// Narrows an int to the 16-bit type of the record fields.
std::int16_t Word(int v) { return static_cast<std::int16_t>(v); }

// Removes every Normal record whose number lies outside first..last. The loop bound is re-read
// each pass because DeleteChannel shifts later records down and lowers the count. i advances only
// for a kept record, or when a delete removed nothing, so the loop cannot spin forever.
void DeleteOutside(App& app, int first, int last) {
    Model& m = app.model;
    int i = 0;
    while (i < std::clamp<int>(m.gChannelCount(), 0, kLastChannelNo)) {
        const int no = m.gChannels[static_cast<std::size_t>(i)].ChannelNo;
        if (no >= first && no <= last) {
            ++i;
            continue;
        }
        const int before = m.gChannelCount();
        // Target 0 is the Normal table whatever gEditTarget holds.
        DeleteChannel(app, no, 0);
        // The later records moved down: look at this index again.
        if (m.gChannelCount() == before) ++i;
    }
}

void ApplyTransmit(const App& app, const BatchInput& in, ChannelInfo& c, int d) {
    if (in.txMode == 0) {
        c.OffsetDir = 0;
        c.Offset = "0";  // left-aligned, blank-padded
        return;
    }
    // Reads the receive frequency already in the record, so a receive item written earlier in the
    // same pass is the one used.
    const std::string rxText = StoredToFreText(app, c.RxFreq.Raw());
    double tx = 0;
    if (in.txMode == 1) {
        const double r = ValueOr0(rxText);
        // Formatting to five decimals and parsing back rounds the sum to 10 Hz before FormatTxFre
        // sees it.
        tx = ValueOr0(FormatNumber(in.offsetPlus ? r + in.offset : r - in.offset, "#0.00000"));
    } else {
        tx = BatchSteppedFrequency(in.txStart, in.txStep, in.txUp, d);
    }
    const std::string t = FormatTxFre(app, tx, false, kTargetChannels, 0);
    // diff is taken from the formatted transmit text, so whatever FormatTxFre changed is reflected
    // in the direction and offset.
    const double diff = ValueOr0(t) - ValueOr0(rxText);
    std::int16_t dir = diff > 0 ? 2 : (diff < 0 ? 1 : 0);
    const std::string offset =
        CalcOffsetText(app, FormatNumber(std::fabs(diff), "#0.00000"), rxText, dir, false, kTargetChannels, 0);
    c.OffsetDir = dir;
    c.Offset = FreTextToStored(offset);
}

// A random pick draws one number from rng per call; otherwise the pick steps from selected by
// interval × d and wraps. Example: 1077 entries, selected 5, interval 3, down, d 2 gives 5 - 6 =
// -1, which wraps to 1076.
int ToneEntry(const std::vector<std::string>& tones, int selected, bool random, int interval, bool up, int d,
              BatchRandom& rng) {
    const int count = static_cast<int>(tones.size());
    if (random) return BatchRandomEntry(rng.Next(), count);
    return BatchToneStep(selected, interval, up, d, count);
}

// Keeps a squelch mode only when the record has what it needs, else gives 0. Mode 1 needs a
// receive tone type, 2 an optional signal, and 3 and 4 both. The tone type checked is the encode
// one when Reverse is on.
std::int16_t RepairedSquelch(int mode, const ChannelInfo& c) {
    const int rxTone = c.Reverse > 0 ? c.En_CTC_Type : c.De_CTC_Type;
    const int signal = c.OptSignal;
    switch (mode) {
        case 1: return Word(rxTone == 0 ? 0 : mode);
        case 2: return Word(signal == 0 ? 0 : mode);
        case 3:
        case 4: return Word(rxTone == 0 || signal == 0 ? 0 : mode);
        default: return Word(mode);
    }
}

}  // namespace

// ---- Value normalisation ----

std::int64_t BatchGridCut(std::int64_t u, std::int64_t base) {
    // Units are 10 Hz, so 250 is 2.5 kHz and 625 is 6.25 kHz. Example with base 14400000: 145.513
    // MHz gives e 151300 with remainder 50 on both grids, so it is cut to 14551250 (145.5125).
    // 145.50625 gives e 150625, which is 0 mod 625, so it stays.
    const std::int64_t e = u - base;
    const std::int64_t r = e % 250;  // sign of e
    if (r != 0 && e % 625 != 0) return u - r;
    return u;
}

std::string DefaultData(std::string_view data, std::string_view def) {
    return std::string(platform::IsNumeric(data) ? data : def);
}

// Only the first band that contains f applies. f becomes 10 Hz units by half-even rounding, and
// the grid is counted from the band's low edge rounded to whole MHz.
double StepDataFre(const App& app, double f, bool isRx) {
    const auto& low = isRx ? app.bands.gRxBandLow : app.bands.gTxBandLow;
    const auto& high = isRx ? app.bands.gRxBandHigh : app.bands.gTxBandHigh;
    for (int i = 0; i < kBandCount; ++i) {
        if (!IsFreInRange(f, high[static_cast<std::size_t>(i)], low[static_cast<std::size_t>(i)])) continue;
        const std::int64_t base = RoundHalfEven(low[static_cast<std::size_t>(i)]) * 100000;
        return static_cast<double>(BatchGridCut(RoundHalfEven(f * 100000), base)) / 100000;
    }
    return low[0];
}

// The grid is counted from 0. Example: 0.6013 MHz is 60130 units, remainder 130 on both grids, so
// it becomes "0.60000".
std::string StepDataFree(std::string_view text) {
    const std::int64_t a = BatchGridCut(RoundHalfEven(ValueOr0(text) * 100000), 0);
    return FormatNumber(static_cast<double>(a) / 100000, "#0.00000");
}

// Units of 10 Hz again. "12.5" is 1250 and stays. "12.6" is 1260, remainder 10 on both grids, so
// it becomes "12.5". "6.25" is 625, on the 6.25 kHz grid, so it stays.
std::string StepData(std::string_view text) {
    const std::int64_t a = BatchGridCut(RoundHalfEven(ValueOr0(text) * 100), 0);
    return platform::FormatPlain(static_cast<double>(a) / 100);
}

// Boxes 0 and 3 are the receive and transmit start frequencies: they are formatted for the Normal
// table, then snapped to their band's grid. Boxes 1 and 4 are kHz steps and box 2 the offset.
// Boxes 5, 6 and 8 to 11 fall back to zero texts when not numeric. Any other index passes the text
// through unchanged.
std::string NormalizeBatchBox(const App& app, int index, std::string_view text, std::string_view idText) {
    const auto cutToId = [&](std::string s) {
        // Shortens and never pads: the result is at most as long as idText.
        if (s.size() > idText.size()) s.resize(idText.size());
        return s;
    };
    switch (index) {
        case 0:
        case 3: {
            const bool rx = index == 0;
            const std::string t = rx ? FormatRxFre(app, text, false, kTargetChannels, 0)
                                     : FormatTxFre(app, text, false, kTargetChannels, 0);
            return FormatNumber(StepDataFre(app, ValueOr0(t), rx), "#0.00000");
        }
        case 1:
        case 4: return StepData(text);
        case 2: return StepDataFree(text);
        case 5:
        case 6:
        case 8: return DefaultData(text, "0");
        case 9:
        case 11: return cutToId(DefaultData(text, "0"));
        case 10: {
            std::string s = DefaultData(text, "000");
            // A numeric text shorter than three characters, such as "7", becomes "000".
            return s.size() < 3 ? "000" : s;
        }
        default: return std::string(text);
    }
}

// The order matters because an entry's index is the position ParseToneText receives. Index 0 is no
// tone. Each CTCSS entry and the custom entry after them map to CTCSS index position - 1.
std::vector<std::string> BatchToneList(const App& app) {
    std::vector<std::string> tones;
    tones.reserve(kBatchToneCount);
    tones.push_back(LangText(app, 4070));
    for (std::string_view t : kCtcssTones) tones.emplace_back(t);
    tones.push_back(LangText(app, 4030));
    for (const char polarity : {'N', 'I'}) {
        for (int code = 0; code < kDcsCodeCount; ++code)
            tones.push_back("D" + OctPadded(static_cast<std::int16_t>(code), 3) + polarity);
    }
    return tones;
}

// ---- Stepping ----

double BatchSteppedFrequency(double start, double stepKHz, bool up, int d) {
    // d counts channels from the start of the range, and the step is in kHz, hence the 0.001.
    // Example: 145.0 up by 12.5 kHz at d 4 gives 145.05.
    return up ? start + stepKHz * d * 0.001 : start - stepKHz * d * 0.001;
}

int BatchToneStep(int selected, int interval, bool up, int d, int count) {
    if (count <= 0) return 0;
    const std::int64_t move = static_cast<std::int64_t>(interval) * d;
    std::int64_t k = up ? selected + move : selected - move;
    // C++ % keeps the dividend's sign, so a negative remainder is moved up by count.
    k %= count;
    if (k < 0) k += count;
    return static_cast<int>(k);
}

int BatchRandomEntry(double r, int count) {
    if (count <= 0) return 0;
    // floor(r × count) spreads r over count buckets, and the clamp keeps r at or above 1, or below
    // 0, inside the list.
    const auto k = static_cast<int>(std::floor(r * count));
    return std::clamp(k, 0, count - 1);
}

// Example: prefix "CH", start "01", step 1, up, d 3 gives "CH04". Start "99" up by 2 gives 101,
// wrapped to "01". Start "00" down by 1 gives -1, moved up to "99".
std::string BatchNumberedName(std::string_view prefix, std::string_view startText, double step, bool up, int d) {
    const std::size_t w = startText.size();
    std::string p(prefix);
    if (w >= static_cast<std::size_t>(kNameLength)) {
        // With seven or more digits no prefix fits.
        p.clear();
    } else if (p.size() > kNameLength - w) {
        p.resize(kNameLength - w);
    }
    // An empty start text means no number: the name is only the cut prefix.
    if (w == 0) return p;
    const double m = std::pow(10.0, static_cast<double>(w));
    double x = up ? ValueOr0(startText) + step * d : ValueOr0(startText) - step * d;
    // fmod keeps the sign of x, so a negative remainder is moved up by m on the next line.
    if (x >= m || x < 0) x = std::fmod(x, m);
    if (x < 0) x += m;
    return p + FormatNumber(x, std::string(w, '0'));
}

// Each call takes exactly one engine draw, so a random tone depends on how many random picks came
// before it in the batch.
double BatchRandom::Next() {
    // 53 random bits: exactly representable, and never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

// ---- Apply ----

bool BatchItemSelected(const BatchFunFlags& flags, int item) {
    // Items map to their flag byte through kBatchItemByte, which is not in item order: item 11
    // reads byte 13 and item 20 reads byte 14.
    if (item < 0 || item >= static_cast<int>(kBatchFlagCount)) return false;
    return flags[static_cast<std::size_t>(kBatchItemByte[static_cast<std::size_t>(item)])] != 0;
}

void ApplyBatch(App& app, const BatchInput& in, BatchRandom& random) {
    Model& m = app.model;
    // first and last may come in either order; both are clamped into the channel-number range, so
    // first <= last holds in the loop.
    const int first = std::clamp(std::min(in.first, in.last), kFirstChannelNo, kLastChannelNo);
    const int last = std::clamp(std::max(in.first, in.last), kFirstChannelNo, kLastChannelNo);
    const auto selected = [&](int item) { return BatchItemSelected(in.flags, item); };
    // The custom-tone text is read once here and passed down for every channel.
    const std::string customTone = LangText(app, 4030);

    // Deletion comes first, so the loop below only meets records inside the range.
    if (in.deleteOutside) DeleteOutside(app, first, last);

    for (int n = first; n <= last; ++n) {
        int idx = ChannelIndex(app, n);
        const int d = n - first;

        if (selected(0)) {
            const double f = BatchSteppedFrequency(in.rxStart, in.rxStep, in.rxUp, d);
            const std::string t = FormatRxFre(app, f, false, kTargetChannels, 0);
            // Only the receive item creates missing records. Without it, numbers with no record
            // are skipped by the check below.
            if (idx < 0) {
                const int before = m.gChannelCount();
                AddChannelRecord(app, Word(n), t, 0, 0);
                if (m.gChannelCount() == before) continue;  // no room: nothing to write into
                // The new record is taken to be the last one in the table.
                idx = m.gChannelCount() - 1;
            }
            // Also on a new record: the record's default keeps only 100 Hz and would lose the
            // last digit of a 6.25 kHz channel.
            m.gChannels[static_cast<std::size_t>(idx)].RxFreq = FreTextToStored(t);
        }
        if (idx < 0) continue;
        ChannelInfo& c = m.gChannels[static_cast<std::size_t>(idx)];

        // Item 1 runs after item 0, so the offset is measured from the receive frequency just
        // written.
        if (selected(1)) ApplyTransmit(app, in, c, d);
        // An empty list leaves the decode tone untouched instead of indexing into it.
        if (selected(2) && !in.deTones.empty()) {
            const int k = ToneEntry(in.deTones, in.deIndex, in.deRandom, in.deInterval, in.deUp, d, random);
            ParseToneText(customTone, in.deTones[static_cast<std::size_t>(k)], Word(k), c.De_CTC_Type, c.De_CTCSS,
                          c.De_CDCSS, c.DeDcsInvert);
        }
        if (selected(3)) {
            // Copies the decode tone as it stands now, including one just set by item 2.
            if (in.enSame) {
                c.En_CTC_Type = c.De_CTC_Type;
                c.En_CTCSS = c.De_CTCSS;
                c.En_CDCSS = c.De_CDCSS;
                c.EnDcsInvert = c.DeDcsInvert;
            } else if (!in.enTones.empty()) {
                const int k = ToneEntry(in.enTones, in.enIndex, in.enRandom, in.enInterval, in.enUp, d, random);
                ParseToneText(customTone, in.enTones[static_cast<std::size_t>(k)], Word(k), c.En_CTC_Type, c.En_CTCSS,
                              c.En_CDCSS, c.EnDcsInvert);
            }
        }
        if (selected(4)) {
            c.Name = in.nameNumbered ? BatchNumberedName(in.namePrefix, in.nameStart, in.nameStep, in.nameUp, d)
                                     : in.namePrefix;
        }
        if (selected(5)) c.Step = Word(in.step);
        if (selected(6)) c.Bandwidth = Word(in.bandwidth);
        if (selected(7)) c.Power = Word(in.power);
        if (selected(8)) {
            c.OptSignal = Word(in.optSignal);
            // M characters are removed and an empty text reads as 1; the stored code is one less,
            // so an empty text gives 0.
            c.DtmfCode = Word(StripAndVal(in.dtmfText, 1, "M") - 1);
            c.TwoToneCode = StripAndVal(in.twoToneText, 0, "");
            c.FiveToneCode = StripAndVal(in.fiveToneText, 0, "");
        }
        // Item 17 is applied before item 9 because RepairedSquelch reads Reverse to choose the
        // tone side. Turning reverse on also clears talkaround.
        if (selected(17)) {
            c.Reverse = Word(in.reverse);
            if (c.Reverse > 0 && c.Talkaround > 0) c.Talkaround = 0;
        }
        // Runs after items 2, 3, 8 and 17, so it checks the tone, signal and reverse values this
        // batch wrote.
        if (selected(9)) c.SquelchMode = RepairedSquelch(in.squelchMode, c);
        if (selected(10)) c.PttId = Word(in.pttId);
        if (selected(11)) c.Modulation = Word(in.modulation);
        if (selected(12)) c.Scrambler = Word(in.scrambler);
        if (selected(13)) c.BusyLock = Word(in.busyLock);
        if (selected(14)) c.TxInhibit = Word(in.txInhibit);
        if (selected(15)) c.Compander = Word(in.compander);
        if (selected(16)) c.ScanSkip = Word(in.scanSkip);
        if (selected(19)) c.AmAuto = Word(in.amAuto);
        // The custom CTCSS is stored in tenths: "151.1" becomes 1511.
        if (selected(20)) c.CustomCtcss = Word(RoundHalfEven(ValueOr0(in.customCtcss) * 10));
    }
    // Channels gone or moved out of the bands: what referred to them moves on, as after the
    // channel dialog's OK.
    if (in.deleteOutside || selected(0)) RecheckChannelRefs(app);
}

}  // namespace kt
