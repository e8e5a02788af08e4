// Where the program finds its read-only resources and keeps the files it writes.
#pragma once

#include <filesystem>
#include <string_view>

namespace kt::platform {

struct Paths {
    std::filesystem::path programDir;  // language files, Init/, TestData.ini
    std::filesystem::path userDir;     // mysetup.ini, Setting.ini, BatchFun.ini
};

// programDir is the executable's folder; userDir is $XDG_CONFIG_HOME/KT_38W_CP
// (~/.config/KT_38W_CP by default). KT38W_HOME, when set, is used for both.
Paths ResolvePaths(const std::filesystem::path& executablePath);

// The folder of the running executable (from /proc/self/exe).
std::filesystem::path ExecutablePath();

// Joins a folder and a file name given the original way ("\language\mysetup.ini"):
// backslashes become "/", the leading one is dropped.
std::filesystem::path JoinProgramPath(const std::filesystem::path& dir, std::string_view suffix);

}  // namespace kt::platform
