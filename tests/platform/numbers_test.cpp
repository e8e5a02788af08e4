/*
 * Checks the number helpers, which do not depend on the locale. IsNumeric and ParseDouble must
 * accept the same plain decimal texts. ParseInt takes only whole numbers that fit in int64, and
 * RoundHalfEven rounds to an integer or to a count of decimals, working on the decimal value.
 * FormatNumber fills digit patterns and FormatPlain gives the shortest text. The cases are table
 * driven, with a SCOPED_TRACE per row so that a failure names its input. A round-trip test chains
 * parse, round and format on worked frequencies. A last test repeats key calls under a
 * decimal-comma locale to show the results do not change.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "common/comma_locale.h"
#include "common/test_support.h"
#include "platform/numbers.h"

using namespace kt::platform;

namespace {

// One input text and the result both functions must agree on; a nullopt value means IsNumeric must
// answer false and ParseDouble must return nullopt.
struct NumericCase {
    const char* text;
    std::optional<double> value;  // nullopt: not a number
};

// The accepted form is optional surrounding whitespace, at most one sign directly before the
// digits, and digits with at most one dot and at least one digit in total. Exponents, hex, commas,
// inner spaces, doubled signs, trailing signs, inf and nan are refused.
const NumericCase kNumericCases[] = {
    {"0", 0.0},          {"145", 145.0},       {"145.6125", 145.6125}, {" 12.5 ", 12.5},
    {"\t7\t", 7.0},      {"-2.5", -2.5},       {"+3", 3.0},            {".5", 0.5},
    {"5.", 5.0},         {"-.25", -0.25},      {"000060000", 60000.0}, {" - 5", std::nullopt},
    {"", std::nullopt},  {"   ", std::nullopt}, {".", std::nullopt},   {"-", std::nullopt},
    {"+.", std::nullopt}, {"1.2.3", std::nullopt}, {"12,5", std::nullopt}, {"1e5", std::nullopt},
    {"0x10", std::nullopt}, {"FFFFFFFFF", std::nullopt}, {"abc", std::nullopt},
    {"1 2", std::nullopt}, {"--1", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
    {"5-", std::nullopt},
};

}  // namespace

TEST(Numbers, IsNumericAndParseDoubleAgreeOnEveryText) {
    for (const auto& c : kNumericCases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        // Checking both functions on the same row keeps their two grammars in step for every
        // listed text.
        EXPECT_EQ(IsNumeric(c.text), c.value.has_value());
        EXPECT_EQ(ParseDouble(c.text), c.value);
    }
}

TEST(Numbers, ParseDoubleRefusesValuesBeyondDouble) {
    // Four hundred nines is about 1e400, past the largest double (about 1.8e308). The text is well
    // formed, so IsNumeric accepts it, but ParseDouble must refuse it instead of giving a value.
    EXPECT_TRUE(IsNumeric(std::string(400, '9')));
    EXPECT_EQ(ParseDouble(std::string(400, '9')), std::nullopt);
}

// The bounds are exactly the int64 limits, and one step past either side fails. Any dot fails,
// even in "1.0" or "1.", and so do trailing letters, an empty text and a lone sign.
TEST(Numbers, ParseIntTakesWholeNumbersOnly) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    const Case cases[] = {
        {"0", 0},
        {" 42 ", 42},
        {"-17", -17},
        {"+8", 8},
        {"007", 7},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"1.0", std::nullopt},
        {"1.", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"12a", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(ParseInt(c.text), c.value);
    }
}

// Exact halves go to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2). Values beyond
// int64 clamp to its limits, and NaN gives 0.
TEST(Numbers, RoundHalfEvenToInteger) {
    struct Case {
        double value;
        std::int64_t expected;
    };
    // 9223372036854775808.0 is 2^63, one past the int64 maximum, so it clamps rather than
    // wrapping; -0.4 must come out as plain 0.
    const Case cases[] = {
        {2.5, 2},   {3.5, 4},   {-2.5, -2},  {-3.5, -4}, {0.5, 0},     {1.5, 2},
        {2.4, 2},   {2.6, 3},   {-2.6, -3},  {-0.4, 0},  {0.0, 0},     {14561250.0, 14561250},
        // 145.6125 x 100000 is 14561250.000000002 in binary: the nearest integer.
        {145.6125 * 100000, 14561250},
        {4503599627370497.0, 4503599627370497},  // above 2^52 every double is whole
        {1e300, std::numeric_limits<std::int64_t>::max()},
        {-1e300, std::numeric_limits<std::int64_t>::min()},
        {9223372036854775808.0, std::numeric_limits<std::int64_t>::max()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundHalfEven(c.value), c.expected);
    }
}

// The rounding works on the shortest decimal text of the value, not on its binary value. 2.675 is
// stored slightly below 2.675 yet gives 2.68, while the tie 0.125 goes to even 0.12 and 0.135 to
// 0.14. A count of -1 behaves like 0 here: 12.5 gives 12.
TEST(Numbers, RoundHalfEvenToDecimalsWorksOnTheDecimalValue) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    const Case cases[] = {
        {0.125, 2, 0.12},       {0.135, 2, 0.14},        {2.675, 2, 2.68},
        {145.6125, 3, 145.612}, {145.6135, 3, 145.614},  {145.61251, 3, 145.613},
        {-0.125, 2, -0.12},     {2.5, 0, 2.0},           {3.5, 0, 4.0},
        {9.995, 2, 10.0},       {-0.001, 2, 0.0},        {1.5, 5, 1.5},
        {12.5, -1, 12.0},       {0.00625, 4, 0.0062},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
        EXPECT_EQ(RoundHalfEven(c.value, c.decimals), c.expected);
    }
    // A result of -0.0 would pass the EXPECT_EQ above, since -0.0 == 0.0, so the sign bit is
    // checked separately to require a positive zero.
    EXPECT_FALSE(std::signbit(RoundHalfEven(-0.001, 2)));
}

TEST(Numbers, FormatNumberWithTheProgramsPatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        // frequency texts
        {145.6125, "000.00000", "145.61250"},
        {45.5, "000.00000", "045.50000"},
        {0.0, "000.00000", "000.00000"},
        {1234.5, "000.00000", "1234.50000"},
        {0.6, "000.00000", "000.60000"},
        {145.612345, "000.00000", "145.61235"},  // half away from zero on the decimal value
        {145.6125, "000.0000", "145.6125"},
        {145.61255, "000.0000", "145.6126"},
        {155.0, "000.0000", "155.0000"},
        // offsets
        {0.6, "0.00000", "0.60000"},
        {12.5, "0.00000", "12.50000"},
        {0.00625, "0.0000", "0.0063"},  // 0.00625 is 0.006249999... in binary
        {0.6, "#0.00000", "0.60000"},
        // list frequencies and tones
        {108.0, "#0.0000", "108.0000"},
        {10.0, "#0.0000", "10.0000"},
        {0.5, "#0.0000", "0.5000"},
        {0.5, "#.00000", ".50000"},
        {12.0, "#.00000", "12.00000"},
        {0.0, "#.0", ".0"},
        {67.0, "#.0", "67.0"},
        {0.05, "#.0", ".1"},
        {-0.5, "#.0", "-.5"},
        {0.5, "#0.0", "0.5"},
        {311.65, "#0.0", "311.7"},
        // stored digit texts
        {14561250.0, "000000000", "014561250"},
        {60000.0, "000000000", "000060000"},
        {1080000.0, "00000000", "01080000"},
        {145.0, "0000", "0145"},
        {2.5, "0", "3"},  // Format rounds halves away from zero, unlike the integer conversions
        {-2.5, "0", "-3"},
        {7.0, "00", "07"},
        {123.0, "00", "123"},
        {99.96, "00.0", "100.0"},
        {9.5, "0", "10"},
        // signs
        {-145.6125, "000.00000", "-145.61250"},
        {-0.0001, "0.00", "0.00"},
        {-0.0, "0", "0"},
        // optional decimals drop their zeros
        {1.5, "0.0#", "1.5"},
        {1.0, "0.##", "1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " with \"" << c.pattern << "\"");
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected);
    }
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "0.0"), "");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "0.0"), "");
}

// For 145.6125: "145.61250" parses back to exactly 145.6125. That value times 100000, rounded,
// gives 14561250, which formats as "014561250", the same as formatting mhz x 100000 directly.
TEST(Numbers, FormatNumberRoundsTheWorkedFrequencies) {
    // A frequency is worked on as a double and its stored form comes from value x 100000,
    // formatted and then read again: each step must keep the exact decimal value.
    for (double mhz : {145.6125, 136.00625, 438.5425, 0.00625, 174.0, 399.99375}) {
        SCOPED_TRACE(mhz);
        const std::string text = FormatNumber(mhz, "000.00000");
        auto back = ParseDouble(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, mhz);
        EXPECT_EQ(FormatNumber(static_cast<double>(RoundHalfEven(*back * 100000)), "000000000"),
                  FormatNumber(mhz * 100000, "000000000"));
    }
}

// Whole values get no point or zeros, negative zero prints as "0", and even 1e21 is written out
// digit by digit with no exponent.
TEST(Numbers, FormatPlainGivesTheShortestText) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {12.5, "12.5"}, {6.25, "6.25"}, {0.0, "0"},         {-0.0, "0"},      {1000.0, "1000"},
        {145.5, "145.5"}, {136.0, "136"}, {-2.5, "-2.5"},   {0.1, "0.1"},     {1e21, "1000000000000000000000"},
        {145.6125, "145.6125"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatPlain(c.value), c.expected);
    }
}

TEST(Numbers, DecimalCommaLocaleChangesNothing) {
    kt::test::CommaLocale locale;
    // With no decimal-comma locale installed, the test is skipped rather than run under a dot
    // locale, where it would prove nothing.
    if (locale.name().empty()) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    // Confirms that the C library really switched to a comma, so every call below truly runs under
    // it.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << locale.name();

    EXPECT_TRUE(IsNumeric("145.6125"));
    // Even though the locale now uses a comma, a comma text is still rejected and a dot text still
    // parses and prints with a dot.
    EXPECT_FALSE(IsNumeric("145,6125"));
    EXPECT_EQ(ParseDouble("145.6125"), 145.6125);
    EXPECT_EQ(ParseDouble(" -0.5 "), -0.5);
    EXPECT_EQ(ParseDouble("145,6125"), std::nullopt);
    EXPECT_EQ(ParseInt("-17"), -17);
    EXPECT_EQ(RoundHalfEven(2.675, 2), 2.68);
    EXPECT_EQ(FormatNumber(145.6125, "000.00000"), "145.61250");
    EXPECT_EQ(FormatNumber(0.5, "#.00000"), ".50000");
    EXPECT_EQ(FormatNumber(108.0, "#0.0000"), "108.0000");
    EXPECT_EQ(FormatPlain(12.5), "12.5");
}
