/*
 * Looks up, edits, copies and deletes channel records across four edit targets, and repairs
 * settings that refer to channels. The Normal table is a packed array of Count records searched by
 * ChannelNo. The Limit table is indexed by number and carries a Used flag; targets 2 and 3 go
 * through the hyper-slot accessors. ChannelSlot hides these differences, so AddChannelByFrequency
 * and SetChannelField can load a copy, change it and store it back. RecheckChannelRefs and the Fix
 * routines re-point references after edits that remove channels or empty codes.
 */
#include "core/channel_ops.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/app.h"
#include "core/bands.h"
#include "core/conversions.h"
#include "core/default_data.h"
#include "core/hyper_slots.h"
#include "platform/numbers.h"

namespace kt {

namespace {

constexpr int kMaxNormal = static_cast<int>(kMaxChannels);
constexpr int kMaxLimit = static_cast<int>(kLimitChannelCount);
constexpr int kMaxHyperSlot = 12;

int Count(const App& app) {
    const int n = app.model.gChannelCount();
    // Clamps the stored count into 0..kMaxNormal before it bounds any loop over the table.
    return n < 0 ? 0 : (n > kMaxNormal ? kMaxNormal : n);
}

// Index of the first Normal record numbered no, or -1.
int FindIndex(const App& app, int no) {
    const int n = Count(app);
    for (int i = 0; i < n; ++i)
        if (app.model.gChannels[static_cast<std::size_t>(i)].ChannelNo == no) return i;
    return -1;
}

// An unparsable text reads as 0.
double Value(std::string_view text) { return platform::ParseDouble(text).value_or(0.0); }

// 1 minus when tx is below rx, 2 plus when above, 0 when equal.
std::int16_t DirectionOf(double rx, double tx) {
    if (tx < rx) return 1;
    if (tx > rx) return 2;
    return 0;
}

// A list index or tone value typed as text; nullopt when it is not a whole number that fits.
std::optional<std::int16_t> SmallInt(std::string_view text) {
    const auto v = platform::ParseDouble(text);
    if (!v) return std::nullopt;
    // Rounds half to even first, so "2.5" gives 2 and "-0.4" gives 0.
    const std::int64_t r = platform::RoundHalfEven(*v);
    if (r < INT16_MIN || r > INT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

// Reference stored as channel number - 1, re-pointed by a lookup; a lookup of 0 stores 0.
template <class Lookup>
std::int16_t Repoint(std::int16_t ref, Lookup lookup) {
    const std::int16_t found = lookup(static_cast<int>(ref) + 1);
    return found == 0 ? 0 : static_cast<std::int16_t>(found - 1);
}

}  // namespace

// ---- Lookups ----

bool IsChannelUsed(const App& app, int no) {
    // Answers for the table gEditTarget selects: Normal by presence of a record, Limit by its Used
    // flag, 2 and 3 by that kind of hyper slot. Any other target has nothing used.
    switch (app.model.gEditTarget) {
        case 0:
            return FindIndex(app, no) >= 0;
        case 1:
            return no >= 1 && no <= kMaxLimit &&
                   app.model.gLimitChannels()[static_cast<std::size_t>(no - 1)].Used == 1;
        case 2:
        case 3:
            return IsHyperChannelUsed(app, no, app.model.gEditTarget - 2);
        default:
            return false;
    }
}

// Keeps no when a Normal record has it. Otherwise it falls back to the number of the last record
// in table order, and to 0 for an empty table or a non-positive number.
std::int16_t FindChannelNo(const App& app, int no) {
    if (FindIndex(app, no) >= 0) return static_cast<std::int16_t>(no);
    const int n = Count(app);
    if (n == 0) return 0;
    const std::int16_t last = app.model.gChannels[static_cast<std::size_t>(n - 1)].ChannelNo;
    return last > 0 ? last : 0;
}

// Only records whose receive frequency parses and lies in VHF or UHF count, both for the match and
// for the fallback. A channel outside those bands is therefore never returned.
std::int16_t FindValidChannelNo(const App& app, int no) {
    const int n = Count(app);
    std::int16_t last = 0;
    for (int i = 0; i < n; ++i) {
        const ChannelInfo& c = app.model.gChannels[static_cast<std::size_t>(i)];
        // An empty frequency ("FFFFFFFFF") gives "" and counts as outside.
        const auto mhz = platform::ParseDouble(StoredToFreText(app, c.RxFreq.Raw()));
        if (!mhz || !IsInVHFOrUHF(*mhz)) continue;
        if (c.ChannelNo == no) return static_cast<std::int16_t>(no);
        last = c.ChannelNo;
    }
    return last > 0 ? last : 0;
}

// Returns the index of the first code whose Empty flag is 0, else def.
std::int16_t FirstUsed2ToneCode(const App& app, std::int16_t def) {
    const auto& codes = app.model.gRadioData.Settings.TwoTone.Codes;
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i].Empty == 0) return static_cast<std::int16_t>(i);
    return def;
}

std::int16_t FirstUsed5ToneCode(const App& app, std::int16_t def) {
    const auto& codes = app.model.gRadioData.Settings.Tone5.Codes;
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i].Empty == 0) return static_cast<std::int16_t>(i);
    return def;
}

