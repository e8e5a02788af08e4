// Whole-file reads and all-or-nothing replacement of a set of files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace kt {

enum class FileReadResult { Ok, Missing, Error };

// Reads at most maxBytes from the start of a regular file into out (its size is what was
// read). Missing when the file does not exist; Error for anything else that fails,
// including a path that is not a regular file.
FileReadResult ReadFilePrefix(const std::filesystem::path& file, std::size_t maxBytes,
                              std::vector<std::uint8_t>& out);

struct FileContent {
    std::filesystem::path file;
    std::vector<std::uint8_t> bytes;
};

// Writes every file to a temporary file beside it and renames them into place only after
// all were written and flushed, so a failed write leaves every old file as it was. A new
// file gets the permissions of the one it replaces (or the usual ones for a new file).
// False when anything failed; the temporary files are removed then.
bool ReplaceFiles(const std::vector<FileContent>& files);

}  // namespace kt
