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

// Notes the first field of a record that does not fit the slot, for the failure message.
class FieldCheck {
public:
    explicit FieldCheck(EncodeFault* fault) : fault_(fault) {}

    // `words` names a field that no dialog shows.
    void Fail(int captionId, std::string_view field, const LangTable* words = nullptr) {
        if (ok_ && fault_) {
            fault_->captionId = captionId;
            fault_->field = field;
            fault_->words = words;
        }
        ok_ = false;
    }
    // value must fit `bits` bits (a whole byte with 8).
    bool Fits(int value, int bits, int captionId, std::string_view field, const LangTable* words = nullptr) {
        if (value >= 0 && value < (1 << bits)) return true;
        Fail(captionId, field, words);
        return false;
    }
    bool ok() const { return ok_; }

private:
    EncodeFault* fault_;
    bool ok_ = true;
};

// Collects bit fields of one slot byte; a value that does not fit its bits is noted.
class BytePacker {
public:
    explicit BytePacker(FieldCheck& check) : check_(check) {}
    void Put(int value, int shift, int bits, int captionId, std::string_view field,
             const LangTable* words = nullptr) {
        if (check_.Fits(value, bits, captionId, field, words)) value_ |= static_cast<unsigned>(value) << shift;
    }
    std::uint8_t value() const { return static_cast<std::uint8_t>(value_); }

private:
    FieldCheck& check_;
    unsigned value_ = 0;
};

// Captions of the channel fields in the language file (the batch items' names). The offset
// and its direction are set as the transmit frequency; the grid's offset column is never shown.
constexpr int kCapRx = 4010, kCapTx = 4011, kCapDecode = 4012, kCapEncode = 4013, kCapStep = 4016, kCapBandwidth = 4017, kCapPower = 4018, kCapSignal = 4019, kCapSquelch = 4020,
              kCapPttId = 4021, kCapFmAm = 4022, kCapScrambler = 4023, kCapBusyLock = 4024,
              kCapTxInhibit = 4025, kCapCompander = 4026, kCapScanSkip = 4027, kCapReverse = 4028,
              kCapTalkaround = 4029;

// Where a slot index lies, for the failure message.
EncodeFault SlotPlace(int index) {
    EncodeFault f;
    if (index < kFirstLimitIndex) {
        f.place = EncodePlace::Channel;
        f.number = index + 1;
    } else if (index < kFirstHyperIndex) {
        f.place = EncodePlace::LimitChannel;
        f.number = index - kFirstLimitIndex + 1;
    } else {
        const int i = index - kFirstHyperIndex;  // 6 slots of Hyper1, 6 of Hyper2, then the upper halves
        f.place = (i / 6) % 2 == 0 ? EncodePlace::Hyper1Channel : EncodePlace::Hyper2Channel;
        f.number = (i / 12) * 6 + i % 6 + 1;
    }
    return f;
}

bool EncodeOne(App& app, int index, ChannelInfo& rec, EncodeFault& fault) {
    fault = SlotPlace(index);
    return SetCommDataByChannel(app, index, rec, &fault);
}

