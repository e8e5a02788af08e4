// radio-sim: a simulated KT-38W on a pseudo-terminal, for trying the program without a radio.
#include <signal.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "radio_sim.h"

namespace {

// Printed as is for --help or -h. The option names listed here must match the branches of the
// parsing loop in main, because only that loop decides what is accepted.
constexpr std::string_view kUsage = R"(Usage: radio-sim [options]
Plays the radio's side of the programming protocol on a pseudo-terminal until stopped
(Ctrl+C). It prints the device and the KT38W_SERIALCOMM setting for the program.

Memory (32 KB):
  --image FILE       start from a saved memory file
  --blank            start from erased memory (every byte 0xFF)
  --band 0|1         a fresh radio of this band type (default 0); also sets the reported band
  --save FILE        save the memory to FILE when stopped
  --password TEXT    programming password, up to 4 characters

Identification:
  --model TEXT  --version TEXT  --report-band 0|1  --features N  --killed  --stunned

Line:
  --number N         port number for KT38W_SERIALCOMM, 200 to 255 (default 200)
  --only-at S,H      answer only at S stop bits (1, 2) and handshaking H (0 none,
                     1 XON/XOFF, 2 RTS/CTS, 3 both)
  --delay MS         wait MS milliseconds between the echo and each reply
  --pace             send every byte at the real 9600-baud time
  --log              session log on standard error (password bytes masked)

Faults (--fault, repeatable; KIND is program, factory, ident, read, write, end or any;
ADDR is hexadecimal):
  silent-from=KIND:N         no reply from the N-th frame of KIND on
  drop-replies=K[@ADDR]      the next K block replies left out
  corrupt-checksum[=K][@ADDR]  block replies with a wrong checksum
  extra-byte=KIND[:K]        one byte too many
  missing-byte=KIND[:K]      one byte too few
  other-address[=K][@ADDR]   block replies for the next block
  repeat=R[@ADDR]            block writes answered with the repeat request R times
)";

