/*
 * Simulates the radio behind a pseudo-terminal. start opens a master/slave pair, keeps its own
 * slave handle and runs a worker thread; the program under test opens the path that devicePath
 * gives. The worker reads bytes into input_. takeInput cuts whole frames off the front.
 * handleFrame asks answer for a reply under mutex_ and queues the echo and the reply in output_.
 * writeDueOutput writes each queued chunk once it is due. Setters and getters share memory_,
 * identity_, faults_, frames_ and the log with the worker through mutex_. input_, output_ and the
 * output timing are used without the lock, by start before the worker exists and then by the
 * worker alone.
 */
#include "radio_sim.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kt::radiosim {
namespace {

using Clock = std::chrono::steady_clock;
namespace link = kt::link;

// An incomplete frame older than this is echoed and forgotten, so a stray byte cannot glue
// itself to the program's next frame.
constexpr auto kStaleInput = std::chrono::milliseconds(200);

// Only as many bytes as both sides have are compared. Two received bytes that match the first two
// of a longer word give true, so the caller waits for more.
bool StartsLike(const std::vector<std::uint8_t>& input, std::span<const std::uint8_t> word) {
    const std::size_t n = std::min(input.size(), word.size());
    return std::equal(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(n), word.begin());
}

// Frames are told apart by their first byte alone. Any other byte gives Any, which
// frameLengthAtStart treats as not a frame.
FrameKind KindOf(std::uint8_t first) {
    switch (first) {
        case 'P': return FrameKind::Program;
        case 'C': return FrameKind::Factory;
        case link::kIdentRequest: return FrameKind::Ident;
        case link::kReadCommand: return FrameKind::Read;
        case link::kWriteCommand: return FrameKind::Write;
        case 'E': return FrameKind::End;
        default: return FrameKind::Any;
    }
}

// Bytes 1 and 2 hold the address, high byte first: 0x00 0x30 gives 0x0030. The frame needs at
// least three bytes.
std::uint32_t BlockAddress(const std::vector<std::uint8_t>& frame) {
    return (static_cast<std::uint32_t>(frame[1]) << 8) | frame[2];
}

// The reply has the same layout as a write frame: write command, address, length, the memory
// bytes, a zero in the checksum position and then kAck. MaskedHex and the corrupt-checksum fault
// both treat the byte before kAck as the checksum. The caller must keep address + length inside
// the memory.
std::vector<std::uint8_t> BlockReply(const Memory& memory, std::uint32_t address, std::uint8_t length) {
    std::vector<std::uint8_t> reply{link::kWriteCommand, static_cast<std::uint8_t>(address >> 8),
                                    static_cast<std::uint8_t>(address & 0xFF), length};
    reply.insert(reply.end(), memory.begin() + address, memory.begin() + address + length);
    reply.push_back(0);
    reply.push_back(link::kAck);
    link::SetFrameChecksum(reply, 1);
    return reply;
}

// Hex of a frame or reply; the data bytes of a block frame that fall on the password, and
// then its checksum too, show as "**".
std::string MaskedHex(const std::vector<std::uint8_t>& bytes) {
    // For example, with the password at P, a block frame starting at P-4 with length 8 shows its
    // data bytes 4 to 7 as "**", and its checksum too.
    std::vector<bool> masked(bytes.size(), false);
    // Block replies start with the write command as well, so they are masked the same way. Read
    // requests carry no data and are shown in full.
    if (bytes.size() > link::kBlockHeaderLength + 1 && bytes[0] == link::kWriteCommand) {
        const std::uint32_t address = BlockAddress(bytes);
        const std::size_t checksumAt = link::kBlockHeaderLength + bytes[3];
        bool any = false;
        // The size bound keeps indexing inside a reply shortened by MissingByte, or a frame whose
        // length byte claims more data than it holds.
        for (std::size_t i = link::kBlockHeaderLength; i < checksumAt && i < bytes.size(); ++i) {
            const std::uint32_t a = address + static_cast<std::uint32_t>(i - link::kBlockHeaderLength);
            if (a >= link::kPasswordAddress && a < link::kPasswordAddress + link::kPasswordLength) {
                masked[i] = any = true;
            }
        }
        // The checksum is hidden only when a data byte was, and only if the frame actually reaches
        // that position.
        if (any && checksumAt < bytes.size()) masked[checksumAt] = true;
    }
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i) text += ' ';
        if (masked[i]) {
            text += "**";
        } else {
            text += kDigits[bytes[i] >> 4];
            text += kDigits[bytes[i] & 0xF];
        }
    }
    return text;
}

