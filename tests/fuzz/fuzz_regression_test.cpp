// Replays the inputs that once made a fuzz target fail (tests/data/fuzz/<target>/) and the
// targets' starting inputs through the targets' own checks; a check that fails aborts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_checks.h"

namespace kt::fuzz {
namespace {

// Each name picks both a directory under KT_TEST_DATA_DIR/fuzz and the check that RunCheck and
// Seeds apply.
const char* const kTargets[] = {"data_files", "image", "link", "ini", "book"};

// Collects the regular files in the target's directory and skips subdirectories and other entries.
std::vector<std::filesystem::path> RegressionInputs(const std::string& target) {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path dir = std::filesystem::path(KT_TEST_DATA_DIR) / "fuzz" / target;
    // With the error_code overload, a directory that is absent or unreadable gives an empty loop
    // instead of throwing, so a target with no saved inputs adds nothing.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration order is unspecified, so the files are sorted to replay them in the same
    // order on every run.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(FuzzRegression, EveryInputThatOnceFailedNowPasses) {
    for (const char* target : kTargets) {
        for (const auto& file : RegressionInputs(target)) {
            // Puts the input's path into any failure message, so the failing file can be found.
            SCOPED_TRACE(file.string());
            std::ifstream in(file, std::ios::binary);
            // Reads the whole file as raw bytes, with no newline translation.
            const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            EXPECT_TRUE(RunCheck(target, bytes));
        }
    }
}

TEST(FuzzRegression, StartingInputsPass) {
    for (const char* target : kTargets) {
        SCOPED_TRACE(target);
        const auto seeds = Seeds(target);
        // Each target must supply at least one starting input, so a target whose seeds vanish
        // fails here instead of passing with nothing to run.
        EXPECT_FALSE(seeds.empty());
        for (const Bytes& seed : seeds) EXPECT_TRUE(RunCheck(target, seed));
    }
}

}  // namespace
}  // namespace kt::fuzz
