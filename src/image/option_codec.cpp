// Function options (0x0280-0x029F, password 0x02D0, power-on text 0x03E0) and the two hyper
// settings records (0x02B0 Hyper1, 0x02C0 Hyper2).
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "core/app.h"
#include "image/codecs.h"
#include "image/settings_bytes.h"

namespace kt {

using settings_bytes::EncodeFailure;
using settings_bytes::FitByte;

namespace {

constexpr std::size_t kOptionBase = 0x0280;
constexpr std::size_t kPasswordBase = 0x02D0;
constexpr std::size_t kPasswordSize = 7;
constexpr std::size_t kPowerOnTextBase = 0x03E0;
constexpr std::size_t kPowerOnTextSize = 14;
constexpr std::size_t kHyperBase[2] = {0x02B0, 0x02C0};

// Characters of a text field, one byte each as the text holds it, 0x00 past the end of the text.
void PutText(std::uint8_t* at, std::size_t size, const std::string& text) {
    for (std::size_t i = 0; i < size; ++i) at[i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0x00;
}

// Bytes up to the first 0x00 or 0xFF (which ends the text with a NUL), at most size of them.
std::string GetText(const std::uint8_t* at, std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        if (at[i] == 0x00 || at[i] == 0xFF) {
            text.push_back('\0');
            break;
        }
        text.push_back(static_cast<char>(at[i]));
    }
    return text;
}

int Bit(std::uint8_t byte, int bit) { return (byte >> bit) & 1; }

}  // namespace

void SetCommDataByOption(App& app) {
    const OptionInfo opt = app.model.gOptionInfo();
    const DTMFBlock dtmf = app.model.gRadioData.Settings.Dtmf;
    auto& image = app.image.gCommData;
    std::size_t at = kOptionBase;
    // The field being written, named by its caption in the options dialog, for the message.
    EncodeFault fault;
    fault.place = EncodePlace::Options;
    // Each byte is written as soon as it is known to fit, so what came before a failure
    // stays in the image.
    auto name = [&fault](int captionId, std::string_view field, const LangTable* words = nullptr,
                         const LangTable* which = nullptr) {
        fault.captionId = captionId;
        fault.field = field;
        fault.words = words;
        fault.which = which;
    };
    auto put = [&](long long value, int captionId, std::string_view field) {
        name(captionId, field);
        image[at++] = FitByte(value);
    };
    // A byte of single-bit flags: each flag is 0 or 1, and one that is not is named itself.
    struct Flag {
        long long value;
        int captionId;
        const LangTable* words;  // for a flag no control shows
        std::string_view field;
        const LangTable* which = nullptr;
    };
    auto putFlags = [&](const std::array<Flag, 8>& bits) {
        long long byte = 0;
        for (std::size_t b = 0; b < bits.size(); ++b) {
            const Flag& f = bits[b];
            name(f.captionId, f.field, f.words, f.which);
            if (f.value != 0 && f.value != 1) throw EncodeFailure{};
            byte |= f.value << b;
        }
        image[at++] = static_cast<std::uint8_t>(byte);
    };
    namespace w = fault_words;
    try {
        put(opt.DisplayMode, 1702, "DisplayMode");
        put(opt.SquelchLeft, 1703, "SquelchLeft");
        put(opt.SquelchRight, 1704, "SquelchRight");
        put(opt.DisplayManner, 1705, "DisplayManner");
        put(opt.ScanTime, 1706, "ScanTime");
        put(opt.ScanMode, 1707, "ScanMode");
        put(opt.BackRed, 8010, "BackRed");
        put(opt.BackGreen, 8011, "BackGreen");
        put(opt.BackBlue, 8012, "BackBlue");
        put(opt.Tbst, 1708, "Tbst");
        put(opt.Tot, 1709, "Tot");
        put(opt.PttLock, 1710, "PttLock");
        put(opt.AutoPowerOff, 1711, "AutoPowerOff");
        put(opt.KeyLight, 1725, "KeyLight");
        // tenths of a second in the record, hundredths here
        put(opt.LongPressTime * 10LL, 1712, "LongPressTime");
        put(opt.SubChannelMute, 1713, "SubChannelMute");
        // Bit 6 of both bytes is always 0. The beep tone and the display's second list
        // (shown beside the display mode, without a label of its own) are lists.
        putFlags({{{opt.TxSpread, 0, &w::kTxSpread, "TxSpread"},
                   {opt.SetupLock, 0, &w::kSetupLock, "SetupLock"},
                   {opt.MicLock, 0, &w::kMicLock, "MicLock"},
                   {opt.ClearMemLock, 1731, nullptr, "ClearMemLock"},
                   {app.model.gBeepTone(), 8013, nullptr, "BeepTone"},
                   {opt.KeyLock, 0, &w::kKeyLock, "KeyLock"},
                   {0, 0, nullptr, {}},
                   {opt.DisplaySub, 1702, nullptr, "DisplaySub", &w::kSecondList}}});
        putFlags({{{opt.SqlKey, 1717, nullptr, "SqlKey"},
                   {opt.TailNoSignal, 1737, nullptr, "TailNoSignal"},
                   {opt.Beep, 1736, nullptr, "Beep"},
                   {opt.RightBandKey, 1716, nullptr, "RightBandKey"},
                   {app.model.gExtSpeaker(), 1738, nullptr, "ExtSpeaker"},
                   {opt.ClkShift, 1715, nullptr, "ClkShift"},
                   {0, 0, nullptr, {}},
                   {opt.Arts, 0, &w::kArts, "Arts"}}});
        // Two DTMF settings travel here; the DTMF dialog shows them.
        fault.place = EncodePlace::Dtmf;
        put(dtmf.PreSendDelay, 1608, "PreSendDelay");
        put(dtmf.SendTime, 1621, "SendTime");
        fault.place = EncodePlace::Options;
        put(opt.TailMode, 1718, "TailMode");
        put(opt.KeyPA, 1719, "KeyPA");
        put(opt.KeyPB, 1720, "KeyPB");
        put(opt.KeyPC, 1721, "KeyPC");
        put(opt.KeyPD, 1722, "KeyPD");
        put(opt.PassWordOn, 1740, "PassWordOn");
        put(opt.RfSquelchLeft, 1723, "RfSquelchLeft");
        put(opt.RfSquelchRight, 1724, "RfSquelchRight");
        const std::pair<std::int32_t, std::string_view> scramblers[] = {{opt.Scrambler1, "Scrambler1"},
                                                                         {opt.Scrambler2, "Scrambler2"}};
        for (int k = 0; k < 2; ++k) {
            const auto& [value, field] = scramblers[k];
            name(1744 + k, field);
            if (value < 0 || value > 0xFFFF) throw EncodeFailure{};
            put(value % 256, 1744 + k, field);
            put(value / 256, 1744 + k, field);
        }
        PutText(&image[kPowerOnTextBase], kPowerOnTextSize, opt.PowerOnText.Trimmed());
        PutText(&image[kPasswordBase], kPasswordSize, opt.PassWord.Trimmed());
    } catch (const EncodeFailure&) {
        settings_bytes::ReportEncodeFailure(app, "SetCommDataByOptionError", &fault);
    }
}

void SetOptionByCommData(App& app) {
    OptionInfo& opt = app.model.gOptionInfo();
    DTMFBlock& dtmf = app.model.gRadioData.Settings.Dtmf;
    const auto& image = app.image.gCommData;
    const std::uint8_t* b = &image[kOptionBase];

    opt.DisplayMode = b[0x00];
    opt.SquelchLeft = b[0x01];
    opt.SquelchRight = b[0x02];
    opt.DisplayManner = b[0x03];
    opt.ScanTime = b[0x04];
    opt.ScanMode = b[0x05];
    opt.BackRed = b[0x06];
    opt.BackGreen = b[0x07];
    opt.BackBlue = b[0x08];
    opt.Tbst = b[0x09];
    opt.Tot = b[0x0A];
    opt.PttLock = b[0x0B];
    opt.AutoPowerOff = b[0x0C];
    opt.KeyLight = b[0x0D];
    opt.LongPressTime = static_cast<std::int16_t>(b[0x0E] / 10);
    opt.SubChannelMute = b[0x0F];

    opt.TxSpread = Bit(b[0x10], 0);
    opt.SetupLock = Bit(b[0x10], 1);
    opt.MicLock = Bit(b[0x10], 2);
    opt.ClearMemLock = Bit(b[0x10], 3);
    app.model.gBeepTone() = Bit(b[0x10], 4);
    opt.KeyLock = Bit(b[0x10], 5);
    opt.DisplaySub = Bit(b[0x10], 7);

    opt.SqlKey = Bit(b[0x11], 0);
    opt.TailNoSignal = Bit(b[0x11], 1);
    opt.Beep = Bit(b[0x11], 2);
    opt.RightBandKey = Bit(b[0x11], 3);
    app.model.gExtSpeaker() = Bit(b[0x11], 4);
    opt.ClkShift = Bit(b[0x11], 5);
    opt.Arts = Bit(b[0x11], 7);

    dtmf.PreSendDelay = b[0x12];
    dtmf.SendTime = b[0x13];
    opt.TailMode = b[0x14];
    opt.KeyPA = b[0x15];
    opt.KeyPB = b[0x16];
    opt.KeyPC = b[0x17];
    opt.KeyPD = b[0x18];
    opt.PassWordOn = b[0x19];
    opt.RfSquelchLeft = b[0x1A];
    opt.RfSquelchRight = b[0x1B];
    opt.Scrambler1 = 256 * b[0x1D] + b[0x1C];
    opt.Scrambler2 = 256 * b[0x1F] + b[0x1E];

    opt.PassWord = GetText(&image[kPasswordBase], kPasswordSize);
    opt.PowerOnText = GetText(&image[kPowerOnTextBase], kPowerOnTextSize);
}

void SetCommDataByHyper(App& app, int hyper) {
    if (hyper != 1 && hyper != 2) return;
    const std::size_t h = static_cast<std::size_t>(hyper - 1);
    const HyperSettings w = app.model.gHyperInfo()[h].Settings;
    std::uint8_t* rec = &app.image.gCommData[kHyperBase[h]];
    // Each word is named by its caption on the hyper panel (the row, and the column for the
    // two lists of a row), or in plain words when the panel does not show it.
    EncodeFault fault{EncodePlace::Hyper, hyper, 0, {}, false};
    auto name = [&fault](int captionId, std::string_view field, const LangTable* words = nullptr,
                         const LangTable* which = nullptr) {
        fault.place = EncodePlace::Hyper;
        fault.captionId = captionId;
        fault.field = field;
        fault.words = words;
        fault.which = which;
    };
    auto byte = [&name](long long value, int captionId, std::string_view field, const LangTable* words = nullptr,
                        const LangTable* which = nullptr) {
        name(captionId, field, words, which);
        return FitByte(value);
    };
    struct Flag {
        long long value;
        int weight;
        int captionId;
        std::string_view field;
        const LangTable* words = nullptr;
    };
    // A byte of single-bit words: each is 0 or 1, and one that is not is named itself.
    auto flags = [&name](std::initializer_list<Flag> bits) {
        long long sum = 0;
        for (const Flag& f : bits) {
            name(f.captionId, f.field, f.words);
            if (f.value != 0 && f.value != 1) throw EncodeFailure{};
            sum += f.value * f.weight;
        }
        return static_cast<std::uint8_t>(sum);
    };
    namespace fw = fault_words;
    try {
        rec[0] = byte(w.W0, 0, "W0", &fw::kHyperDisplayMode);
        rec[1] = byte(w.W1, 7001, "W1", nullptr, &fw::kLeft);
        rec[2] = byte(w.W2, 7001, "W2", nullptr, &fw::kRight);
        rec[3] = byte(w.W9, 7006, "W9");
        settings_bytes::PutWord(&rec[4], w.W3);
        settings_bytes::PutWord(&rec[6], w.W4);
        // The newest-note index travels in the record that the display manner points at.
        if (static_cast<int>(h) == app.model.gOptionInfo().DisplayManner) {
            name(0, "NoteLast", &fw::kNewestEvent);
            fault.place = EncodePlace::None;  // the event records' own, not a panel setting
            rec[8] = FitByte(app.model.gNoteLast());
        }
        rec[9] = byte(app.model.gSpeakerMode()[h], 7070, "SpeakerMode");
        rec[10] = byte(w.W7, 7004, "W7", nullptr, &fw::kLeft);
        rec[11] = byte(w.W8, 7004, "W8", nullptr, &fw::kRight);
        // W14 is the Main list, whose two entries fit its bit.
        rec[13] = flags({{w.W10, 64, 7027, "W10"},
                         {w.W11, 32, 7023, "W11"},
                         {w.W12, 16, 7022, "W12"},
                         {w.W13, 8, 7021, "W13"},
                         {w.W14, 4, 7007, "W14"},
                         {w.W15, 2, 7020, "W15"}});
        rec[14] = flags({{w.W20, 16, 0, "W20", &fw::kVfoOrChannel},
                         {w.W19, 8, 0, "W19", &fw::kTvOpen},
                         {w.W16, 4, 0, "W16", &fw::kTvBackground},
                         {w.W17, 2, 0, "W17", &fw::kTvPriority},
                         {w.W18, 1, 0, "W18", &fw::kTvFunction}});
    } catch (const EncodeFailure&) {
        // After an earlier failure of the write its message has been shown already.
        if (app.image.gEncodeOK)
            settings_bytes::ReportEncodeFailure(app, "SetCommDataByHyperError", &fault);
    }
}

void SetHyperByCommData(App& app, int hyper) {
    if (hyper != 1 && hyper != 2) return;
    const std::size_t h = static_cast<std::size_t>(hyper - 1);
    HyperSettings w = app.model.gHyperInfo()[h].Settings;
    const std::uint8_t* rec = &app.image.gCommData[kHyperBase[h]];
    w.W0 = rec[0];
    w.W1 = rec[1];
    w.W2 = rec[2];
    w.W9 = rec[3];
    w.W3 = settings_bytes::GetWord(&rec[4]);
    w.W4 = settings_bytes::GetWord(&rec[6]);
    if (static_cast<int>(h) == app.model.gOptionInfo().DisplayManner)
        app.model.gNoteLast() = rec[8];
    app.model.gSpeakerMode()[h] = rec[9];
    w.W7 = rec[10];
    w.W8 = rec[11];
    w.W10 = Bit(rec[13], 6);
    w.W11 = Bit(rec[13], 5);
    w.W12 = Bit(rec[13], 4);
    w.W13 = Bit(rec[13], 3);
    w.W14 = Bit(rec[13], 2);
    w.W15 = Bit(rec[13], 1);
    w.W16 = Bit(rec[14], 2);
    w.W17 = Bit(rec[14], 1);
    w.W18 = Bit(rec[14], 0);
    w.W19 = Bit(rec[14], 3);
    w.W20 = Bit(rec[14], 4);
    app.model.gHyperInfo()[h].Settings = w;
}

}  // namespace kt
