// Where the data files meet the factory test-data mode.
#include "core/app.h"
#include "image/data_files.h"

namespace kt {

bool FactoryTestMode(const App& app) { return app.settings.gTestMode; }

void OnTestDataFileUsed(App& app, const std::filesystem::path& testDataFile) {
    app.model.gLastTedPath = testDataFile.string();
}

}  // namespace kt
