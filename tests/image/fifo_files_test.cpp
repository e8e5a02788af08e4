// A FIFO (or anything but a regular file) under the name of a file the program reads is
// refused at once; the read never waits for a writer.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "core/batch_flags.h"
#include "core/startup_files.h"
#include "core/test_data.h"
#include "data_file_fixture.h"
#include "platform/ini_file.h"
#include "platform/paths.h"

namespace kt::test {
namespace {

namespace fs = std::filesystem;

// Runs `call`; when it still waits after a while, a writer opens the FIFO once to let it go
// on, and the test fails.
void RunsWithoutWaiting(const fs::path& fifo, const std::function<void()>& call) {
    // The call runs on its own thread, so a read blocked opening the FIFO cannot hang the test
    // thread beyond the five-second wait.
    auto done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
        done.get();
        return;
    }
    ADD_FAILURE() << "the read waits on " << fifo;
    // A reader blocked in open on a FIFO goes on once a writer opens it. With O_NONBLOCK, opening
    // for writing fails when no reader is there, so fd is checked before closing. The wait then
    // joins the call so it does not outlive the objects it captures.
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    done.wait();
}

class FifoFiles : public DataFileTest {
protected:
    FifoFiles() {
        // Both directories point at the test's folder, where the cases create their FIFOs under
        // the startup file names.
        app->paths.programDir = dir.path();
        app->paths.userDir = dir.path();
    }

    fs::path MakeFifo(const fs::path& path) {
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
        return path;
    }
};

TEST_F(FifoFiles, StartUpFilesAreSkipped) {
    struct Case {
        const char* name;
        std::function<void()> read;
    };
    const Case cases[] = {
        {"TestData.ini", [&] { InitTestData(*app); }},
        {"mysetup.ini", [&] { ReadSettingsFile(*app); }},
        {"Setting.ini", [&] {
             LoadSettingFlags(*app);
             // Saving the flags over a FIFO is expected to report failure rather than wait.
             EXPECT_FALSE(SaveSettingFlags(*app));
         }},
        {"BatchFun.ini", [&] { LoadBatchFlags(*app); }},
        {"any.ini", [&] {
             // The default comes back, as if the file were missing, and the write reports failure.
             EXPECT_EQ(platform::GetProfileString(dir / "any.ini", "S", "K", "dflt", 64), "dflt");
             EXPECT_FALSE(platform::WriteProfileString(dir / "any.ini", "S", "K", "v"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path fifo = MakeFifo(dir / c.name);
        RunsWithoutWaiting(fifo, c.read);
        // No case, TestData.ini included, turns on factory mode by reading a FIFO.
        EXPECT_FALSE(app->settings.gTestMode);
        fs::remove(fifo);
    }
}

TEST_F(FifoFiles, CompanionFilesOfADataFileAreRefused) {
    SetChannels({1, 2});
    const fs::path file = SaveAs("site.dat");
    // Factory mode is on, so the open also reads the .ted companion.
    app->settings.gTestMode = true;
    for (const fs::path& companion : {ChannelFilePath(file), TestDataFilePath(file)}) {
        SCOPED_TRACE(companion.filename().string());
        fs::remove(companion);
        MakeFifo(companion);
        prompts.Clear();
        const ModelSnapshot before = Snapshot();
        model().gDataFileName = file.string();
        RunsWithoutWaiting(companion, [&] { EXPECT_FALSE(OpenDataFile(*app)); });
        EXPECT_EQ(prompts.texts(), std::vector<std::string>{"file error."});
        // The test itself set gDataFileName before the open, so it is put back before the rest of
        // the model is compared with the snapshot.
        model().gDataFileName = before.name;
        EXPECT_TRUE(Snapshot() == before);
        TestData bytes{};
        RunsWithoutWaiting(companion, [&] { EXPECT_FALSE(ReadTestDataFile(*app, companion, bytes)); });
        RunsWithoutWaiting(companion, [&] { EXPECT_FALSE(WriteTestDataFile(*app, companion, bytes)); });
        fs::remove(companion);
    }
}

}  // namespace
}  // namespace kt::test
