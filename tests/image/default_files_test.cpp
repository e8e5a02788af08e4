// Default data files: which channels a model file keeps, the general file's settings with
// one default channel, and failures that leave the record defaults.
#include <unistd.h>

#include <algorithm>

#include "image/change_detection.h"
#include "image/data_file_fixture.h"
#include "platform/numbers.h"

namespace kt {
namespace {

using test::DataFileTest;

// Writes default data files with a separate App and loads them into the fixture's App, checking
// which channels and settings are taken.
class DefaultFileTest : public DataFileTest {
protected:
    // A default data file with the given channel numbers and an option marker, written by
    // a separate App so the one under test starts from its own defaults.
    std::filesystem::path WriteDefaultFile(const std::string& name,
                                           const std::vector<std::int16_t>& numbers,
                                           std::int16_t bandType = 1) {
        // A separate App writes the file, so the App under test does not pick up the marker values
        // from its own model.
        auto other = std::make_unique<App>();
        SetBandTypeTexts(*other, 0);
        NewData(*other);
        other->model.gChannelCount() = 0;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            AddChannelRecord(*other, numbers[i], std::to_string(150 + i) + ".0000", 0, 0);
        // Tot = 6 and the DTMF own ID are markers that show the file's settings were loaded.
        other->model.gOptionInfo().Tot = 6;
        other->model.gRadioData.Settings.Dtmf.OwnId = "123";
        // The stored band type defaults to 1, so the tests can show that loaders keep the App's
        // own type.
        other->bands.gBandType = bandType;
        const auto file = dir / name;
        other->model.gDataFileName = file.string();
        EXPECT_TRUE(SaveDataFile(*other));
        return file;
    }