// Keeps index only when it is in range and names a non-empty code, otherwise gives def.
std::int16_t TwoToneCodeOrDefault(const App& app, int index, std::int16_t def) {
    const auto& codes = app.model.gRadioData.Settings.TwoTone.Codes;
    if (index < 0 || index >= static_cast<int>(codes.size())) return def;
    return codes[static_cast<std::size_t>(index)].Empty == 0 ? static_cast<std::int16_t>(index)
                                                             : def;
}

std::int16_t FiveToneCodeOrDefault(const App& app, int index, std::int16_t def) {
    const auto& codes = app.model.gRadioData.Settings.Tone5.Codes;
    if (index < 0 || index >= static_cast<int>(codes.size())) return def;
    return codes[static_cast<std::size_t>(index)].Empty == 0 ? static_cast<std::int16_t>(index)
                                                             : def;
}

// An unknown number or field name gives 0. DCS fields pack polarity into multiples of 512: code 19
// inverted reads as 531.
std::int16_t GetChannelToneField(const App& app, int no, std::string_view fieldName) {
    const int i = FindIndex(app, no);
    if (i < 0) return 0;
    const ChannelInfo& c = app.model.gChannels[static_cast<std::size_t>(i)];
    if (fieldName == "De_CTC_Type") return c.De_CTC_Type;
    if (fieldName == "En_CTC_Type") return c.En_CTC_Type;
    if (fieldName == "De_CTCSS") return c.De_CTCSS;
    if (fieldName == "En_CTCSS") return c.En_CTCSS;
    if (fieldName == "De_CDCSS") return static_cast<std::int16_t>(c.DeDcsInvert * 512 + c.De_CDCSS);
    if (fieldName == "En_CDCSS") return static_cast<std::int16_t>(c.EnDcsInvert * 512 + c.En_CDCSS);
    return 0;
}

// ---- Clipboard and deletion ----

void CopyChannel(App& app, int grid, int no) {
    // Only grid 0 takes part in the clipboard; calls for other grids do nothing.
    if (grid != 0) return;
    Model& m = app.model;
    const int n = Count(app);
    for (int i = 0; i < n; ++i) {
        const ChannelInfo& c = m.gChannels[static_cast<std::size_t>(i)];
        // Only a record with Used equal to 1 is copied.
        if (c.ChannelNo == no && c.Used == 1) {
            m.gChannelClipboard = c;
            return;
        }
    }
    // When nothing can be copied, the clipboard is marked empty, which makes a later paste delete.
    m.gChannelClipboard.Used = 0;
}

void CutChannel(App& app, int grid, int no) {
    if (grid != 0) return;
    CopyChannel(app, grid, no);
    // Deletes only after a successful copy.
    if (app.model.gChannelClipboard.Used == 1) DeleteChannel(app, no, app.model.gEditTarget);
}

