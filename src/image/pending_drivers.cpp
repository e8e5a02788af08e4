// Stand-ins for the image drivers until they land: a blank image, the radio's band type
// taken over, no decoding.
#include <algorithm>

#include "core/app.h"
#include "image/codecs.h"

namespace kt {

void InitCommData(App& app) {
    auto& image = app.image.gCommData;
    std::fill(image.begin() + 0x0010, image.end(), 0x00);
}

void ApplyRadioBandType(App& app) {
    app.bands.gBandType = app.link.gRadioBandType;
    if (app.view) app.view->ReShowByBand();
}

void SetAllDataByCommData(App&) {}

}  // namespace kt
