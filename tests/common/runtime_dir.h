#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kt::test {
// Qt warns on every start without a private runtime folder; give the tests one.
inline void EnsureRuntimeDir() {
    if (std::getenv("XDG_RUNTIME_DIR")) return;
    auto dir = std::filesystem::temp_directory_path() / ("kt38w-runtime-" + std::to_string(::getuid()));
    std::filesystem::create_directories(dir);
    ::chmod(dir.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
}
}  // namespace kt::test