void PasteChannel(App& app, int grid, int no) {
    if (grid != 0) return;
    Model& m = app.model;
    // Pasting an empty clipboard clears the target number instead.
    if (m.gChannelClipboard.Used != 1) {
        DeleteChannel(app, no, m.gEditTarget);
        return;
    }
    ChannelInfo rec = m.gChannelClipboard;
    // The pasted copy takes the number it is pasted onto.
    rec.ChannelNo = static_cast<std::int16_t>(no);
    const int i = FindIndex(app, no);
    if (i >= 0) {
        m.gChannels[static_cast<std::size_t>(i)] = rec;
    } else {
        const int n = Count(app);
        if (n >= kMaxNormal) return;  // a full table has every number, so this cannot happen
        // A new record goes at the end; the table is not put in number order here.
        m.gChannels[static_cast<std::size_t>(n)] = rec;
        m.gChannelCount() = static_cast<std::int16_t>(n + 1);
    }
}

// For Normal, removes the first record with that number by shifting the rest down, which keeps the
// array packed. For Limit, clears Used at that number. Other targets change nothing.
void DeleteChannel(App& app, int no, int target) {
    Model& m = app.model;
    if (target == 0) {
        const int i = FindIndex(app, no);
        if (i < 0) return;
        const int n = Count(app);
        for (int k = i; k + 1 < n; ++k)
            m.gChannels[static_cast<std::size_t>(k)] = m.gChannels[static_cast<std::size_t>(k + 1)];
        m.gChannelCount() = static_cast<std::int16_t>(n - 1);
    } else if (target == 1) {
        if (no >= 1 && no <= kMaxLimit) m.gLimitChannels()[static_cast<std::size_t>(no - 1)].Used = 0;
    }
}

// ---- Records ----

ChannelInfo NewChannelRecord(std::int16_t no) {
    // Gives an unused record with scan skip on, an all-F receive frequency, a zero offset, a
    // one-byte NUL name and both CTCSS indexes at 20.
    ChannelInfo rec{};
    rec.ChannelNo = no;
    rec.Used = 0;
    rec.ScanSkip = 1;
    rec.RxFreq = "FFFFFFFFF";
    rec.Offset = "000000000";
    rec.Name = std::string_view("\0", 1);
    rec.En_CTCSS = 20;
    rec.De_CTCSS = 20;
    return rec;
}

namespace {

// Where channel no of the table of gEditTarget lives; reads it and stores it back.
class ChannelSlot {
public:
    // Null when the target or number has no record to work on.
    static std::optional<ChannelSlot> Find(App& app, int target, int no, int normalIndex) {
        // Target 0 is addressed by array index and the others by number, each checked against its
        // own table size.
        switch (target) {
            case 0:
                if (normalIndex < 0 || normalIndex >= kMaxNormal) return std::nullopt;
                return ChannelSlot(app, target, no, normalIndex);
            case 1:
                if (no < 1 || no > kMaxLimit) return std::nullopt;
                return ChannelSlot(app, target, no, -1);
            case 2:
            case 3:
                if (no < 1 || no > kMaxHyperSlot) return std::nullopt;
                return ChannelSlot(app, target, no, -1);
            default:
                return std::nullopt;
        }
    }

    // Returns a copy, so changes reach the table only through Store.
    ChannelInfo Load() const {
        Model& m = app_->model;
        if (target_ == 0) return m.gChannels[static_cast<std::size_t>(index_)];
        if (target_ == 1) return m.gLimitChannels()[static_cast<std::size_t>(no_ - 1)];
        return GetHyperChannel(*app_, no_, target_ - 2);
    }

    void Store(const ChannelInfo& rec) const {
        Model& m = app_->model;
        if (target_ == 0)
            m.gChannels[static_cast<std::size_t>(index_)] = rec;
        else if (target_ == 1)
            m.gLimitChannels()[static_cast<std::size_t>(no_ - 1)] = rec;
        else
            SetHyperChannel(*app_, no_, target_ - 2, rec);
    }

private:
    ChannelSlot(App& app, int target, int no, int index)
        : app_(&app), target_(target), no_(no), index_(index) {}
    App* app_;
    int target_;
    int no_;
    int index_;
};

}  // namespace

