// The port search over the fake port: radios placed on chosen settings of chosen ports.
#include <gtest/gtest.h>

#include "core/app.h"
#include "link/link_engine.h"
#include "link/link_fakes.h"
#include "link/port_search.h"
#include "platform/ini_file.h"
#include "platform/paths.h"

namespace kt::test {
namespace {

// One port configuration the search can try. The defaulted equality lets EXPECT_EQ compare whole
// probe sequences element by element, and stopBits is 1 or 2 only as Current derives it from the
// port's settings string.
struct Setting {
    int port = 0;
    int handshaking = 0;
    int stopBits = 1;
    friend bool operator==(const Setting&, const Setting&) = default;
};

// Prints a Setting as, for example, "COM2/hs1/sb2", so that a failed comparison of probe vectors
// shows readable settings.
std::ostream& operator<<(std::ostream& os, const Setting& s) {
    return os << "COM" << s.port << "/hs" << s.handshaking << "/sb" << s.stopBits;
}

// A radio that answers only while the port has one setting.
struct Placed {
    Setting at;
    // When this points at the fixture's own radio, the hook returns nullopt and that radio gives
    // its own answer; any other radio answers through its Answer.
    FakeRadio* radio;
};

// ports is the list the link's portList callback returns, placed decides which settings answer,
// and probes records the setting in force at each probe frame, in order.
class PortSearch : public ::testing::Test {
protected:
    void SetUp() override {
        f.ui.caption = "Read data from radio";
        // The lambda captures this rather than a copy of the list, so a test body that changes
        // ports before Begin changes what the search walks.
        f.link.portList = [this] { return ports; };
        // Every frame sent passes through here, and the port's setting at that moment decides who
        // answers. A setting not in placed gets an empty reply, which the fake port treats as
        // silence.
        f.radio.hook = [this](const Bytes& frame) -> std::optional<Bytes> {
            const Setting now = Current();
            // Only probe frames are recorded, so probes also holds the read's own opening attempts
            // made before any search starts.
            if (frame == AsciiBytes("PROGRAM")) {
                probes.push_back(now);
                // Caption and Cancel visibility are checked only in search mode, so the opening
                // attempts before the search are not held to them.
                if (f.app.link.gCommMode == link::kModeSearch) {
                    captionsDuringSearch.push_back(f.ui.caption);
                    EXPECT_TRUE(f.ui.cancelVisible);
                }
            }
            // The first matching entry wins, so two radios placed on one setting would leave the
            // second unheard.
            for (const Placed& p : placed) {
                if (p.at == now) {
                    if (p.radio == &f.radio) return std::nullopt;
                    return p.radio->Answer(frame);
                }
            }
            return Bytes{};
        };
    }

    Setting Current() const {
        // Only the exact string "9600,N,8,2" counts as two stop bits. Any other string, including
        // an empty one before the first open, maps to 1.
        const int stopBits = f.port.settings_ == "9600,N,8,2" ? 2 : 1;
        return {f.port.number_, f.port.handshaking_, stopBits};
    }

    std::string Stored(const char* key) const {
        // Reads back from the settings file, section "language". The default "-" makes a missing
        // key show as "-" rather than as an empty value; 32 is the buffer size.
        return platform::GetProfileString(platform::SettingsFilePath(f.app.paths), "language", key, "-", 32);
    }

    // The eight settings of a port in the order they are tried, the first `count` of them.
    static std::vector<Setting> SettingsOf(int port, std::size_t count = 8) {
        // Stop bits form the outer loop and handshaking 0..3 the inner one. The order is
        // {p,0,1}..{p,3,1}, then {p,0,2}..{p,3,2}, and resize keeps the first count, so a count of
        // 6 ends at {p,1,2}.
        std::vector<Setting> out;
        for (int sb = 1; sb <= 2; ++sb) {
            for (int hs = 0; hs <= 3; ++hs) out.push_back({port, hs, sb});
        }
        out.resize(count);
        return out;
    }

    // Each setting probed three times.
    static std::vector<Setting> Thrice(const std::vector<Setting>& settings) {
        std::vector<Setting> out;
        // Three copies in a row match the three probes sent for each setting before the search
        // moves on.
        for (const Setting& s : settings) out.insert(out.end(), 3, s);
        return out;
    }

