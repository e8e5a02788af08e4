// The shipped language files: the same keys in both, every text the code reads present, and
// the catalogue in docs/ in step with them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/app.h"
#include "core/lang_texts.h"
#include "platform/ini_file.h"

namespace kt {
namespace {

// The source tree: KT_TEST_DATA_DIR is <source>/tests/data (the folder may not exist).
const std::filesystem::path kRepo = std::filesystem::path(KT_TEST_DATA_DIR).parent_path().parent_path();

// Identifiers of section OTHER that the code reads. Add each new use here.
const int kUsedOtherIds[] = {
    20, 21,  // font name and size of windows whose texts are applied as a whole
    // Main window: toolbar tips, channel grid headers and cells, caption, hyper panel.
    1001, 1002, 1003, 1041, 1042, 1052, 3006, 1101, 1140, 1103, 1104, 1106, 1107, 1108, 1109,
    1110, 1112, 1113, 1117, 1204, 1205, 1206, 1221, 2012, 4031, 1750, 1751, 1752, 7001, 7002,
    7003, 7004, 7005, 7006, 7007, 7020, 7021, 7022, 7023, 7024, 7025, 7026, 7027, 7028, 7050,
    7051, 7052, 7053, 7054, 7055, 7056, 7057, 7070, 7071, 7072, 7073,
    // Main window: menus and their items, tree nodes.
    1000, 1004, 1005, 1006, 1010, 1011, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028,
    1029, 1030, 1031, 1032, 1033, 1040, 1043, 1050, 1051, 1060, 1061, 1070, 1071, 1072, 1073,
    1804, 2401, 2601, 3301, 8001, 5070, 5071, 5072, 5073, 5021, 5023, 5024, 5025, 5028, 5804,
    2400, 2600, 3300, 8000,
    // About box, language, model and initial-settings dialogs.
    101, 102, 1038, 1039, 1040, 1411, 1412, 1501, 1502, 1503, 1900, 2100, 2101, 2200, 2300, 2301,
    2302, 5052,
    // Port dialog: caption, label, OK and Cancel.
    1401, 1402, 101, 102,
    // Cell editors: the band warning of a frequency moved into the bands.
    2001,
    2005,  // a factory write's end message (the test-data dialog uses 101 and 102)
    // Reading and writing the radio: OK/Cancel, the link's messages, the password dialog.
    101, 102, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 3100, 3101,
    // The custom tone entry of the batch tone list.
    4030,
    // Fields that an encoder's failure message names: channel fields (the batch items), the
    // function options, the DTMF settings and the names of book entries and codes.
    4010, 4011, 4012, 4013, 4014, 4016, 4017, 4018, 4019, 4020, 4021, 4022, 4023, 4024, 4025,
    4026, 4027, 4028, 4029, 1702, 1703, 1704, 1705, 1706, 1707, 1708, 1709, 1710, 1711, 1712,
    1713, 1718, 1719, 1720, 1721, 1722, 1723, 1724, 1725, 8010, 8011, 8012, 1740, 1741, 1742,
    1744, 1745, 1602, 1604, 1605, 1606, 1607, 1609, 1610, 1611, 1612, 1801,
};
// Keys of sections OPTION and MSG that the code reads. Add each new use here.
const std::vector<std::pair<std::string, std::string>> kUsedKeys = {
    {"MSG", "9001"},  // save before File New or a read from the radio replaces changed data
    // Help text of the initial-setup link dialog.
    {"MSG", "9010"}, {"MSG", "9011"}, {"MSG", "9012"}, {"MSG", "9013"}, {"MSG", "9014"},
    // DTMF and five-tone codes that an encoder's failure message names.
    {"OPTION", "60302"}, {"OPTION", "60303"}, {"OPTION", "60069"}, {"OPTION", "60093"},
    {"OPTION", "60062"},  // the special-call builder, where the five-tone separator is chosen
};

using Sections = std::map<std::string, std::map<std::string, std::string>>;

struct Parsed {
    Sections sections;
    std::vector<std::string> problems;  // duplicates, lines outside a section, bad lines
};

Parsed ParseLanguageFile(const std::filesystem::path& file) {
    Parsed parsed;
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in) << file;
    std::string line;
    std::string section;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        auto eq = line.find('=');
        if (eq == std::string::npos || section.empty()) {
            parsed.problems.push_back(file.filename().string() + ":" + std::to_string(number));
            continue;
        }
        auto [it, inserted] = parsed.sections[section].emplace(line.substr(0, eq), line.substr(eq + 1));
        if (!inserted) parsed.problems.push_back("duplicate " + section + "/" + it->first);
    }
    return parsed;
}

