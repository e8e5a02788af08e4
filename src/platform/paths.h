// Where the program finds its read-only resources and keeps the files it writes.
//
// The program folder may be read-only, so the settings file the program ships is a template
// at programDir/mysetup.ini, and the file the program reads and writes is userDir/mysetup.ini,
// copied from the template the first time (EnsureUserDir).
#pragma once

#include <filesystem>
#include <string_view>

namespace kt::platform {

struct Paths {
    std::filesystem::path programDir;  // language files, Init/, TestData.ini, mysetup.ini template
    std::filesystem::path userDir;     // mysetup.ini, Setting.ini, BatchFun.ini
};

inline constexpr std::string_view kSettingsFileName = "mysetup.ini";

// programDir is the executable's folder; userDir is $XDG_CONFIG_HOME/KT_38W_CP
// (~/.config/KT_38W_CP by default; a relative XDG_CONFIG_HOME is ignored). KT38W_HOME, when
// set and not empty, replaces userDir only.
Paths ResolvePaths(const std::filesystem::path& executablePath);

// The path of the running executable (from /proc/self/exe); empty when it cannot be read.
std::filesystem::path ExecutablePath();

// Joins a folder and a file name written with backslashes, as the program names its own
// files ("\language\mysetup.ini"): backslashes become "/", the leading one is dropped.
std::filesystem::path JoinProgramPath(const std::filesystem::path& dir, std::string_view suffix);

// The settings file the program reads and writes: userDir/mysetup.ini.
std::filesystem::path SettingsFilePath(const Paths& paths);

// Creates the user folder (mode 0700, parents as needed) and, when it holds no mysetup.ini
// yet, copies the template programDir/mysetup.ini there, writable by the user. An existing
// settings file is never replaced. False when the folder cannot be created or the copy fails;
// a missing template is not a failure (the program then starts from its defaults).
bool EnsureUserDir(const Paths& paths);

}  // namespace kt::platform
