/*
 * Moves the two-tone settings between the data model and the image: a 24-byte header at 0x0300, a
 * used bitmap at 0x038D and a list of 16-byte code entries at 0x0B00. The encoder works on a copy
 * of the model block and writes only image bytes. The decoder fills a fresh block and assigns it
 * to the model in one step at the end, so the model is replaced whole. Most words are
 * little-endian through PutWordLE and GetWordLE, while tones A to D use the local big-endian pair.
 */
#include "image/two_tone_codec.h"

#include <string>

#include "core/app.h"
#include "image/codec_support.h"
#include "image/codecs.h"

namespace kt {
namespace {

// Tones A to D travel high byte first, unlike every other 16-bit value of the image.
void PutWordBE(CommData& image, std::size_t address, std::uint16_t value) {
    // For example, 0x1234 is stored as 0x12 then 0x34.
    image[address] = static_cast<std::uint8_t>(value >> 8);
    image[address + 1] = static_cast<std::uint8_t>(value & 0xFF);
}
std::uint16_t GetWordBE(const CommData& image, std::size_t address) {
    return static_cast<std::uint16_t>(image[address] << 8 | image[address + 1]);
}

// Every field is held in the width the image gives it, and a name goes as the bytes it holds,
// so nothing here can fail.
void Encode2Tone(App& app) {
    const TwoToneBlock t = app.model.gRadioData.Settings.TwoTone;
    CommData& image = app.image.gCommData;
    const std::size_t h = k2ToneHeaderAddress;

    PutWordLE(image, h + 0x00, t.PairTone1);
    PutWordLE(image, h + 0x02, t.PairTone2);
    PutWordLE(image, h + 0x04, t.PairCount1);
    PutWordLE(image, h + 0x06, t.PairCount2);
    image[h + 0x08] = t.PairOption;
    image[h + 0x09] = t.Duration1;
    image[h + 0x0A] = t.Duration2;
    image[h + 0x0B] = t.Duration3;
    image[h + 0x0C] = t.Delay;
    image[h + 0x0D] = t.ResetTime;
    image[h + 0x0E] = t.SideTone;
    image[h + 0x0F] = t.PairIndex;
    PutWordBE(image, h + 0x10, t.ToneA);
    PutWordBE(image, h + 0x12, t.ToneB);
    PutWordBE(image, h + 0x14, t.ToneC);
    PutWordBE(image, h + 0x16, t.ToneD);

    for (std::size_t e = 0; e < t.Codes.size(); ++e) {
        const TwoToneCode& code = t.Codes[e];
        // Entry e sits at 0x0B00 + 16 × e, so entry 2 starts at 0x0B20; its name fills bytes 8 to
        // 14 and byte 15 is not written.
        const std::size_t a = k2ToneCodesAddress + k2ToneCodeSize * e;
        if (code.Empty == 0) {
            // A code in use clears its bit; entry 10, for example, is bit 2 of byte 0x038E.
            image[k2ToneUsedBitmapAddress + e / 8] &= static_cast<std::uint8_t>(~(1u << (e % 8)));
        }
        PutWordLE(image, a + 0, code.Count1);
        PutWordLE(image, a + 2, code.Count2);
        PutWordLE(image, a + 4, code.Tone1);
        PutWordLE(image, a + 6, code.Tone2);
        const std::string name = code.Name.Trimmed();
        for (std::size_t j = 0; j < 7; ++j) {
            // Unused name bytes are blanks after a non-empty name and 0x00 when the name is empty;
            // "AB" becomes 'A', 'B' and five 0x20.
            std::uint8_t b = name.empty() ? 0x00 : 0x20;
            if (j < name.size()) b = static_cast<std::uint8_t>(name[j]);
            image[a + 8 + j] = b;
        }
    }
}

}  // namespace

void SetCommDataBy2Tone(App& app) { Encode2Tone(app); }

void Set2ToneByCommData(App& app) {
    const CommData& image = app.image.gCommData;
    const std::size_t h = k2ToneHeaderAddress;
    TwoToneBlock t{};

    t.PairTone1 = GetWordLE(image, h + 0x00);
    t.PairTone2 = GetWordLE(image, h + 0x02);
    t.PairCount1 = GetWordLE(image, h + 0x04);
    t.PairCount2 = GetWordLE(image, h + 0x06);
    t.PairOption = image[h + 0x08];
    t.Duration1 = image[h + 0x09];
    t.Duration2 = image[h + 0x0A];
    t.Duration3 = image[h + 0x0B];
    t.Delay = image[h + 0x0C];
    t.ResetTime = image[h + 0x0D];
    t.SideTone = image[h + 0x0E];
    // An index above 14 reads as 0.
    t.PairIndex = image[h + 0x0F] > k2TonePairIndexMax ? 0 : image[h + 0x0F];
    t.ToneA = GetWordBE(image, h + 0x10);
    t.ToneB = GetWordBE(image, h + 0x12);
    t.ToneC = GetWordBE(image, h + 0x14);
    t.ToneD = GetWordBE(image, h + 0x16);

    for (std::size_t e = 0; e < t.Codes.size(); ++e) {
        TwoToneCode& code = t.Codes[e];
        const std::size_t a = k2ToneCodesAddress + k2ToneCodeSize * e;
        code.Empty = (image[k2ToneUsedBitmapAddress + e / 8] >> (e % 8)) & 1;
        code.Count1 = GetWordLE(image, a + 0);
        code.Count2 = GetWordLE(image, a + 2);
        code.Tone1 = GetWordLE(image, a + 4);
        code.Tone2 = GetWordLE(image, a + 6);
        bool ended = false;
        std::string name = ReadImageName(image, a + 8, 7, &ended);
        if (ended) name.push_back('\0');
        code.Name = name;
    }
    app.model.gRadioData.Settings.TwoTone = t;
}

}  // namespace kt
