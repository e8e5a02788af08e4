// An App with band type 0, a language file that holds the band warning, and scripted
// message boxes.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "common/test_support.h"
#include "core/app.h"
#include "core/bands.h"
#include "platform/prompts.h"

namespace kt::test {

inline constexpr const char* kBandWarningText = "Frequency out of band";

class BandFixture : public ::testing::Test {
protected:
    BandFixture() {
        app.paths.programDir = dir.path();
        app.prompts = &prompts;
        std::filesystem::create_directories(dir / "language");
        WriteFileText(dir.path() / "language" / "english.ini",
                      std::string("[OTHER]\n101=OK\n102=Cancel\n2001=") + kBandWarningText + "\n");
        UseBandType(0);
    }

    void UseBandType(int type) {
        app.bands.gBandType = static_cast<std::int16_t>(type);
        SetBandTypeTexts(app, type);
    }

    // Band warnings shown since the last call; every message shown must be one.
    std::size_t TakeBandWarnings() {
        std::size_t count = 0;
        for (const auto& shown : prompts.shown()) {
            EXPECT_EQ(shown.text, kBandWarningText);
            EXPECT_EQ(shown.icon, platform::PromptIcon::Warning);
            EXPECT_EQ(shown.buttons, platform::PromptButtons::Ok);
            ++count;
        }
        prompts.Clear();
        return count;
    }

    TempDir dir;
    platform::ScriptedPrompts prompts;
    App app;
};

}  // namespace kt::test
