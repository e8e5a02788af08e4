// The settings ranges of a whole image: a default model against bytes worked out by hand,
// and a fully filled image through a decode and an encode.
#include <vector>

#include "codec_fixture.h"
#include "core/default_data.h"
#include "image/codecs.h"

namespace kt::test {
namespace {

// The settings encoders and decoders in the order the write and the read run them. The scan
// record is left out, as it is in this build.
void EncodeSettings(App& app) {
    SetCommDataByAlert(app);
    SetCommDataByOption(app);
    SetCommDataByHyper(app, 1);
    SetCommDataByHyper(app, 2);
    if (app.image.gEncodeOK) SetCommDataByDTMF(app);
    if (app.image.gEncodeOK) SetCommDataByDTMFCommuBook(app);
    SetCommDataByNote(app);
}

void DecodeSettings(App& app) {
    SetAlertByCommData(app);
    SetEmbeddedInfoByCommData(app);
    SetOptionByCommData(app);
    SetHyperByCommData(app, 1);
    SetHyperByCommData(app, 2);
    SetDTMFByCommData(app);
    SetDTMFCommuBookByCommData(app);
    SetNoteByCommData(app);
}

class SettingsImageTest : public CodecTest {};

TEST_F(SettingsImageTest, DefaultModelGivesTheExpectedBytes) {
    NewData(app);  // no default data file: the built-in defaults
    EncodeSettings(app);
    ASSERT_TRUE(app.image.gEncodeOK);
    EXPECT_TRUE(prompts.texts().empty());

    struct Expect {
        std::size_t address;
        const char* bytes;
    };
    const Expect table[] = {
        // Options: everything 0 but the long-press time (1.0 s) and the two DTMF times.
        {0x0280, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 64 00"},
        {0x0290, "00 00 01 01 00 00 00 00 00 00 00 00 00 00 00 00"},
        // Hyper records: VFO right 4, Main checked; the newest note (0) in Hyper1.
        {0x02B0, "00 00 00 00 00 00 00 00 00 00 00 04 00 04 00 00"},
        {0x02C0, "00 00 00 00 00 00 00 00 00 00 00 04 00 04 00 00"},
        // No power-on password.
        {0x02D0, "00 00 00 00 00 00 00"},
        // DTMF: separator "*", group "A", first-digit delay 20, own ID 000, post 20, pause 10.
        {0x02E0, "0E 0A 00 00 14 00 00 00 00 00 00 00 00 00 14 0A"},
        // Kill and stun codes empty.
        {0x02F0, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        // PTT-ID codes empty.
        {0x0340, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {0x0350, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        // Alert: pre-alert time 1, valid time 5.
        {0x03A0, "00 00 00 00 00 00 00 00 00 00 00 01 05"},
        // Scan: not exchanged.
        {0x03B0, "00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        // Power-on text "Welcome".
        {0x03E0, "57 65 6C 63 6F 6D 65 00 00 00 00 00 00 00"},
        // First and last DTMF memory: empty.
        {0x0400, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {0x04F0, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        // Notes: all filler.
        {0x0C80, "24 24 24 24 24 24 24 24"},
        {0x0CF8, "24 24 24 24 24 24 24 24"},
        // Book: no call IDs, blank names.
        {0x1980, "00 00 00 00 00 00 00 00"},
        {0x1C98, "00 00 00 00 00 00 00 00"},
        {0x1CA0, "20 20 20 20 20 20 20 20"},
        {0x1FB8, "20 20 20 20 20 20 20 20"},
    };
    for (const Expect& e : table) {
        const std::string expected = e.bytes;
        EXPECT_EQ(Bytes(e.address, (expected.size() + 1) / 3), expected)
            << std::hex << e.address;
    }
}

// Every byte these encoders write, set to a value they write back unchanged.
void FillSettingsImage(std::array<std::uint8_t, kCommDataSize>& image) {
    auto put = [&](std::size_t at, std::initializer_list<int> bytes) {
        for (const int b : bytes) image[at++] = static_cast<std::uint8_t>(b);
    };
    auto text = [&](std::size_t at, std::string_view s) {
        for (const char c : s) image[at++] = static_cast<std::uint8_t>(c);
    };
    // Options, with display manner 1 so that the newest note travels in Hyper2.
    put(0x0280, {1, 2, 3, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 250, 16,
                 0xBF, 0xBF, 4, 6, 21, 22, 23, 24, 25, 1, 27, 28, 0x34, 0x12, 0xFF, 0xFF});
    put(0x02B0, {1, 2, 3, 4, 0x2C, 0x01, 0xFF, 0xFF, 0, 2, 5, 6, 0, 0x7E, 0x1F, 0});
    put(0x02C0, {9, 8, 7, 6, 0xF5, 0x02, 0x00, 0x00, 15, 1, 3, 4, 0, 0x2A, 0x15, 0});
    text(0x02D0, "1234567");
    put(0x02E0, {11, 15, 2, 0, 250, 51, 0, 1, 2, 3, 0, 0, 0, 1, 0x44, 0x55});
    put(0x02F0, {0x12, 0x34, 0x56, 0x78, 0x90, 0xAB, 0xCD, 14});   // kill, 14 digits
    put(0x02F8, {0x12, 0x34, 0x50, 0, 0, 0, 0, 5});                // stun, 5 digits
    put(0x0340, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67, 24});
    put(0x0350, {0xAB, 0xC0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3});
    put(0x03A0, {1, 2, 3, 4, 5, 6, 7, 0x2C, 0x01, 8, 9, 10, 11});
    text(0x03E0, "HELLO WORLD 12");
    for (std::size_t m = 0; m < 16; ++m) {
        const std::size_t len = m + 1;
        for (std::size_t i = 0; i < (len + 1) / 2; ++i)
            image[0x0400 + 16 * m + i] = static_cast<std::uint8_t>(0x10 * ((m + i) % 16) +
                                                                   (2 * i + 1 < len ? 0x0F - m : 0));
        image[0x0400 + 16 * m + 12] = static_cast<std::uint8_t>(len);
    }
    for (std::size_t e = 0; e < 16; ++e)
        for (std::size_t c = 0; c < 8; ++c)
            image[0x0C80 + 8 * e + c] = static_cast<std::uint8_t>(c < e % 8 ? (e * 3 + c) % 36 : 36);
    for (std::size_t n = 0; n < kBookSize; ++n) {
        const std::string id = "1" + std::string(n < 10 ? "000" : "00") + std::to_string(n);
        text(0x1980 + 8 * n, id);
        const std::string name = "ENTRY" + std::string(n < 10 ? "0" : "") + std::to_string(n);
        text(0x1CA0 + 8 * n, name + " ");
    }
}

TEST_F(SettingsImageTest, FilledImageDecodesAndEncodesToTheSameBytes) {
    FillSettingsImage(app.image.gCommData);
    const auto filled = app.image.gCommData;
    DecodeSettings(app);

    app.image.gCommData.fill(0);
    EncodeSettings(app);
    ASSERT_TRUE(app.image.gEncodeOK);
    EXPECT_TRUE(prompts.texts().empty());
    for (std::size_t a = 0; a < kCommDataSize; ++a) {
        ASSERT_EQ(app.image.gCommData[a], filled[a]) << std::hex << "at 0x" << a;
    }

    // What the decode made of a few of them.
    EXPECT_EQ(app.model.gOptionInfo().LongPressTime, 25);
    EXPECT_EQ(app.model.gNoteLast(), 15);
    EXPECT_EQ(app.model.gHyperInfo()[0].Settings.W4, -1);
    EXPECT_EQ(app.model.gRadioData.Settings.Dtmf.StunCode.Code.Trimmed(), "12345");
    EXPECT_EQ(app.model.gBook()[42].CallId.Raw(), "10042");
}

}  // namespace
}  // namespace kt::test
