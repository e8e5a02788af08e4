// Function options (0x0280-0x029F, password 0x02D0, power-on text 0x03E0) and the two hyper
// settings records (0x02B0 Hyper1, 0x02C0 Hyper2).
#include <cstdint>
#include <string>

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

// Characters of a text field, one byte each, 0x00 past the end of the text. A character the
// radio cannot take in one byte fails the encoder.
void PutText(std::uint8_t* at, std::size_t size, const std::string& text) {
    for (std::size_t i = 0; i < size; ++i) {
        if (i < text.size() && !IsImageNameChar(text[i])) throw EncodeFailure{};
        at[i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0x00;
    }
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
    // Each byte is written as soon as it is known to fit, so what came before a failure
    // stays in the image.
    auto put = [&](long long value) { image[at++] = FitByte(value); };
    try {
        put(opt.DisplayMode);
        put(opt.SquelchLeft);
        put(opt.SquelchRight);
        put(opt.DisplayManner);
        put(opt.ScanTime);
        put(opt.ScanMode);
        put(opt.BackRed);
        put(opt.BackGreen);
        put(opt.BackBlue);
        put(opt.Tbst);
        put(opt.Tot);
        put(opt.PttLock);
        put(opt.AutoPowerOff);
        put(opt.KeyLight);
        put(opt.LongPressTime * 10LL);  // tenths of a second in the record, hundredths here
        put(opt.SubChannelMute);
        put(opt.TxSpread + 2LL * opt.SetupLock + 4LL * opt.MicLock + 8LL * opt.ClearMemLock +
            16LL * app.model.gBeepTone() + 32LL * opt.KeyLock + 128LL * opt.DisplaySub);
        put(opt.SqlKey + 2LL * opt.TailNoSignal + 4LL * opt.Beep + 8LL * opt.RightBandKey +
            16LL * app.model.gExtSpeaker() + 32LL * opt.ClkShift + 128LL * opt.Arts);
        put(dtmf.PreSendDelay);
        put(dtmf.SendTime);
        put(opt.TailMode);
        put(opt.KeyPA);
        put(opt.KeyPB);
        put(opt.KeyPC);
        put(opt.KeyPD);
        put(opt.PassWordOn);
        put(opt.RfSquelchLeft);
        put(opt.RfSquelchRight);
        for (const std::int32_t scrambler : {opt.Scrambler1, opt.Scrambler2}) {
            if (scrambler < 0 || scrambler > 0xFFFF) throw EncodeFailure{};
            put(scrambler % 256);
            put(scrambler / 256);
        }
        PutText(&image[kPowerOnTextBase], kPowerOnTextSize, opt.PowerOnText.Trimmed());
        PutText(&image[kPasswordBase], kPasswordSize, opt.PassWord.Trimmed());
    } catch (const EncodeFailure&) {
        settings_bytes::ReportEncodeFailure(app, "SetCommDataByOptionError");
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
    try {
        rec[0] = FitByte(w.W0);
        rec[1] = FitByte(w.W1);
        rec[2] = FitByte(w.W2);
        rec[3] = FitByte(w.W9);
        settings_bytes::PutWord(&rec[4], w.W3);
        settings_bytes::PutWord(&rec[6], w.W4);
        // The newest-note index travels in the record that the display manner points at.
        if (static_cast<int>(h) == app.model.gOptionInfo().DisplayManner)
            rec[8] = FitByte(app.model.gNoteLast());
        rec[9] = FitByte(app.model.gSpeakerMode()[h]);
        rec[10] = FitByte(w.W7);
        rec[11] = FitByte(w.W8);
        rec[13] = FitByte(64LL * w.W10 + 32LL * w.W11 + 16LL * w.W12 + 8LL * w.W13 +
                          4LL * w.W14 + 2LL * w.W15);
        rec[14] = FitByte(16LL * w.W20 + 8LL * w.W19 + 4LL * w.W16 + 2LL * w.W17 + w.W18);
    } catch (const EncodeFailure&) {
        // After an earlier failure of the write its message has been shown already.
        if (app.image.gEncodeOK)
            settings_bytes::ReportEncodeFailure(app, "SetCommDataByHyperError");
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
