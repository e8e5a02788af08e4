// The image decoders on any 32 KB, then the encoders on the decoded model. Encoders may
// refuse, but never write outside the image (the build checks every index).
#include <algorithm>
#include <memory>

#include "core/app.h"
#include "core/bands.h"
#include "core/lang_texts.h"
#include "fuzz_checks.h"
#include "image/codecs.h"
#include "platform/prompts.h"

namespace kt::fuzz {
namespace {

// Input: one byte of flags (band type, scan and alert records), then the image; a short
// image is filled up with zeros.
struct ImageInput {
    int bandType = 0;
    bool scan = false;
    bool alert = false;
    std::array<std::uint8_t, kCommDataSize> image{};
};

const ImageInput& ReadImageInput(Input in) {
    static ImageInput out;
    out = ImageInput{};
    if (!in.empty()) {
        out.bandType = in[0] & 1;
        out.scan = (in[0] & 2) != 0;
        out.alert = (in[0] & 4) != 0;
        in = in.subspan(1);
    }
    std::copy_n(in.begin(), std::min(in.size(), out.image.size()), out.image.begin());
    return out;
}

// The program state the codecs run on: one per band type, made once and copied for each
// input (a fresh App per input would cost more than the codecs).
App& FreshApp(const ImageInput& input) {
    static platform::ScriptedPrompts prompts;
    static const std::array<std::unique_ptr<App>, 2> pristine = [] {
        std::array<std::unique_ptr<App>, 2> apps;
        for (int band = 0; band < 2; ++band) {
            apps[band] = std::make_unique<App>();
            App& app = *apps[band];
            InitMessageTexts(app.texts);
            app.link.gRadioBandType = static_cast<std::int16_t>(band);
            ApplyRadioBandType(app);
        }
        return apps;
    }();
    static const std::unique_ptr<App> app = std::make_unique<App>(*pristine[0]);
    ResetApp(*app, *pristine[static_cast<std::size_t>(input.bandType)]);
    prompts.Clear();
    app->prompts = &prompts;
    app->settings.gScanEnabled = input.scan;
    app->settings.gAlertEnabled = input.alert;
    return *app;
}

}  // namespace

void CheckImage(Input in) {
    const ImageInput& input = ReadImageInput(in);
    App& app = FreshApp(input);
    app.image.gCommData = input.image;
    SetAllDataByCommData(app);
    RequireModelInTables(app, "decoded image");
    // Over a blank image that keeps the header bytes, as a write prepares it.
    InitCommData(app);
    app.image.gEncodeOK = true;
    SetCommDataByAllData(app);
}

}  // namespace kt::fuzz