    std::vector<std::int16_t> Numbers() const {
        std::vector<std::int16_t> out;
        for (int i = 0; i < app->model.gChannelCount(); ++i)
            out.push_back(app->model.gChannels[static_cast<std::size_t>(i)].ChannelNo);
        return out;
    }
};

// From the model file only channels 1 to 4 are kept, unless gFactoryFres or gInitNew is set. For
// example, the plain case drops channel 5, and channel 4 moves from index 4 to 3.
TEST_F(DefaultFileTest, ModelFileKeepsChannelsOneToFourUnlessAllAreWanted) {
    const auto file = WriteDefaultFile("KT-38W_0.dat", {1, 2, 3, 5, 4});
    struct Case {
        const char* what;
        std::int16_t factoryFres;
        std::int16_t initNew;
        std::vector<std::int16_t> expected;
    };
    const Case cases[] = {
        {"plain", 0, 0, {1, 2, 3, 4}},
        {"factory frequencies", 1, 0, {1, 2, 3, 5, 4}},
        {"initialise command", 0, 1, {1, 2, 3, 5, 4}},
    };
    for (const Case& c : cases) {
        app->settings.gFactoryFres = c.factoryFres;
        app->settings.gInitNew = c.initNew;
        LoadInitFile(*app, file);
        EXPECT_EQ(Numbers(), c.expected) << c.what;
        EXPECT_EQ(model().gOptionInfo().Tot, 6) << c.what;
        // The file stores band type 1, but the loader keeps the App's type 0 in both the bands and
        // the record.
        EXPECT_EQ(app->bands.gBandType, 0) << c.what;  // the file's band type 1 is ignored
        EXPECT_EQ(model().gRadioData.BandType, 0) << c.what;
        EXPECT_FALSE(IsDataModified(*app)) << c.what;
    }
    // Channel 4 keeps its own record when it moves up.
    EXPECT_EQ(model().gChannels[4].RxFreq.Trimmed(), "015400000");
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(DefaultFileTest, GeneralFileGivesItsSettingsAndOneDefaultChannel) {
    const auto file = WriteDefaultFile("KT-38W_1.dat", {1, 2, 3});
    // The general file gives its settings, but the file's three channels are replaced by the
    // single default channel checked below.
    LoadDefaultFile(*app, file);
    EXPECT_EQ(model().gOptionInfo().Tot, 6);
    ASSERT_EQ(model().gChannelCount(), 1);
    const ChannelInfo& ch = model().gChannels[0];
    EXPECT_EQ(ch.ChannelNo, 1);
    EXPECT_EQ(ch.RxFreq.Trimmed(), "043000000");
    EXPECT_EQ(ch.ScanSkip, 1);
    EXPECT_EQ(ch.En_CTCSS, 20);
    EXPECT_FALSE(IsDataModified(*app));
}

TEST_F(DefaultFileTest, UnreadableFilesLeaveTheDefaultsAsTheFileImage) {
    const auto good = WriteDefaultFile("good.dat", {1, 2});
    std::vector<std::uint8_t> bytes = test::ReadFileBytes(good);
    const auto withCount = [&](std::int16_t count) {
        std::vector<std::uint8_t> b = bytes;
        b[6908] = static_cast<std::uint8_t>(count & 0xFF);
        b[6909] = static_cast<std::uint8_t>((count >> 8) & 0xFF);
        return b;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> data;  // empty: no file
        bool channels;
    };
    const Case cases[] = {
        {"missing", {}, false},
        {"older layout", std::vector<std::uint8_t>(11901, 0), true},
        {"759 channels", withCount(759), true},
        {"no channel file", bytes, false},
        {"short channel file", withCount(3), true},
    };
    int n = 0;
    for (const Case& c : cases) {
        const auto file = dir / ("d" + std::to_string(n++) + ".dat");
        if (!c.data.empty()) test::WriteFileBytes(file, c.data);
        // Every case that needs one gets a copy of the two-record channel file.
        if (c.channels) std::filesystem::copy_file(dir / "good.fre", ChannelFilePath(file));
        for (bool general : {false, true}) {
            NewData(*app);  // the record defaults with one default channel
            // This value is set on the image only. If a failed load left the image untouched, it
            // would differ from the working data below.
            model().gFileRadioData.Settings.Option.Tot = 42;  // shows whether the image is replaced
            const auto data = ToDisk(model().gRadioData);
            if (general)
                LoadDefaultFile(*app, file);
            else
                LoadInitFile(*app, file);
            EXPECT_EQ(ToDisk(model().gRadioData), data) << c.what;
            // After a failed load the file image equals the defaults, so the loaded App does not
            // count as modified.
            EXPECT_EQ(ToDisk(model().gFileRadioData), data) << c.what;
            EXPECT_EQ(model().gChannelCount(), 1) << c.what;
            EXPECT_FALSE(IsDataModified(*app)) << c.what;
        }
    }
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(DefaultFileTest, NewDataReadsTheModelFileOrFallsBackToTheGeneralOne) {
    DataFileInitLoader loader;
    app->initDataLoader = &loader;
    // The loader looks for Init files under the program folder. A temporary folder is used here.
    app->paths.programDir = dir.path();
    std::filesystem::create_directory(dir / "Init");
    WriteDefaultFile("Init/KT-38W_1.dat", {1, 2, 3});

    // With only KT-38W_1.dat present, type 0 has no file of its own and falls back to the general
    // file: its settings and one channel.
    app->bands.gBandType = 0;  // no file of its own
    NewData(*app);
    EXPECT_EQ(model().gOptionInfo().Tot, 6);
    EXPECT_EQ(Numbers(), std::vector<std::int16_t>{1});

    // Once the type's own file exists, NewData takes it and keeps channels 1 to 4 of the six.
    WriteDefaultFile("Init/KT-38W_0.dat", {1, 2, 3, 4, 5, 6});
    NewData(*app);
    EXPECT_EQ(Numbers(), (std::vector<std::int16_t>{1, 2, 3, 4}));
    EXPECT_FALSE(IsDataModified(*app));
}

// The files the build writes beside the program load as the data of a fresh radio.
TEST_F(DefaultFileTest, ShippedDefaultFilesLoad) {
    char exe[4096] = {};
    // readlink does not add a terminating zero. The zeroed buffer and the one byte held back give
    // the path its end.
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    const std::filesystem::path init = std::filesystem::path(exe).parent_path() / "Init";
    for (std::int16_t bandType : {0, 1}) {
        const auto file = init / ("KT-38W_" + std::to_string(bandType) + ".dat");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_EQ(std::filesystem::file_size(file), 13107u);
        app->bands.gBandType = bandType;
        SetBandTypeTexts(*app, bandType);
        for (std::int16_t all : {0, 1}) {
            app->settings.gFactoryFres = all;
            NewData(*app);
            model().gOptionInfo().Tot = 99;  // a loaded file replaces it
            LoadInitFile(*app, file);
            EXPECT_NE(model().gOptionInfo().Tot, 99);
            // Apart from the channels, the file holds the record defaults of new data.
            App fresh;
            fresh.bands.gBandType = bandType;
            SetBandTypeTexts(fresh, bandType);
            NewData(fresh);
            RadioData expected = fresh.model.gRadioData;
            // The channel count and band type are copied from the loaded data, so the byte
            // comparison covers everything else.
            expected.ChannelCount = model().gRadioData.ChannelCount;
            expected.BandType = model().gRadioData.BandType;
            const auto got = ToDisk(model().gRadioData);
            const auto want = ToDisk(expected);
            ASSERT_EQ(got.size(), want.size());
            const auto at = std::mismatch(got.begin(), got.end(), want.begin()).first;
            EXPECT_TRUE(at == got.end()) << "band type " << bandType << ": first difference at byte "
                                         << (at - got.begin());
            // The shipped model files hold eight channels. Four stay unless factory frequencies
            // are wanted.
            EXPECT_EQ(model().gChannelCount(), all ? 8 : 4) << bandType;
            for (int i = 0; i < model().gChannelCount(); ++i) {
                const auto& ch = model().gChannels[static_cast<std::size_t>(i)];
                EXPECT_EQ(ch.ChannelNo, i + 1);
                // The nine-digit receive text read as an integer and divided by 100000 gives MHz.
                // For example, 014500000 becomes 145.0, which must fall inside one of the App's
                // bands.
                const double mhz = std::stoi(ch.RxFreq.Trimmed()) / 100000.0;
                EXPECT_NE(FindBandIndex(*app, platform::FormatNumber(mhz, "000.0000")), kNoBand)
                    << bandType << " " << ch.RxFreq.Trimmed();
            }
        }
    }
}

}  // namespace
}  // namespace kt