// The kind name is padded to 8 columns so the arrows line up, for example "read    > 52 00 30
// ...". Bytes that form no frame show as "?".
std::string LogLine(FrameKind kind, std::string_view arrow, std::string_view text) {
    std::string line(kind == FrameKind::Any ? std::string_view("?") : FrameKindName(kind));
    line.resize(8, ' ');
    line += arrow;
    line += ' ';
    line += text;
    return line;
}

}  // namespace

// Filling with 0xFF first leaves unused model and version bytes as 0xFF. Texts longer than their
// field are cut at the field length.
std::vector<std::uint8_t> IdentReply(const RadioIdentity& identity) {
    std::vector<std::uint8_t> reply(link::kIdentReplyLength, 0xFF);
    reply[0] = link::kIdentReplyStart;
    for (std::size_t i = 0; i < link::kIdentModelLength && i < identity.model.size(); ++i) {
        reply[link::kIdentModelOffset + i] = static_cast<std::uint8_t>(identity.model[i]);
    }
    reply[link::kIdentBandOffset] = identity.bandType;
    for (std::size_t i = 0; i < link::kIdentVersionLength && i < identity.version.size(); ++i) {
        reply[link::kIdentVersionOffset + i] = static_cast<std::uint8_t>(identity.version[i]);
    }
    reply[link::kIdentFeatureOffset] = identity.featureBits;
    reply[link::kIdentStatusOffset] = static_cast<std::uint8_t>((identity.killed ? link::kIdentKilledBit : 0) |
                                                                (identity.stunned ? link::kIdentStunnedBit : 0));
    reply[link::kIdentReplyLength - 1] = link::kAck;
    return reply;
}

RadioSimulator::RadioSimulator(const Memory& memory) : memory_(memory) {}

// Stopping in the destructor joins the worker before the members it uses are destroyed.
RadioSimulator::~RadioSimulator() { stop(); }

// A second call while running returns true and leaves error untouched. On any failure, fail builds
// the message from errno before calling stop, so the closes in stop cannot change errno first.
// stop then closes whatever had been opened.
bool RadioSimulator::start(std::string* error) {
    if (thread_.joinable()) return true;
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + std::strerror(errno);
        stop();
        return false;
    };
    // O_NOCTTY keeps the pseudo-terminal from becoming this process's controlling terminal.
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) return fail("posix_openpt");
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return fail("unlockpt");
    char name[128];
    if (::ptsname_r(master_, name, sizeof name) != 0) return fail("ptsname");
    // Our own handle on the slave side: without it the master reports hang-up whenever the
    // program closes its port, and poll() would spin.
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) return fail("open slave");
    // Raw mode at 9600 baud is set on the terminal itself, which the program's own port shares. If
    // tcgetattr fails, the settings stay as the system made them.
    termios settings{};
    if (::tcgetattr(slave_, &settings) == 0) {
        ::cfmakeraw(&settings);
        ::cfsetspeed(&settings, B9600);
        ::tcsetattr(slave_, TCSANOW, &settings);
    }
    // A non-blocking master lets writeDueOutput see EAGAIN instead of stalling the worker while
    // the program is not reading.
    if (::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK) != 0) return fail("fcntl");
    int wake[2];
    // stop writes one byte into this pipe to end the worker's ppoll wait.
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) return fail("pipe");
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    {
        std::lock_guard lock(mutex_);
        device_ = name;
    }
    // These are reset before the worker starts, because only the worker touches them afterwards
    // and it takes no lock for them.
    input_.clear();
    output_.clear();
    outputBlocked_ = false;
    thread_ = std::thread(&RadioSimulator::run, this);
    return true;
}

