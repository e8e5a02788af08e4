// The blank image, the encode-all and decode-all drivers and the radio's band type.
#include <gtest/gtest.h>

#include <functional>

#include "core/lang_texts.h"
#include "image_test_support.h"

namespace kt {
namespace {

using test::ImageFixtureApp;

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

TEST(CommData, ChannelFailureSkipsTheSignallingEncoders) {
    ImageFixtureApp f;
    Model& m = f.app->model;
    m.gChannelCount() = 1;
    m.gChannels[0].ChannelNo = 1;
    m.gChannels[0].Used = 1;
    m.gChannels[0].RxFreq = "014500000";
    m.gChannels[0].Name = "\xB1\xA1";
    m.gRadioData.Settings.TwoTone.PairTone1 = 0x1234;
    m.gRadioData.Settings.Tone5.Standard = 3;
    SetCommDataByAllData(*f.app);
    EXPECT_FALSE(f.app->image.gEncodeOK);
    EXPECT_EQ(f.prompts.texts(),
              std::vector<std::string>{test::EncoderFault("SetCommDataByFrequencyError", "Channel 1, Name", true)});
    EXPECT_EQ(f.Hex(0x0300, 2), "00 00");
    EXPECT_EQ(f.At(0x0322), 0x00);
    EXPECT_EQ(f.At(0x0380), 0xFF);
    EXPECT_EQ(f.At(0x038D), 0xFF);
}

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
    for (std::size_t a = 0x02B0; a < 0x02D0; ++a) hyperWritten = hyperWritten || f.At(a) != 0;
    EXPECT_TRUE(hyperWritten);
    EXPECT_EQ(f.Hex(0x0300, 2), "00 00");  // two-tone header not encoded
    EXPECT_EQ(f.Hex(0x02E0, 16), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");  // nor DTMF
}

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
    read->image.gCommData = f.app->image.gCommData;
    SetBandTypeTexts(*read, 0);
    read->model.gScanInfo().ScanMode = 7;
    SetAllDataByCommData(*read);
    EXPECT_EQ(read->model.gChannelCount(), 1);
    EXPECT_EQ(read->model.gChannels[0].ChannelNo, 3);
    EXPECT_EQ(read->model.gRadioData.Settings.TwoTone.ToneC, 6265);
    EXPECT_EQ(read->model.gRadioData.Settings.Tone5.OwnId.Trimmed(), "42");
    EXPECT_EQ(read->model.gScanInfo().ScanMode, 7);  // the scan record is not exchanged
}

class RecordingView : public DataView {
public:
    void ReShowGrid() override {}
    void ReShowListByData() override {}
    void ReShowByBand() override { ++byBand; }
    int byBand = 0;
};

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

    f.app->view = nullptr;
    f.app->link.gRadioBandType = 0;
    ApplyRadioBandType(*f.app);
    EXPECT_EQ(f.app->bands.gRxBandLow[0], 136.0);
}

// With the shipped language files the message names the field by the caption the user
// sees, in the current language.
TEST(CommData, FailureMessageNamesTheFieldInBothLanguages) {
    struct Case {
        int lang;
        const char* channelText;
        const char* bookText;
        const char* ownIdText;
    };
    const Case cases[] = {
        {1, "SetCommDataByFrequencyError\nChannel 7, Channel Name: holds a character that the radio cannot store.",
         "SetCommDataByDTMFCommuBookError\nCommunication book entry 0, Name: holds a character that the radio "
         "cannot store.",
         "SetCommDataBy5ToneError\n5-Tone, Own ID: holds a value that the radio cannot store."},
        {2, "SetCommDataByFrequencyError\n信道 7，信道名称：含有电台无法存储的字符。",
         "SetCommDataByDTMFCommuBookError\n通讯录 0，名称：含有电台无法存储的字符。",
         "SetCommDataBy5ToneError\n5-Tone，本机ID：数值超出电台可存储的范围。"},
    };
    for (const Case& c : cases) {
        ImageFixtureApp f;
        f.app->paths.programDir = KT_BIN_DIR;
        SetLanguage(f.app->texts, c.lang);
        Model& m = f.app->model;
        m.gChannelCount() = 1;
        m.gChannels[0].ChannelNo = 7;
        m.gChannels[0].Used = 1;
        m.gChannels[0].RxFreq = "014500000";
        m.gChannels[0].Name = "Caf\xE9";
        SetCommDataByFrequency(*f.app);
        m.gBook()[0].CallId = "1";
        m.gBook()[0].Name = "\xB0";
        SetCommDataByDTMFCommuBook(*f.app);
        // A field of a settings block, named by its caption in section "OPTION".
        m.gRadioData.Settings.Tone5.OwnId = "12A45";
        m.gRadioData.Settings.Tone5.OwnIdLen = 5;
        SetCommDataBy5Tone(*f.app);
        EXPECT_EQ(f.prompts.texts(), (std::vector<std::string>{c.channelText, c.bookText, c.ownIdText})) << c.lang;
    }
}

