// A simulated KT-38W on a pseudo-terminal: it echoes every byte as the programming cable does
// and answers the programming protocol from a 32 KB memory, with faults on request.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "radio_faults.h"
#include "radio_memory.h"

namespace kt::radiosim {

// What the radio reports in its identification reply.
struct RadioIdentity {
    std::string model = "KT-38W";  // up to 7 characters, padded with 0xFF
    std::uint8_t bandType = 0;
    std::string version = "V101";  // up to 4 characters, padded with 0xFF
    std::uint8_t featureBits = 0;  // bits 7..4: feature flags 0..3
    bool killed = false;
    bool stunned = false;
};

// A line setting as the program numbers it: stop bits 1 or 2; handshaking 0 none,
// 1 XON/XOFF, 2 RTS/CTS, 3 both.
struct LineSetting {
    int stopBits = 1;
    int handshaking = 0;
    friend bool operator==(const LineSetting&, const LineSetting&) = default;
};

// A complete frame the radio received, with what it sent back after the echo.
struct ReceivedFrame {
    FrameKind kind = FrameKind::Any;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> reply;  // empty when the radio stayed silent
};

// The identification reply of `identity` (16 bytes).
std::vector<std::uint8_t> IdentReply(const RadioIdentity& identity);

class RadioSimulator {
public:
    explicit RadioSimulator(const Memory& memory = FreshRadioMemory(0));
    ~RadioSimulator();
    RadioSimulator(const RadioSimulator&) = delete;
    RadioSimulator& operator=(const RadioSimulator&) = delete;

    // Opens the pseudo-terminal and starts answering on its own thread. False with a reason
    // when the pseudo-terminal cannot be made.
    bool start(std::string* error = nullptr);
    // Stops the thread and closes the pseudo-terminal; also done by the destructor.
    void stop();
    // The device the program opens, such as /dev/pts/7 (empty before start()).
    std::string devicePath() const;

    // The radio itself. All setters may be called while running; they take effect at the next
    // frame.
    void setIdentity(const RadioIdentity& identity);
    RadioIdentity identity() const;
    void setPassword(std::string_view password);  // into memory 0x006C-0x006F

    // Faults. clearFaults() also lifts answerOnlyAt() and the reply delay.
    void addFault(const Fault& fault);
    void clearFaults();
    // Answer only while the program's port has this setting (read from the pseudo-terminal).
    void answerOnlyAt(std::optional<LineSetting> setting);
    // The program's current setting as the pseudo-terminal holds it.
    LineSetting programLineSetting() const;
    // Time between the echo and the reply.
    void setReplyDelay(std::chrono::milliseconds delay);
    // Every byte written at the pace of the real line: 9600 baud, 10 bit times a byte with
    // one stop bit, 11 with two.
    void setPacing(bool on);

    // A line of the session log for every frame and reply (hex; password bytes masked), called
    // on the simulator's thread.
    void setLog(std::function<void(const std::string&)> log);

    // Memory.
    Memory memory() const;
    void setMemory(const Memory& memory);
    std::vector<std::uint8_t> readMemory(std::uint32_t address, std::size_t length) const;
    bool saveMemory(const std::filesystem::path& file, std::string* error = nullptr) const;

    // What happened.
    std::vector<ReceivedFrame> frames() const;
    void clearFrames();
    // Waits until at least `count` frames have been received; false on timeout.
    bool waitForFrames(std::size_t count, std::chrono::milliseconds timeout) const;
    // Frames the radio stayed silent on, each counted once its echo has gone out: nothing more
    // comes of it after that. Tests time a wait out on it instead of on the clock.
    std::size_t silencesEchoed() const;

private:
    struct Pending {
        std::chrono::steady_clock::time_point due;
        std::vector<std::uint8_t> bytes;
        bool endsSilence = false;  // the last piece of the echo of a frame met with silence
    };

    void run();
    void takeInput(const std::uint8_t* data, std::size_t size, std::chrono::steady_clock::time_point now);
    // Length of the frame at the start of the input: > 0 complete, 0 incomplete, < 0 not a frame.
    long frameLengthAtStart() const;
    void handleFrame(std::vector<std::uint8_t> frame, std::chrono::steady_clock::time_point now);
    // The reply to a complete frame, or nullopt for silence with the reason in `why`.
    std::optional<std::vector<std::uint8_t>> answer(const std::vector<std::uint8_t>& frame, FrameKind kind,
                                                    std::string& why);
    void queueOutput(const std::vector<std::uint8_t>& bytes, std::chrono::steady_clock::time_point notBefore);
    void writeDueOutput(std::chrono::steady_clock::time_point now);
    void popOutput();
    LineSetting lineSettingLocked() const;

    mutable std::mutex mutex_;
    mutable std::condition_variable framesChanged_;
    Memory memory_;
    RadioIdentity identity_;
    struct ActiveFault {
        Fault fault;
        int seen = 0;
    };
    std::vector<ActiveFault> faults_;
    std::optional<LineSetting> onlyAt_;
    std::chrono::milliseconds replyDelay_{0};
    bool pacing_ = false;
    bool inSession_ = false;
    std::function<void(const std::string&)> log_;
    std::vector<ReceivedFrame> frames_;
    std::size_t silencesEchoed_ = 0;

    // Owned by the thread while it runs.
    std::vector<std::uint8_t> input_;
    std::chrono::steady_clock::time_point lastInput_{};
    std::deque<Pending> output_;
    bool outputBlocked_ = false;
    std::chrono::steady_clock::time_point outputEnd_{};

    int master_ = -1;
    int slave_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::string device_;
    std::thread thread_;
};

}  // namespace kt::radiosim
