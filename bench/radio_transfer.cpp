// Reads and writes the whole image through the read and write commands against the simulated
// radio paced at the real 9600-baud byte time, and sets the wall time against the time the
// line itself needs for the blocks moved (a read block: 4 + 22 byte times, a write block:
// 22 + 1; the echo overlaps the request). What is left is the program's own share, the
// scheduling of both ends and the few frames around the blocks; the program's share alone is
// the CPU time of its thread.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "common/runtime_dir.h"
#include "core/app.h"
#include "core/bands.h"
#include "core/default_data.h"
#include "core/lang_texts.h"
#include "image/data_files.h"
#include "platform/prompts.h"
#include "platform/qt/qt_serial_port.h"
#include "radio_sim.h"
#include "ui/main/radio_commands.h"

namespace {

constexpr double kByteMs = 10.0 * 1000.0 / 9600.0;  // start, 8 data bits, one stop bit
constexpr int kReadBlockBytes = 4 + 22;
constexpr int kWriteBlockBytes = 22 + 1;

// A model with every channel, limit record and signalling entry in use.
void FullModel(kt::App& app) {
    kt::NewData(app);
    app.model.gChannelCount() = 0;
    for (int no = 1; no <= static_cast<int>(kt::kMaxChannels); ++no) {
        const std::string mhz = "435." + std::to_string(100 + no);
        kt::AddChannelRecord(app, static_cast<std::int16_t>(no), mhz, 0, 0);
    }
    for (auto& limit : app.model.gLimitChannels()) limit.Used = 1;
    std::size_t i = 0;
    for (auto& c : app.model.gRadioData.Settings.TwoTone.Codes) {
        c.Empty = 0;
        c.Tone1 = static_cast<std::uint16_t>(10000 + 100 * i++);
        c.Tone2 = 20000;
        c.Count1 = static_cast<std::uint16_t>(9600000 / (16 * c.Tone1 / 10));
        c.Count2 = static_cast<std::uint16_t>(9600000 / (16 * c.Tone2 / 10));
    }
    for (auto& c : app.model.gRadioData.Settings.Tone5.Codes) {
        c.Empty = 0;
        c.Code = "12345";
        c.Len = 5;
    }
}

int CountFrames(const kt::radiosim::RadioSimulator& sim, kt::radiosim::FrameKind kind) {
    const auto frames = sim.frames();
    return static_cast<int>(std::count_if(frames.begin(), frames.end(), [kind](const auto& f) { return f.kind == kind; }));
}

// CPU time of the calling thread: the program's own work (event loop, link, progress window),
// without the simulator's thread.
double ThreadCpuMs() {
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

void Report(const char* what, double wallMs, double cpuMs, int blocks, int bytesPerBlock) {
    const double lineMs = blocks * bytesPerBlock * kByteMs;
    const double perBlock = blocks ? 1.0 / blocks : 0.0;
    std::printf("%-6s %5d blocks  wall %7.0f ms  line %7.0f ms  wall - line %6.0f ms (%.3f ms a block)  "
                "program CPU %5.0f ms (%.3f ms a block)\n",
                what, blocks, wallMs, lineMs, wallMs - lineMs, (wallMs - lineMs) * perBlock, cpuMs, cpuMs * perBlock);
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    kt::test::EnsureRuntimeDir();
    QApplication application(argc, argv);

    kt::radiosim::RadioSimulator sim(kt::radiosim::FreshRadioMemory(0));
    std::string error;
    if (!sim.start(&error)) {
        std::fprintf(stderr, "radio-sim: %s\n", error.c_str());
        return 1;
    }
    sim.setPacing(true);

    kt::App app;
    app.paths.programDir = QCoreApplication::applicationDirPath().toStdString();  // bin/, beside the language files
    kt::SetLanguage(app.texts, 1);
    kt::InitMessageTexts(app.texts);
    kt::platform::ScriptedPrompts prompts;
    app.prompts = &prompts;
    app.settings.gComPort = 200;
    kt::SetBandTypeTexts(app, 0);
    kt::NewData(app);
    kt::CopyDataToFileImage(app);

    kt::platform::SerialPortSources sources;
    sources.serialComm = "200=" + sim.devicePath();
    kt::ui::RadioLink radio(app, nullptr, std::make_unique<kt::platform::QtSerialPort>(sources));

    // Write a model that uses every entry, then read it back: both move (nearly) every block.
    FullModel(app);
    kt::CopyDataToFileImage(app);
    QElapsedTimer clock;
    prompts.Answer(kt::platform::PromptAnswer::Ok);  // the write confirmation
    double cpu = ThreadCpuMs();
    clock.start();
    radio.MnuWriteData();
    const double writeMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const double writeCpuMs = ThreadCpuMs() - cpu;
    const int writeBlocks = CountFrames(sim, kt::radiosim::FrameKind::Write);
    const auto writeTexts = prompts.texts();

    prompts.Clear();
    sim.clearFrames();
    prompts.Answer(kt::platform::PromptAnswer::Ok);
    cpu = ThreadCpuMs();
    clock.restart();
    radio.MnuReadData();
    const double readMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const double readCpuMs = ThreadCpuMs() - cpu;
    const int readBlocks = CountFrames(sim, kt::radiosim::FrameKind::Read);
    const auto readTexts = prompts.texts();

    std::printf("read:  %s\n", readTexts.empty() ? "?" : readTexts.back().c_str());
    std::printf("write: %s\n", writeTexts.empty() ? "?" : writeTexts.back().c_str());
    Report("read", readMs, readCpuMs, readBlocks, kReadBlockBytes);
    Report("write", writeMs, writeCpuMs, writeBlocks, kWriteBlockBytes);
    return 0;
}
