// Fixed-length texts: assignment pads and cuts, readers trim.
#include <gtest/gtest.h>

#include <string>

#include "common/test_support.h"
#include "core/fixed_text.h"

namespace kt {
namespace {

// Casting to unsigned bytes lets bytes above 0x7F print as their own values, so "\xFF" shows as
// "FF" in the expected strings.
std::string HexOf(std::string_view raw) {
    return test::ToHex(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size());
}

// Before any assignment, all seven bytes are NUL, not blanks, and they read back as empty text.
TEST(FixedText, StartsAsZeroBytes) {
    FixedText<7> t;
    EXPECT_EQ(HexOf(t.Raw()), "00 00 00 00 00 00 00");
    EXPECT_EQ(t.Trimmed(), "");
}

TEST(FixedText, AssignmentLeftAlignsPadsAndCuts) {
    struct Case {
        std::string value;
        const char* hex;
        const char* readsAs;
    };
    // Assignment pads with blanks (0x20) and keeps at most 7 bytes, so "ABCDEFGHIJ" keeps
    // "ABCDEFG". An embedded NUL is stored as it is, and reading stops there: "AB\0" stores 41 42
    // 00 plus blanks but reads as "AB".
    const Case cases[] = {
        {std::string("AB\0", 3), "41 42 00 20 20 20 20", "AB"},
        {std::string("\0", 1), "00 20 20 20 20 20 20", ""},
        {"", "20 20 20 20 20 20 20", ""},
        {"ABCDEFG", "41 42 43 44 45 46 47", "ABCDEFG"},
        {"ABCDEFGHIJ", "41 42 43 44 45 46 47", "ABCDEFG"},
        {"A B", "41 20 42 20 20 20 20", "A B"},
        {"\xFF\xB0", "FF B0 20 20 20 20 20", "\xFF\xB0"},
    };
    for (const auto& c : cases) {
        // A fresh object for each case means no bytes from an earlier case can pass for padding.
        FixedText<7> t;
        t = c.value;
        EXPECT_EQ(HexOf(t.Raw()), c.hex) << c.hex;
        EXPECT_EQ(t.Trimmed(), c.readsAs) << c.hex;
    }
}

TEST(FixedText, AssigningAShorterTextReplacesAllOldBytes) {
    // Going from "12345" to "9" must leave four blanks after the 9, not "2345", so assignment
    // rewrites every byte.
    FixedText<5> t("12345");
    t = "9";
    EXPECT_EQ(t.Raw(), "9    ");
}

TEST(TrimFixStr, StripsTrailingBlanksThenCutsAtFirstNul) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Blanks are stripped before the cut at the first NUL. In "AB \0" the last byte is a NUL, so
    // nothing is stripped, and the cut leaves "AB " with its blank.
    const Case cases[] = {
        {std::string("AB\0    ", 7), "AB"},
        {std::string("\0      ", 7), ""},
        {std::string("AB \0", 4), "AB "},      // blanks before a NUL stay
        {"  AB  ", "  AB"},                    // leading blanks stay
        {std::string("A\0B  ", 5), "A"},
        {std::string("\0\0\0", 3), ""},
        {"       ", ""},
        {"", ""},
        {"AB\t", "AB\t"},                      // only blanks are trailing padding
    };
    for (const auto& c : cases) EXPECT_EQ(TrimFixStr(c.in), c.out) << HexOf(c.in);
}

}  // namespace
}  // namespace kt