// Accepts only a complete decimal number within low..high, inclusive. For example, "20x" stops at
// 'x' and fails the end check. "256" with high 255 fails the range check. An empty text or an
// overflowing value gives nullopt.
std::optional<long> Number(std::string_view text, long low, long high) {
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// Returns 2 so that a caller can write `return Fail(...)` from main. Every usage or setup error
// therefore exits with status 2.
int Fail(const std::string& message) {
    std::cerr << "radio-sim: " << message << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kt::radiosim;
    // Skips argv[0], so args holds only the options and their values.
    std::vector<std::string_view> args(argv + 1, argv + argc);

    // Stays empty unless --image or --blank is given. When several of them appear, the last one
    // wins.
    std::optional<Memory> memory;
    int band = 0;
    // Kept apart from band so that --band sets both the fresh memory and the reported band, unless
    // --report-band overrides the report.
    std::optional<int> reportBand;
    std::optional<std::string> saveFile;
    std::optional<std::string> password;
    RadioIdentity identity;
    long portNumber = 200;
    std::optional<LineSetting> onlyAt;
    long delay = 0;
    bool pace = false;
    bool log = false;
    std::vector<Fault> faults;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Consumes the next argument by advancing i, so the loop skips it. Returns nullopt when
        // the option is the last argument; for example, a trailing "--save" then fails with "needs
        // a file".
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        auto needs = [&](std::string_view what) { return Fail(std::string(arg) + " needs " + std::string(what)); };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--image") {
            const auto file = value();
            if (!file) return needs("a file");
            std::string error;
            memory = LoadMemoryFile(std::string(*file), &error);
            if (!memory) return Fail(error);
        } else if (arg == "--blank") {
            memory = BlankMemory();
        } else if (arg == "--band" || arg == "--report-band") {
            const auto v = value();
            // Number is called only when a value exists. A missing value and a bad value both fall
            // through to the same message.
            const auto n = v ? Number(*v, 0, 1) : std::nullopt;
            if (!n) return needs("0 or 1");
            (arg == "--band" ? band : reportBand.emplace()) = static_cast<int>(*n);
        } else if (arg == "--save") {
            const auto file = value();
            if (!file) return needs("a file");
            saveFile = std::string(*file);
        } else if (arg == "--password") {
            const auto v = value();
            // size() counts bytes, so the limit of 4 is in bytes, not in characters.
            if (!v || v->size() > 4) return needs("up to 4 characters");
            password = std::string(*v);
        } else if (arg == "--model") {
            const auto v = value();
            if (!v || v->size() > 7) return needs("up to 7 characters");
            identity.model = std::string(*v);
        } else if (arg == "--version") {
            const auto v = value();
            if (!v || v->size() > 4) return needs("up to 4 characters");
            identity.version = std::string(*v);
        } else if (arg == "--features") {
            const auto v = value();
            const auto n = v ? Number(*v, 0, 255) : std::nullopt;
            if (!n) return needs("a number 0 to 255");
            identity.featureBits = static_cast<std::uint8_t>(*n);
        } else if (arg == "--killed") {
            identity.killed = true;
        } else if (arg == "--stunned") {
            identity.stunned = true;
        } else if (arg == "--number") {
            const auto v = value();
            // The port number is only printed for the KT38W_SERIALCOMM setting; it is limited to
            // 200..255.
            const auto n = v ? Number(*v, 200, 255) : std::nullopt;
            if (!n) return needs("a number 200 to 255");
            portNumber = *n;
        } else if (arg == "--only-at") {
            const auto v = value();
            // The checks are chained so that one check on hs covers every failure. For "2,0",
            // comma is 1, stop is 2 and hs is 0. For "2" there is no comma, so stop and hs are
            // both nullopt and the option is rejected.
            const auto comma = v ? v->find(',') : std::string_view::npos;
            const auto stop = comma != std::string_view::npos ? Number(v->substr(0, comma), 1, 2) : std::nullopt;
            const auto hs = stop ? Number(v->substr(comma + 1), 0, 3) : std::nullopt;
            if (!hs) return needs("STOPBITS,HANDSHAKING such as 2,0");
            onlyAt = LineSetting{static_cast<int>(*stop), static_cast<int>(*hs)};
        } else if (arg == "--delay") {
            const auto v = value();
            // The delay is bounded at 60000 ms, one minute between echo and reply.
            const auto n = v ? Number(*v, 0, 60000) : std::nullopt;
            if (!n) return needs("milliseconds");
            delay = *n;
        } else if (arg == "--pace") {
            pace = true;
        } else if (arg == "--log") {
            log = true;
        } else if (arg == "--fault") {
            const auto v = value();
            if (!v) return needs("a fault");
            std::string error;
            // ParseFault reports its own reason through error, and that reason is printed instead
            // of the generic "needs" text.
            const auto fault = ParseFault(*v, &error);
            if (!fault) return Fail(error);
            faults.push_back(*fault);
        } else {
            return Fail("unknown option " + std::string(arg) + " (see --help)");
        }
    }

    // Without --report-band, the identity reports the band of the fresh memory, even when --image
    // or --blank supplied the contents.
    identity.bandType = static_cast<std::uint8_t>(reportBand.value_or(band));
    // A loaded or blank memory takes precedence over FreshRadioMemory(band).
    RadioSimulator radio(memory.value_or(FreshRadioMemory(band)));
    radio.setIdentity(identity);
    if (password) radio.setPassword(*password);
    for (const auto& fault : faults) radio.addFault(fault);
    // Passing nullopt, the default when --only-at is absent, lets the radio answer at any line
    // setting.
    radio.answerOnlyAt(onlyAt);
    radio.setReplyDelay(std::chrono::milliseconds(delay));
    radio.setPacing(pace);
    if (log) radio.setLog([](const std::string& line) { std::cerr << line << std::endl; });

    // Block the stop signals before the simulator's thread starts, so only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    // Without this mask, Ctrl+C would take the default action and end the process before stop()
    // and --save run.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::string error;
    // If the pseudo-terminal cannot be made, the program exits with status 2 and the reason.
    if (!radio.start(&error)) return Fail(error);
    const std::string device = radio.devicePath();
    // The second line is the environment setting in the form the program expects, port number and
    // device joined by '='.
    std::cout << "device: " << device << "\n"
              << "KT38W_SERIALCOMM=" << portNumber << "=" << device << "\n"
              << "Choose COM" << portNumber << " in the program. Ctrl+C stops the radio.\n"
              << std::flush;

    int signal = 0;
    // Blocks main until SIGINT, SIGTERM or SIGHUP arrives. Which of them arrived makes no
    // difference.
    sigwait(&stopSignals, &signal);
    // The thread is stopped first, so no frame is still changing memory while the file is written.
    radio.stop();
    if (saveFile) {
        // A failed save still exits with status 2, but the radio has already been stopped.
        if (!radio.saveMemory(*saveFile, &error)) return Fail(error);
        std::cerr << "radio-sim: memory saved to " << *saveFile << "\n";
    }
    return 0;
}