// A setting the message names by where the user finds it: the dialog or panel and the
// caption there, the column of a row of two lists, or plain words for what no dialog shows.
// Each flag of a packed byte is named by itself.
TEST(CommData, FailureMessageNamesTheDialogAndCaptionOfASetting) {
    struct Case {
        const char* what;
        std::function<void(App&)> set;
        void (*encode)(App&);
        const char* english;
        const char* chinese;
    };
    const auto option = [](App& a) { SetCommDataByOption(a); };
    const auto hyper1 = [](App& a) { SetCommDataByHyper(a, 1); };
    const auto hyper2 = [](App& a) { SetCommDataByHyper(a, 2); };
    const auto five = [](App& a) { SetCommDataBy5Tone(a); };
    const Case cases[] = {
        {"shown option flag", [](App& a) { a.model.gOptionInfo().ClkShift = 2; }, option,
         "SetCommDataByOptionError\nFunction Options, Clock Shift: holds a value that the radio cannot store.",
         "SetCommDataByOptionError\n功能设置，时钟偏移：数值超出电台可存储的范围。"},
        {"option flag of the first byte", [](App& a) { a.model.gBeepTone() = 3; }, option,
         "SetCommDataByOptionError\nFunction Options, Beep Tone: holds a value that the radio cannot store.",
         "SetCommDataByOptionError\n功能设置，提示音：数值超出电台可存储的范围。"},
        {"hidden option flag", [](App& a) { a.model.gOptionInfo().TxSpread = 2; }, option,
         "SetCommDataByOptionError\nFunction Options, transmit spread (not shown): holds a value that the radio "
         "cannot store.",
         "SetCommDataByOptionError\n功能设置，发射扩展（未显示）：数值超出电台可存储的范围。"},
        {"unlabelled option list", [](App& a) { a.model.gOptionInfo().DisplaySub = -1; }, option,
         "SetCommDataByOptionError\nFunction Options, Display Mode (second list): holds a value that the radio "
         "cannot store.",
         "SetCommDataByOptionError\n功能设置，显示方式（第二个列表）：数值超出电台可存储的范围。"},
        {"DTMF time among the options", [](App& a) { a.model.gRadioData.Settings.Dtmf.PreSendDelay = 300; }, option,
         "SetCommDataByOptionError\nDTMF, Pre-send Delay (ms): holds a value that the radio cannot store.",
         "SetCommDataByOptionError\nDTMF，预发延时(ms)：数值超出电台可存储的范围。"},
        {"hyper list of a column", [](App& a) { a.model.gHyperInfo()[1].Settings.W8 = 256; }, hyper2,
         "SetCommDataByHyperError\nHyper2, VFO (Right): holds a value that the radio cannot store.",
         "SetCommDataByHyperError\nHyper2，VFO（右侧）：数值超出电台可存储的范围。"},
        {"hyper check box", [](App& a) { a.model.gHyperInfo()[0].Settings.W13 = 2; }, hyper1,
         "SetCommDataByHyperError\nHyper1, Key Lock: holds a value that the radio cannot store.",
         "SetCommDataByHyperError\nHyper1，键盘锁：数值超出电台可存储的范围。"},
        {"hidden hyper word", [](App& a) { a.model.gHyperInfo()[0].Settings.W0 = 300; }, hyper1,
         "SetCommDataByHyperError\nHyper1, display mode (not shown): holds a value that the radio cannot store.",
         "SetCommDataByHyperError\nHyper1，显示方式（未显示）：数值超出电台可存储的范围。"},
        {"hidden hyper flag", [](App& a) { a.model.gHyperInfo()[1].Settings.W17 = 3; }, hyper2,
         "SetCommDataByHyperError\nHyper2, TV priority (not shown): holds a value that the radio cannot store.",
         "SetCommDataByHyperError\nHyper2，电视优先（未显示）：数值超出电台可存储的范围。"},
        {"newest event record", [](App& a) { a.model.gNoteLast() = 300; }, hyper1,
         "SetCommDataByHyperError\nIndex of the newest event record: holds a value that the radio cannot store.",
         "SetCommDataByHyperError\n最新事件记录的序号：数值超出电台可存储的范围。"},
        {"DTMF setting", [](App& a) { a.model.gRadioData.Settings.Dtmf.ResetTime = 300; },
         [](App& a) { SetCommDataByDTMF(a); },
         "SetCommDataByDTMFError\nDTMF, Reset Time (s): holds a value that the radio cannot store.",
         "SetCommDataByDTMFError\nDTMF，复位时间(s)：数值超出电台可存储的范围。"},
        {"five-tone setting", [](App& a) { a.model.gRadioData.Settings.Tone5.FirstCodeDelay = -1; }, five,
         "SetCommDataBy5ToneError\n5-Tone, First Code Delay: holds a value that the radio cannot store.",
         "SetCommDataBy5ToneError\n5-Tone，首码延时：数值超出电台可存储的范围。"},
        {"five-tone list code",
         [](App& a) {
             auto& c = a.model.gRadioData.Settings.Tone5.Codes[4];
             c.Code = "12G";
             c.Len = 3;
         },
         five, "SetCommDataBy5ToneError\n5-Tone code 4, Code: holds a value that the radio cannot store.",
         "SetCommDataBy5ToneError\n5-Tone 码 4，编码：数值超出电台可存储的范围。"},
        {"five-tone information code",
         [](App& a) {
             auto& c = a.model.gRadioData.Settings.Tone5.InfoCodes[2];
             c.Code = "Z";
             c.Len = 1;
         },
         five, "SetCommDataBy5ToneError\n5-Tone information code 3, Code: holds a value that the radio cannot store.",
         "SetCommDataBy5ToneError\n5-Tone 信息码 3，编码：数值超出电台可存储的范围。"},
        {"automatic AM of a channel",
         [](App& a) {
             Model& m = a.model;
             m.gChannelCount() = 1;
             m.gChannels[0].ChannelNo = 3;
             m.gChannels[0].Used = 1;
             m.gChannels[0].RxFreq = "014500000";
             m.gChannels[0].AmAuto = 2;
         },
         [](App& a) { SetCommDataByFrequency(a); },
         "SetCommDataByFrequencyError\nChannel 3, automatic AM (not shown): holds a value that the radio cannot store.",
         "SetCommDataByFrequencyError\n信道 3，自动AM（未显示）：数值超出电台可存储的范围。"},
    };
    for (const Case& c : cases) {
        for (int lang : {1, 2}) {
            ImageFixtureApp f;
            f.app->paths.programDir = KT_BIN_DIR;
            SetLanguage(f.app->texts, lang);
            c.set(*f.app);
            c.encode(*f.app);
            EXPECT_FALSE(f.app->image.gEncodeOK) << c.what;
            EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{lang == 1 ? c.english : c.chinese})
                << c.what << ", language " << lang;
        }
    }
}

}  // namespace
}  // namespace kt