std::set<std::pair<std::string, std::string>> KeysOf(const Sections& sections) {
    std::set<std::pair<std::string, std::string>> keys;
    for (const auto& [section, entries] : sections)
        for (const auto& [key, value] : entries) keys.emplace(section, key);
    return keys;
}

bool IsValidUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

class LanguageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        english = ParseLanguageFile(kRepo / "resources" / "language" / "english.ini");
        chinese = ParseLanguageFile(kRepo / "resources" / "language" / "chinese.ini");
    }
    Parsed english;
    Parsed chinese;
};

TEST_F(LanguageFiles, BothHoldTheSameKeysWithWellFormedValues) {
    EXPECT_EQ(english.problems, std::vector<std::string>{});
    EXPECT_EQ(chinese.problems, std::vector<std::string>{});
    EXPECT_EQ(KeysOf(english.sections), KeysOf(chinese.sections));
    for (const char* section : {"OTHER", "OPTION", "MSG"}) {
        EXPECT_FALSE(english.sections[section].empty()) << section;
    }
    for (const Parsed* file : {&english, &chinese}) {
        for (const auto& [section, entries] : file->sections) {
            for (const auto& [key, value] : entries) {
                EXPECT_FALSE(value.empty()) << section << "/" << key;
                EXPECT_TRUE(IsValidUtf8(value)) << section << "/" << key;
                EXPECT_LE(value.size(), 254u) << section << "/" << key;
            }
        }
    }
}

TEST_F(LanguageFiles, EveryIdentifierTheCodeReadsExistsInBoth) {
    App app;
    app.paths.programDir = kRepo / "resources";
    for (int language : {1, 2}) {
        SetLanguage(app.texts, language);
        for (int id : kUsedOtherIds) EXPECT_NE(LangText(app, id), "") << language << " " << id;
        const Parsed& file = language == 1 ? english : chinese;
        for (const auto& [section, key] : kUsedKeys)
            EXPECT_TRUE(file.sections.count(section) && file.sections.at(section).count(key))
                << language << " " << section << "/" << key;
        // A font family and a whole point size.
        EXPECT_GT(std::stoi(LangText(app, 21)), 0);
    }
}

// Every identifier written as a literal in a call of LangText, OptionText or MsgText in the
// sources exists in both files, in the section the call reads (identifiers the code computes
// are listed above).
TEST_F(LanguageFiles, EveryLiteralIdentifierInTheSourcesExistsInBoth) {
    const std::regex call(R"re(\b(LangText|OptionText|MsgText)\s*\(\s*[A-Za-z_][\w.>-]*\s*,\s*"?([0-9A-Fa-f]+)"?\s*\))re");
    std::set<std::pair<std::string, std::string>> used;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kRepo / "src")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
            const std::string fn = (*it)[1];
            used.emplace(fn == "LangText" ? "OTHER" : fn == "OptionText" ? "OPTION" : "MSG", (*it)[2]);
        }
    }
    EXPECT_GT(used.size(), 10U);  // the scan finds the calls
    for (const Parsed* file : {&english, &chinese})
        for (const auto& [section, key] : used)
            EXPECT_TRUE(file->sections.count(section) && file->sections.at(section).count(key))
                << (file == &english ? "english " : "chinese ") << section << "/" << key;
}

// Texts that the program joins to a number or letter carry their blank inside quotes.
TEST_F(LanguageFiles, QuotedValuesKeepTheirBlanks) {
    App app;
    app.paths.programDir = kRepo / "resources";
    EXPECT_EQ(LangText(app, 2403) + "1", "Priority 1");
    EXPECT_EQ(LangText(app, 3005) + "2", "Information Code 2");
    EXPECT_EQ("A" + platform::GetProfileString(LangFilePath(app), "OPTION", "60056", "", 255),
              "A Tone (Hz)");
}

TEST_F(LanguageFiles, CatalogueListsExactlyTheKeysOfTheFiles) {
    std::ifstream in(kRepo / "docs" / "language-texts.md");
    ASSERT_TRUE(in);
    std::set<std::pair<std::string, std::string>> listed;
    std::string line;
    while (std::getline(in, line)) {
        // "| <key> | <section> | ..." rows; the header row has no section name in capitals.
        std::istringstream row(line);
        std::string bar, key, section;
        if (!(row >> bar >> key >> bar >> section) || bar != "|") continue;
        if (section == "OTHER" || section == "OPTION" || section == "MSG") listed.emplace(section, key);
    }
    EXPECT_EQ(listed, KeysOf(english.sections));
}

}  // namespace
}  // namespace kt