bool EncodeAllChannels(App& app, EncodeFault& fault) {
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
        if (!EncodeOne(app, no - 1, rec, fault)) return false;
    }
    // Limit records and hyper slots go by their place in their table, which their ChannelNo
    // only mirrors.
    for (int k = 0; k < static_cast<int>(kLimitChannelCount); ++k) {
        ChannelInfo& rec = m.gLimitChannels()[static_cast<std::size_t>(k)];
        if (rec.Used == 1 && !EncodeOne(app, kFirstLimitIndex + k, rec, fault)) return false;
    }
    for (int upper = 0; upper < 2; ++upper) {
        for (int h = 0; h < 2; ++h) {
            auto& slots = upper == 0 ? m.gHyperInfo()[static_cast<std::size_t>(h)].LowerSlots
                                     : m.gHyperInfo()[static_cast<std::size_t>(h)].UpperSlots;
            for (int s = 0; s < static_cast<int>(kHyperSlotsPerHalf); ++s) {
                ChannelInfo& rec = slots[static_cast<std::size_t>(s)];
                const int index = kFirstHyperIndex + 12 * upper + 6 * h + s;
                if (rec.Used == 1 && !EncodeOne(app, index, rec, fault)) return false;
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

bool SetCommDataByChannel(App& app, int index, ChannelInfo& rec, EncodeFault* fault) {
    const std::size_t address = ChannelSlotAddress(index);
    if (address == 0) return true;

    FieldCheck check(fault);
    const StoredFreq rx = ReadStoredFreq(rec.RxFreq.Raw());
    const StoredFreq offset = ReadStoredFreq(rec.Offset.Raw());
    if (rx.kind == StoredFreq::Kind::Damaged) check.Fail(kCapRx, "RxFreq");
    if (offset.kind == StoredFreq::Kind::Damaged) check.Fail(kCapTx, "Offset");
    if (!check.ok()) return false;
    const bool rxDigits = rx.kind == StoredFreq::Kind::Digits;

    std::array<std::uint8_t, kChannelSlotSize> slot{};
    PutFreqBytes(slot, 0, rxDigits ? std::string_view(rx.digits) : std::string_view("FFFFFFFF"));
    switch (offset.kind) {
        case StoredFreq::Kind::Digits: PutFreqBytes(slot, 4, offset.digits); break;
        case StoredFreq::Kind::None: PutFreqBytes(slot, 4, "FFFFFFFF"); break;
        default: PutFreqBytes(slot, 4, "00000000"); break;
    }

    check.Fits(rec.Step, 8, kCapStep, "Step");
    slot[8] = static_cast<std::uint8_t>(rec.Step);

    // The DCS high bits live in the record too; they always follow the codes.
    rec.EnDcsHigh = static_cast<std::int16_t>(rec.En_CDCSS / 256);
    rec.DeDcsHigh = static_cast<std::int16_t>(rec.De_CDCSS / 256);

    BytePacker b9(check);
    b9.Put(rec.TxInhibit, 0, 1, kCapTxInhibit, "TxInhibit");
    b9.Put(rec.Reverse, 1, 1, kCapReverse, "Reverse");
    b9.Put(rec.Bandwidth, 2, 2, kCapBandwidth, "Bandwidth");
    b9.Put(rec.EnDcsInvert, 4, 1, kCapEncode, "EnDcsInvert");
    b9.Put(rec.DeDcsInvert, 5, 1, kCapDecode, "DeDcsInvert");
    b9.Put(rec.EnDcsHigh, 6, 1, kCapEncode, "En_CDCSS");
    b9.Put(rec.DeDcsHigh, 7, 1, kCapDecode, "De_CDCSS");
    BytePacker b10(check);
    b10.Put(rec.OffsetDir, 0, 2, kCapTx, "OffsetDir");
    b10.Put(rec.Power, 2, 2, kCapPower, "Power");
    b10.Put(rec.Modulation, 4, 1, kCapFmAm, "Modulation");
    b10.Put(rec.AmAuto, 5, 1, 0, "AmAuto", &fault_words::kAutoAm);  // no dialog shows it
    b10.Put(rec.Compander, 6, 1, kCapCompander, "Compander");
    b10.Put(rec.Talkaround, 7, 1, kCapTalkaround, "Talkaround");
    BytePacker b11(check);
    b11.Put(rec.En_CTC_Type, 0, 2, kCapEncode, "En_CTC_Type");
    b11.Put(rec.De_CTC_Type, 2, 2, kCapDecode, "De_CTC_Type");
    b11.Put(rec.DtmfCode, 4, 4, kCapSignal, "DtmfCode");
    BytePacker b16(check);
    b16.Put(rec.BusyLock, 0, 4, kCapBusyLock, "BusyLock");
    b16.Put(rec.PttId, 4, 4, kCapPttId, "PttId");
    slot[9] = b9.value();
    slot[10] = b10.value();
    slot[11] = b11.value();
    slot[16] = b16.value();

    check.Fits(rec.En_CTCSS, 8, kCapEncode, "En_CTCSS");
    check.Fits(rec.De_CTCSS, 8, kCapDecode, "De_CTCSS");
    slot[12] = static_cast<std::uint8_t>(rec.En_CTCSS);
    slot[13] = static_cast<std::uint8_t>(rec.De_CTCSS);
    if (rec.En_CDCSS < 0) check.Fail(kCapEncode, "En_CDCSS");
    if (rec.De_CDCSS < 0) check.Fail(kCapDecode, "De_CDCSS");
    slot[14] = static_cast<std::uint8_t>(rec.En_CDCSS & 0xFF);
    slot[15] = static_cast<std::uint8_t>(rec.De_CDCSS & 0xFF);

    // Only a frequency of digits can lie in a band; the others would need the damaged-text
    // message of the conversion, and they have already failed above.
    slot[17] = static_cast<std::uint8_t>(
        rxDigits ? FindBandIndex(app, StoredToFreText(app, rx.digits)) : kNoBand);

    struct Tail {
        std::int16_t value;
        int captionId;
        std::string_view field;
    };
    const Tail tail[] = {{rec.SquelchMode, kCapSquelch, "SquelchMode"},
                         {rec.OptSignal, kCapSignal, "OptSignal"},
                         {rec.TwoToneCode, kCapSignal, "TwoToneCode"},
                         {rec.FiveToneCode, kCapSignal, "FiveToneCode"},
                         {rec.Scrambler, kCapScrambler, "Scrambler"}};
    for (std::size_t j = 0; j < 5; ++j) {
        check.Fits(tail[j].value, 8, tail[j].captionId, tail[j].field);
        slot[18 + j] = static_cast<std::uint8_t>(tail[j].value);
    }

    // The name goes as the bytes it holds: one byte a character, so a name read from the radio
    // (half of a two-byte character, a control byte) goes back as it came.
    const std::string name = rec.Name.Trimmed();
    for (std::size_t j = 0; j < 7; ++j) {
        if (name.empty()) {
            slot[23 + j] = 0x00;
        } else {
            slot[23 + j] = j < name.size() ? static_cast<std::uint8_t>(name[j]) : 0x20;
        }
    }

    const auto tone = static_cast<std::uint16_t>(rec.CustomCtcss);
    slot[30] = static_cast<std::uint8_t>(tone & 0xFF);
    slot[31] = static_cast<std::uint8_t>(tone >> 8);

    std::uint8_t nibble = 0;
    if (index < kFlagCount) {
        const bool inBand = rxDigits && IsInVHFOrUHF(StoredMHz(rx.digits));
        if (rec.ScanSkip < 0 || rec.ScanSkip > kFlagScanSkipMask) check.Fail(kCapScanSkip, "ScanSkip");
        nibble = static_cast<std::uint8_t>((inBand ? 0 : kFlagOutsideBands) |
                                           (rec.Used == 1 ? 0 : kFlagNotInUse) |
                                           (rec.ScanSkip & kFlagScanSkipMask));
    }
    if (!check.ok()) return false;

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
    EncodeFault fault;
    if (!EncodeAllChannels(app, fault)) ReportEncodeFailure(app, "SetCommDataByFrequencyError", &fault);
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
