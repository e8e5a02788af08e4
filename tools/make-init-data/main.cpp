// Writes the default data files that come with the program: for each band type a data file
// and its channel file, built from the program's own defaults and saved through the
// data-file writer.
//
//   kt38w-make-init-data <output folder>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/app.h"
#include "core/bands.h"
#include "core/default_data.h"
#include "image/data_files.h"

namespace {

// Channels 1 to 4 are what a fresh radio holds (two in each band); channels 5 to 8 are the
// factory alignment frequencies at the band edges, kept only with the factory-frequencies
// flag.
constexpr std::array<std::array<std::string_view, 8>, 2> kChannels = {{
    {"145.0000", "155.0000", "435.0000", "450.0000", "136.0000", "174.0000", "400.0000", "470.0000"},
    {"145.0000", "145.5000", "433.0000", "438.5000", "144.0000", "146.0000", "430.0000", "440.0000"},
}};

bool WriteBandType(const std::filesystem::path& dir, std::int16_t bandType) {
    kt::App app;  // no loader: the built-in defaults only
    app.bands.gBandType = bandType;
    kt::SetBandTypeTexts(app, bandType);
    kt::NewData(app);
    app.model.gChannelCount() = 0;
    std::int16_t no = 1;
    for (std::string_view freq : kChannels[static_cast<std::size_t>(bandType)])
        kt::AddChannelRecord(app, no++, freq, 0, 0);
    app.model.gDataFileName =
        (dir / (std::string(kt::kProgramModelName) + "_" + std::to_string(bandType) + ".dat"))
            .string();
    return kt::SaveDataFile(app);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (std::int16_t bandType = 0; bandType < 2; ++bandType) {
        if (!WriteBandType(dir, bandType)) {
            std::fprintf(stderr, "cannot write the default data files of band type %d in %s\n",
                         bandType, dir.c_str());
            return 1;
        }
    }
    return 0;
}
