// The hidden factory mode and its 32 bytes of test data.
#pragma once

namespace kt {

struct App;

// Decides once at start whether the factory mode is on (the marker file beside the program).
void InitTestData(App& app);

}  // namespace kt
