#include "core/test_data.h"

#include "core/app.h"

namespace kt {

void InitTestData(App& app) {
    // The factory mode stays off until its marker check is in place.
    app.settings.gTestMode = false;
}

}  // namespace kt