    // Constructed before SetUp runs, so the hooks installed there attach to this fixture's link
    // and radio.
    LinkFixture f;
    std::vector<int> ports{1, 2};
    std::vector<Placed> placed;
    std::vector<Setting> probes;
    std::vector<std::string> captionsDuringSearch;
};

TEST_F(PortSearch, FindsTheRadioAfterTheSettingsBeforeItAndStoresIt) {
    // With the stored port at 1, the read's own opening probes {1,0,1} three times before the
    // search begins.
    f.app.settings.gComPort = 1;
    placed = {{{2, 1, 2}, &f.radio}};
    f.Begin(link::kModeRead);
    f.Run(1000);

    // Worked count: 3 opening probes, plus 24 for port 1 (8 settings × 3), plus 18 for the first
    // six settings of port 2, gives 45. The sixth is {2,1,2}, where the radio sits, and it answers
    // the first of its three probes, so 2 are dropped and 43 remain.
    std::vector<Setting> expected(3, Setting{1, 0, 1});  // the read's own opening
    for (const Setting& s : Thrice(SettingsOf(1))) expected.push_back(s);
    for (const Setting& s : Thrice(SettingsOf(2, 6))) expected.push_back(s);
    expected.resize(expected.size() - 2);  // the radio answers the first probe of its setting
    EXPECT_EQ(probes, expected);

    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"T2004"});
    EXPECT_TRUE(std::equal(f.app.image.gCommData.begin() + 0x20, f.app.image.gCommData.end(),
                           f.radio.memory.begin() + 0x20));
    EXPECT_EQ(f.app.settings.gComPort, 2);
    EXPECT_EQ(f.app.settings.gHandshaking, 1);
    EXPECT_EQ(f.app.settings.gStopBit, 2);
    EXPECT_EQ(Stored("comPort"), "2");
    EXPECT_EQ(Stored("Handshaking"), "1");
    EXPECT_EQ(Stored("StopBit"), "2");
    // The caption is the search text while the search runs, then reverts to the read's caption,
    // and Cancel is hidden again.
    ASSERT_FALSE(captionsDuringSearch.empty());
    EXPECT_EQ(captionsDuringSearch.front(), "Search for communication setting,please wait for a few minutes...");
    EXPECT_EQ(f.ui.caption, "Read data from radio");
    EXPECT_FALSE(f.ui.cancelVisible);
}

// Port 1 answers first with another model, yet the search does not stop there: only the own model
// at {3,3,1} ends it and has its setting stored.
TEST_F(PortSearch, OwnModelLaterInTheListWinsOverAnotherModelBeforeIt) {
    FakeRadio other;
    other.model = "KT-99";
    ports = {1, 2, 3};
    placed = {{{1, 0, 1}, &other}, {{3, 3, 1}, &f.radio}};
    // A stored port of 5 is outside the list, so the opening probes are counted on port 5 and the
    // only probe at {1,0,1} is the search's own.
    f.app.settings.gComPort = 5;
    f.Begin(link::kModeRead);
    f.Run(1000);

    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"T2004"});
    EXPECT_EQ(Stored("comPort"), "3");
    EXPECT_EQ(Stored("Handshaking"), "3");
    EXPECT_EQ(Stored("StopBit"), "1");
    // The other radio was asked who it is once, then the search went on at its next setting.
    EXPECT_EQ(std::count(probes.begin(), probes.end(), Setting{1, 0, 1}), 1);
    // The setting after the other radio's is silent and still receives the full three probes.
    EXPECT_EQ(std::count(probes.begin(), probes.end(), Setting{1, 1, 1}), 3);
}

// No radio of the own model exists, so the whole search runs through first; then the exchange
// returns to the other model's setting and fails there.
TEST_F(PortSearch, OnlyAnotherModelAnswering_ItsSettingIsStoredAndTheExchangeRestartsThere) {
    FakeRadio other;
    other.model = "KT-99";
    placed = {{{2, 2, 1}, &other}};
    f.Begin(link::kModeWrite);
    f.Run(1000);

    // Every setting searched, then the radio of the other model opened again and refused.
    EXPECT_EQ(probes.back(), (Setting{2, 2, 1}));
    // {2,3,2} is the last setting of the last port. Its three probes show the search ran to the
    // end before going back.
    EXPECT_EQ(std::count(probes.begin(), probes.end(), Setting{2, 3, 2}), 3);
    const auto texts = f.prompts.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("Radio is KT-99"), std::string::npos);
    EXPECT_EQ(texts[1], "T2007");
    EXPECT_EQ(f.app.settings.gComPort, 2);
    EXPECT_EQ(Stored("comPort"), "2");
    EXPECT_EQ(Stored("Handshaking"), "2");
    EXPECT_EQ(Stored("StopBit"), "1");
    EXPECT_EQ(f.app.link.gCommMode, link::kModeIdle);
    EXPECT_FALSE(f.port.IsOpen());
}

