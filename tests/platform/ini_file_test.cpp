/*
 * Exercises the profile-style INI reader and writer against real files in a temporary folder.
 * Reads are checked from a table of file contents, each looked up with a section, a key, a default
 * and a buffer size, covering case-insensitive names, trimming, quotes, line ends, a BOM and
 * cutting to the buffer. Writes are checked byte for byte against the whole file afterwards, so
 * any line the writer should leave alone is compared too. Separate tests cover a missing file, a
 * write read back after a rewrite, and a path that cannot be created.
 */
#include <gtest/gtest.h>

#include "common/test_support.h"
#include "platform/ini_file.h"

using kt::platform::GetProfileString;
using kt::platform::WriteProfileString;
using kt::test::ReadFileText;
using kt::test::TempDir;
using kt::test::WriteFileText;

namespace {

struct ReadCase {
    const char* name;
    const char* content;
    const char* section;
    const char* key;
    // The size handed to GetProfileString. A value, or the default, is cut to at most buffer − 1
    // bytes.
    std::size_t buffer;
    const char* expected;
};

// The last case passes a buffer of 5, which allows 4 bytes. Since the second three-byte UTF-8
// character would be split, only the first character (3 bytes) is kept.
const ReadCase kReadCases[] = {
    {"plain", "[language]\ncomPort=3\n", "language", "comPort", 512, "3"},
    {"section and key ignore case", "[LANGUAGE]\nCOMPORT=4\n", "language", "comport", 512, "4"},
    {"blanks and tabs trimmed", "[a]\n \t key \t=  \t val ue \t\n", "a", "key", 512, "val ue"},
    {"double quotes removed", "[a]\nk=\"  x  \"\n", "a", "k", 512, "  x  "},
    {"single quotes removed", "[a]\nk='y'\n", "a", "k", 512, "y"},
    {"unmatched quote kept", "[a]\nk=\"y\n", "a", "k", 512, "\"y"},
    {"first key wins", "[a]\nk=1\nk=2\n", "a", "k", 512, "1"},
    {"first section wins", "[a]\nx=1\n[a]\nk=2\n", "a", "k", 512, "dflt"},
    {"key in other section", "[b]\nk=1\n[a]\nj=2\n", "a", "k", 512, "dflt"},
    {"missing section", "[b]\nk=1\n", "a", "k", 512, "dflt"},
    {"comment line is no key", "[a]\n;k=1\n", "a", "k", 512, "dflt"},
    {"crlf line ends", "[a]\r\nk=crlf\r\n", "a", "k", 512, "crlf"},
    {"utf-8 bom", "\xEF\xBB\xBF[a]\nk=bom\n", "a", "k", 512, "bom"},
    {"empty value", "[a]\nk=\n", "a", "k", 512, ""},
    {"cut to buffer minus one", "[a]\nk=abcdef\n", "a", "k", 4, "abc"},
    {"default cut too", "", "a", "k", 3, "dl"},
    {"value with equals", "[a]\nk=a=b\n", "a", "k", 512, "a=b"},
    {"no final line end", "[a]\nk=last", "a", "k", 512, "last"},
    {"cut keeps utf-8 whole", "[a]\nk=\xE4\xB8\xAD\xE6\x96\x87\n", "a", "k", 5, "\xE4\xB8\xAD"},
};

}  // namespace

TEST(IniRead, FollowsProfileRules) {
    TempDir dir;
    for (const auto& c : kReadCases) {
        auto file = dir / "t.ini";
        // Every case overwrites the same file, so no content from an earlier case is left for a
        // later one to read.
        WriteFileText(file, c.content);
        // A buffer of 3 selects the default "dlf", so that the "default cut too" case shows the
        // default is cut to "dl" just like a value.
        std::string def = c.buffer == 3 ? "dlf" : "dflt";
        EXPECT_EQ(GetProfileString(file, c.section, c.key, def, c.buffer), c.expected) << c.name;
    }
}