// The wake byte makes ppoll return with fds[1] set, and run returns. Every descriptor is set back
// to -1 after closing, so a later stop or the destructor closes nothing twice.
void RadioSimulator::stop() {
    if (thread_.joinable()) {
        const char byte = 'x';
        [[maybe_unused]] auto n = ::write(wakeWrite_, &byte, 1);
        thread_.join();
    }
    for (int* fd : {&master_, &slave_, &wakeRead_, &wakeWrite_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
    std::lock_guard lock(mutex_);
    device_.clear();
}

std::string RadioSimulator::devicePath() const {
    std::lock_guard lock(mutex_);
    return device_;
}

void RadioSimulator::setIdentity(const RadioIdentity& identity) {
    std::lock_guard lock(mutex_);
    identity_ = identity;
}

RadioIdentity RadioSimulator::identity() const {
    std::lock_guard lock(mutex_);
    return identity_;
}

void RadioSimulator::setPassword(std::string_view password) {
    std::lock_guard lock(mutex_);
    SetPassword(memory_, password);
}

void RadioSimulator::addFault(const Fault& fault) {
    std::lock_guard lock(mutex_);
    faults_.push_back({fault, 0});
}

void RadioSimulator::clearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
    onlyAt_.reset();
    replyDelay_ = std::chrono::milliseconds(0);
}

// While a setting is given, answer stays silent for every frame whenever the terminal's current
// setting differs from it.
void RadioSimulator::answerOnlyAt(std::optional<LineSetting> setting) {
    std::lock_guard lock(mutex_);
    onlyAt_ = setting;
}

LineSetting RadioSimulator::programLineSetting() const {
    std::lock_guard lock(mutex_);
    return lineSettingLocked();
}

// Reads the terminal's current termios, which includes whatever the program set on its port.
// XON/XOFF gives handshaking 1, RTS/CTS gives 2, and both give 3. With no slave handle, or if
// tcgetattr fails, the defaults of LineSetting are returned. Callers hold mutex_.
LineSetting RadioSimulator::lineSettingLocked() const {
    LineSetting setting;
    termios t{};
    if (slave_ < 0 || ::tcgetattr(slave_, &t) != 0) return setting;
    setting.stopBits = (t.c_cflag & CSTOPB) ? 2 : 1;
    setting.handshaking = ((t.c_iflag & (IXON | IXOFF)) ? 1 : 0) | ((t.c_cflag & CRTSCTS) ? 2 : 0);
    return setting;
}

// clearFaults puts the delay back to zero.
void RadioSimulator::setReplyDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    replyDelay_ = delay;
}

void RadioSimulator::setPacing(bool on) {
    std::lock_guard lock(mutex_);
    pacing_ = on;
}

void RadioSimulator::setLog(std::function<void(const std::string&)> log) {
    std::lock_guard lock(mutex_);
    log_ = std::move(log);
}

Memory RadioSimulator::memory() const {
    std::lock_guard lock(mutex_);
    return memory_;
}

void RadioSimulator::setMemory(const Memory& memory) {
    std::lock_guard lock(mutex_);
    memory_ = memory;
}

// The range is clamped to the memory: a start past the end gives nothing, and a length running
// past the end is cut to what remains.
std::vector<std::uint8_t> RadioSimulator::readMemory(std::uint32_t address, std::size_t length) const {
    std::lock_guard lock(mutex_);
    if (address >= memory_.size()) return {};
    length = std::min(length, memory_.size() - address);
    return {memory_.begin() + address, memory_.begin() + address + length};
}

// memory() copies under the lock, so the file is written without holding mutex_.
bool RadioSimulator::saveMemory(const std::filesystem::path& file, std::string* error) const {
    return SaveMemoryFile(file, memory(), error);
}

std::vector<ReceivedFrame> RadioSimulator::frames() const {
    std::lock_guard lock(mutex_);
    return frames_;
}

void RadioSimulator::clearFrames() {
    std::lock_guard lock(mutex_);
    frames_.clear();
}

// Frames recorded before the call count too. To wait for new frames, call clearFrames first. Gives
// false if the timeout passes first.
bool RadioSimulator::waitForFrames(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return framesChanged_.wait_for(lock, timeout, [&] { return frames_.size() >= count; });
}

std::size_t RadioSimulator::silencesEchoed() const {
    std::lock_guard lock(mutex_);
    return silencesEchoed_;
}

