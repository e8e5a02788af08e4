// An App with prompts, a counting main window and a folder for data files.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/test_support.h"
#include "core/app.h"
#include "core/bands.h"
#include "core/default_data.h"
#include "core/disk_form.h"
#include "core/lang_texts.h"
#include "image/data_files.h"
#include "platform/prompts.h"

namespace kt::test {

class CountingView : public DataView {
public:
    void ReShowGrid() override { ++grid; }
    void ReShowListByData() override { ++list; }
    void ReShowByBand() override { ++band; }
    int grid = 0;
    int list = 0;
    int band = 0;
};

// Everything an open or save may change, as bytes.
struct ModelSnapshot {
    std::vector<std::uint8_t> data, channels, fileData, fileChannels;
    bool untitled = false;
    std::string name;
    std::int16_t bandType = 0;
    bool operator==(const ModelSnapshot&) const = default;
};

class DataFileTest : public ::testing::Test {
protected:
    DataFileTest() : app(std::make_unique<App>()) {
        app->prompts = &prompts;
        app->view = &view;
        InitMessageTexts(app->texts);
        SetBandTypeTexts(*app, 0);
        NewData(*app);
        view = CountingView{};
    }

    Model& model() { return app->model; }

    ModelSnapshot Snapshot() const {
        const Model& m = app->model;
        return {ToDisk(m.gRadioData), ToDisk(m.gChannels), ToDisk(m.gFileRadioData),
                ToDisk(m.gFileChannels), m.gUntitled, m.gDataFileName, app->bands.gBandType};
    }

    // Replaces the channel table by channels numbered as given, at distinct frequencies.
    void SetChannels(const std::vector<std::int16_t>& numbers) {
        model().gChannelCount() = 0;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            AddChannelRecord(*app, numbers[i], std::to_string(140 + i) + ".0000", 0, 0);
    }

    // Saves the working data under `name` in the temporary folder.
    std::filesystem::path SaveAs(const std::string& name) {
        const auto file = dir / name;
        model().gDataFileName = file.string();
        EXPECT_TRUE(SaveDataFile(*app));
        return file;
    }

    std::unique_ptr<App> app;
    platform::ScriptedPrompts prompts;
    CountingView view;
    TempDir dir;
};

}  // namespace kt::test
