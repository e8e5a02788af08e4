// Where the data files meet the factory test-data mode. The factory code replaces these
// bodies with its mode flag and its record of the last test-data file.
#include "image/data_files.h"

namespace kt {

bool FactoryTestMode(const App&) { return false; }

void OnTestDataFileUsed(App&, const std::filesystem::path&) {}

}  // namespace kt
