// Start-up settings and flags that live for the whole run.
#pragma once

namespace kt {

struct Settings {
};

}  // namespace kt
