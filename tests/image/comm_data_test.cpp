// The blank image, the encode-all and decode-all drivers and the radio's band type.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "core/lang_texts.h"
#include "image_test_support.h"

namespace kt {
namespace {

using test::ImageFixtureApp;

// Paints the image with a * 7 + 3 (wrapping at 256) and then runs InitCommData. Only the first 16
// bytes keep the paint. The ranges 0x0100 to 0x027F and 0x0380 to 0x039F become FF, and everything
// else becomes zero. The first FF range is 384 bytes, the 768 flag nibbles.
TEST(CommData, BlankPatternKeepsTheFirstSixteenBytes) {
    ImageFixtureApp f;
    auto& image = f.app->image.gCommData;
    for (std::size_t a = 0; a < image.size(); ++a) image[a] = static_cast<std::uint8_t>(a * 7 + 3);
    InitCommData(*f.app);
    for (std::size_t a = 0; a < image.size(); ++a) {
        std::uint8_t expected = 0x00;
        if (a < 0x0010) expected = static_cast<std::uint8_t>(a * 7 + 3);
        else if ((a >= 0x0100 && a < 0x0280) || (a >= 0x0380 && a < 0x03A0)) expected = 0xFF;
        ASSERT_EQ(image[a], expected) << std::hex << a;
    }
}

// With every five-tone and two-tone code marked empty, the model has nothing to refuse. Encode-all
// succeeds without a message, and the two-tone area at 0x0380 keeps its blank FF.
TEST(CommData, EncodeAllOfAnEmptyModelShowsNothing) {
    ImageFixtureApp f;
    for (Tone5Code& c : f.app->model.gRadioData.Settings.Tone5.Codes) c.Empty = 1;
    for (TwoToneCode& c : f.app->model.gRadioData.Settings.TwoTone.Codes) c.Empty = 1;
    SetCommDataByAllData(*f.app);
    EXPECT_TRUE(f.app->image.gEncodeOK);
    EXPECT_TRUE(f.prompts.texts().empty());
    EXPECT_EQ(f.Hex(0x0380, 16), "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    EXPECT_EQ(f.Hex(0x03B0, 14), "00 00 00 00 00 00 00 00 00 00 00 00 00 00");  // no scan record
}

// Step 256 makes the channel encoder refuse. The two-tone and five-tone settings are given
// non-zero values, so the blank bytes found at 0x0300, 0x0322, 0x0380 and 0x038D show the
// signalling encoders never ran.
TEST(CommData, ChannelFailureSkipsTheSignallingEncoders) {
    ImageFixtureApp f;
    Model& m = f.app->model;
    m.gChannelCount() = 1;
    m.gChannels[0].ChannelNo = 1;
    m.gChannels[0].Used = 1;
    m.gChannels[0].RxFreq = "014500000";
    m.gChannels[0].Step = 256;
    m.gRadioData.Settings.TwoTone.PairTone1 = 0x1234;
    m.gRadioData.Settings.Tone5.Standard = 3;
    SetCommDataByAllData(*f.app);
    EXPECT_FALSE(f.app->image.gEncodeOK);
    // Exactly one message, naming the channel by number and the refused field.
    EXPECT_EQ(f.prompts.texts(),
              std::vector<std::string>{test::EncoderFault("SetCommDataByFrequencyError", "Channel 1, Step", false)});
    EXPECT_EQ(f.Hex(0x0300, 2), "00 00");
    EXPECT_EQ(f.At(0x0322), 0x00);
    EXPECT_EQ(f.At(0x0380), 0xFF);
    EXPECT_EQ(f.At(0x038D), 0xFF);
}

// The alert record is written even though the channel encoder refuses a non-BCD RX text: AlarmType
// appears at 0x03A0 and AlarmTime at 0x03A3.
TEST(CommData, ChannelFailureStillLeavesTheAlertEncoded) {
    ImageFixtureApp f;
    Model& m = f.app->model;
    m.gAlertInfo().AlarmType = 2;
    m.gAlertInfo().AlarmTime = 9;
    m.gChannelCount() = 1;
    m.gChannels[0].ChannelNo = 1;
    m.gChannels[0].Used = 1;
    m.gChannels[0].RxFreq = "14500000X";  // not BCD: the channel encoder fails
    SetCommDataByAllData(*f.app);
    EXPECT_EQ(f.prompts.texts(),
              std::vector<std::string>{test::EncoderFault("SetCommDataByFrequencyError", "Channel 1, RxFreq", false)});
    EXPECT_EQ(f.At(0x03A0), 2);
    EXPECT_EQ(f.At(0x03A3), 9);
}

// Once the option encoder refuses, both hyper records are still encoded. The two-tone header and
// the DTMF block, though given non-zero values, stay blank.
TEST(CommData, OptionFailureStillEncodesBothHyperRecordsAndStopsTheRest) {
    ImageFixtureApp f;
    Model& m = f.app->model;
    m.gOptionInfo().LongPressTime = 26;  // 260 does not fit its byte
    m.gHyperInfo()[0].Settings.W1 = 2;
    m.gHyperInfo()[1].Settings.W1 = 1;
    m.gRadioData.Settings.TwoTone.PairTone1 = 0x1234;
    m.gRadioData.Settings.Dtmf.SideTone = 1;
    SetCommDataByAllData(*f.app);
    EXPECT_FALSE(f.app->image.gEncodeOK);
    EXPECT_EQ(f.prompts.texts(),
              std::vector<std::string>{test::EncoderFault("SetCommDataByOptionError", "LongPressTime", false)});
    bool hyperWritten = false;
    // Any non-zero byte in the 32 hyper bytes counts as written, since only whether the records
    // were encoded matters here.
    for (std::size_t a = 0x02B0; a < 0x02D0; ++a) hyperWritten = hyperWritten || f.At(a) != 0;
    EXPECT_TRUE(hyperWritten);
    EXPECT_EQ(f.Hex(0x0300, 2), "00 00");  // two-tone header not encoded
    EXPECT_EQ(f.Hex(0x02E0, 16), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");  // nor DTMF
}

// Round trip through the encode-all and decode-all drivers into a second App. It checks a channel,
// a two-tone field and a five-tone field, and shows the scan record is not part of the exchange.
TEST(CommData, DecodeAllFillsTheRecordsInOrder) {
    ImageFixtureApp f;
    Model& m = f.app->model;
    m.gChannelCount() = 1;
    m.gChannels[0].ChannelNo = 3;
    m.gChannels[0].Used = 1;
    m.gChannels[0].RxFreq = "043500000";
    m.gChannels[0].Offset = "000500000";
    m.gRadioData.Settings.TwoTone.ToneC = 6265;
    m.gRadioData.Settings.Tone5.OwnIdLen = 2;
    m.gRadioData.Settings.Tone5.OwnId = "42";
    m.gScanInfo().ScanMode = 3;
    SetCommDataByAllData(*f.app);
    ASSERT_TRUE(f.app->image.gEncodeOK);

    auto read = std::make_unique<App>();
    // Only the image is carried over, so the decoded model rests on those bytes and the band type
    // alone.
    read->image.gCommData = f.app->image.gCommData;
    // Band tables for type 0, as on the encoding side.
    SetBandTypeTexts(*read, 0);
    // A ScanMode different from the encoded 3, so the last check shows decode-all leaves the scan
    // record alone.
    read->model.gScanInfo().ScanMode = 7;
    SetAllDataByCommData(*read);
    EXPECT_EQ(read->model.gChannelCount(), 1);
    EXPECT_EQ(read->model.gChannels[0].ChannelNo, 3);
    EXPECT_EQ(read->model.gRadioData.Settings.TwoTone.ToneC, 6265);
    // The five-tone own ID comes back padded, hence Trimmed.
    EXPECT_EQ(read->model.gRadioData.Settings.Tone5.OwnId.Trimmed(), "42");
    EXPECT_EQ(read->model.gScanInfo().ScanMode, 7);  // the scan record is not exchanged
}

// A view that ignores grid and list redraws and counts only band redraws.
class RecordingView : public DataView {
public:
    void ReShowGrid() override {}
    void ReShowListByData() override {}
    void ReShowByBand() override { ++byBand; }
    int byBand = 0;
};

// ApplyRadioBandType copies the band type read from the radio into the band state and rebuilds the
// band tables. Type 1 starts band 0 at 144 MHz and ends band 3 at 440 MHz, while type 0 starts
// band 0 at 136 MHz. It then asks the view for one band redraw.
TEST(CommData, RadioBandTypeRebuildsTheBandTablesAndRedraws) {
    ImageFixtureApp f;
    RecordingView view;
    f.app->view = &view;
    f.app->link.gRadioBandType = 1;
    ApplyRadioBandType(*f.app);
    EXPECT_EQ(f.app->bands.gBandType, 1);
    EXPECT_EQ(f.app->bands.gRxBandLow[0], 144.0);
    EXPECT_EQ(f.app->bands.gRxBandHigh[3], 440.0);
    EXPECT_EQ(view.byBand, 1);

    // With no view the tables are still rebuilt; only the redraw is skipped.
    f.app->view = nullptr;
    f.app->link.gRadioBandType = 0;
    ApplyRadioBandType(*f.app);
    EXPECT_EQ(f.app->bands.gRxBandLow[0], 136.0);
}

// With the shipped language files the message names the field by the caption the user
// sees, in the current language.
TEST(CommData, FailureMessageNamesTheFieldInBothLanguages) {
    // Holds the language number and the three messages expected, in call order.
    struct Case {
        int lang;
        const char* channelText;
        const char* bookText;
        const char* ownIdText;
    };
    const Case cases[] = {
        {1, "SetCommDataByFrequencyError\nChannel 7, Step: holds a value that the radio cannot store.",
         "SetCommDataByDTMFCommuBookError\nCommunication book entry 0, Call ID: holds a character that the radio "
         "cannot store.",
         "SetCommDataBy5ToneError\n5-Tone, Own ID: holds a value that the radio cannot store."},
        {2, "SetCommDataByFrequencyError\n信道 7，步进：数值超出电台可存储的范围。",
         "SetCommDataByDTMFCommuBookError\n通讯录 0，Call ID：含有电台无法存储的字符。",
         "SetCommDataBy5ToneError\n5-Tone，本机ID：数值超出电台可存储的范围。"},
    };
    for (const Case& c : cases) {
        ImageFixtureApp f;
        // Lets the shipped language files be found, so captions come from them instead of field
        // names.
        f.app->paths.programDir = KT_BIN_DIR;
        // Language 1 gives the English texts and 2 the Chinese ones, as the expected messages
        // show.
        SetLanguage(f.app->texts, c.lang);
        Model& m = f.app->model;
        m.gChannelCount() = 1;
        m.gChannels[0].ChannelNo = 7;
        m.gChannels[0].Used = 1;
        m.gChannels[0].RxFreq = "014500000";
        m.gChannels[0].Step = 256;
        // Three encoders each refuse once and each adds one message, collected in call order.
        SetCommDataByFrequency(*f.app);
        // A letter in a call ID draws the book's wording about a character rather than a value.
        // The book index 0 appears as entry 0.
        m.gBook()[0].CallId = "1G";
        SetCommDataByDTMFCommuBook(*f.app);
        // A field of a settings block, named by its caption in section "OPTION".
        m.gRadioData.Settings.Tone5.OwnId = "12A45";
        m.gRadioData.Settings.Tone5.OwnIdLen = 5;
        SetCommDataBy5Tone(*f.app);
        // Each message is the encoder's error key, a newline, then the location and the reason.
        EXPECT_EQ(f.prompts.texts(), (std::vector<std::string>{c.channelText, c.bookText, c.ownIdText})) << c.lang;
    }
}

// A code record holding `digits`, its length theirs.
template <class Code>
void SetCode(Code& code, const char* digits) {
    // Len's type is taken from the record, so one helper serves both DTMF and five-tone code
    // records.
    code.Code = digits;
    code.Len = static_cast<decltype(code.Len)>(std::string_view(digits).size());
}

// Every field an encoder can refuse, named where the user finds it: the dialog or panel and
// the caption there, the record's channel or entry, the column of a row of two lists, or
// plain words for what no dialog shows. Each flag of a packed byte is named by itself, so a
// name given to a neighbour fails its row.
TEST(CommData, FailureMessageNamesEveryFieldAnEncoderRefuses) {
    using Set = std::function<void(App&)>;
    // error is the key that heads the message; run calls the encoder under test.
    struct Encoder {
        const char* error;
        void (*run)(App&);
    };
    // set spoils one field of a fresh App. english and chinese are the texts expected after the
    // key in each language.
    struct Case {
        Set set;
        Encoder encoder;
        const char* english;
        const char* chinese;
    };
    const Encoder channels{"SetCommDataByFrequencyError", [](App& a) { SetCommDataByFrequency(a); }};
    const Encoder options{"SetCommDataByOptionError", [](App& a) { SetCommDataByOption(a); }};
    // Both hyper records share one error key and one encoder and differ only in the hyper number
    // passed.
    const Encoder hyper1{"SetCommDataByHyperError", [](App& a) { SetCommDataByHyper(a, 1); }};
    const Encoder hyper2{"SetCommDataByHyperError", [](App& a) { SetCommDataByHyper(a, 2); }};
    const Encoder dtmf{"SetCommDataByDTMFError", [](App& a) { SetCommDataByDTMF(a); }};
    const Encoder book{"SetCommDataByDTMFCommuBookError", [](App& a) { SetCommDataByDTMFCommuBook(a); }};
    const Encoder fiveTone{"SetCommDataBy5ToneError", [](App& a) { SetCommDataBy5Tone(a); }};

    // A record in use at 145 MHz, then spoilt by `edit`.
    const auto inUse = [](ChannelInfo& c) {
        c.Used = 1;
        c.RxFreq = "014500000";
    };
    // Normal channel 7.
    const auto channel = [inUse](void (*edit)(ChannelInfo&)) -> Set {
        return [inUse, edit](App& a) {
            a.model.gChannelCount() = 1;
            ChannelInfo& c = a.model.gChannels[0];
            c.ChannelNo = 7;
            inUse(c);
            edit(c);
        };
    };
    // A limit record or hyper slot, picked from the model.
    const auto slot = [inUse](ChannelInfo& (*pick)(Model&), void (*edit)(ChannelInfo&)) -> Set {
        return [inUse, pick, edit](App& a) {
            ChannelInfo& c = pick(a.model);
            inUse(c);
            edit(c);
        };
    };
    // 256 does not fit the step's byte, so every channel table refuses it.
    const auto badStep = [](ChannelInfo& c) { c.Step = 256; };
    // Used for fields held outside the option and hyper blocks. gBeepTone and gExtSpeaker are
    // refused by the option encoder, while gNoteLast and gSpeakerMode are refused by a hyper
    // encoder.
    const auto model = [](void (*edit)(Model&)) -> Set { return [edit](App& a) { edit(a.model); }; };
    const auto opt = [](void (*edit)(OptionInfo&)) -> Set { return [edit](App& a) { edit(a.model.gOptionInfo()); }; };
    // Picks a hyper record's settings by its 1-based number. gNoteLast is named in plain words
    // with no hyper prefix, as no dialog shows it.
    const auto words = [](int hyper, void (*edit)(HyperSettings&)) -> Set {
        return [hyper, edit](App& a) { edit(a.model.gHyperInfo()[static_cast<std::size_t>(hyper - 1)].Settings); };
    };
    // PreSendDelay and SendTime are refused by the option encoder, yet their messages name the
    // DTMF dialog.
    const auto dtmfBlock = [](void (*edit)(DTMFBlock&)) -> Set {
        return [edit](App& a) { edit(a.model.gRadioData.Settings.Dtmf); };
    };
    // Five-tone codes are named by index, so Codes[4] is code 4 and Codes[99] is code 99.
    // Information codes and DTMF memories count from one: InfoCodes[2] is information code 3 and
    // DTMF Codes[4] is M5.
    const auto five = [](void (*edit)(FiveToneBlock&)) -> Set {
        return [edit](App& a) { edit(a.model.gRadioData.Settings.Tone5); };
    };

    // One caption covers every field its dialog item writes. The offset and its direction are both
    // "TX Frequency". The encode-side CTCSS type, index, DCS code and invert are all "CTCSS/DCS
    // Encode", and the decode side likewise. DtmfCode, OptSignal and the two-tone and five-tone
    // codes are all "Optional Signalling". The user scramblers are refused at 0x10000, one past 16
    // bits.
    const Case cases[] = {
        // Channel fields, by the batch dialog's item that writes them.
        {channel([](ChannelInfo& c) { c.RxFreq = "14500000X"; }), channels,
         "Channel 7, RX Frequency: holds a value that the radio cannot store.",
         "信道 7，接收频率：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.Offset = "00050000X"; }), channels,
         "Channel 7, TX Frequency: holds a value that the radio cannot store.",
         "信道 7，发射频率：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.OffsetDir = 4; }), channels,
         "Channel 7, TX Frequency: holds a value that the radio cannot store.",
         "信道 7，发射频率：数值超出电台可存储的范围。"},
        {channel(badStep), channels, "Channel 7, Step: holds a value that the radio cannot store.",
         "信道 7，步进：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.TxInhibit = 2; }), channels,
         "Channel 7, TX Inhibit: holds a value that the radio cannot store.",
         "信道 7，禁止发射：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.Reverse = 2; }), channels,
         "Channel 7, Reverse: holds a value that the radio cannot store.", "信道 7，反向：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.Bandwidth = 4; }), channels,
         "Channel 7, Bandwidth: holds a value that the radio cannot store.",
         "信道 7，带宽：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.EnDcsInvert = 2; }), channels,
         "Channel 7, CTCSS/DCS Encode: holds a value that the radio cannot store.",
         "信道 7，亚音频编码：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.DeDcsInvert = 2; }), channels,
         "Channel 7, CTCSS/DCS Decode: holds a value that the radio cannot store.",
         "信道 7，亚音频解码：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.En_CDCSS = 512; }), channels,
         "Channel 7, CTCSS/DCS Encode: holds a value that the radio cannot store.",
         "信道 7，亚音频编码：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.De_CDCSS = 512; }), channels,
         "Channel 7, CTCSS/DCS Decode: holds a value that the radio cannot store.",
         "信道 7，亚音频解码：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.En_CDCSS = -1; }), channels,
         "Channel 7, CTCSS/DCS Encode: holds a value that the radio cannot store.",
         "信道 7，亚音频编码：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.De_CDCSS = -1; }), channels,
         "Channel 7, CTCSS/DCS Decode: holds a value that the radio cannot store.",
         "信道 7，亚音频解码：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.Power = 4; }), channels,
         "Channel 7, TX Power: holds a value that the radio cannot store.",
         "信道 7，发射功率：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.Modulation = 2; }), channels,
         "Channel 7, FM/AM: holds a value that the radio cannot store.", "信道 7，FM/AM：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.AmAuto = 2; }), channels,
         "Channel 7, automatic AM (not shown): holds a value that the radio cannot store.",
         "信道 7，自动AM（未显示）：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.Compander = 2; }), channels,
         "Channel 7, Compander: holds a value that the radio cannot store.",
         "信道 7，压扩：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.Talkaround = 2; }), channels,
         "Channel 7, Talkaround: holds a value that the radio cannot store.",
         "信道 7，脱网：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.En_CTC_Type = 4; }), channels,
         "Channel 7, CTCSS/DCS Encode: holds a value that the radio cannot store.",
         "信道 7，亚音频编码：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.De_CTC_Type = 4; }), channels,
         "Channel 7, CTCSS/DCS Decode: holds a value that the radio cannot store.",
         "信道 7，亚音频解码：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.DtmfCode = 16; }), channels,
         "Channel 7, Optional Signalling: holds a value that the radio cannot store.",
         "信道 7，可选信令：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.BusyLock = 16; }), channels,
         "Channel 7, Busy Lock: holds a value that the radio cannot store.",
         "信道 7，遇忙禁发：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.PttId = 16; }), channels,
         "Channel 7, PTT-ID: holds a value that the radio cannot store.", "信道 7，PTT-ID：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.En_CTCSS = 256; }), channels,
         "Channel 7, CTCSS/DCS Encode: holds a value that the radio cannot store.",
         "信道 7，亚音频编码：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.De_CTCSS = 256; }), channels,
         "Channel 7, CTCSS/DCS Decode: holds a value that the radio cannot store.",
         "信道 7，亚音频解码：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.SquelchMode = 256; }), channels,
         "Channel 7, Squelch Mode: holds a value that the radio cannot store.",
         "信道 7，静噪模式：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.OptSignal = 256; }), channels,
         "Channel 7, Optional Signalling: holds a value that the radio cannot store.",
         "信道 7，可选信令：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.TwoToneCode = 256; }), channels,
         "Channel 7, Optional Signalling: holds a value that the radio cannot store.",
         "信道 7，可选信令：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.FiveToneCode = 256; }), channels,
         "Channel 7, Optional Signalling: holds a value that the radio cannot store.",
         "信道 7，可选信令：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.Scrambler = 256; }), channels,
         "Channel 7, Scrambler: holds a value that the radio cannot store.",
         "信道 7，加密：数值超出电台可存储的范围。"},
        {channel([](ChannelInfo& c) { c.ScanSkip = 4; }), channels,
         "Channel 7, Scan Skip: holds a value that the radio cannot store.",
         "信道 7，扫描跳过：数值超出电台可存储的范围。"},
        // The other channel tables, by the number the grid and the channel dialog give.
        {slot([](Model& m) -> ChannelInfo& { return m.gLimitChannels()[3]; }, badStep), channels,
         "Limit channel 4, Step: holds a value that the radio cannot store.",
         "限制信道 4，步进：数值超出电台可存储的范围。"},
        {slot([](Model& m) -> ChannelInfo& { return m.gHyperInfo()[0].LowerSlots[2]; }, badStep), channels,
         "Hyper1 channel 3, Step: holds a value that the radio cannot store.",
         "Hyper1 信道 3，步进：数值超出电台可存储的范围。"},
        {slot([](Model& m) -> ChannelInfo& { return m.gHyperInfo()[0].UpperSlots[1]; }, badStep), channels,
         "Hyper1 channel 8, Step: holds a value that the radio cannot store.",
         "Hyper1 信道 8，步进：数值超出电台可存储的范围。"},
        {slot([](Model& m) -> ChannelInfo& { return m.gHyperInfo()[1].LowerSlots[1]; }, badStep), channels,
         "Hyper2 channel 2, Step: holds a value that the radio cannot store.",
         "Hyper2 信道 2，步进：数值超出电台可存储的范围。"},
        {slot([](Model& m) -> ChannelInfo& { return m.gHyperInfo()[1].UpperSlots[5]; }, badStep), channels,
         "Hyper2 channel 12, Step: holds a value that the radio cannot store.",
         "Hyper2 信道 12，步进：数值超出电台可存储的范围。"},

        // The function options dialog.
        {opt([](OptionInfo& o) { o.DisplayMode = 256; }), options,
         "Function Options, Display Mode: holds a value that the radio cannot store.",
         "功能设置，显示方式：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.SquelchLeft = 256; }), options,
         "Function Options, Left Squelch Level: holds a value that the radio cannot store.",
         "功能设置，左侧静噪等级：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.SquelchRight = 256; }), options,
         "Function Options, Right Squelch Level: holds a value that the radio cannot store.",
         "功能设置，右侧静噪等级：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.DisplayManner = 256; }), options,
         "Function Options, Display Manner: holds a value that the radio cannot store.",
         "功能设置，显示模式：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.ScanTime = 256; }), options,
         "Function Options, Scan Resume: holds a value that the radio cannot store.",
         "功能设置，扫描恢复方式：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.ScanMode = 256; }), options,
         "Function Options, Scan Mode: holds a value that the radio cannot store.",
         "功能设置，扫描模式：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.BackRed = 256; }), options,
         "Function Options, Backlight Red: holds a value that the radio cannot store.",
         "功能设置，背光红色：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.BackGreen = 256; }), options,
         "Function Options, Backlight Green: holds a value that the radio cannot store.",
         "功能设置，背光绿色：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.BackBlue = 256; }), options,
         "Function Options, Backlight Blue: holds a value that the radio cannot store.",
         "功能设置，背光蓝色：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.Tbst = 256; }), options,
         "Function Options, Tone Burst: holds a value that the radio cannot store.",
         "功能设置，单音突发：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.Tot = 256; }), options,
         "Function Options, TOT: holds a value that the radio cannot store.",
         "功能设置，发射限时：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.PttLock = 256; }), options,
         "Function Options, PTT Lock: holds a value that the radio cannot store.",
         "功能设置，PTT锁定：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.AutoPowerOff = 256; }), options,
         "Function Options, Auto Power Off: holds a value that the radio cannot store.",
         "功能设置，自动关机：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.KeyLight = 256; }), options,
         "Function Options, Key Light: holds a value that the radio cannot store.",
         "功能设置，按键背光：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.LongPressTime = 26; }), options,
         "Function Options, Long Press Time: holds a value that the radio cannot store.",
         "功能设置，长按时间：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.SubChannelMute = 256; }), options,
         "Function Options, Sub Channel Mute: holds a value that the radio cannot store.",
         "功能设置，副信道静音：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.TxSpread = 2; }), options,
         "Function Options, transmit spread (not shown): holds a value that the radio cannot store.",
         "功能设置，发射扩展（未显示）：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.SetupLock = 2; }), options,
         "Function Options, setup lock (not shown): holds a value that the radio cannot store.",
         "功能设置，设置锁定（未显示）：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.MicLock = 2; }), options,
         "Function Options, microphone lock (not shown): holds a value that the radio cannot store.",
         "功能设置，手咪锁定（未显示）：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.ClearMemLock = 2; }), options,
         "Function Options, Clear Memory Lock: holds a value that the radio cannot store.",
         "功能设置，清除存储锁定：数值超出电台可存储的范围。"},
        {model([](Model& m) { m.gBeepTone() = 2; }), options,
         "Function Options, Beep Tone: holds a value that the radio cannot store.",
         "功能设置，提示音：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.KeyLock = 2; }), options,
         "Function Options, key lock (not shown): holds a value that the radio cannot store.",
         "功能设置，键盘锁（未显示）：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.DisplaySub = 2; }), options,
         "Function Options, Display Mode (second list): holds a value that the radio cannot store.",
         "功能设置，显示方式（第二个列表）：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.SqlKey = 2; }), options,
         "Function Options, SQL Key: holds a value that the radio cannot store.",
         "功能设置，SQL键：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.TailNoSignal = 2; }), options,
         "Function Options, Tail Without Signal: holds a value that the radio cannot store.",
         "功能设置，无信号尾音：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.Beep = 2; }), options,
         "Function Options, Beep: holds a value that the radio cannot store.",
         "功能设置，按键音：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.RightBandKey = 2; }), options,
         "Function Options, Right Band Key: holds a value that the radio cannot store.",
         "功能设置，右侧频段键：数值超出电台可存储的范围。"},
        {model([](Model& m) { m.gExtSpeaker() = 2; }), options,
         "Function Options, External Speaker: holds a value that the radio cannot store.",
         "功能设置，外接扬声器：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.ClkShift = 2; }), options,
         "Function Options, Clock Shift: holds a value that the radio cannot store.",
         "功能设置，时钟偏移：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.Arts = 2; }), options,
         "Function Options, ARTS (not shown): holds a value that the radio cannot store.",
         "功能设置，ARTS（未显示）：数值超出电台可存储的范围。"},
        // Two DTMF settings travel among the options; the DTMF dialog shows them.
        {dtmfBlock([](DTMFBlock& d) { d.PreSendDelay = 256; }), options,
         "DTMF, Pre-send Delay (ms): holds a value that the radio cannot store.",
         "DTMF，预发延时(ms)：数值超出电台可存储的范围。"},
        {dtmfBlock([](DTMFBlock& d) { d.SendTime = 256; }), options,
         "DTMF, Send Time: holds a value that the radio cannot store.", "DTMF，发码时间：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.TailMode = 256; }), options,
         "Function Options, Squelch Tail Elimination: holds a value that the radio cannot store.",
         "功能设置，消尾音：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.KeyPA = 256; }), options,
         "Function Options, Key PA: holds a value that the radio cannot store.",
         "功能设置，PA键：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.KeyPB = 256; }), options,
         "Function Options, Key PB: holds a value that the radio cannot store.",
         "功能设置，PB键：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.KeyPC = 256; }), options,
         "Function Options, Key PC: holds a value that the radio cannot store.",
         "功能设置，PC键：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.KeyPD = 256; }), options,
         "Function Options, Key PD: holds a value that the radio cannot store.",
         "功能设置，PD键：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.PassWordOn = 256; }), options,
         "Function Options, Power-on Password: holds a value that the radio cannot store.",
         "功能设置，开机密码：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.RfSquelchLeft = 256; }), options,
         "Function Options, Left RF Squelch: holds a value that the radio cannot store.",
         "功能设置，左侧射频静噪：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.RfSquelchRight = 256; }), options,
         "Function Options, Right RF Squelch: holds a value that the radio cannot store.",
         "功能设置，右侧射频静噪：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.Scrambler1 = 0x10000; }), options,
         "Function Options, User Scrambler 1 (Hz): holds a value that the radio cannot store.",
         "功能设置，用户加密1(Hz)：数值超出电台可存储的范围。"},
        {opt([](OptionInfo& o) { o.Scrambler2 = 0x10000; }), options,
         "Function Options, User Scrambler 2 (Hz): holds a value that the radio cannot store.",
         "功能设置，用户加密2(Hz)：数值超出电台可存储的范围。"},

        // The hyper panel: the row's caption, the column of a row of two lists.
        {words(1, [](HyperSettings& w) { w.W0 = 300; }), hyper1,
         "Hyper1, display mode (not shown): holds a value that the radio cannot store.",
         "Hyper1，显示方式（未显示）：数值超出电台可存储的范围。"},
        {words(2, [](HyperSettings& w) { w.W1 = 256; }), hyper2,
         "Hyper2, Mode (Left): holds a value that the radio cannot store.",
         "Hyper2，模式（左侧）：数值超出电台可存储的范围。"},
        {words(1, [](HyperSettings& w) { w.W2 = 256; }), hyper1,
         "Hyper1, Mode (Right): holds a value that the radio cannot store.",
         "Hyper1，模式（右侧）：数值超出电台可存储的范围。"},
        {words(2, [](HyperSettings& w) { w.W9 = 256; }), hyper2,
         "Hyper2, Sub Display: holds a value that the radio cannot store.",
         "Hyper2，副显示：数值超出电台可存储的范围。"},
        {model([](Model& m) { m.gNoteLast() = 300; }), hyper1,
         "Index of the newest event record: holds a value that the radio cannot store.",
         "最新事件记录的序号：数值超出电台可存储的范围。"},
        {model([](Model& m) { m.gSpeakerMode()[1] = 256; }), hyper2,
         "Hyper2, Speaker: holds a value that the radio cannot store.", "Hyper2，扬声器：数值超出电台可存储的范围。"},
        {words(1, [](HyperSettings& w) { w.W7 = 256; }), hyper1,
         "Hyper1, VFO (Left): holds a value that the radio cannot store.",
         "Hyper1，VFO（左侧）：数值超出电台可存储的范围。"},
        {words(2, [](HyperSettings& w) { w.W8 = 256; }), hyper2,
         "Hyper2, VFO (Right): holds a value that the radio cannot store.",
         "Hyper2，VFO（右侧）：数值超出电台可存储的范围。"},
        {words(1, [](HyperSettings& w) { w.W10 = 2; }), hyper1,
         "Hyper1, Beep: holds a value that the radio cannot store.", "Hyper1，按键音：数值超出电台可存储的范围。"},
        {words(2, [](HyperSettings& w) { w.W11 = 2; }), hyper2,
         "Hyper2, Right Mute: holds a value that the radio cannot store.",
         "Hyper2，右侧静音：数值超出电台可存储的范围。"},
        {words(1, [](HyperSettings& w) { w.W12 = 2; }), hyper1,
         "Hyper1, Left Mute: holds a value that the radio cannot store.",
         "Hyper1，左侧静音：数值超出电台可存储的范围。"},
        {words(2, [](HyperSettings& w) { w.W13 = 2; }), hyper2,
         "Hyper2, Key Lock: holds a value that the radio cannot store.", "Hyper2，键盘锁：数值超出电台可存储的范围。"},
        {words(1, [](HyperSettings& w) { w.W14 = 2; }), hyper1,
         "Hyper1, Main: holds a value that the radio cannot store.", "Hyper1，主频段：数值超出电台可存储的范围。"},
        {words(2, [](HyperSettings& w) { w.W15 = 2; }), hyper2,
         "Hyper2, Dual Watch: holds a value that the radio cannot store.",
         "Hyper2，双守：数值超出电台可存储的范围。"},
        {words(1, [](HyperSettings& w) { w.W20 = 2; }), hyper1,
         "Hyper1, VFO or channel mode (not shown): holds a value that the radio cannot store.",
         "Hyper1，VFO或信道模式（未显示）：数值超出电台可存储的范围。"},
        {words(2, [](HyperSettings& w) { w.W19 = 2; }), hyper2,
         "Hyper2, TV open (not shown): holds a value that the radio cannot store.",
         "Hyper2，电视开启（未显示）：数值超出电台可存储的范围。"},
        {words(1, [](HyperSettings& w) { w.W16 = 2; }), hyper1,
         "Hyper1, TV background (not shown): holds a value that the radio cannot store.",
         "Hyper1，电视背景（未显示）：数值超出电台可存储的范围。"},
        {words(2, [](HyperSettings& w) { w.W17 = 2; }), hyper2,
         "Hyper2, TV priority (not shown): holds a value that the radio cannot store.",
         "Hyper2，电视优先（未显示）：数值超出电台可存储的范围。"},
        {words(1, [](HyperSettings& w) { w.W18 = 2; }), hyper1,
         "Hyper1, TV function (not shown): holds a value that the radio cannot store.",
         "Hyper1，电视功能（未显示）：数值超出电台可存储的范围。"},

        // The DTMF dialog.
        {dtmfBlock([](DTMFBlock& d) { d.DecodeResponse = -1; }), dtmf,
         "DTMF, Decode Response: holds a value that the radio cannot store.",
         "DTMF，解码响应：数值超出电台可存储的范围。"},
        {dtmfBlock([](DTMFBlock& d) { d.FirstDigitDelay = -1; }), dtmf,
         "DTMF, First Digit Delay (ms): holds a value that the radio cannot store.",
         "DTMF，首位延时(ms)：数值超出电台可存储的范围。"},
        {dtmfBlock([](DTMFBlock& d) { d.ResetTime = 256; }), dtmf,
         "DTMF, Reset Time (s): holds a value that the radio cannot store.",
         "DTMF，复位时间(s)：数值超出电台可存储的范围。"},
        {dtmfBlock([](DTMFBlock& d) { d.OwnId = "1.5"; }), dtmf,
         "DTMF, Own ID: holds a value that the radio cannot store.", "DTMF，本机ID：数值超出电台可存储的范围。"},
        {dtmfBlock([](DTMFBlock& d) { d.SideTone = 256; }), dtmf,
         "DTMF, Side Tone: holds a value that the radio cannot store.", "DTMF，侧音：数值超出电台可存储的范围。"},
        {dtmfBlock([](DTMFBlock& d) { d.PostSendDelay = 256; }), dtmf,
         "DTMF, Post-send Delay (ms): holds a value that the radio cannot store.",
         "DTMF，发送后延时(ms)：数值超出电台可存储的范围。"},
        {dtmfBlock([](DTMFBlock& d) { d.PauseTime = 256; }), dtmf,
         "DTMF, Pause Time: holds a value that the radio cannot store.", "DTMF，暂停时间：数值超出电台可存储的范围。"},
        {dtmfBlock([](DTMFBlock& d) { SetCode(d.PttIdBegin, "12G"); }), dtmf,
         "DTMF, PTT-ID Begin: holds a value that the radio cannot store.",
         "DTMF，PTT-ID 开始码：数值超出电台可存储的范围。"},
        {dtmfBlock([](DTMFBlock& d) { SetCode(d.PttIdEnd, "12G"); }), dtmf,
         "DTMF, PTT-ID End: holds a value that the radio cannot store.",
         "DTMF，PTT-ID 结束码：数值超出电台可存储的范围。"},
        {dtmfBlock([](DTMFBlock& d) { SetCode(d.KillCode, "1G"); }), dtmf,
         "DTMF, Kill: holds a value that the radio cannot store.", "DTMF，遥毙：数值超出电台可存储的范围。"},
        {dtmfBlock([](DTMFBlock& d) { SetCode(d.StunCode, "1G"); }), dtmf,
         "DTMF, Stun: holds a value that the radio cannot store.", "DTMF，遥晕：数值超出电台可存储的范围。"},
        {dtmfBlock([](DTMFBlock& d) { SetCode(d.Codes[4], "12G"); }), dtmf,
         "DTMF memory M5, DTMF Codes: holds a value that the radio cannot store.",
         "DTMF 存储码 M5，DTMF码：数值超出电台可存储的范围。"},

        // The communication book, numbered as its dialog lists it: in stored order when a call
        // ID cannot be sorted.
        {model([](Model& m) { m.gBook()[5].CallId = "12G"; }), book,
         "Communication book entry 5, Call ID: holds a character that the radio cannot store.",
         "通讯录 5，Call ID：含有电台无法存储的字符。"},

        // The 5-Tone dialog, its code list and information codes, and the special-call
        // builder opened from it.
        {five([](FiveToneBlock& t) {
             // A letter among the own ID's digits is refused. OwnIdLen 5 covers all five
             // characters, so the letter lies inside the stored length.
             t.OwnId = "12A45";
             t.OwnIdLen = 5;
         }),
         fiveTone, "5-Tone, Own ID: holds a value that the radio cannot store.",
         "5-Tone，本机ID：数值超出电台可存储的范围。"},
        {five([](FiveToneBlock& t) { t.FirstDigitDelay = 256; }), fiveTone,
         "5-Tone, First Digit Delay: holds a value that the radio cannot store.",
         "5-Tone，首位延时：数值超出电台可存储的范围。"},
        {five([](FiveToneBlock& t) { t.SideTone = 256; }), fiveTone,
         "5-Tone, Side Tone: holds a value that the radio cannot store.", "5-Tone，侧音：数值超出电台可存储的范围。"},
        {five([](FiveToneBlock& t) { t.AniSeparator = 256; }), fiveTone,
         "5-Tone, Special Call, Separator: holds a value that the radio cannot store.",
         "5-Tone，特殊呼叫，间隔码：数值超出电台可存储的范围。"},
        {five([](FiveToneBlock& t) { t.PauseDigit = 256; }), fiveTone,
         "5-Tone, Pause Digit: holds a value that the radio cannot store.",
         "5-Tone，暂停码：数值超出电台可存储的范围。"},
        {five([](FiveToneBlock& t) { t.PauseTime = 256; }), fiveTone,
         "5-Tone, Pause Time: holds a value that the radio cannot store.",
         "5-Tone，暂停时间：数值超出电台可存储的范围。"},
        {five([](FiveToneBlock& t) { t.FirstCodeDelay = -1; }), fiveTone,
         "5-Tone, First Code Delay: holds a value that the radio cannot store.",
         "5-Tone，首码延时：数值超出电台可存储的范围。"},
        {five([](FiveToneBlock& t) { SetCode(t.PttIdBegin, "1G"); }), fiveTone,
         "5-Tone, PTT-ID Begin: holds a value that the radio cannot store.",
         "5-Tone，PTT-ID 开始码：数值超出电台可存储的范围。"},
        {five([](FiveToneBlock& t) { SetCode(t.PttIdEnd, "1G"); }), fiveTone,
         "5-Tone, PTT-ID End: holds a value that the radio cannot store.",
         "5-Tone，PTT-ID 结束码：数值超出电台可存储的范围。"},
        {five([](FiveToneBlock& t) { SetCode(t.InfoCodes[2], "Z"); }), fiveTone,
         "5-Tone information code 3, Code: holds a value that the radio cannot store.",
         "5-Tone 信息码 3，编码：数值超出电台可存储的范围。"},
        {five([](FiveToneBlock& t) { SetCode(t.Codes[4], "12G"); }), fiveTone,
         "5-Tone code 4, Code: holds a value that the radio cannot store.",
         "5-Tone 码 4，编码：数值超出电台可存储的范围。"},
        {five([](FiveToneBlock& t) { t.Codes[99].Len = 41; }), fiveTone,
         "5-Tone code 99, Code: holds a value that the radio cannot store.",
         "5-Tone 码 99，编码：数值超出电台可存储的范围。"},
    };
    // Every case runs in both languages on a fresh App, so no setting or message carries over
    // between runs.
    for (const Case& c : cases) {
        for (int lang : {1, 2}) {
            ImageFixtureApp f;
            f.app->paths.programDir = KT_BIN_DIR;
            SetLanguage(f.app->texts, lang);
            c.set(*f.app);
            c.encoder.run(*f.app);
            EXPECT_FALSE(f.app->image.gEncodeOK) << c.english;
            // The expected text is the error key, a newline, then the body in the chosen language;
            // exactly one such message must result.
            const std::string expected = std::string(c.encoder.error) + "\n" + (lang == 1 ? c.english : c.chinese);
            EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{expected}) << c.english << ", language " << lang;
        }
    }
}

}  // namespace
}  // namespace kt
