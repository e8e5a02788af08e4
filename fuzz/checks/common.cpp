/*
 * Helpers shared by every fuzz check: Fail prints the broken condition to stderr and aborts,
 * ScratchDir makes one temporary folder on first use and removes it at exit, ResetApp copies a
 * pristine App's parts back, and RunCheck sends an input to the check named by its target.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/app.h"
#include "fuzz_checks.h"

namespace kt::fuzz {

void Fail(std::string_view what) {
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    // abort does not flush output streams, so the message is flushed first.
    std::fflush(stderr);
    std::abort();
}

const std::filesystem::path& ScratchDir() {
    // Memory-backed when the system has it: the data-file checks write files on every input.
    static const std::filesystem::path dir = [] {
        std::filesystem::path base = "/dev/shm";
        std::error_code ec;
        if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
        std::string pattern = (base / "kt38w-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) Fail("cannot make a scratch folder");
        return std::filesystem::path(pattern);
    }();
    // Constructed after dir, so it is destroyed before it and can still remove the folder and its
    // files.
    static const struct Cleanup {
        ~Cleanup() {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    } cleanup;
    return dir;
}

void ResetApp(App& app, const App& pristine) {
    app.paths = pristine.paths;
    app.settings = pristine.settings;
    app.model = pristine.model;
    app.image = pristine.image;
    app.link = pristine.link;
    app.bands = pristine.bands;
    app.prompts = pristine.prompts;
    app.view = pristine.view;
    app.initDataLoader = pristine.initDataLoader;
    app.digitErrors = pristine.digitErrors;
}

bool RunCheck(std::string_view target, Input in) {
    if (target == kDataFilesTarget) CheckDataFiles(in);
    else if (target == kImageTarget) CheckImage(in);
    else if (target == kLinkTarget) CheckLink(in);
    else if (target == kIniTarget) CheckIni(in);
    else if (target == kBookTarget) CheckBookFile(in);
    else return false;
    return true;
}

}  // namespace kt::fuzz