// A trailing blank in the model name is enough for the search to accept the radio and take its
// setting, but the later model check compares the exact name.
TEST_F(PortSearch, ModelWithTrailingBlanksPassesTheSearchButNotTheModelCheck) {
    f.radio.model = "KT-38W ";
    placed = {{{2, 0, 1}, &f.radio}};
    f.Begin(link::kModeRead);
    f.Run(1000);
    const auto texts = f.prompts.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("Radio is KT-38W "), std::string::npos);
    EXPECT_EQ(texts[1], "T2006");
    EXPECT_EQ(Stored("comPort"), "2");  // the search had taken it
}

TEST_F(PortSearch, PortThatDoesNotOpenIsPassedOverAtOnce) {
    ports = {1, 2, 3};
    f.port.absentPorts = {2};
    placed = {{{3, 0, 1}, &f.radio}};
    f.app.settings.gComPort = 1;
    f.Begin(link::kModeRead);
    // Ticks are counted from after Begin, so only ticks spent waiting on probes are measured.
    const int ticksBefore = f.timer.ticks;
    f.Run(1000);
    EXPECT_EQ(std::count_if(probes.begin(), probes.end(), [](const Setting& s) { return s.port == 2; }), 0);
    // Three ticks for the read's own opening, 24 for port 1, none for port 2.
    EXPECT_EQ(f.timer.ticks - ticksBefore, 3 + 24);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"T2004"});
    EXPECT_EQ(Stored("comPort"), "3");
}

// Table-driven. Each case builds its own LinkFixture g, so the port, the timer and the settings
// file never carry over between cases.
TEST_F(PortSearch, NoAnswerNoPortOrCancel_EndsWithTheFailureTextOfTheMode) {
    struct Case {
        const char* name;
        int mode;
        std::vector<int> ports;
        bool cancelDuringSearch;
        std::string text;
        std::size_t searchProbes;
    };
    // The expected number of search probes is 8 settings × 3 probes = 24 per listed port. A Cancel
    // set at the first search probe stops the search after that single probe.
    const Case cases[] = {
        {"silent read", link::kModeRead, {1, 2}, false, "T2006", 48},
        {"silent write", link::kModeWrite, {1}, false, "T2007", 24},
        {"no port listed", link::kModeRead, {}, false, "T2006", 0},
        {"cancel read", link::kModeRead, {1, 2}, true, "T2006", 1},
        {"cancel write", link::kModeWrite, {1, 2}, true, "T2007", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkFixture g;
        std::vector<Setting> searchProbes;
        g.link.portList = [&c] { return c.ports; };
        g.app.settings.gComPort = 1;
        g.radio.hook = [&](const Bytes& frame) -> std::optional<Bytes> {
            if (g.app.link.gCommMode == link::kModeSearch && frame == AsciiBytes("PROGRAM")) {
                // Only the port number is recorded; the handshaking and stop-bit fields keep their
                // defaults.
                searchProbes.push_back({g.port.number_});
                if (c.cancelDuringSearch) g.app.link.gCommCancel = true;  // the Cancel button
            }
            return Bytes{};
        };
        g.Begin(c.mode);
        g.Run(1000);
        EXPECT_EQ(g.prompts.texts(), std::vector<std::string>{c.text});
        EXPECT_EQ(searchProbes.size(), c.searchProbes);
        EXPECT_EQ(g.app.link.gCommMode, link::kModeIdle);
        EXPECT_FALSE(g.port.IsOpen());
        EXPECT_FALSE(g.timer.IsRunning());
        EXPECT_EQ(g.ui.closeCount, 1);
        // A search that finds nothing writes no settings file at all.
        EXPECT_FALSE(std::filesystem::exists(platform::SettingsFilePath(g.app.paths)));
    }
}

TEST_F(PortSearch, CaptionInTheCurrentLanguage) {
    // The caption shown equals the Chinese text while entry 1 of the caption table still holds the
    // English one. So the caption is picked by gLangIndex, not from a fixed entry.
    f.app.texts.gLangIndex = 2;
    ports = {1};
    f.Begin(link::kModeRead);
    f.Run(1000);
    ASSERT_FALSE(captionsDuringSearch.empty());
    EXPECT_EQ(captionsDuringSearch.front(), "正在匹配串口配置，可能需要几分钟，请等待。。。");
    EXPECT_EQ(f.app.link.gSearchCaption[1], "Search for communication setting,please wait for a few minutes...");
}

}  // namespace
}  // namespace kt::test