TEST(IniRead, MissingFileGivesDefault) {
    TempDir dir;
    EXPECT_EQ(GetProfileString(dir / "none.ini", "a", "k", "fallback", 512), "fallback");
}

namespace {

struct WriteCase {
    const char* name;
    const char* before;  // nullptr: no file
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

// Rewriting a key replaces its entire line, inline comment included, with the key spelled as the
// caller gave it. A new key goes after the section's last entry, ahead of any blank lines and
// comments. Line breaks in a value are removed, so a value never starts a new line.
const WriteCase kWriteCases[] = {
    {"creates file", nullptr, "language", "comPort", "3", "[language]\ncomPort=3\n"},
    {"replaces in place, keeps comments",
     "; settings\n[language]\nIsFirstRun=1 ; note\ncomPort=1\n\n[other]\nx=1\n", "LANGUAGE", "isfirstrun", "0",
     "; settings\n[language]\nisfirstrun=0\ncomPort=1\n\n[other]\nx=1\n"},
    {"adds after last entry of section", "[a]\nk=1\n\n; tail comment\n[b]\nz=2\n", "a", "n", "5",
     "[a]\nk=1\nn=5\n\n; tail comment\n[b]\nz=2\n"},
    {"adds to empty section", "[a]\n[b]\nz=2\n", "a", "n", "5", "[a]\nn=5\n[b]\nz=2\n"},
    {"appends section", "[a]\nk=1\n", "b", "n", "5", "[a]\nk=1\n[b]\nn=5\n"},
    {"keeps crlf", "[a]\r\nk=1\r\n", "a", "k", "2", "[a]\r\nk=2\r\n"},
    {"keeps bom", "\xEF\xBB\xBF[a]\nk=1\n", "a", "k", "2", "\xEF\xBB\xBF[a]\nk=2\n"},
    {"line ends in a value are dropped", "[a]\n", "a", "k", "1\n[evil]\nx=2", "[a]\nk=1[evil]x=2\n"},
    {"no final line end", "[a]\nk=1", "b", "n", "5", "[a]\nk=1\n[b]\nn=5"},
};

}  // namespace

TEST(IniWrite, KeepsOtherLinesByteForByte) {
    TempDir dir;
    for (const auto& c : kWriteCases) {
        auto file = dir / "w.ini";
        // Removed first, because every case shares the path and a case with no before-file must
        // start without one.
        std::filesystem::remove(file);
        if (c.before) WriteFileText(file, c.before);
        ASSERT_TRUE(WriteProfileString(file, c.section, c.key, c.value)) << c.name;
        EXPECT_EQ(ReadFileText(file), c.after) << c.name;
    }
}

TEST(IniWrite, WrittenValueReadsBack) {
    TempDir dir;
    auto file = dir / "rw.ini";
    ASSERT_TRUE(WriteProfileString(file, "language", "comPort", "7"));
    ASSERT_TRUE(WriteProfileString(file, "language", "StopBit", "2"));
    // A second write of comPort replaces the first, so the read returns "8", and StopBit, written
    // in between, is unaffected.
    ASSERT_TRUE(WriteProfileString(file, "language", "comPort", "8"));
    EXPECT_EQ(GetProfileString(file, "language", "comPort", "", 512), "8");
    EXPECT_EQ(GetProfileString(file, "language", "StopBit", "", 512), "2");
}

TEST(IniWrite, FailsWhenTheFolderCannotHoldTheFile) {
    TempDir dir;
    kt::test::WriteFileText(dir / "plainfile", "x");
    // A path below a plain file cannot be created, not even by root.
    EXPECT_FALSE(WriteProfileString(dir / "plainfile" / "x.ini", "a", "k", "1"));
    // The failed write leaves the plain file's content as it was.
    EXPECT_EQ(ReadFileText(dir / "plainfile"), "x");
}
