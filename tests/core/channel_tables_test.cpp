// Tone tables of the channel records.
#include <gtest/gtest.h>

#include "core/channel_tables.h"

namespace kt {
namespace {

TEST(ChannelTables, CtcssToneListEndsAndCustomIndex) {
    EXPECT_EQ(kCtcssTones.front(), "62.5");
    EXPECT_EQ(kCtcssTones[25], "151.4");
    EXPECT_EQ(kCtcssTones.back(), "254.1");
    EXPECT_EQ(kCustomCtcssIndex, static_cast<std::int16_t>(kCtcssTones.size()));
}

TEST(ChannelTables, DcsTextIsOctalWithPolarity) {
    struct Case {
        std::int16_t code;
        std::int16_t polarity;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "D000N"},   {19, 0, "D023N"},  {511, 1, "D777I"}, {8, 1, "D010I"},
        {7, 0, "D007N"},   {64, 0, "D100N"},  {19, 2, "D023I"},
        {512, 0, "D1000N"},  // out of range: not cut to three digits
        {-1, 0, "D177777N"},
    };
    for (const auto& c : cases) EXPECT_EQ(DcsText(c.code, c.polarity), c.text) << c.text;
}

}  // namespace
}  // namespace kt