// Each turn first writes whatever output is due, then sleeps until the earliest of three things:
// the next output byte is due, buffered input goes stale, or something arrives. With neither
// output nor input pending, it waits with no timeout.
void RadioSimulator::run() {
    std::vector<std::uint8_t> buffer(4096);
    for (;;) {
        auto now = Clock::now();
        writeDueOutput(now);

        // Sleep until the next byte is due, stale input must go, or something arrives.
        std::optional<Clock::time_point> wakeAt;
        // While writes are blocked, POLLOUT wakes the worker instead of the due time.
        if (!output_.empty() && !outputBlocked_) wakeAt = output_.front().due;
        if (!input_.empty()) {
            const auto stale = lastInput_ + kStaleInput;
            wakeAt = wakeAt ? std::min(*wakeAt, stale) : stale;
        }
        timespec timeout{};
        timespec* timeoutPtr = nullptr;
        if (wakeAt) {
            // A deadline already passed gives a zero timeout, so ppoll returns at once.
            const auto wait = std::max(Clock::duration::zero(), *wakeAt - now);
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
            timeout.tv_sec = static_cast<time_t>(ns / 1000000000);
            timeout.tv_nsec = static_cast<long>(ns % 1000000000);
            timeoutPtr = &timeout;
        }
        pollfd fds[2] = {{master_, static_cast<short>(POLLIN | (outputBlocked_ ? POLLOUT : 0)), 0},
                         {wakeRead_, POLLIN, 0}};
        const int ready = ::ppoll(fds, 2, timeoutPtr, nullptr);
        // EINTR just starts another turn; any other poll error ends the worker.
        if (ready < 0 && errno != EINTR) break;
        // The wake pipe is checked before the master, so stop ends the loop even while input is
        // waiting.
        if (fds[1].revents) break;  // stop() was called
        now = Clock::now();
        // POLLOUT is requested only while blocked. Clearing the flag lets the next writeDueOutput
        // try again.
        if (fds[0].revents & POLLOUT) outputBlocked_ = false;
        if (fds[0].revents & POLLIN) {
            const ssize_t n = ::read(master_, buffer.data(), buffer.size());
            if (n > 0) takeInput(buffer.data(), static_cast<std::size_t>(n), now);
        } else if (fds[0].revents & (POLLHUP | POLLERR)) {
            // Not expected while we hold the slave side; never spin on it.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // For example, a lone first byte of a read frame with nothing after it for 200 ms is
        // echoed the way the cable would echo it, then dropped without a reply. The log callback
        // is copied under the lock and called outside it.
        if (!input_.empty() && now - lastInput_ >= kStaleInput) {
            std::vector<std::uint8_t> stale;
            stale.swap(input_);
            std::function<void(const std::string&)> log;
            {
                std::lock_guard lock(mutex_);
                log = log_;
            }
            if (log) log(LogLine(FrameKind::Any, ">", MaskedHex(stale) + "  (incomplete frame, echoed and dropped)"));
            queueOutput(stale, now);
        }
    }
}

// Each new read restarts the stale timer. The loop cuts as many frames as the buffer holds. Length
// 0 means the frame is still incomplete, so it waits. Length -1 means the first byte is a stray:
// it is echoed and dropped one byte at a time, which also lets a frame start right after it.
void RadioSimulator::takeInput(const std::uint8_t* data, std::size_t size, Clock::time_point now) {
    input_.insert(input_.end(), data, data + size);
    lastInput_ = now;
    for (;;) {
        const long length = frameLengthAtStart();
        if (length == 0) break;
        if (length < 0) {
            // Not the start of any frame: the cable echoes it, the radio ignores it.
            std::vector<std::uint8_t> stray{input_.front()};
            input_.erase(input_.begin());
            std::function<void(const std::string&)> log;
            {
                std::lock_guard lock(mutex_);
                log = log_;
            }
            if (log) log(LogLine(FrameKind::Any, ">", MaskedHex(stray) + "  (not a frame, echoed)"));
            queueOutput(stray, now);
            continue;
        }
        std::vector<std::uint8_t> frame(input_.begin(), input_.begin() + length);
        input_.erase(input_.begin(), input_.begin() + length);
        handleFrame(std::move(frame), now);
    }
}

// Fixed command words must match byte for byte, and any mismatch gives -1. A write frame's length
// comes from byte 3 plus the header plus 2, for the checksum and kAck. For example, a length byte
// of 16 gives header + 18.
long RadioSimulator::frameLengthAtStart() const {
    if (input_.empty()) return 0;
    auto word = [&](std::span<const std::uint8_t> w) -> long {
        if (!StartsLike(input_, w)) return -1;
        return input_.size() >= w.size() ? static_cast<long>(w.size()) : 0;
    };
    switch (KindOf(input_.front())) {
        case FrameKind::Program: return word(link::kProgramCommand);
        case FrameKind::Factory: return word(link::kFactoryCommand);
        case FrameKind::End: return word(link::kEndCommand);
        case FrameKind::Ident: return 1;
        case FrameKind::Read:
            return input_.size() >= link::kReadFrameLength ? static_cast<long>(link::kReadFrameLength) : 0;
        case FrameKind::Write: {
            if (input_.size() < link::kBlockHeaderLength) return 0;
            const std::size_t length = link::kBlockHeaderLength + input_[3] + 2;
            return input_.size() >= length ? static_cast<long>(length) : 0;
        }
        case FrameKind::Any: break;
    }
    return -1;
}

// The echo is always queued before the reply, and the frame is recorded whether or not it is
// answered.
void RadioSimulator::handleFrame(std::vector<std::uint8_t> frame, Clock::time_point now) {
    const FrameKind kind = KindOf(frame.front());
    std::optional<std::vector<std::uint8_t>> reply;
    std::chrono::milliseconds delay{0};
    bool pacing = false;
    std::function<void(const std::string&)> log;
    std::string why;
    {
        std::lock_guard lock(mutex_);
        reply = answer(frame, kind, why);
        delay = replyDelay_;
        pacing = pacing_;
        log = log_;
        frames_.push_back({kind, frame, reply.value_or(std::vector<std::uint8_t>{})});
    }
    // The notify happens after the lock is released, so woken waiters can take mutex_ at once.
    framesChanged_.notify_all();
    if (log) {
        log(LogLine(kind, ">", MaskedHex(frame)));
        log(LogLine(kind, "<", reply ? MaskedHex(*reply) : "(silent: " + why + ")"));
    }
    // With no delay and no pacing, echo and reply are queued as one chunk.
    if (reply && delay.count() == 0 && !pacing) {
        // Echo and reply in one write, exactly as long as both together.
        frame.insert(frame.end(), reply->begin(), reply->end());
        queueOutput(frame, now);
        return;
    }
    queueOutput(frame, now);
    if (reply) {
        // The reply is due `delay` after whichever is later, now or the end of the output already
        // queued.
        queueOutput(*reply, std::max(now + delay, outputEnd_ + delay));
    } else {
        // A frame left unanswered marks its echo chunk, so silencesEchoed rises only once that
        // echo has been fully written.
        output_.back().endsSilence = true;
    }
}

// Every matching fault counts the frame before anything decides the reply, including frames the
// line-setting check then ignores. A fault acts while seen is within [first, first + times). For
// example, first 1 and times 2 affect the first two matching frames and not the third.
// silent-from=read:3 silences reads 3, 4 and onwards.
std::optional<std::vector<std::uint8_t>> RadioSimulator::answer(const std::vector<std::uint8_t>& frame,
                                                                 FrameKind kind, std::string& why) {
    const bool block = kind == FrameKind::Read || kind == FrameKind::Write;
    const std::uint32_t address = block ? BlockAddress(frame) : 0;

    bool silent = false, corrupt = false, extra = false, missing = false, other = false, repeat = false;
    for (auto& active : faults_) {
        const Fault& f = active.fault;
        if (f.frames != FrameKind::Any && f.frames != kind) continue;
        // A fault with an address neither counts nor affects frames that are not block frames, or
        // blocks at other addresses.
        if (f.address && (!block || *f.address != address)) continue;
        ++active.seen;
        if (active.seen < f.first || (f.times >= 0 && active.seen >= f.first + f.times)) continue;
        switch (f.kind) {
            case FaultKind::NoReply: silent = true; break;
            case FaultKind::CorruptChecksum: corrupt = true; break;
            case FaultKind::ExtraByte: extra = true; break;
            case FaultKind::MissingByte: missing = true; break;
            case FaultKind::OtherAddress: other = true; break;
            case FaultKind::RepeatRequest: repeat = true; break;
        }
    }
    // The line-setting check comes before the handshake as well, so no session can start at a
    // setting other than the chosen one.
    if (onlyAt_ && *onlyAt_ != lineSettingLocked()) {
        why = "other line setting";  // the radio hears only garble
        return std::nullopt;
    }
    if (silent) {
        why = "fault";
        return std::nullopt;
    }
    // This is the reason for each nullopt below that does not set its own.
    why = "outside a session";

    std::vector<std::uint8_t> reply;
    // A repeat request replaces the whole answer: nothing is written and the session state does
    // not change.
    if (repeat) {
        reply = {link::kRepeatRequest};
    } else {
        switch (kind) {
            case FrameKind::Program:
            case FrameKind::Factory:
                // A handshake opens the session. Ident, Read, Write and End frames stay silent
                // until one does.
                inSession_ = true;
                reply.assign(link::kHandshakeAnswer.begin(), link::kHandshakeAnswer.end());
                break;
            case FrameKind::Ident:
                if (!inSession_) return std::nullopt;
                reply = IdentReply(identity_);
                break;
            case FrameKind::Read: {
                if (!inSession_) return std::nullopt;
                const std::uint8_t length = frame[3];
                std::uint32_t from = address;
                // The fault answers with the block after the one asked for, wrapping round the
                // memory. A block that would then run past the end falls back to address 0. The
                // range check below still uses the address asked for, and the reply's header
                // carries `from`.
                if (other) from = (address + link::kBlockSize) % memory_.size();
                if (from + length > memory_.size()) from = 0;
                if (address + length > memory_.size()) {
                    why = "beyond the memory";
                    return std::nullopt;
                }
                reply = BlockReply(memory_, from, length);
                break;
            }
            case FrameKind::Write: {
                if (!inSession_) return std::nullopt;
                const std::size_t length = frame[3];
                if (address + length > memory_.size()) {
                    why = "beyond the memory";
                    return std::nullopt;
                }
                // A write with a bad checksum, or without kAck at the end, gets a repeat request
                // and nothing is stored. A write past the end of the memory gets no reply at all.
                if (frame.back() != link::kAck || !link::IsFrameChecksumOK(frame, 1)) {
                    reply = {link::kRepeatRequest};
                    break;
                }
                std::copy_n(frame.begin() + link::kBlockHeaderLength, length, memory_.begin() + address);
                reply = {link::kAck};
                break;
            }
            case FrameKind::End:
                if (!inSession_) return std::nullopt;
                inSession_ = false;
                reply = {link::kAck};
                break;
            case FrameKind::Any: return std::nullopt;
        }
    }
    // Adding one to the byte before the ack changes the checksum of a block reply (0xFF wraps to
    // 0x00). A one-byte reply is left alone.
    if (corrupt && kind == FrameKind::Read && reply.size() >= 2) ++reply[reply.size() - 2];
    // With both extra and missing active, the zero added here is the byte removed next, so the
    // reply ends up unchanged.
    if (extra) reply.push_back(0x00);
    if (missing && !reply.empty()) reply.pop_back();
    return reply;
}

// No chunk is due before outputEnd_, so chunks leave in the order they were queued. Without
// pacing, the whole chunk is due at its start and takes no time. With pacing, every byte becomes
// its own chunk, due at the end of its transmission. One stop bit gives 10 bits, 1,041,666 ns per
// byte; two stop bits give 11 bits, about 1.146 ms.
void RadioSimulator::queueOutput(const std::vector<std::uint8_t>& bytes, Clock::time_point notBefore) {
    if (bytes.empty()) return;
    bool pacing = false;
    int stopBits = 1;
    {
        std::lock_guard lock(mutex_);
        pacing = pacing_;
        if (pacing) stopBits = lineSettingLocked().stopBits;
    }
    auto start = std::max(notBefore, outputEnd_);
    if (!pacing) {
        output_.push_back({start, bytes});
        outputEnd_ = start;
        return;
    }
    // 9600 baud: a start bit, 8 data bits and the stop bits per byte.
    const auto byteTime = std::chrono::nanoseconds(1'000'000'000LL * (9 + stopBits) / 9600);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        output_.push_back({start + byteTime * static_cast<long>(i + 1), {bytes[i]}});
    }
    outputEnd_ = output_.back().due;
}

// A partial write leaves the rest of the chunk at the front. EAGAIN stops the loop until POLLOUT.
// EINTR retries the same chunk. Any other error drops the chunk.
void RadioSimulator::writeDueOutput(Clock::time_point now) {
    while (!output_.empty() && !outputBlocked_ && output_.front().due <= now) {
        auto& front = output_.front();
        const ssize_t n = ::write(master_, front.bytes.data(), front.bytes.size());
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                outputBlocked_ = true;
            } else if (errno != EINTR) {
                popOutput();  // nobody to hear it
            }
            continue;
        }
        front.bytes.erase(front.bytes.begin(), front.bytes.begin() + n);
        if (front.bytes.empty()) popOutput();
    }
}

// The counter is raised under the lock because silencesEchoed reads it from other threads.
void RadioSimulator::popOutput() {
    if (output_.front().endsSilence) {
        std::lock_guard lock(mutex_);
        ++silencesEchoed_;
    }
    output_.pop_front();
}

}  // namespace kt::radiosim
