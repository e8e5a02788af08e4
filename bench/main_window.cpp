// Times the main window: from process start (and from main()) until it is shown with 758
// channels, and the redraws of the channel grid with 758 channels in use.
#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/runtime_dir.h"
#include "common/test_support.h"
#include "core/app.h"
#include "core/bands.h"
#include "core/lang_texts.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "ui/main/frm_main.h"

namespace {

// Fifty timed redraw runs; the layout loop below runs a fifth of that, ten times.
constexpr int kRuns = 50;

// Takes a copy and sorts it, then returns the upper middle value for even counts: of 50 timings it
// returns the 26th smallest, index 25.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds since the process started (the kernel counts in clock ticks, 10 ms here).
double MsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The command name sits in parentheses and may itself hold spaces or ')', so the last ')'
    // marks where the numbered fields resume.
    const auto close = line.rfind(')');
    if (close == std::string::npos) return -1;
    // Skipping ") " leaves the stream at field 3, the process state.
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    // Fields after the command: state is field 3, starttime field 22.
    for (int i = 3; i < 22 && rest >> field; ++i) {
    }
    // The loop consumed fields 3 to 21, so this read takes field 22, the start time in clock ticks
    // since boot.
    unsigned long long startTicks = 0;
    if (!(rest >> startTicks)) return -1;
    timespec now{};
    // Boot time is the clock the start ticks count from, so the difference is the process's age.
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    // With 100 ticks a second, a start of 12345 ticks is 123450 ms after boot.
    return nowMs - startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void FillChannels(kt::App& app) {
    for (int i = 0; i < static_cast<int>(kt::kMaxChannels); ++i) {
        kt::ChannelInfo ch{};
        ch.ChannelNo = static_cast<std::int16_t>(i + 1);
        ch.Used = 1;
        char rx[16];
        // Nine digits with leading zeros: channel index 0 gives "014400000" and index 1 gives
        // "014401250", 1250 apart.
        std::snprintf(rx, sizeof rx, "%09d", 14400000 + i * 1250);
        ch.RxFreq = rx;
        ch.Offset = "000060000";
        ch.OffsetDir = static_cast<std::int16_t>(i % 3);
        ch.Name = "CH" + std::to_string(i + 1);
        ch.Step = static_cast<std::int16_t>(i % 10);
        ch.Power = static_cast<std::int16_t>(i % 4);
        ch.De_CTC_Type = static_cast<std::int16_t>(i % 3);
        ch.De_CTCSS = static_cast<std::int16_t>(i % 52);
        ch.De_CDCSS = static_cast<std::int16_t>(i % 512);
        ch.En_CTC_Type = static_cast<std::int16_t>((i + 1) % 3);
        ch.En_CTCSS = static_cast<std::int16_t>(i % 51);
        ch.En_CDCSS = static_cast<std::int16_t>(i % 512);
        ch.OptSignal = static_cast<std::int16_t>(i % 4);
        app.model.gChannels[static_cast<std::size_t>(i)] = ch;
    }
    // The count is set only after every slot is filled, so the list shows them all.
    app.model.gChannelCount() = static_cast<std::int16_t>(kt::kMaxChannels);
}

}  // namespace

int main(int argc, char** argv) {
    // Started before anything else in main, so the figure includes QApplication and model setup.
    QElapsedTimer fromMain;
    fromMain.start();
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    kt::test::EnsureRuntimeDir();
    kt::test::TempDir store;
    QApplication application(argc, argv);
    // Settings go into the temporary folder, which is declared earlier and so outlives the
    // application object.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(store.path().string()));

    kt::App app;
    app.paths.programDir = kt::platform::ExecutablePath().parent_path();  // language files
    app.paths.userDir = store.path();
    kt::SetLanguage(app.texts, 1);
    kt::InitMessageTexts(app.texts);
    kt::SetBandTypeTexts(app, 0);
    app.settings.gModelText = "KT-38W";
    app.model.gDataFileName = "new.dat";
    kt::platform::ScriptedPrompts prompts;
    // Messages go to the scripted prompts instead of dialogs; any that appear make the exit status
    // 1.
    app.prompts = &prompts;
    FillChannels(app);

    kt::ui::frmMain window(app);
    window.resize(1280, 900);
    window.show();
    // Lets the first paint happen before the time is read.
    QApplication::processEvents();
    const double shownFromMain = fromMain.nsecsElapsed() / 1e6;
    const double shownFromStart = MsSinceProcessStart();

    std::vector<double> redraw;
    std::vector<double> layout;
    for (int run = 0; run < kRuns; ++run) {
        // Every channel changes, so every row is written.
        for (int i = 0; i < static_cast<int>(kt::kMaxChannels); ++i)
            app.model.gChannels[static_cast<std::size_t>(i)].Power = static_cast<std::int16_t>((i + run) % 4);
        QElapsedTimer t;
        t.start();
        window.ReShowListByData();
        // The time includes this repaint, not only the list update.
        QApplication::processEvents();  // the repaint
        redraw.push_back(t.nsecsElapsed() / 1e6);
    }
    for (int run = 0; run < kRuns / 5; ++run) {
        QElapsedTimer t;
        t.start();
        window.ShowListByData();
        QApplication::processEvents();
        layout.push_back(t.nsecsElapsed() / 1e6);
    }

    std::printf("main window shown: %.1f ms from process start (10 ms resolution), %.1f ms from main()\n",
                shownFromStart, shownFromMain);
    std::printf("ReShowListByData, 758 channels, with repaint: median %.2f ms, max %.2f ms (%d runs)\n",
                Median(redraw), *std::max_element(redraw.begin(), redraw.end()), kRuns);
    std::printf("ShowListByData (layout, lists, redraw), 758 channels: median %.2f ms (%d runs)\n",
                Median(layout), kRuns / 5);
    // A clean run shows no message at all.
    return prompts.shown().empty() ? 0 : 1;
}
