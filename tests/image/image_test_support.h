// A fresh App for the image codec tests: band type 0, a blank image, scripted prompts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "common/test_support.h"
#include "core/app.h"
#include "core/bands.h"
#include "image/codecs.h"
#include "platform/prompts.h"

namespace kt::test {

struct ImageFixtureApp {
    std::unique_ptr<App> app = std::make_unique<App>();
    platform::ScriptedPrompts prompts;

    ImageFixtureApp() {
        app->prompts = &prompts;
        SetBandTypeTexts(*app, 0);
        InitCommData(*app);
        app->image.gEncodeOK = true;
    }

    // Bytes [address, address + size) as hex.
    std::string Hex(std::size_t address, std::size_t size) const {
        return ToHex(app->image.gCommData.data() + address, size);
    }
    std::uint8_t& At(std::size_t address) { return app->image.gCommData[address]; }
};

}  // namespace kt::test
