// What must hold when the program reads untrusted input: one check per reader, shared by the
// fuzz targets (fuzz/) and the regression test that replays every input a target once failed on.
// A check that finds a fault prints what broke and aborts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kt {
struct App;
}

namespace kt::fuzz {

using Input = std::span<const std::uint8_t>;
using Bytes = std::vector<std::uint8_t>;

// Names of the targets, as used for the fuzz executables and the corpus folders.
inline constexpr std::string_view kDataFilesTarget = "data_files";
inline constexpr std::string_view kImageTarget = "image";
inline constexpr std::string_view kLinkTarget = "link";
inline constexpr std::string_view kIniTarget = "ini";
inline constexpr std::string_view kBookTarget = "book";

// A data file set (".dat", ".fre", ".ted") opened through the open routine; a successful open
// saved and opened again.
void CheckDataFiles(Input in);
// The image decoders on any image with either band type, the encoders on what was decoded.
void CheckImage(Input in);
// The receive side of the exchange fed any reply bytes, in any split, in every mode.
void CheckLink(Input in);
// The settings-file reader and writer, the language and settings files, the number texts.
void CheckIni(Input in);
// A communication-book file as the book dialog imports it.
void CheckBookFile(Input in);

// Runs the check of `target` (one of the names above); false for an unknown name.
bool RunCheck(std::string_view target, Input in);

// Starting inputs for each target, from the program's own default data and the simulated
// radio's memory.
std::vector<Bytes> Seeds(std::string_view target);

// Prints the failed condition and aborts: what a fuzzer reports as a crash.
[[noreturn]] void Fail(std::string_view what);
inline void Require(bool ok, std::string_view what) {
    if (!ok) Fail(what);
}

// Bounds of a decoded model: counts, indices and lengths inside their tables.
void RequireModelInTables(const App& app, std::string_view where);

// Puts `app` back to `pristine` for the next input, all but the language texts: the readers
// checked here never change those, and copying them is most of a program copy's cost.
void ResetApp(App& app, const App& pristine);

// A folder for the check's files, made once per process and reused.
const std::filesystem::path& ScratchDir();

}  // namespace kt::fuzz
