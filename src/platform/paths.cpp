/*
 * Works out where the program reads its resources and where it writes its own files, and prepares
 * that writable folder. ResolvePaths takes the program folder from the executable path and the
 * user folder from KT38W_HOME, an absolute XDG_CONFIG_HOME, or the home folder's ".config".
 * HomeDir tries HOME first, then the password database. SettingsFilePath and EnsureUserDir take
 * the Paths that ResolvePaths returns; EnsureUserDir then creates the folder and copies in a
 * writable settings file. JoinProgramPath turns the program's backslash-written file names into
 * paths under a folder.
 */
#include "platform/paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace kt::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kUserFolderName = "KT_38W_CP";

// An unset variable and one set to "" are treated alike, so an empty HOME or XDG_CONFIG_HOME falls
// through to the next source.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

fs::path HomeDir() {
    if (const char* home = NonEmptyEnv("HOME")) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system sets no limit; a 16384-byte buffer is used then.
    std::vector<char> buf(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r can return 0 with found left null when the uid has no entry, and an empty home
    // folder is rejected as well.
    if (::getpwuid_r(::getuid(), &entry, buf.data(), buf.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir) {
        return found->pw_dir;
    }
    // With no home folder, the caller's "/ .config" gives the relative path ".config/KT_38W_CP".
    return {};
}

}  // namespace

Paths ResolvePaths(const fs::path& executablePath) {
    Paths paths;
    paths.programDir = executablePath.parent_path();
    // A bare executable name such as "kt38w" has an empty parent; "." keeps later joins relative
    // to the current folder.
    if (paths.programDir.empty()) paths.programDir = ".";
    // KT38W_HOME moves only the files the program writes; its resources stay beside it.
    if (const char* home = NonEmptyEnv("KT38W_HOME")) {
        paths.userDir = home;
        return paths;
    }
    fs::path config;
    if (const char* xdg = NonEmptyEnv("XDG_CONFIG_HOME"); xdg && fs::path(xdg).is_absolute()) {
        config = xdg;
    } else {
        config = HomeDir() / ".config";
    }
    paths.userDir = config / kUserFolderName;
    return paths;
}

fs::path ExecutablePath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // An unreadable link gives an empty path, which ResolvePaths turns into ".".
    return ec ? fs::path() : exe;
}

fs::path JoinProgramPath(const fs::path& dir, std::string_view suffix) {
    std::string relative(suffix);
    for (char& c : relative) {
        if (c == '\\') c = '/';
    }
    // Leading slashes are stripped because joining with an absolute path would replace dir:
    // "\language\mysetup.ini" becomes "/language/mysetup.ini", then "language/mysetup.ini". A
    // suffix made only of slashes is emptied and returns dir itself.
    const auto start = relative.find_first_not_of('/');
    relative.erase(0, start == std::string::npos ? relative.size() : start);
    return relative.empty() ? dir : dir / relative;
}

fs::path SettingsFilePath(const Paths& paths) { return paths.userDir / kSettingsFileName; }

bool EnsureUserDir(const Paths& paths) {
    std::error_code ec;
    if (!fs::is_directory(paths.userDir, ec)) {
        if (paths.userDir.has_parent_path()) fs::create_directories(paths.userDir.parent_path(), ec);
        // EEXIST is tolerated when another start has just created the folder; the check below
        // still rejects a file of that name.
        if (::mkdir(paths.userDir.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (!fs::is_directory(paths.userDir, ec)) return false;
    }
    const fs::path settings = SettingsFilePath(paths);
    // symlink_status makes even a dangling link count as present, so nothing is copied over it.
    if (fs::exists(fs::symlink_status(settings, ec))) return true;
    const fs::path templ = paths.programDir / kSettingsFileName;
    if (!fs::is_regular_file(templ, ec)) return true;
    if (!fs::copy_file(templ, settings, fs::copy_options::none, ec)) {
        // Another start may have copied it in the meantime.
        return fs::exists(settings);
    }
    // The template may be read-only where it is installed; the program writes to its copy.
    fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    return !ec;
}

}  // namespace kt::platform
