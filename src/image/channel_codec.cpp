#include "image/channel_codec.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/app.h"
#include "core/bands.h"
#include "core/conversions.h"
#include "core/default_data.h"
#include "core/hyper_slots.h"
#include "core/shared_routines.h"
#include "image/codecs.h"

namespace kt {
namespace {

constexpr int kNormalCount = static_cast<int>(kMaxChannels);          // 758
constexpr int kFlagCount = kFirstLimitIndex + static_cast<int>(kLimitChannelCount);  // 768

// A stored frequency text as the radio takes it: "" (empty), "FFFFFFFFF" or nine digits.
enum class FreqForm { Empty, None, Digits, Invalid };

FreqForm ClassifyStoredFreq(std::string_view text) {
    if (text.empty()) return FreqForm::Empty;
    if (text == "FFFFFFFFF") return FreqForm::None;
    if (text.size() == 9 && IsDecimalDigits(text)) return FreqForm::Digits;
    return FreqForm::Invalid;
}

// The first eight digits as four BCD bytes; the 10 Hz digit is not sent.
void PutFreqBytes(std::array<std::uint8_t, kChannelSlotSize>& slot, std::size_t at,
                  std::string_view digits) {
    for (std::size_t b = 0; b < 4; ++b) {
        slot[at + b] = static_cast<std::uint8_t>(HexDigitValue(digits[2 * b]) << 4 |
                                                 HexDigitValue(digits[2 * b + 1]));
    }
}

// Eight digits of four BCD bytes, or an empty text when a nibble is not a decimal digit.
std::string GetFreqDigits(const CommData& image, std::size_t at) {
    std::string digits;
    for (std::size_t b = 0; b < 4; ++b) digits += HexByte(image[at + b]);
    return IsDecimalDigits(digits) ? digits : std::string();
}

// The radio keeps 100 Hz steps; the 10 Hz digit of the 6.25 kHz and 1/3 kHz channels follows
// from the 100 Hz digit.
char RebuiltTenHzDigit(char last) {
    switch (last) {
        case '2': return '5';
        case '3': return '3';
        case '6': return '6';
        case '7': return '5';
        default: return '0';
    }
}

// Nine stored digits in MHz.
double StoredMHz(std::string_view digits) {
    long v = 0;
    for (const char c : digits) v = v * 10 + (c - '0');
    return static_cast<double>(v) / 100000.0;
}

// Collects bit fields of one slot byte; a value that does not fit its bits spoils the byte.
class BytePacker {
public:
    void Put(int value, int shift, int bits) {
        if (value < 0 || value >= (1 << bits)) {
            ok_ = false;
            return;
        }
        value_ |= static_cast<unsigned>(value) << shift;
    }
    bool ok() const { return ok_; }
    std::uint8_t value() const { return static_cast<std::uint8_t>(value_); }

private:
    unsigned value_ = 0;
    bool ok_ = true;
};

bool FitsByte(int value) { return value >= 0 && value <= 0xFF; }

bool EncodeAllChannels(App& app) {
    Model& m = app.model;
    // Every slot is written at most once: a second record with the same channel number is
    // passed over, so it cannot mix its bytes into the first one's slot.
    std::array<bool, kMaxChannels> encoded{};
    const int count = std::clamp<int>(m.gChannelCount(), 0, kNormalCount);
    for (int i = 0; i < count; ++i) {
        ChannelInfo& rec = m.gChannels[static_cast<std::size_t>(i)];
        const int no = rec.ChannelNo;
        if (no < 1 || no > kNormalCount) continue;
        if (encoded[static_cast<std::size_t>(no - 1)]) continue;
        encoded[static_cast<std::size_t>(no - 1)] = true;
        if (!SetCommDataByChannel(app, no - 1, rec)) return false;
    }
    // Limit records and hyper slots go by their place in their table, which their ChannelNo
    // only mirrors.
    for (int k = 0; k < static_cast<int>(kLimitChannelCount); ++k) {
        ChannelInfo& rec = m.gLimitChannels()[static_cast<std::size_t>(k)];
        if (rec.Used == 1 && !SetCommDataByChannel(app, kFirstLimitIndex + k, rec)) return false;
    }
    for (int upper = 0; upper < 2; ++upper) {
        for (int h = 0; h < 2; ++h) {
            auto& slots = upper == 0 ? m.gHyperInfo()[static_cast<std::size_t>(h)].LowerSlots
                                     : m.gHyperInfo()[static_cast<std::size_t>(h)].UpperSlots;
            for (int s = 0; s < static_cast<int>(kHyperSlotsPerHalf); ++s) {
                ChannelInfo& rec = slots[static_cast<std::size_t>(s)];
                const int index = kFirstHyperIndex + 12 * upper + 6 * h + s;
                if (rec.Used == 1 && !SetCommDataByChannel(app, index, rec)) return false;
            }
        }
    }
    return true;
}

}  // namespace

std::uint8_t ChannelFlagNibble(const CommData& image, int flagIndex) {
    if (flagIndex < 0 || flagIndex >= kFlagCount) return 0x0F;
    const std::uint8_t byte = image[kChannelFlagsAddress + static_cast<std::size_t>(flagIndex / 2)];
    return flagIndex % 2 == 0 ? (byte & 0x0F) : (byte >> 4);
}

std::size_t ChannelSlotAddress(int index) {
    if (index < 0 || index >= kSlotIndexCount) return 0;
    if (index < kFirstHyperIndex) return kNormalSlotsAddress + kChannelSlotSize * static_cast<std::size_t>(index);
    return kHyperSlotsAddress + kChannelSlotSize * static_cast<std::size_t>(index - kFirstHyperIndex);
}

bool SetCommDataByChannel(App& app, int index, ChannelInfo& rec) {
    const std::size_t address = ChannelSlotAddress(index);
    if (address == 0) return true;

    const std::string rx = rec.RxFreq.Trimmed();
    const std::string offset = rec.Offset.Trimmed();
    const FreqForm rxForm = ClassifyStoredFreq(rx);
    const FreqForm offsetForm = ClassifyStoredFreq(offset);
    if (rxForm == FreqForm::Invalid || offsetForm == FreqForm::Invalid) return false;

    std::array<std::uint8_t, kChannelSlotSize> slot{};
    bool ok = true;

    if (rxForm == FreqForm::Digits) {
        PutFreqBytes(slot, 0, rx);
    } else {
        PutFreqBytes(slot, 0, "FFFFFFFF");
    }
    PutFreqBytes(slot, 4, offsetForm == FreqForm::Empty ? std::string_view("00000000") : offset);

    ok = ok && FitsByte(rec.Step);
    slot[8] = static_cast<std::uint8_t>(rec.Step);

    // The DCS high bits live in the record too; they always follow the codes.
    rec.EnDcsHigh = static_cast<std::int16_t>(rec.En_CDCSS / 256);
    rec.DeDcsHigh = static_cast<std::int16_t>(rec.De_CDCSS / 256);

    BytePacker b9;
    b9.Put(rec.TxInhibit, 0, 1);
    b9.Put(rec.Reverse, 1, 1);
    b9.Put(rec.Bandwidth, 2, 2);
    b9.Put(rec.EnDcsInvert, 4, 1);
    b9.Put(rec.DeDcsInvert, 5, 1);
    b9.Put(rec.EnDcsHigh, 6, 1);
    b9.Put(rec.DeDcsHigh, 7, 1);
    BytePacker b10;
    b10.Put(rec.OffsetDir, 0, 2);
    b10.Put(rec.Power, 2, 2);
    b10.Put(rec.Modulation, 4, 1);
    b10.Put(rec.AmAuto, 5, 1);
    b10.Put(rec.Compander, 6, 1);
    b10.Put(rec.Talkaround, 7, 1);
    BytePacker b11;
    b11.Put(rec.En_CTC_Type, 0, 2);
    b11.Put(rec.De_CTC_Type, 2, 2);
    b11.Put(rec.DtmfCode, 4, 4);
    BytePacker b16;
    b16.Put(rec.BusyLock, 0, 4);
    b16.Put(rec.PttId, 4, 4);
    ok = ok && b9.ok() && b10.ok() && b11.ok() && b16.ok();
    slot[9] = b9.value();
    slot[10] = b10.value();
    slot[11] = b11.value();
    slot[16] = b16.value();

    const std::int16_t whole[] = {rec.En_CTCSS, rec.De_CTCSS};
    for (std::size_t j = 0; j < 2; ++j) {
        ok = ok && FitsByte(whole[j]);
        slot[12 + j] = static_cast<std::uint8_t>(whole[j]);
    }
    ok = ok && rec.En_CDCSS >= 0 && rec.De_CDCSS >= 0;
    slot[14] = static_cast<std::uint8_t>(rec.En_CDCSS & 0xFF);
    slot[15] = static_cast<std::uint8_t>(rec.De_CDCSS & 0xFF);

    // Only a frequency of nine digits can lie in a band; the others would need the damaged-text
    // message of the conversion, and they have already failed above.
    slot[17] = static_cast<std::uint8_t>(
        rxForm == FreqForm::Digits ? FindBandIndex(app, StoredToFreText(app, rx)) : kNoBand);

    const std::int16_t tail[] = {rec.SquelchMode, rec.OptSignal, rec.TwoToneCode,
                                 rec.FiveToneCode, rec.Scrambler};
    for (std::size_t j = 0; j < 5; ++j) {
        ok = ok && FitsByte(tail[j]);
        slot[18 + j] = static_cast<std::uint8_t>(tail[j]);
    }

    const std::string name = rec.Name.Trimmed();
    for (std::size_t j = 0; j < 7; ++j) {
        if (name.empty()) {
            slot[23 + j] = 0x00;
        } else if (j < name.size()) {
            ok = ok && IsImageNameChar(name[j]);
            slot[23 + j] = static_cast<std::uint8_t>(name[j]);
        } else {
            slot[23 + j] = 0x20;
        }
    }

    const auto tone = static_cast<std::uint16_t>(rec.CustomCtcss);
    slot[30] = static_cast<std::uint8_t>(tone & 0xFF);
    slot[31] = static_cast<std::uint8_t>(tone >> 8);

    std::uint8_t nibble = 0;
    if (index < kFlagCount) {
        const bool inBand = rxForm == FreqForm::Digits && IsInVHFOrUHF(StoredMHz(rx));
        ok = ok && rec.ScanSkip >= 0 && rec.ScanSkip <= kFlagScanSkipMask;
        nibble = static_cast<std::uint8_t>((inBand ? 0 : kFlagOutsideBands) |
                                           (rec.Used == 1 ? 0 : kFlagNotInUse) |
                                           (rec.ScanSkip & kFlagScanSkipMask));
    }
    if (!ok) return false;

    auto& image = app.image.gCommData;
    std::copy(slot.begin(), slot.end(), image.begin() + static_cast<std::ptrdiff_t>(address));
    if (index < kFlagCount) {
        std::uint8_t& byte = image[kChannelFlagsAddress + static_cast<std::size_t>(index / 2)];
        byte = index % 2 == 0 ? static_cast<std::uint8_t>((byte & 0xF0) | nibble)
                              : static_cast<std::uint8_t>((byte & 0x0F) | (nibble << 4));
    }
    return true;
}

void SetCommDataByFrequency(App& app) {
    if (!EncodeAllChannels(app)) ReportEncodeFailure(app, "SetCommDataByFrequencyError");
}

void SetChannelByCommData(App& app, int number, int scanSkip, int target) {
    Model& m = app.model;
    ChannelInfo rec;
    std::size_t address = 0;
    int channelNo = number;
    switch (target) {
        case 0:
            if (number < 1 || number > kNormalCount) return;
            if (m.gChannelCount() < 0 || m.gChannelCount() >= kNormalCount) return;
            rec = m.gChannels[static_cast<std::size_t>(m.gChannelCount())];
            address = ChannelSlotAddress(number - 1);
            break;
        case 1:
            if (number < kFirstLimitIndex + 1 || number > kFlagCount) return;
            channelNo = number - kFirstLimitIndex;
            rec = m.gLimitChannels()[static_cast<std::size_t>(channelNo - 1)];
            address = ChannelSlotAddress(number - 1);
            break;
        case 2:
        case 3: {
            const std::int32_t at = GetHyperChannelAddress(number, target - 2);
            if (!IsHyperChannelValid(number, target - 2) || at < 0) return;
            rec = GetHyperChannel(app, number, target - 2);
            address = static_cast<std::size_t>(at);
            break;
        }
        default:
            return;
    }
    const auto store = [&](const ChannelInfo& r) {
        if (target == 0) {
            m.gChannels[static_cast<std::size_t>(m.gChannelCount())] = r;
            ++m.gChannelCount();
        } else if (target == 1) {
            m.gLimitChannels()[static_cast<std::size_t>(channelNo - 1)] = r;
        } else {
            SetHyperChannel(app, number, target - 2, r);
        }
    };

    const CommData& image = app.image.gCommData;
    rec.ChannelNo = static_cast<std::int16_t>(channelNo);

    const std::string rx = GetFreqDigits(image, address);
    if (rx.empty()) {
        // No channel: nothing is added to the channel table; a Limit record or hyper slot
        // keeps its other fields.
        rec.Used = 0;
        if (target != 0) store(rec);
        return;
    }
    rec.Used = 1;
    rec.ScanSkip = static_cast<std::int16_t>(scanSkip);
    rec.RxFreq = rx + RebuiltTenHzDigit(rx.back());
    std::string offset = GetFreqDigits(image, address + 4);
    if (offset.empty()) offset = "00000000";
    rec.Offset = offset + RebuiltTenHzDigit(offset.back());

    auto bits = [](std::uint8_t byte, int shift, int count) {
        return static_cast<std::int16_t>((byte >> shift) & ((1 << count) - 1));
    };
    const std::uint8_t* s = &image[address];
    rec.Step = s[8];
    rec.TxInhibit = bits(s[9], 0, 1);
    rec.Reverse = bits(s[9], 1, 1);
    rec.Bandwidth = bits(s[9], 2, 2);
    rec.EnDcsInvert = bits(s[9], 4, 1);
    rec.DeDcsInvert = bits(s[9], 5, 1);
    rec.EnDcsHigh = bits(s[9], 6, 1);
    rec.DeDcsHigh = bits(s[9], 7, 1);
    rec.OffsetDir = bits(s[10], 0, 2);
    rec.Power = bits(s[10], 2, 2);
    rec.Modulation = bits(s[10], 4, 1);
    rec.AmAuto = bits(s[10], 5, 1);
    rec.Compander = bits(s[10], 6, 1);
    rec.Talkaround = bits(s[10], 7, 1);
    rec.En_CTC_Type = bits(s[11], 0, 2);
    rec.De_CTC_Type = bits(s[11], 2, 2);
    rec.DtmfCode = bits(s[11], 4, 4);
    rec.En_CTCSS = s[12];
    rec.De_CTCSS = s[13];
    rec.En_CDCSS = static_cast<std::int16_t>(rec.EnDcsHigh * 256 + s[14]);
    rec.De_CDCSS = static_cast<std::int16_t>(rec.DeDcsHigh * 256 + s[15]);
    rec.BusyLock = bits(s[16], 0, 4);
    rec.PttId = bits(s[16], 4, 4);
    rec.SquelchMode = s[18];
    rec.OptSignal = s[19];
    rec.TwoToneCode = s[20];
    rec.FiveToneCode = s[21];
    rec.Scrambler = s[22];
    bool ended = false;
    std::string name = ReadImageName(image, address + 23, 7, &ended);
    if (ended) name.push_back('\0');
    rec.Name = name;
    rec.CustomCtcss = static_cast<std::int16_t>(GetWordLE(image, address + 30));
    store(rec);
}

void SetFrequencyByCommData(App& app) {
    Model& m = app.model;
    const CommData& image = app.image.gCommData;
    m.gChannelCount() = 0;
    for (int i = 0; i < kNormalCount; ++i) {
        const std::uint8_t nibble = ChannelFlagNibble(image, i);
        if (!(nibble & kFlagNotInUse)) SetChannelByCommData(app, i + 1, nibble & kFlagScanSkipMask, 0);
    }
    for (int j = 0; j < static_cast<int>(kLimitChannelCount); ++j) {
        const std::uint8_t nibble = ChannelFlagNibble(image, kFirstLimitIndex + j);
        if (nibble & kFlagNotInUse) {
            m.gLimitChannels()[static_cast<std::size_t>(j)].Used = 0;
        } else {
            SetChannelByCommData(app, kFirstLimitIndex + 1 + j, nibble & kFlagScanSkipMask, 1);
        }
    }
    // Hyper slots have no flag: they are always decoded and always skip-scanned.
    for (int h = 0; h < 2; ++h) {
        for (int s = 1; s <= 6; ++s) SetChannelByCommData(app, s, 1, 2 + h);
    }
    // A "V100" radio has no slots 7 to 12: they get their defaults.
    if (app.settings.gFileVersion == "V100") {
        InitUpperHyperChannels(app);
    } else {
        for (int h = 0; h < 2; ++h) {
            for (int s = 7; s <= 12; ++s) SetChannelByCommData(app, s, 1, 2 + h);
        }
    }
}

}  // namespace kt
