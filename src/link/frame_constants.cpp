/*
 * Computes, stores and checks the one-byte additive checksum in a frame's second-last byte; for a
 * 22-byte write frame with first 1, it sums the address, the length and the sixteen data bytes.
 */
#include "link/frame_constants.h"

namespace kt::link {

std::uint8_t FrameChecksum(std::span<const std::uint8_t> frame, std::size_t first) {
    unsigned sum = 0;
    if (frame.size() >= 2) {
        for (std::size_t i = first; i + 2 < frame.size(); ++i) sum += frame[i];
    }
    return static_cast<std::uint8_t>(sum & 0xFFu);
}

void SetFrameChecksum(std::span<std::uint8_t> frame, std::size_t first) {
    if (frame.size() < 2) return;
    frame[frame.size() - 2] = FrameChecksum(frame, first);
}

bool IsFrameChecksumOK(std::span<const std::uint8_t> frame, std::size_t first) {
    if (frame.size() < 2 || first + 2 > frame.size()) return false;
    return frame[frame.size() - 2] == FrameChecksum(frame, first);
}

}  // namespace kt::link