void AddChannelByFrequency(App& app, int no, std::string_view value) {
    Model& m = app.model;
    const int target = m.gEditTarget;
    const int maxNo = target == 0 ? kMaxNormal : target == 1 ? kMaxLimit : kMaxHyperSlot;
    if (target < 0 || target > 3 || no < 1 || no > maxNo) return;
    // A full Normal table can take no new record.
    if (target == 0 && Count(app) >= kMaxNormal) return;

    // For target 0 the slot is index countBefore, where the default record is taken to land.
    const int countBefore = Count(app);
    GetDefaultChannelRecord(app, static_cast<std::int16_t>(no));
    const auto slot = ChannelSlot::Find(app, target, no, countBefore);
    if (!slot) return;
    ChannelInfo rec = slot->Load();

    const bool hyper = target >= 2;
    // For targets 2 and 3 the receive text is formatted as target 2 with the slot number; targets
    // 0 and 1 use target 0 rules.
    const std::string rx = FormatRxFre(app, value, true, hyper ? 2 : 0, hyper ? no : 0);
    StoreFreText(rec.RxFreq, rx);

    const std::string tx = FormatTxFre(app, rx, false, target, no);
    const double rxMhz = Value(rx);
    const double txMhz = Value(tx);
    std::int16_t dir = DirectionOf(rxMhz, txMhz);
    std::string offset = platform::FormatNumber(std::fabs(txMhz - rxMhz), "#0.00000");
    offset = CalcOffsetText(app, offset, rx, dir, true, target, no);

    // Repeater sub-bands get their usual offset ready; the direction is left to the user.
    if (target == 0 && Value(offset) == 0 && dir == 0) {
        // Example: 438.800 MHz with no offset falls in the second range and gets "007.60000".
        if (rxMhz >= 145.6 && rxMhz <= 145.7875)
            offset = "000.60000";
        else if (rxMhz >= 438.55 && rxMhz <= 439.425)
            offset = "007.60000";
    }
    // The direction is updated only when the offset text was stored.
    if (StoreFreText(rec.Offset, offset)) rec.OffsetDir = dir;
    slot->Store(rec);
}

void SetChannelField(App& app, int no, std::string& value, int column, int sub) {
    Model& m = app.model;
    const int target = m.gEditTarget;
    int index = -1;
    if (target == 0) {
        // Numbers beyond the table are ignored silently; an unknown number shows a prompt when a
        // prompt handler exists.
        if (no > kMaxNormal) return;
        index = FindIndex(app, no);
        if (index < 0) {
            if (app.prompts) app.prompts->Show("No Find Data!", platform::PromptButtons::Ok);
            return;
        }
    }
    const auto slot = ChannelSlot::Find(app, target, no, index);
    if (!slot) return;
    ChannelInfo rec = slot->Load();
    // Editing any field marks a Normal record used.
    if (target == 0) rec.Used = 1;

    switch (column) {
        // A new receive frequency re-derives the offset text from the stored offset and the new
        // receive value. Nothing else changes when the receive text is not stored.
        case 1: {
            const std::string rx = FormatRxFre(app, value, true, target, no);
            if (!StoreFreText(rec.RxFreq, rx)) break;
            std::int16_t dir = rec.OffsetDir;
            const std::string offset =
                CalcOffsetText(app, StoredToOffsetText(app, rec.Offset.Raw()),
                               StoredToFreText(app, rec.RxFreq.Raw()), dir, false, target, no);
            if (StoreFreText(rec.Offset, offset)) rec.OffsetDir = dir;
            break;
        }
        case 2: {
            const std::string rx = StoredToFreText(app, rec.RxFreq.Raw());
            const std::string tx = FormatTxFre(app, value, true, target, no);
            std::int16_t dir = rec.OffsetDir;
            // The typed transmit frequency becomes a direction and distance, and value is
            // rewritten to that distance so the caller sees the offset text. With either side
            // empty, the offset text passed on is empty.
            if (!rx.empty() && !tx.empty()) {
                dir = DirectionOf(Value(rx), Value(tx));
                value = platform::FormatNumber(std::fabs(Value(tx) - Value(rx)), "#0.00000");
            } else {
                value.clear();
            }
            if (StoreFreText(rec.Offset, CalcOffsetText(app, value, rx, dir, true, target, no)))
                rec.OffsetDir = dir;
            break;
        }
        case 3:
            // The name is trimmed before it is stored.
            rec.Name = TrimFixStr(value);
            break;
        case 4:
        case 5:
        case 7:
        case 10: {
            const auto v = SmallInt(value);
            if (!v) break;
            // Column 4 sets the step, 5 the bandwidth, 7 the power and 10 the optional signal.
            std::int16_t& field = column == 4   ? rec.Step
                                  : column == 5 ? rec.Bandwidth
                                  : column == 7 ? rec.Power
                                                : rec.OptSignal;
            field = *v;
            break;
        }
        case 8:
        case 9: {
            const auto v = SmallInt(value);
            if (!v) break;
            const bool decode = column == 8;
            // sub picks the type, the CTCSS index or the DCS field. A DCS value splits at 512 into
            // code and polarity, e.g. 531 gives code 19 inverted, which is the inverse of
            // GetChannelToneField.
            if (sub == 0) {
                (decode ? rec.De_CTC_Type : rec.En_CTC_Type) = *v;
            } else if (sub == 1) {
                (decode ? rec.De_CTCSS : rec.En_CTCSS) = *v;
            } else if (sub == 2 && *v >= 0) {
                (decode ? rec.De_CDCSS : rec.En_CDCSS) = static_cast<std::int16_t>(*v % 512);
                (decode ? rec.DeDcsInvert : rec.EnDcsInvert) = static_cast<std::int16_t>(*v / 512);
            }
            break;
        }
        default:
            break;
    }
    // The record is stored back even when the column was unknown or the value rejected, so Used =
    // 1 still lands for Normal records.
    slot->Store(rec);
}

