/*
 * Tests the transfer plan for the 16-byte blocks of the image. AddSkipRange collects address
 * ranges that are not transferred and merges neighbouring ones. SkipAddress jumps past a range,
 * and CountBlocks counts the blocks that remain. InitReadProgress builds the ranges from flags
 * already in the image header, while InitWriteProgress builds them from the model. Both set
 * gProgressTotal, which StepProgress then turns into percentages shown on the fake UI.
 */
#include <gtest/gtest.h>

#include "core/app.h"
#include "link/block_plan.h"
#include "link/link_engine.h"
#include "link/link_fakes.h"

namespace kt::test {
namespace {

// Copies the first gSkipRangeCount entries as (first, last) pairs so they compare directly with a
// RangeList.
std::vector<std::pair<std::int32_t, std::int32_t>> Ranges(const LinkState& st) {
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (int i = 0; i < st.gSkipRangeCount; ++i) {
        out.emplace_back(st.gSkipRanges[static_cast<std::size_t>(i)].first,
                         st.gSkipRanges[static_cast<std::size_t>(i)].last);
    }
    return out;
}

using RangeList = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Marks channel slot n (limit record k is slot 758 + k) as not in use in the image header.
void MarkSlotUnused(App& app, int n) {
    // Two slots share one header byte from 0x0100. Example: slot 758 gives i = 757, which sets bit
    // 0x40 of 0x017A. Slot 759 gives i = 758, which sets bit 0x04 of 0x017B.
    const int i = n - 1;
    app.image.gCommData[static_cast<std::size_t>(0x0100 + i / 2)] |= (i % 2 == 0) ? 0x04 : 0x40;
}

// 0x0B10 plus 16 ends at 0x0B1F, so the range starting at 0x0B20 merges into it. 0x0100–0x7FFF
// holds 0x7F00 / 16 = 2032 blocks, and each of the two ranges removes two of them.
TEST(BlockPlan, AdjacentRangesMergeAndSkipJumpsPastThem) {
    LinkState st;
    link::AddSkipRange(st, 0x0B10, 16);
    link::AddSkipRange(st, 0x0B20, 16);
    link::AddSkipRange(st, 0x0D40, 32);
    EXPECT_EQ(Ranges(st), (RangeList{{0x0B10, 0x0B2F}, {0x0D40, 0x0D5F}}));
    EXPECT_EQ(link::SkipAddress(st, 0x0B00), 0x0B00);
    EXPECT_EQ(link::SkipAddress(st, 0x0B10), 0x0B30);
    EXPECT_EQ(link::SkipAddress(st, 0x0B20), 0x0B30);
    EXPECT_EQ(link::SkipAddress(st, 0x0D50), 0x0D60);
    EXPECT_EQ(link::CountBlocks(st, 0x0100, 0x7FF0), 2032 - 2 - 2);
}

// With nothing skipped, the read total is 1990. Slot n occupies 32 bytes at 0x2000 + 32(n-1), so
// slot 758 starts at 0x7EA0. Marking all 768 slots removes 0x6000 / 16 = 1536 blocks.
TEST(BlockPlan, ReadPlanFromTheHeaderFlags) {
    struct Case {
        const char* name;
        std::function<void(App&)> mark;
        RangeList ranges;
        int total;
    };
    const std::vector<Case> cases = {
        {"nothing out of use", [](App&) {}, {}, 1990},
        {"two-tone entries 2 and 3",
         [](App& a) { a.image.gCommData[0x038D] = 0x06; },
         {{0x0B10, 0x0B2F}},
         1988},
        {"five-tone entry 100",
         [](App& a) { a.image.gCommData[0x038C] = 0x08; },
         {{0x0D00 + 32 * 99, 0x0D00 + 32 * 100 - 1}},
         1988},
        {"channel 758 and limit record 1",
         [](App& a) {
             MarkSlotUnused(a, 758);
             MarkSlotUnused(a, 759);
         },
         {{0x7EA0, 0x7EDF}},
         1986},
        {"every channel and limit record",
         [](App& a) {
             for (int n = 1; n <= 768; ++n) MarkSlotUnused(a, n);
         },
         {{0x2000, 0x7FFF}},
         1990 - 1536},
    };
    for (const auto& c : cases) {
        App app;
        c.mark(app);
        link::InitReadProgress(app, true);
        EXPECT_EQ(Ranges(app.link), c.ranges) << c.name;
        EXPECT_EQ(app.link.gProgressTotal, c.total) << c.name;
        EXPECT_EQ(app.link.gProgressCount, 0);
    }
    App header;
    link::AddSkipRange(header.link, 0x2000, 32);
    // Passing false drops the range added just above and gives a total of 56 blocks.
    link::InitReadProgress(header, false);
    EXPECT_EQ(header.link.gProgressTotal, 56);
    EXPECT_EQ(header.link.gSkipRangeCount, 0);
}

// The two-tone codes cover 24 × 16 bytes and end at 0x0C7F. The five-tone codes cover 100 × 32
// bytes from 0x0D00. Slots 501 onward start at 0x2000 + 32 × 500 = 0x5E80. The write total counts
// from all 2032 blocks: 2032 − 24 − 200 − 536 = 1272.
TEST(BlockPlan, WritePlanForFiveHundredChannels) {
    App app;
    for (auto& code : app.model.gRadioData.Settings.TwoTone.Codes) code.Empty = 1;
    for (auto& code : app.model.gRadioData.Settings.Tone5.Codes) code.Empty = 1;
    app.model.gChannelCount() = 500;
    for (int i = 0; i < 500; ++i) app.model.gChannels[static_cast<std::size_t>(i)].ChannelNo = static_cast<std::int16_t>(i + 1);
    for (auto& limit : app.model.gLimitChannels()) limit.Used = 0;
    link::InitWriteProgress(app);
    EXPECT_EQ(Ranges(app.link), (RangeList{{0x0B00, 0x0C7F}, {0x0D00, 0x197F}, {0x5E80, 0x7FFF}}));
    EXPECT_EQ(app.link.gProgressTotal, 1272);
    EXPECT_EQ(link::SkipAddress(app.link, 0x0B00), 0x0C80);
}

// Only channel number 3 is present, so slots 1–2 (0x2000–0x203F) and slots 4–758 (0x2060–0x7EBF)
// are skipped. The limit records that follow are kept because each is marked Used.
TEST(BlockPlan, WritePlanTakesChannelNumbersNotPositions) {
    App app;
    for (auto& limit : app.model.gLimitChannels()) limit.Used = 1;
    app.model.gChannelCount() = 2;
    app.model.gChannels[0].ChannelNo = 3;
    app.model.gChannels[1].ChannelNo = 900;  // out of range: carries no slot
    link::InitWriteProgress(app);
    EXPECT_EQ(Ranges(app.link), (RangeList{{0x2000, 0x203F}, {0x2060, 0x7EBF}}));
    // A channel count beyond the table is held to the table.
    for (int i = 0; i < 758; ++i) app.model.gChannels[static_cast<std::size_t>(i)].ChannelNo = static_cast<std::int16_t>(i + 1);
    app.model.gChannelCount() = 30000;
    link::InitWriteProgress(app);
    EXPECT_EQ(app.link.gSkipRangeCount, 0);
    EXPECT_EQ(app.link.gProgressTotal, 2032);
}

TEST(BlockPlan, ProgressRoundsHalfToEven) {
    struct Case {
        int count;
        int total;
        int percent;
    };
    const std::vector<Case> cases = {{6, 399, 2}, {1, 100, 1}, {100, 100, 99}, {101, 100, 100}, {2, 399, 0},
                                     {56, 56, 98}};
    for (const auto& c : cases) {
        LinkFixture f;
        f.ui.progressVisible = true;
        f.app.link.gProgressTotal = static_cast<std::int16_t>(c.total);
        f.app.link.gProgressCount = static_cast<std::int16_t>(c.count - 1);
        f.app.link.gLastPercent = -1;
        link::StepProgress(f.link);
        EXPECT_EQ(f.app.link.gLastPercent, c.percent) << c.count << "/" << c.total;
        ASSERT_EQ(f.ui.progress.size(), 1u);
        EXPECT_EQ(f.ui.progress.back(), c.percent);
        // The same percentage again is not shown again.
        f.app.link.gProgressCount = static_cast<std::int16_t>(c.count - 1);
        link::StepProgress(f.link);
        EXPECT_EQ(f.ui.progress.size(), 1u);
    }
}

}  // namespace
}  // namespace kt::test
