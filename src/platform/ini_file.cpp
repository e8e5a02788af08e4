/*
 * Reads and writes INI-style settings files. Each call loads the whole file and splits it into
 * lines, then scans for the first section and key that match without regard to case. ReadWhole and
 * Split serve both directions. Split records the byte-order mark, the line-end style of the first
 * line, and whether the file ended with a line end. WriteProfileString then rebuilds the file from
 * the same lines, changing only the one entry it replaces or adds. The result goes to a temporary
 * file beside the target and is renamed over it.
 */
#include "platform/ini_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace kt::platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Also drops any trailing carriage returns, which Split leaves after its single one.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Compared byte by byte through std::tolower after the sizes match.
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The defaults describe a new file: "\n" line ends, no byte-order mark, and a line end after the
// last line.
struct ParsedFile {
    std::vector<std::string> lines;  // without line ends
    std::string eol = "\n";
    bool bom = false;
    bool endsWithEol = true;
};

// A regular file only: opened without blocking, so a FIFO under the name cannot hold the
// start-up; anything else reads as missing.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> out;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        std::string content;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            // An interrupted read is retried. Any other read error gives nullopt rather than a
            // partial content.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (n == 0) out = std::move(content);
                break;
            }
            content.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return out;
}

ParsedFile Split(std::string content) {
    ParsedFile parsed;
    // The UTF-8 byte-order mark is taken off, so a section on the first line still matches.
    if (content.starts_with("\xEF\xBB\xBF")) {
        parsed.bom = true;
        content.erase(0, 3);
    }
    auto firstLf = content.find('\n');
    // The style comes from the first line only: "a\r\nb\n" is written back with "\r\n" throughout.
    if (firstLf != std::string::npos && firstLf > 0 && content[firstLf - 1] == '\r') parsed.eol = "\r\n";
    // An empty file counts as ending with a line end.
    parsed.endsWithEol = content.empty() || content.back() == '\n';
    std::size_t start = 0;
    // A final "\n" adds no empty last line: "a\nb\n" gives the lines "a" and "b", while "a\n\nb"
    // keeps the empty middle line.
    while (start < content.size()) {
        auto end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        parsed.lines.push_back(std::move(line));
        start = end + 1;
    }
    return parsed;
}

// The section name of a "[name]" line, or nullopt for any other line.
std::optional<std::string_view> SectionOf(std::string_view line) {
    line = Trim(line);
    // "[x" without "]" is no section. "[ net ]" names "net", and text after "]" is ignored.
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    auto close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
    line = Trim(line);
    return line.starts_with(';');
}

// Key and raw value of a "key=value" line.
std::optional<std::pair<std::string_view, std::string_view>> EntryOf(std::string_view line) {
    // Comment and section lines are never entries, and a line without "=" is neither.
    if (IsComment(line) || SectionOf(line)) return std::nullopt;
    auto eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    // Only the first "=" splits, so "a=b=c" gives key "a" and value "b=c".
    return std::make_pair(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
}

// Cuts to at most maxBytes without splitting a UTF-8 sequence.
std::string CutUtf8(std::string_view s, std::size_t maxBytes) {
    // Backs up from the cut point while it sits on a UTF-8 continuation byte. Example: "é" (C3 A9)
    // cut to 1 byte backs up to 0 and gives "".
    if (s.size() <= maxBytes) return std::string(s);
    std::size_t n = maxBytes;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return std::string(s.substr(0, n));
}

std::string Clean(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c != '\r' && c != '\n') out += c;
    }
    return out;
}

}  // namespace

std::string GetProfileString(const std::filesystem::path& file, std::string_view section,
                             std::string_view key, std::string_view defaultValue,
                             std::size_t bufferSize) {
    // A bufferSize of 0 makes every result empty, the default included.
    std::size_t limit = bufferSize == 0 ? 0 : bufferSize - 1;
    auto content = ReadWhole(file);
    if (!content) return CutUtf8(defaultValue, limit);
    auto parsed = Split(std::move(*content));
    bool inSection = false;
    bool sectionSeen = false;
    for (const auto& line : parsed.lines) {
        if (auto name = SectionOf(line)) {
            // Reading stops at the next section after the matched one, so only the first key match
            // in the first matching section is returned.
            if (inSection) break;  // only the first matching section counts
            inSection = !sectionSeen && EqualNoCase(*name, section);
            sectionSeen = sectionSeen || inSection;
            continue;
        }
        if (!inSection) continue;
        auto entry = EntryOf(line);
        if (!entry || !EqualNoCase(entry->first, key)) continue;
        std::string_view value = entry->second;
        // Quotes come off only when the same quote opens and closes the value. Trimming happens
        // first, so blanks inside the quotes are kept.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        return CutUtf8(value, limit);
    }
    return CutUtf8(defaultValue, limit);
}

bool WriteProfileString(const std::filesystem::path& file, std::string_view section,
                        std::string_view key, std::string_view value) {
    // A value or name holding a line end would add lines of its own.
    const std::string cleanSection = Clean(section);
    const std::string cleanKey = Clean(key);
    const std::string entry = cleanKey + "=" + Clean(value);

    // A missing file starts as no lines, with existed left false.
    ParsedFile parsed;
    bool existed = false;
    if (auto content = ReadWhole(file)) {
        parsed = Split(std::move(*content));
        existed = true;
    } else if (std::filesystem::exists(file)) {
        return false;  // there but unreadable: never replace it blindly
    }

    auto& lines = parsed.lines;
    std::optional<std::size_t> sectionLine;
    std::optional<std::size_t> lastEntry;
    std::optional<std::size_t> keyLine;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (auto name = SectionOf(lines[i])) {
            // Stops at the section after the match, so a new key goes into the first matching
            // section.
            if (sectionLine) break;
            if (EqualNoCase(*name, cleanSection)) sectionLine = i;
            continue;
        }
        if (!sectionLine) continue;
        if (auto e = EntryOf(lines[i])) {
            // The new entry goes right after the last entry. Blank or comment lines that followed
            // that entry stay after the new one.
            lastEntry = i;
            if (EqualNoCase(e->first, cleanKey)) {
                keyLine = i;
                break;
            }
        }
    }
    if (keyLine) {
        // The line is rewritten as key=value with the caller's key, so its old spacing, quotes and
        // letter case are lost.
        lines[*keyLine] = entry;
    } else if (sectionLine) {
        std::size_t at = lastEntry ? *lastEntry + 1 : *sectionLine + 1;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), entry);
    } else {
        lines.push_back("[" + cleanSection + "]");
        lines.push_back(entry);
    }

    std::string out = parsed.bom ? "\xEF\xBB\xBF" : "";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        // Every line gets a line end except the last of an existing file that had none. A new file
        // always ends with one.
        if (i + 1 < lines.size() || parsed.endsWithEol || !existed) out += parsed.eol;
    }

    // Write beside the file and rename, so a failed write never leaves half a file.
    auto tmp = file;
    // The process id in the name keeps two processes from sharing one temporary file.
    tmp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
        if (!o) return false;
        o.write(out.data(), static_cast<std::streamsize>(out.size()));
        o.flush();
        if (!o) {
            o.close();
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    if (existed) {
        // The old file's permissions are copied onto the replacement. A failure to read or copy
        // them does not stop the write.
        auto perms = std::filesystem::status(file, ec).permissions();
        if (!ec) std::filesystem::permissions(tmp, perms, ec);
    }
    // On a POSIX system the rename replaces the existing file in one step.
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace kt::platform
