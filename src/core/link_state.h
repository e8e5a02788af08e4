// State of the serial exchange with the radio.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kt {

// Addresses of the image left out of a transfer, first and last included.
struct SkipRange {
    std::int32_t first = 0;
    std::int32_t last = 0;
};

// What the last frame sent was, so a repeat request can be matched to a write.
enum class LinkFrame : std::uint8_t { None, Program, Factory, Ident, ReadBlock, WriteBlock, TestRead, TestWrite, End };

struct LinkState {
    std::int16_t gRadioBandType = 0;  // band type from the radio's last identification

    // The exchange: 0 idle, 1 read, 2 write, 3 embedded-information read, 9 port search.
    std::int32_t gCommMode = 0;
    // 0 nothing sent, 1 opening, 2 identification, 3 password block, 4 blocks,
    // 31/32 factory test data, 45 end before a restart, 69 final end.
    std::int16_t gCommStep = 0;
    std::int32_t gCommStartAddress = 0;
    std::int32_t gCommEndAddress = 0;
    std::int32_t gCommAddress = 0;

    std::int32_t gEchoLen = 0;           // length of the frame just sent: comes back first
    std::int32_t gReadBlockSize = 16;
    std::int32_t gWriteBlockSize = 16;

    // Tries left; a counter at or below 0 is used up.
    std::int16_t gHandshakeRetries = 0;
    std::int16_t gIdentRetries = 0;
    std::int16_t gPassWordRetries = 0;
    std::vector<std::int16_t> gBlockRetries;  // per block of the window

    bool gCommCancel = false;      // Cancel of the progress window, honoured at the next event
    bool gFactorySession = false;  // from the factory opening until the next "PROGRAM"

    // Progress.
    std::int16_t gLastPercent = 0;
    std::int16_t gProgressCount = 0;
    std::int16_t gProgressTotal = 0;

    // Block plan.
    std::array<SkipRange, 501> gSkipRanges{};
    std::int16_t gSkipRangeCount = 0;

    // Programming password entered in this run; never stored or logged.
    std::string gEnteredPassWord;
    bool gPassWordEntered = false;

    // Factory test data (the factory mode itself is Settings::gTestMode).
    std::int32_t gTestAddress = 0;
    bool gTestWriteDone = false;
    // A factory write whose test data are not written yet: its openings stay the factory
    // command, and a success without them says so.
    bool gTestWritePending = false;

    // The port search: the mode it interrupted, the progress caption it replaced, the ports
    // to try and the setting being tried (handshaking 0..3, stop bits 1 or 2), and the first
    // radio of another model that answered.
    std::int16_t gSearchSavedMode = 0;
    std::string gSearchSavedCaption;
    std::array<std::string, 3> gSearchCaption{};  // by language index; filled when a search starts
    std::vector<std::int16_t> gSearchPorts;      // at most 256
    std::int16_t gSearchPortIndex = 0;
    std::int16_t gSearchPort = 0;
    std::int16_t gSearchHandshaking = 0;
    std::int16_t gSearchStopBit = 1;
    bool gOtherModelFound = false;
    std::int16_t gOtherModelPort = 0;
    std::int16_t gOtherModelHandshaking = 0;
    std::int16_t gOtherModelStopBit = 1;

    // Repeat requests answered for the frame last sent, and which frame that was.
    int gRepeatCount = 0;
    LinkFrame gLastFrame = LinkFrame::None;
    // After a Retry in the block phase the exchange resumes with the block that failed.
    bool gResumeBlock = false;
};

}  // namespace kt
