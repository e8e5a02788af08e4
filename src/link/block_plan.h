// Which blocks a read or write moves: ranges of channels and code entries not in use are
// left out, and the blocks that remain drive the progress window.
#pragma once

#include <cstdint>

#include "core/link_state.h"

namespace kt {
struct App;
}

namespace kt::link {

void ClearSkipRanges(LinkState& st);
// Appends first..first+length-1, or extends the last range when it ends just before `first`.
void AddSkipRange(LinkState& st, std::int32_t first, std::int32_t length);
// The address after the range holding `address`, else `address`.
std::int32_t SkipAddress(const LinkState& st, std::int32_t address);
std::int32_t CountBlocks(const LinkState& st, std::int32_t first, std::int32_t last);

// From the header flags in the image (read) or from the data model (write).
void BuildReadSkipList(App& app);
void BuildWriteSkipList(App& app);
// afterHeader false: only the 56 header blocks are planned; true: the plan after the header.
void InitReadProgress(App& app, bool afterHeader);
void InitWriteProgress(App& app);

}  // namespace kt::link
