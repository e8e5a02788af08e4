// A fresh App with scripted message boxes and a zeroed image, plus byte helpers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/test_support.h"
#include "core/app.h"
#include "platform/prompts.h"

namespace kt::test {

// Fixture owning an App and a scripted prompt sink. The constructor points the App's prompts at
// that member, so encoder messages are collected for the checks.
class CodecTest : public ::testing::Test {
protected:
    CodecTest() { app.prompts = &prompts; }

    // At reads one image byte; Bytes renders a run of bytes as hex text for comparison.
    std::uint8_t At(std::size_t address) const { return app.image.gCommData[address]; }
    std::string Bytes(std::size_t address, std::size_t count) const {
        return ToHex(&app.image.gCommData[address], count);
    }
    // Put decodes hex text with FromHex and copies the bytes into the image from address onward.
    // PutText copies raw characters the same way.
    void Put(std::size_t address, std::string_view hex) {
        const auto bytes = FromHex(hex);
        std::copy(bytes.begin(), bytes.end(), app.image.gCommData.begin() + address);
    }
    void PutText(std::size_t address, std::string_view text) {
        std::copy(text.begin(), text.end(), app.image.gCommData.begin() + address);
    }

    // Shortcut to the model's DTMF settings block.
    DTMFBlock& Dtmf() { return app.model.gRadioData.Settings.Dtmf; }

    App app;
    // Built before the constructor body runs, so its address can be stored in app.prompts there.
    platform::ScriptedPrompts prompts;
};

}  // namespace kt::test
