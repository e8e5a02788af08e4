// The settings-file reader and writer on any file, section, key and value; the language and
// settings files read through the program's own routines; the number-text parser.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "core/app.h"
#include "core/lang_texts.h"
#include "core/startup_files.h"
#include "fuzz_checks.h"
#include "platform/ini_file.h"
#include "platform/numbers.h"
#include "platform/paths.h"

namespace kt::fuzz {
namespace {

// Input: file text, section, key, value and number text, separated by NUL bytes; what is
// missing is empty.
std::vector<std::string> SplitAtNul(Input in, std::size_t parts) {
    std::vector<std::string> out(parts);
    std::size_t part = 0;
    for (const std::uint8_t b : in) {
        if (b == 0 && part + 1 < parts) {
            ++part;
            continue;
        }
        out[part].push_back(static_cast<char>(b));
    }
    return out;
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    Require(static_cast<bool>(out), "cannot write the scratch file");
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A name or value a settings file can hold and give back unchanged: one line, no blanks at
// either end, no quotes around it.
bool Storable(const std::string& s, bool name) {
    if (s.empty()) return !name;
    if (IsBlank(s.front()) || IsBlank(s.back())) return false;
    for (const char c : s) {
        if (c == '\r' || c == '\n' || c == '\0') return false;
        if (name && (c == '=' || c == '[' || c == ']' || c == ';')) return false;
    }
    if (!name && s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) return false;
    return true;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void CheckProfile(const std::string& text, const std::string& section, const std::string& key,
                  const std::string& value) {
    const auto file = ScratchDir() / "profile.ini";
    WriteText(file, text);
    const std::size_t bufferSize = 1 + (value.size() % 300);
    const std::string got = platform::GetProfileString(file, section, key, "\x01" "default", bufferSize);
    Require(got.size() < bufferSize || (bufferSize == 0 && got.empty()), "a value longer than its buffer");

    // Another key of the file keeps its value when this one is written.
    const std::string other = "Other" + std::to_string(text.size() % 7);
    const std::string otherBefore = platform::GetProfileString(file, section, other, "\x01" "none", 4096);

    if (!platform::WriteProfileString(file, section, key, value)) return;
    if (!Storable(section, true) || !Storable(key, true) || !Storable(value, false)) return;
    const std::string back = platform::GetProfileString(file, section, key, "\x01" "missing", 65536);
    Require(back == value, "a written value reads back as something else");
    if (Lower(other) != Lower(key)) {
        Require(platform::GetProfileString(file, section, other, "\x01" "none", 4096) == otherBefore,
                "writing a key changed another key");
    }
}

void CheckLanguageAndSettingsFiles(const std::string& text) {
    const auto dir = ScratchDir() / "program";
    static const bool made = [&] {
        std::filesystem::create_directories(dir / "language");
        return true;
    }();
    (void)made;
    // One program for every input; only what the reads below change is reset (a fresh App
    // per input costs more than the reads).
    static const std::unique_ptr<App> app = [&] {
        auto a = std::make_unique<App>();
        a->paths.programDir = dir;
        a->paths.userDir = dir;
        return a;
    }();
    app->texts = Texts{};
    app->settings = Settings{};
    WriteText(dir / "language" / "english.ini", text);
    SetLanguage(app->texts, 1);
    for (const int id : {1, 2002, 9001}) {
        Require(LangText(*app, id).size() <= 254, "a language text longer than 254 bytes");
        Require(OptionText(*app, id).size() <= 255, "an option text longer than 255 bytes");
    }
    (void)MsgText(*app, "900C");

    WriteText(platform::SettingsFilePath(app->paths), text);
    ReadSettingsFile(*app);
    Require(app->settings.gStopBit == 1 || app->settings.gStopBit == 2, "a stop bit other than 1 or 2");
}

void CheckNumberText(const std::string& text) {
    const bool numeric = platform::IsNumeric(text);
    const auto d = platform::ParseDouble(text);
    const auto i = platform::ParseInt(text);
    Require(!d || numeric, "a number read from a text that is not numeric");
    Require(!i || numeric, "a whole number read from a text that is not numeric");
    if (i && std::llabs(*i) < (1LL << 53)) {
        Require(d && *d == static_cast<double>(*i), "whole and decimal readings differ");
    }
    if (d) {
        Require(std::isfinite(*d), "a number text read as infinite");
        const std::string plain = platform::FormatPlain(*d);
        const auto back = platform::ParseDouble(plain);
        Require(back && *back == *d, "a plain number text does not read back");
        (void)platform::RoundHalfEven(*d);
        const int decimals = static_cast<int>(text.size() % 9) - 1;
        const double rounded = platform::RoundHalfEven(*d, decimals);
        Require(!std::isnan(rounded), "rounding gave NaN");
        for (const char* pattern : {"000.00000", "#0.0000", "#.00000", "000000000", "#.0", "0"}) {
            Require(!platform::FormatNumber(*d, pattern).empty() || !std::isfinite(*d),
                    "a finite number formatted to nothing");
        }
    }
}

}  // namespace

void CheckIni(Input in) {
    const auto parts = SplitAtNul(in, 5);
    CheckProfile(parts[0], parts[1], parts[2], parts[3]);
    CheckLanguageAndSettingsFiles(parts[0]);
    CheckNumberText(parts[4]);
    CheckNumberText(parts[3]);
}

}  // namespace kt::fuzz
