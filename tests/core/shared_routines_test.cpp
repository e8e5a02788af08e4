/*
 * Checks the core's shared text routines against fixed tables. It covers how DTMF digits are
 * stored, repeat-tone encoding and own-ID detection, hex, octal and number texts, file names of
 * paths, keeping kill and stun codes apart, model-name trimming, note character codes and the
 * combo-list helpers. Most tests run each table row through one routine and print the input when a
 * row fails. The combo test works on one VectorComboList whose selection and items carry over from
 * call to call, so its steps must keep their order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/combo_list.h"
#include "core/shared_routines.h"

namespace kt {
namespace {

// Going in, "*" becomes E and "#" becomes F; coming back, only upper-case E and F turn back into
// "*" and "#".
TEST(DtmfDigits, StarAndHashAreStoredAsEAndF) {
    EXPECT_EQ(DtmfTextToStored("*12#"), "E12F");
    EXPECT_EQ(DtmfStoredToText("E12F"), "*12#");
    EXPECT_EQ(DtmfStoredToText("e0ABCDf"), "e0ABCDf");  // case-sensitive
    EXPECT_EQ(DtmfTextToStored(""), "");
}

// Each row gives the code, the digit sent just before it, and the expected text. For example,
// "11223345566" gives 1, E for the repeated 1, 2, E, 3, E, 4, 5, E, 6, E. Each repeat of the digit
// just sent becomes E.
TEST(RepeatTone, RepeatedDigitsBecomeE) {
    struct Case {
        std::string code, prefix, out;
    } cases[] = {
        {"", "X", ""},
        {"11223", "X", "1E2E3"},
        {"111", "X", "1E1"},              // a digit after an "E" is written again
        {"23", "2", "E3"},                // the digit sent before counts
        {"23", "1", "23"},
        {"1123  ", "X", "1E23"},          // a fixed text field is trimmed first
        {"E1223345566", "X", "E12E3E45566"},  // "E1" codes: after the eighth as they are
        {"11223345566", "X", "1E2E3E45E6E"},
        {"   ", "X", ""},
    };
    // The failure message names both the code and the prefix, because the same code can give
    // different results after different prefixes.
    for (const auto& c : cases) EXPECT_EQ(ApplyRepeatTone(c.code, c.prefix), c.out) << c.code << " after " << c.prefix;
}

// "1123366789" traced: 1, then E for the second 1, 2, 3, E, 6, E, 7, 8, 9, which gives
// "1E23E6E789".
TEST(RepeatTone, OwnIdCodes) {
    EXPECT_EQ(ApplyRepeatToneSelfId("1123366789"), "1E23E6E789");
    EXPECT_EQ(ApplyRepeatToneSelfId("11233667789"), "1E23E667E89");  // 11 long: 6th and 7th kept
    EXPECT_EQ(ApplyRepeatToneSelfId(""), "");

    // The true rows hold "SelfID" or the own ID right after the first five characters, with at
    // most one letter between them. A digit in sixth place makes the row false, as does an own ID
    // that is not five digits long or a code of nine characters or fewer.
    struct Case {
        std::string code, ownId;
        bool selfId;
    } cases[] = {
        {"12345SelfID", "67890", true},
        {"12345ASelfID", "67890", true},
        {"12345aSelfID", "67890", true},
        {"123456SelfID", "67890", false},  // sixth character no separator
        {"1234567SelfID", "67890", false},
        {"1234567890", "67890", true},
        {"12345C67890", "67890", true},
        {"12345567890", "67890", false},
        {"123456E789", "66789", true},     // the own ID in its repeat-tone form
        {"12345E6789", "56789", true},     // ... after the digit before it
        {"1234567890", "6789", false},     // own ID must have five digits
        {"1234511111", "67890", false},
        {"123SelfID", "67890", false},     // nine characters or fewer
        {"567890", "67890", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSelfIdCode(c.code, c.ownId), c.selfId) << c.code;

    // A plain code is encoded as ApplyRepeatTone encodes it. In an own-ID code the doubled "AA"
    // survives here, while ApplyRepeatTone below turns the second A into E.
    EXPECT_EQ(EncodeToneCode("11223", "67890"), "1E2E3");
    EXPECT_EQ(EncodeToneCode("1122AA67890", "67890"), "1E2EAA67890");  // own-ID form keeps the separator
    EXPECT_EQ(ApplyRepeatTone("1122AA67890", "X"), "1E2EAE67890");
}

// HexByte always gives two upper-case digits. OctPadded pads to the width but never cuts: 511 at
// width 2 is still "777". The int16 value -1 is read as its 16-bit pattern 0xFFFF, which is
// "177777".
TEST(NumberTexts, HexOctalAndDefaults) {
    EXPECT_EQ(HexByte(10), "0A");
    EXPECT_EQ(HexByte(255), "FF");
    EXPECT_EQ(HexByte(0), "00");
    EXPECT_EQ(HexByte(0x91), "91");

    struct Oct {
        std::int16_t v;
        int width;
        std::string out;
    } octs[] = {{19, 3, "023"}, {511, 2, "777"}, {0, 3, "000"}, {8, 1, "10"}, {0, 0, "0"}, {-1, 3, "177777"}};
    for (const auto& c : octs) EXPECT_EQ(OctPadded(c.v, c.width), c.out) << c.v;

    // ValOrDefault trims blanks and rounds halves to even, so "3.5" gives 4 and "-2.5" gives -2.
    // It returns the default for text that is not a number, for a comma decimal, and for values
    // outside the int32 range.
    struct Val {
        std::string text;
        std::int32_t def, out;
    } vals[] = {
        {"abc", 7, 7},
        {"", 7, 7},
        {"12", 7, 12},
        {" 12 ", 7, 12},
        {"-3", 7, -3},
        {"2.5", 7, 2},  // halves to even
        {"3.5", 7, 4},
        {"-2.5", 7, -2},
        {"2147483647", 7, std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", 7, std::numeric_limits<std::int32_t>::min()},
        {"2147483648", 7, 7},  // beyond 32 bits
        {"-2147483649", 7, 7},
        {"99999999999999999999999", 7, 7},
        {"1,5", 7, 7},
    };
    for (const auto& c : vals) EXPECT_EQ(ValOrDefault(c.text, c.def), c.out) << c.text;
}

// Both "/" and "\" count as separators, even mixed in one path. A path that ends in a separator
// has an empty name.
TEST(Paths, FileNameOfPath) {
    struct Case {
        std::string path, name;
    } cases[] = {
        {"C:\\data\\new.dat", "new.dat"}, {"new.dat", "new.dat"}, {"C:\\data\\", ""},
        {"/home/u/radio.dat", "radio.dat"}, {"/home/u/", ""},   {"a/b\\c.cb", "c.cb"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FileNameOfPath(c.path), c.name) << c.path;
}

// When a equals b, the last character of b goes up by one as a hex digit, with no carry: "129"
// gives "12A" and "12F" wraps to "120". An empty b stays empty. An empty a leaves b as it is.
TEST(KillStun, CodesAreMadeDistinct) {
    struct Case {
        std::string a, b, out;
    } cases[] = {
        {"", "", ""},         {"5", "", ""},        {"", "5", "5"},       {"125", "126", "126"},
        {"125", "125", "126"}, {"129", "129", "12A"}, {"12E", "12E", "12F"}, {"12F", "12F", "120"},
        {"12f", "12f", "120"},
        {"12G", "12G", "121"},  // no hexadecimal digit: counts as 0
        {"12*", "12*", "121"},
    };
    // b is copied first because MakeCodeDistinct changes its second argument in place.
    for (const auto& c : cases) {
        std::string b = c.b;
        MakeCodeDistinct(c.a, b);
        EXPECT_EQ(b, c.out) << c.a << "/" << c.b;
    }

    // Traced with 123/123/123: kill equals own and becomes 124. Stun equals own and becomes 124,
    // then equals kill and becomes 125. So stun is compared with own first and with kill after
    // that.
    struct Triple {
        std::string own, kill, stun, killOut, stunOut;
    } triples[] = {
        {"123", "123", "123", "124", "125"},
        {"000", "999", "999", "999", "99A"},
        {"123 ", "123  ", "124", "124", "125"},  // trimmed before comparing
        {"123", "", "", "", ""},
        {"12F", "12F", "120", "120", "121"},
    };
    // Both codes are copied because CheckKillStunCodes rewrites them in place.
    for (const auto& t : triples) {
        std::string kill = t.kill, stun = t.stun;
        CheckKillStunCodes(t.own, kill, stun);
        EXPECT_EQ(kill, t.killOut) << t.own << "/" << t.kill << "/" << t.stun;
        EXPECT_EQ(stun, t.stunOut) << t.own << "/" << t.kill << "/" << t.stun;
    }
}

TEST(ModelName, TrimmedLikeAFixedText) {
    EXPECT_EQ(NormalizeModelName("KT-38W    "), "KT-38W");
    // The explicit length keeps the embedded NUL bytes; a plain literal would end at the first
    // NUL.
    EXPECT_EQ(NormalizeModelName(std::string("KT-38W\0\0\0\0", 10)), "KT-38W");
    EXPECT_EQ(NormalizeModelName(std::string("KT-38W\0    ", 11)), "KT-38W");
}

// Codes 0 to 9 map to digits and 10 to 35 map to A to Z, and the round trip must give back each
// code. Any other code gives a single NUL character. Any character outside digits and upper-case
// letters reads as kNoteFiller.
TEST(NoteCharacters, CodesAndCharacters) {
    for (int n = 0; n <= 35; ++n) {
        const std::string ch = NoteCodeToChar(n);
        ASSERT_EQ(ch.size(), 1u);
        EXPECT_EQ(NoteCharToCode(ch[0]), n) << n;
    }
    EXPECT_EQ(NoteCodeToChar(9), "9");
    EXPECT_EQ(NoteCodeToChar(10), "A");
    EXPECT_EQ(NoteCodeToChar(35), "Z");
    // The result is a one-character string holding NUL, not an empty string.
    for (int n : {36, 37, 255, -1}) EXPECT_EQ(NoteCodeToChar(n), std::string(1, '\0')) << n;
    for (char ch : {'a', 'z', ' ', '\0', '-', '['}) EXPECT_EQ(NoteCharToCode(ch), kNoteFiller) << int(ch);
}

// With an empty list, every lookup gives an empty text or the given default, and selecting leaves
// the index at -1.
TEST(ComboRules, ReadAndSelectSafely) {
    VectorComboList empty;
    EXPECT_EQ(FindComboText(empty, "x"), "");
    EXPECT_EQ(ComboListSafe(empty, 0), "");
    EXPECT_EQ(ComboIndexOf(empty, "x", 5), 5);
    SelectComboText(empty, "x");
    EXPECT_EQ(empty.SelectedIndex(), -1);

    // "20" appears twice, so the tests can show that lookups take the first match.
    VectorComboList combo({"10", "20", "30", "20"});
    EXPECT_EQ(FindComboText(combo, "30"), "30");
    EXPECT_EQ(FindComboText(combo, "40"), "10");  // missing: the first entry
    EXPECT_EQ(FindComboText(combo, "3"), "10");   // exact comparison
    EXPECT_EQ(ComboListSafe(combo, 2), "30");
    EXPECT_EQ(ComboListSafe(combo, -1), "10");
    EXPECT_EQ(ComboListSafe(combo, 4), "10");
    // ComboIndexOf returns the default only for an empty list or an empty text. A text that is
    // missing from a non-empty list gives 0.
    EXPECT_EQ(ComboIndexOf(combo, "20", 9), 1);  // the first equal entry
    EXPECT_EQ(ComboIndexOf(combo, "40", 9), 0);  // missing: 0, not the default
    EXPECT_EQ(ComboIndexOf(combo, "", 9), 9);

    SelectComboText(combo, "30");
    EXPECT_EQ(combo.SelectedIndex(), 2);
    SelectComboText(combo, "nothing");
    EXPECT_EQ(combo.SelectedIndex(), 0);

    // Only the missing "40" is appended; the duplicate "20" already in the list stays as it was.
    AddComboTextIfMissing(combo, "20");
    AddComboTextIfMissing(combo, "40");
    EXPECT_EQ(combo.items(), (std::vector<std::string>{"10", "20", "30", "20", "40"}));

    // out starts at -7 so that an untouched value can be told apart from a written one.
    std::int16_t out = -7;
    combo.SetSelectedIndex(-1);
    ComboTextPlus(combo, out, 1);
    EXPECT_EQ(out, -7);  // nothing selected: unchanged
    combo.SetSelectedIndex(1);
    // The selected entry "20" plus 5 gives 25.
    ComboTextPlus(combo, out, 5);
    EXPECT_EQ(out, 25);

    VectorComboList words({"on", "99999"});
    words.SetSelectedIndex(0);
    ComboTextPlus(words, out, 1);
    EXPECT_EQ(out, 25);  // not a number: unchanged
    words.SetSelectedIndex(1);
    ComboTextPlus(words, out, 1);
    // 99999 is above the int16 maximum of 32767, so out is left unchanged.
    EXPECT_EQ(out, 25);  // beyond 16 bits: unchanged
}

}  // namespace
}  // namespace kt