// ---- Reference repair ----

void RecheckChannelRefs(App& app) {
    Model& m = app.model;
    // W3 follows any Normal channel and W4 only one in VHF or UHF. The emergency channel and both
    // scan priorities below follow any channel.
    for (HyperInfo& h : m.gHyperInfo()) {
        h.Settings.W3 = Repoint(h.Settings.W3, [&](int no) { return FindChannelNo(app, no); });
        h.Settings.W4 = Repoint(h.Settings.W4, [&](int no) { return FindValidChannelNo(app, no); });
    }
    const auto find = [&](int no) { return FindChannelNo(app, no); };
    m.gAlertInfo().EmergencyChannel = Repoint(m.gAlertInfo().EmergencyChannel, find);
    m.gScanInfo().Priority1 = Repoint(m.gScanInfo().Priority1, find);
    m.gScanInfo().Priority2 = Repoint(m.gScanInfo().Priority2, find);
}

void FixSignalCodeRefs(App& app) {
    // The fallback is the first non-empty code of each list, or 0 when all are empty.
    const std::int16_t d2 = FirstUsed2ToneCode(app, 0);
    const std::int16_t d5 = FirstUsed5ToneCode(app, 0);
    const int n = Count(app);
    for (int i = 0; i < n; ++i) {
        ChannelInfo& c = app.model.gChannels[static_cast<std::size_t>(i)];
        // Only records whose optional signal uses a code list are repaired: signal 2 the two-tone
        // list and 3 the five-tone list.
        if (c.OptSignal == 2)
            c.TwoToneCode = TwoToneCodeOrDefault(app, c.TwoToneCode, d2);
        else if (c.OptSignal == 3)
            c.FiveToneCode = FiveToneCodeOrDefault(app, c.FiveToneCode, d5);
    }
    // Redraws the list only when a view exists.
    if (app.view) app.view->ReShowListByData();
}

void FixAlertSignalCodeRef(App& app) {
    AlertInfo& a = app.model.gAlertInfo();
    // The group is only repaired when IdType is 2.
    if (a.IdType != 2) return;
    a.IdGroup = static_cast<std::uint8_t>(FiveToneCodeOrDefault(app, a.IdGroup, FirstUsed5ToneCode(app, 0)));
}

}  // namespace kt
