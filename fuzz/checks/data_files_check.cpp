// A data file set of any content opened through the open routine. A failed open changes
// nothing; a successful one saves and opens again to the same data.
#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/app.h"
#include "core/bands.h"
#include "core/default_data.h"
#include "core/disk_form.h"
#include "core/lang_texts.h"
#include "fuzz_checks.h"
#include "image/data_files.h"
#include "platform/prompts.h"

namespace kt::fuzz {
namespace {

// Input: a flags byte, the data file's length (2 bytes, low first; used when the flags ask
// for a length of its own), the channel file's length (2 bytes), then the data file, the
// channel file and the test-data file. A short data file of a known length is filled up
// with zeros.
struct FileSetInput {
    bool withData = true, withChannels = true, withTestData = false, factoryMode = false;
    Bytes data, channels, testData;
};

FileSetInput ReadFileSetInput(Input in) {
    FileSetInput out;
    std::uint8_t header[5] = {};
    std::copy_n(in.begin(), std::min<std::size_t>(in.size(), 5), header);
    in = in.subspan(std::min<std::size_t>(in.size(), 5));
    const unsigned kind = header[0] & 3u;
    out.withChannels = (header[0] & 4u) == 0;
    out.withTestData = (header[0] & 8u) != 0;
    out.factoryMode = (header[0] & 16u) != 0;
    out.withData = kind != 3;
    std::size_t dataSize = kind == 0   ? kDataFileSizeV101
                           : kind == 1 ? kDataFileSizeV100
                                       : header[1] + 256u * header[2];
    if (kind == 3) dataSize = 0;
    const std::size_t take = std::min(dataSize, in.size());
    out.data.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(take));
    out.data.resize(dataSize, 0);
    in = in.subspan(take);
    const std::size_t channelSize = std::min<std::size_t>(header[3] + 256u * header[4], in.size());
    out.channels.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(channelSize));
    in = in.subspan(channelSize);
    out.testData.assign(in.begin(), in.end());
    return out;
}

void WriteFile(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Require(static_cast<bool>(out), "cannot write the scratch file");
}

Bytes ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    Bytes bytes(in ? static_cast<std::size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

class NullView : public DataView {
public:
    void ReShowGrid() override { ++redraws; }
    void ReShowListByData() override { ++redraws; }
    void ReShowByBand() override { ++redraws; }
    int redraws = 0;
};

// Everything an open may change.
struct Snapshot {
    Bytes data, channels, fileData, fileChannels;
    TestData testData{};
    bool untitled = false;
    std::string name, lastTed;
    std::int16_t bandType = 0;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const App& app) {
    const Model& m = app.model;
    return {ToDisk(m.gRadioData), ToDisk(m.gChannels), ToDisk(m.gFileRadioData), ToDisk(m.gFileChannels),
            m.gTestData, m.gUntitled, m.gDataFileName, m.gLastTedPath, app.bands.gBandType};
}

// The data an open gave: the records, the channels in use and the band type.
struct Opened {
    Bytes data, fileData;
    std::vector<Bytes> channels;
    TestData testData{};
    std::int16_t bandType = 0;
    bool operator==(const Opened&) const = default;
};

Opened TakeOpened(const App& app) {
    const Model& m = app.model;
    Opened o{ToDisk(m.gRadioData), ToDisk(m.gFileRadioData), {}, m.gTestData, app.bands.gBandType};
    for (int i = 0; i < m.gChannelCount(); ++i) o.channels.push_back(ToDisk(m.gChannels[static_cast<std::size_t>(i)]));
    return o;
}

// A program just started with its default data: made once, copied for each use (a fresh
// App per input would cost more than the open).
struct FileApp {
    App& app;
    platform::ScriptedPrompts& prompts;
    NullView& view;
};

FileApp Fresh(std::size_t which, bool factoryMode) {
    static const std::unique_ptr<App> pristine = [] {
        auto app = std::make_unique<App>();
        InitMessageTexts(app->texts);
        SetBandTypeTexts(*app, 0);
        NewData(*app);
        app->model.gUntitled = true;
        app->model.gDataFileName = "new.dat";
        return app;
    }();
    static const std::array<std::unique_ptr<App>, 2> apps = {std::make_unique<App>(*pristine),
                                                             std::make_unique<App>(*pristine)};
    static std::array<platform::ScriptedPrompts, 2> prompts;
    static std::array<NullView, 2> views;
    App& app = *apps[which];
    ResetApp(app, *pristine);
    app.settings.gTestMode = factoryMode;
    prompts[which].Clear();
    views[which].redraws = 0;
    app.prompts = &prompts[which];
    app.view = &views[which];
    return {app, prompts[which], views[which]};
}

}  // namespace

void CheckDataFiles(Input in) {
    const FileSetInput input = ReadFileSetInput(in);
    const auto dir = ScratchDir();
    const auto dataFile = dir / "set.dat";
    std::error_code ec;
    for (const char* name : {"set.dat", "set.fre", "set.ted", "again.dat", "again.fre", "again.ted"}) {
        std::filesystem::remove(dir / name, ec);
    }
    if (input.withData) WriteFile(dataFile, input.data);
    if (input.withChannels) WriteFile(ChannelFilePath(dataFile), input.channels);
    if (input.withTestData) WriteFile(TestDataFilePath(dataFile), input.testData);

    const FileApp f = Fresh(0, input.factoryMode);
    f.app.model.gDataFileName = dataFile.string();
    // Every input starts from the same program, so its snapshot is taken once per mode.
    static std::array<std::optional<Snapshot>, 2> pristine;
    auto& slot = pristine[input.factoryMode ? 1 : 0];
    if (!slot) slot = Take(f.app);
    const Snapshot& before = *slot;
    if (!OpenDataFile(f.app)) {
        Require(Take(f.app) == before, "a failed open changed the data");
        Require(f.view.redraws == 0, "a failed open redrew the window");
        Require(f.prompts.shown().size() == 1, "a failed open did not say so once");
        Require(!input.withData || ReadFile(dataFile) == input.data, "a failed open changed the data file");
        return;
    }
    // Damaged channel records are left out with one message saying so; nothing else speaks.
    Require(f.prompts.shown().size() <= 1, "a successful open showed more than one message");
    Require(input.withData, "opened a data file that does not exist");
    Require(f.app.model.gChannelCount() >= 0 &&
                f.app.model.gChannelCount() <= static_cast<int>(kMaxChannels),
            "an opened channel count outside the table");
    const Opened first = TakeOpened(f.app);

    // Saved under another name and opened into a fresh program: the same data.
    const auto again = dir / "again.dat";
    f.app.model.gDataFileName = again.string();
    Require(SaveDataFile(f.app), "an opened data set could not be saved");
    const FileApp g = Fresh(1, input.factoryMode);
    g.app.model.gDataFileName = again.string();
    Require(OpenDataFile(g.app), "a saved data set did not open");
    Require(g.prompts.shown().empty(), "a saved data set needed repairs when opened again");
    Require(TakeOpened(g.app) == first, "a saved and opened data set differs from the first open");
}

}  // namespace kt::fuzz
