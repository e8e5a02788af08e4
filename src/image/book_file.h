// The communication-book file (".cb"): the 100 book entries in their 14-byte disk form, 1400
// bytes with no header. Bytes in, entries out; the checks an imported book must pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "core/model.h"

namespace kt {

inline constexpr std::size_t kBookFileSize = 1400;

// The 1400 bytes of a book file.
std::vector<std::uint8_t> EncodeBookFile(const BookTable& book);

struct BookFileRead {
    enum class Status {
        Ok,
        Unreadable,  // missing, not a regular file, or a read error
        TooShort,    // fewer than 1400 bytes
        BadCallId,   // a Call ID holds a byte other than a digit, a blank or NUL
    };
    Status status = Status::Unreadable;
    int badEntry = -1;  // position 0..99 of the first refused entry (BadCallId)
    BookTable book{};   // the entries when Ok
};

// The first 1400 bytes as a book: each entry numbered by its position and every Call ID
// checked (the sort by Call ID and the radio rely on digits, blanks and NUL only). Names are
// taken as they are, one byte a character, as the radio and Export hold them. Bytes after
// the first 1400 are not read.
BookFileRead DecodeBookFile(std::span<const std::uint8_t> bytes);

// Reads and decodes a book file; opens it read-only and never creates it.
BookFileRead ReadBookFile(const std::filesystem::path& file);

// Writes the book as the whole file (exactly 1400 bytes) through a temporary file and a
// rename: on failure (false) an existing file stays as it was.
bool WriteBookFile(const std::filesystem::path& file, const BookTable& book);

}  // namespace kt
