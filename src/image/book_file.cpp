/*
 * Converts the communication book between its 1400-byte disk form and a BookTable, refusing short
 * input and any Call ID byte other than a digit, blank or NUL. ReadBookFile passes the file's
 * first bytes to DecodeBookFile, and WriteBookFile encodes and replaces the whole file.
 */
#include "image/book_file.h"

#include "core/disk_form.h"
#include "image/file_replace.h"

namespace kt {

// Ties the 1400-byte file size to the disk form of BookTable, so a change to the entry layout
// stops the build.
static_assert(kDiskSize<BookTable> == kBookFileSize);

namespace {

bool CallIdByte(char c) { return (c >= '0' && c <= '9') || c == ' ' || c == '\0'; }

}  // namespace

std::vector<std::uint8_t> EncodeBookFile(const BookTable& book) { return ToDisk(book); }

BookFileRead DecodeBookFile(std::span<const std::uint8_t> bytes) {
    BookFileRead read;
    if (bytes.size() < kBookFileSize) {
        read.status = BookFileRead::Status::TooShort;
        return read;
    }
    BookTable book{};
    ReadDisk(bytes.first(kBookFileSize), 0, book);
    for (std::size_t k = 0; k < book.size(); ++k) {
        for (const char c : book[k].CallId.bytes) {
            if (!CallIdByte(c)) {
                read.status = BookFileRead::Status::BadCallId;
                // Decoding stops at the first bad entry and the returned book stays empty.
                read.badEntry = static_cast<int>(k);
                return read;
            }
        }
        book[k].Number = static_cast<std::int16_t>(k);
    }
    read.status = BookFileRead::Status::Ok;
    read.book = book;
    return read;
}

BookFileRead ReadBookFile(const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes;
    // A failed read returns a default BookFileRead, whose status is Unreadable.
    if (ReadFilePrefix(file, kBookFileSize, bytes) != FileReadResult::Ok) return BookFileRead{};
    return DecodeBookFile(bytes);
}

bool WriteBookFile(const std::filesystem::path& file, const BookTable& book) {
    return ReplaceFiles({FileContent{file, EncodeBookFile(book)}});
}

}  // namespace kt
