/*
 * Converts the five-tone settings between the model's FiveToneBlock and the byte image.
 * SetCommDataBy5Tone encodes through Encode5Tone and reports the first field that failed;
 * Set5ToneByCommData decodes. Both work on a copy of the block, and the decoder stores its copy
 * into the model only at the end. Fixed settings sit at 0x0320-0x0335, followed by user
 * frequencies, the two PTT-ID codes, information-code slots and code-list slots 32 bytes apart,
 * plus a bitmap with one bit per code-list entry. The slot writers and readers are also exported
 * for single slots.
 */
#include "image/five_tone_codec.h"

#include <algorithm>
#include <string>

#include "core/app.h"
#include "core/shared_routines.h"
#include "image/codecs.h"

namespace kt {
namespace {

// The stored code text made exactly `len` digits long: cut, or padded with the repeat tone "E".
std::string CodeDigits(std::string text, std::size_t len) {
    // "12" with len 4 gives "12EE"; "12345" with len 3 gives "123".
    text.resize(len, 'E');
    return text;
}

// The two-byte model words must lie in 0-255 to fit their one-byte place.
bool FitsByte(int value) { return value >= 0 && value <= 0xFF; }

std::uint8_t ToneLengthToSend(std::uint8_t toneLength) {
    // 25 or 120 becomes 70, while 30 and 100 pass unchanged.
    return toneLength < 30 || toneLength > 100 ? 70 : toneLength;
}

int MaxCodeLen(bool withName) { return withName ? k5ToneCodeMaxLen : k5TonePttIdMaxLen; }

// The field of a code entry that failed: its code (a name goes as the bytes it holds), named
// as the code list's column head or the information code's box label.
EncodeFault CodeFault(EncodePlace place, int number) {
    // An information code and a code-list entry report the same Code field under different
    // captions.
    const int caption = place == EncodePlace::InfoCode ? 60097 : 60079;
    return {place, number, caption, "Code", false, true};
}

bool Encode5Tone(App& app, EncodeFault& fault) {
    FiveToneBlock t = app.model.gRadioData.Settings.Tone5;
    CommData& image = app.image.gCommData;

    image[0x0320] = t.RadioByte;
    image[0x0321] = t.OwnIdResponse;
    image[0x0322] = t.Standard;
    image[0x0323] = t.OwnIdLen;
    image[0x0324] = t.ToneLength;
    // One decimal digit per byte over five bytes; positions at or past OwnIdLen are 0. OwnId "123"
    // with length 3 gives 1,2,3,0,0, and a non-digit inside the length fails.
    for (std::size_t j = 0; j < 5; ++j) {
        std::uint8_t digit = 0;
        if (j < t.OwnIdLen) {
            const char c = t.OwnId[j];
            if (c < '0' || c > '9') {
                fault = {EncodePlace::FiveTone, 0, 60072, "OwnId", false, true};
                return false;
            }
            digit = static_cast<std::uint8_t>(c - '0');
        }
        image[0x0325 + j] = digit;
    }
    image[0x032B] = t.Delay1;
    image[0x032C] = t.Delay2;
    image[0x032D] = t.Interval;
    image[0x032E] = t.ResetTime;
    const std::int16_t words[] = {t.FirstDigitDelay, t.SideTone, t.AniSeparator, t.PauseDigit,
                                  t.PauseTime};
    // The fields' captions in the five-tone dialog; the separator is chosen in the special-call
    // builder that the dialog opens.
    constexpr std::string_view kWordFields[] = {"FirstDigitDelay", "SideTone", "AniSeparator", "PauseDigit",
                                                "PauseTime"};
    constexpr int kWordCaptions[] = {60310, 60312, 60313, 60314, 60311};
    constexpr EncodePlace kWordPlaces[] = {EncodePlace::FiveTone, EncodePlace::FiveTone,
                                           EncodePlace::FiveToneSpecialCall, EncodePlace::FiveTone,
                                           EncodePlace::FiveTone};
    // The three arrays are parallel. fault is filled before each check, so when the check fails it
    // already names that field.
    for (std::size_t j = 0; j < 5; ++j) {
        fault = {kWordPlaces[j], 0, kWordCaptions[j], kWordFields[j], false, true};
        if (!FitsByte(words[j])) return false;
        image[0x032F + j] = static_cast<std::uint8_t>(words[j]);
    }
    image[0x0334] = app.model.gTone5DecodeTime();
    fault = {EncodePlace::FiveTone, 0, 60316, "FirstCodeDelay", false, true};
    if (!FitsByte(t.FirstCodeDelay)) return false;
    image[0x0335] = static_cast<std::uint8_t>(t.FirstCodeDelay);

    // Little-endian 16-bit words two bytes apart; the signed value is stored as unsigned, so -1
    // becomes 0xFFFF.
    for (std::size_t i = 0; i < t.UserFreqs.size(); ++i) {
        PutWordLE(image, k5ToneUserFreqsAddress + 2 * i, static_cast<std::uint16_t>(t.UserFreqs[i]));
    }

    // PTT-ID codes have no name and are bounded by the shorter PTT-ID length.
    if (!SetCommDataBy5ToneCode(app, t.PttIdBegin, k5TonePttIdBeginAddress, false)) {
        fault = {EncodePlace::FiveTone, 0, 60302, "PttIdBegin", false, true};
        return false;
    }
    if (!SetCommDataBy5ToneCode(app, t.PttIdEnd, k5TonePttIdEndAddress, false)) {
        fault = {EncodePlace::FiveTone, 0, 60303, "PttIdEnd", false, true};
        return false;
    }
    for (std::size_t i = 0; i < t.InfoCodes.size(); ++i) {
        if (!SetCommDataBy5ToneInfoCode(app, t.InfoCodes[i], k5ToneInfoCodesAddress + 32 * i)) {
            // Information-code faults are numbered from 1; code-list faults carry the 0-based
            // index.
            fault = CodeFault(EncodePlace::InfoCode, static_cast<int>(i) + 1);
            return false;
        }
    }
    for (std::size_t k = 0; k < t.Codes.size(); ++k) {
        if (t.Codes[k].Empty == 0) {
            // A non-empty entry k clears bit k%8 of byte k/8: entry 10 clears bit 2 of byte 1.
            image[k5ToneUsedBitmapAddress + k / 8] &= static_cast<std::uint8_t>(~(1u << (k % 8)));
        }
        // Every entry is written, an empty one too.
        if (!SetCommDataBy5ToneCode(app, t.Codes[k], k5ToneCodesAddress + 32 * k, true)) {
            fault = CodeFault(EncodePlace::FiveToneCode, static_cast<int>(k));
            return false;
        }
    }
    return true;
}

}  // namespace

bool SetCommDataBy5ToneInfoCode(App& app, const Tone5InfoCode& info, std::size_t address) {
    CommData& image = app.image.gCommData;
    // A too-long Len fails before anything is written; later failures leave earlier bytes written.
    if (info.Len > k5ToneInfoCodeMaxLen) return false;
    image[address] = info.Function;
    image[address + 1] = info.Response;
    image[address + 2] = info.Len;
    // Information codes take one byte per digit: code "12" with Len 3 stores the values of 1, 2
    // and the repeat tone E.
    const std::string digits = CodeDigits(info.Code.Trimmed(), info.Len);
    for (std::size_t n = 0; n < digits.size(); ++n) {
        const int v = HexDigitValue(digits[n]);
        if (v < 0) return false;
        image[address + 3 + n] = static_cast<std::uint8_t>(v);
    }
    const std::string name = info.Name.Trimmed();
    // The name fills 7 bytes from offset 16; it is cut to 7 characters, and unused bytes are 0.
    for (std::size_t j = 0; j < 7; ++j) {
        std::uint8_t b = 0;
        if (j < name.size()) b = static_cast<std::uint8_t>(name[j]);
        image[address + 16 + j] = b;
    }
    return true;
}

bool SetCommDataBy5ToneCode(App& app, Tone5Code& code, std::size_t address, bool withName) {
    CommData& image = app.image.gCommData;
    // Code-list entries (withName) allow more digits than PTT-ID codes.
    if (code.Len > MaxCodeLen(withName)) return false;
    image[address + 1] = code.Standard;
    image[address + 2] = code.Len;
    // The normalized tone length is also stored into `code`.
    code.ToneLength = ToneLengthToSend(code.ToneLength);
    image[address + 3] = code.ToneLength;
    // Odd lengths fill the low nibble of the last byte with the repeat tone.
    const std::string digits = CodeDigits(code.Code.Trimmed(), code.Len + code.Len % 2u);
    for (std::size_t n = 0; n < digits.size(); n += 2) {
        const int hi = HexDigitValue(digits[n]);
        const int lo = HexDigitValue(digits[n + 1]);
        if (hi < 0 || lo < 0) return false;
        image[address + 4 + n / 2] = static_cast<std::uint8_t>(hi << 4 | lo);
    }
    if (withName) {
        const std::string name = code.Name.Trimmed();
        for (std::size_t j = 0; j < 7; ++j) {
            // A non-empty name is padded with spaces and an empty one with zeros: "AB" gives
            // 'A','B' and five 0x20.
            std::uint8_t b = name.empty() ? 0x00 : 0x20;
            if (j < name.size()) b = static_cast<std::uint8_t>(name[j]);
            image[address + 24 + j] = b;
        }
    }
    return true;
}

void SetCommDataBy5Tone(App& app) {
    EncodeFault fault;
    // Bytes written before the failure stay in the image.
    if (!Encode5Tone(app, fault)) ReportEncodeFailure(app, "SetCommDataBy5ToneError", &fault);
}

void Set5ToneInfoCodeByCommData(const App& app, Tone5InfoCode& info, std::size_t address) {
    const CommData& image = app.image.gCommData;
    // An erased 0xFF byte reads as 0 for function, response and length.
    const auto orZero = [](std::uint8_t b) { return b == 0xFF ? std::uint8_t{0} : b; };
    info.Function = orZero(image[address]);
    info.Response = orZero(image[address + 1]);
    info.Len = std::min<std::uint8_t>(orZero(image[address + 2]), k5ToneInfoCodeMaxLen);
    std::string code;
    for (std::size_t n = 0; n < info.Len; ++n) {
        // Without a leading zero: 10 reads as "A".
        const std::string hex = HexByte(image[address + 3 + n]);
        // A byte above 0x0F adds two characters; the cut after the loop keeps the code at Len
        // characters.
        code += hex[0] == '0' ? hex.substr(1) : hex;
    }
    code.resize(std::min<std::size_t>(code.size(), info.Len));
    info.Code = code;
    info.Name = ReadImageName(image, address + 16, 7);
}

void Set5ToneCodeByCommData(const App& app, Tone5Code& code, std::size_t address, bool withName) {
    const CommData& image = app.image.gCommData;
    code.Standard = image[address + 1];
    // Unlike info codes, 0xFF is not mapped to 0 here; it is clamped to the slot maximum.
    code.Len = std::min<std::uint8_t>(image[address + 2], static_cast<std::uint8_t>(MaxCodeLen(withName)));
    code.ToneLength = ToneLengthToSend(image[address + 3]);
    std::string digits;
    // Reads (Len+1)/2 bytes as two hex characters each and then drops the pad nibble: Len 3 reads
    // 2 bytes, 4 characters, and keeps 3.
    for (std::size_t n = 0; n < (code.Len + 1u) / 2; ++n) {
        digits += HexByte(image[address + 4 + n]);
    }
    digits.resize(code.Len);
    code.Code = digits;
    if (withName) {
        bool ended = false;
        std::string name = ReadImageName(image, address + 24, 7, &ended);
        // When ReadImageName sets ended, the name keeps a trailing NUL.
        if (ended) name.push_back('\0');
        code.Name = name;
    }
}

void Set5ToneByCommData(App& app) {
    FiveToneBlock t = app.model.gRadioData.Settings.Tone5;
    const CommData& image = app.image.gCommData;

    t.RadioByte = image[0x0320];
    t.OwnIdResponse = image[0x0321];
    t.Standard = image[0x0322];
    // The own ID has five digit bytes; a longer length from the radio is taken as five.
    t.OwnIdLen = std::min<std::uint8_t>(image[0x0323], k5ToneOwnIdMaxLen);
    t.ToneLength = image[0x0324];
    std::string ownId;
    for (std::size_t j = 0; j < t.OwnIdLen; ++j) {
        // Each digit byte is written in decimal, so a byte above 9 adds more than one character.
        ownId += std::to_string(image[0x0325 + j]);
    }
    ownId.push_back('\0');
    t.OwnId = ownId;
    t.Delay1 = image[0x032B];
    t.Delay2 = image[0x032C];
    t.Interval = image[0x032D];
    t.ResetTime = image[0x032E];
    // These one-byte words read back in 0-255, the range the encoder accepts.
    t.FirstDigitDelay = image[0x032F];
    t.SideTone = image[0x0330];
    t.AniSeparator = image[0x0331];
    t.PauseDigit = image[0x0332];
    t.PauseTime = image[0x0333];
    app.model.gTone5DecodeTime() = image[0x0334];
    t.FirstCodeDelay = image[0x0335];

    for (std::size_t i = 0; i < t.UserFreqs.size(); ++i) {
        t.UserFreqs[i] = static_cast<std::int16_t>(GetWordLE(image, k5ToneUserFreqsAddress + 2 * i));
    }
    Set5ToneCodeByCommData(app, t.PttIdBegin, k5TonePttIdBeginAddress, false);
    Set5ToneCodeByCommData(app, t.PttIdEnd, k5TonePttIdEndAddress, false);
    for (std::size_t i = 0; i < t.InfoCodes.size(); ++i) {
        Set5ToneInfoCodeByCommData(app, t.InfoCodes[i], k5ToneInfoCodesAddress + 32 * i);
    }
    for (std::size_t k = 0; k < t.Codes.size(); ++k) {
        // A set bit marks the entry empty: entry 10 reads bit 2 of byte 1.
        t.Codes[k].Empty = (image[k5ToneUsedBitmapAddress + k / 8] >> (k % 8)) & 1;
        Set5ToneCodeByCommData(app, t.Codes[k], k5ToneCodesAddress + 32 * k, true);
    }
    // The model changes only here, after every slot has been read.
    app.model.gRadioData.Settings.Tone5 = t;
}

}  // namespace kt
