// Writes the starting corpus of every fuzz target: <folder>/<target>/seed-N.
//
//   kt_fuzz_seeds <folder> <target>...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_checks.h"

int main(int argc, char** argv) {
    // The program needs the output folder and at least one target; otherwise it prints the usage
    // line and exits with code 2.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <target>...\n", argv[0]);
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const auto seeds = kt::fuzz::Seeds(argv[i]);
        // A target without seeds stops the run with code 1, and the folders of earlier targets
        // stay written.
        if (seeds.empty()) {
            std::fprintf(stderr, "no seeds for %s\n", argv[i]);
            return 1;
        }
        const std::filesystem::path dir = std::filesystem::path(argv[1]) / argv[i];
        std::filesystem::create_directories(dir);
        for (std::size_t n = 0; n < seeds.size(); ++n) {
            // Files are named seed-0, seed-1 and so on, and each replaces any existing file of the
            // same name.
            std::ofstream out(dir / ("seed-" + std::to_string(n)), std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(seeds[n].data()), static_cast<std::streamsize>(seeds[n].size()));
            if (!out) return 1;
        }
    }
    return 0;
}
