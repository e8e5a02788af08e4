/*
 * Tests the book file format. EncodeBookFile turns a BookTable into a 1400-byte file of 14-byte
 * entries, and DecodeBookFile reads such bytes back. Decoding numbers each entry by its position,
 * ignores anything past the book, refuses a short file, and refuses a Call ID holding anything but
 * digits, blanks and NULs. ReadBookFile and WriteBookFile apply the same format to a file on disk.
 * FreshBook gives each test a default book to edit before encoding.
 */
#include "image/book_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/test_support.h"
#include "core/app.h"
#include "core/default_data.h"

namespace kt::test {
namespace {

// Builds the book as the app initialises it (a fresh App, then InitBookData) and returns a copy of
// it, so edits in one test never reach another.
BookTable FreshBook() {
    App app;
    InitBookData(app);
    return app.model.gBook();
}

TEST(BookFile, AFreshBookIs1400BytesWithEntryKNumberedK) {
    const std::vector<std::uint8_t> bytes = EncodeBookFile(FreshBook());
    ASSERT_EQ(bytes.size(), kBookFileSize);
    for (std::size_t k = 0; k < kBookSize; ++k) {
        // In a default entry, byte 0 holds the index k, followed by two zero bytes, four blanks, a
        // zero byte and six blanks. For example, entry 3 starts 03 00 00 20.
        EXPECT_EQ(ToHex(&bytes[14 * k], 14),
                  ToHex({static_cast<std::uint8_t>(k), 0, 0, 0x20, 0x20, 0x20, 0x20, 0, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20}))
            << k;
    }
}

TEST(BookFile, DecodingNumbersByPositionKeepsTheTextsAndIgnoresATail) {
    BookTable book = FreshBook();
    // The five bytes include the NUL and the blanks after it, and decoding must return all five
    // bytes as stored, not stop at the NUL.
    book[0].CallId = std::string_view("12\0  ", 5);
    book[0].Name = std::string_view("AB\x01~\0  ", 7);  // names are taken as they are
    book[1].CallId = "12345";
    // Number 77 is encoded, but decoding numbers entries by position, so read.book[2].Number comes
    // back as 2.
    book[2].Number = 77;  // a file may say anything
    std::vector<std::uint8_t> bytes = EncodeBookFile(book);
    // Extends the 1400 encoded bytes to 1500 with 0xEE. The status must still be Ok, so the tail
    // is not read.
    bytes.resize(1500, 0xEE);
    const BookFileRead read = DecodeBookFile(bytes);
    ASSERT_EQ(read.status, BookFileRead::Status::Ok);
    // badEntry is -1 whenever no entry was refused.
    EXPECT_EQ(read.badEntry, -1);
    EXPECT_EQ(read.book[0].CallId, book[0].CallId);
    EXPECT_EQ(read.book[0].Name, book[0].Name);
    EXPECT_EQ(read.book[1].CallId.Trimmed(), "12345");
    for (std::size_t k = 0; k < kBookSize; ++k) EXPECT_EQ(read.book[k].Number, static_cast<int>(k));
}

// A short file and a Call ID of other bytes are refused; a name is taken whatever bytes it
// holds, as the radio and an export hold them.
TEST(BookFile, ShortFilesAndForeignCallIdsAreRefusedAndNamesTakenAsTheyAre) {
    // Each row gives the length to cut the encoding to, the entry to spoil with its Call ID and
    // optional name, and the status expected.
    struct Case {
        const char* what;
        std::size_t size;
        int entry;          // entry whose Call ID or name is spoilt, -1 for none
        std::string callId;
        BookFileRead::Status status;
        std::string name = "";  // "" leaves the name as it is
    };
    // Sizes 0, 700 and 1399 are all TooShort, so anything under 1400 bytes is refused. A hex
    // letter, 0x7F and a byte with its high bit set make a Call ID BadCallId, while digits with
    // blanks and NULs pass. No name, whatever its bytes, is refused.
    const std::vector<Case> cases = {
        {"empty", 0, -1, "", BookFileRead::Status::TooShort},
        {"half", 700, -1, "", BookFileRead::Status::TooShort},
        {"one byte short", 1399, -1, "", BookFileRead::Status::TooShort},
        {"hex letter", 1400, 5, std::string("12A\0 ", 5), BookFileRead::Status::BadCallId},
        {"last entry", 1400, 99, "1234\x7F", BookFileRead::Status::BadCallId},
        {"high byte", 1400, 0, "\xB1", BookFileRead::Status::BadCallId},
        {"digits blanks and NULs", 1400, 3, std::string(" 1\0\0 ", 5), BookFileRead::Status::Ok},
        {"Latin name", 1400, 4, "1", BookFileRead::Status::Ok, "CAF\xC9"},
        {"two-byte name with a control byte", 1400, 98, "2", BookFileRead::Status::Ok, "\xD6\xD0\x01\xB1\xA1"},
        {"every byte from 0x80 up", 1400, 97, "2", BookFileRead::Status::Ok, "\x80\xA0\xAD\xFF\xFE\x9F"},
        {"lower case and marks: the radio takes them", 1400, 6, "3", BookFileRead::Status::Ok, "ab-c!"},
        {"high bytes after the end of the name", 1400, 7, "4", BookFileRead::Status::Ok,
         std::string("AB\0\xE9\xE9  ", 7)},
    };
    for (const Case& c : cases) {
        BookTable book = FreshBook();
        // An entry of -1 leaves the fresh book as it is; only the size rows use it.
        if (c.entry >= 0) book[static_cast<std::size_t>(c.entry)].CallId = c.callId;
        if (!c.name.empty()) book[static_cast<std::size_t>(c.entry)].Name = c.name;
        std::vector<std::uint8_t> bytes = EncodeBookFile(book);
        // A size of 1400 keeps the full encoding; the short rows cut it.
        bytes.resize(c.size);
        const BookFileRead read = DecodeBookFile(bytes);
        EXPECT_EQ(read.status, c.status) << c.what;
        // The refused entry's index must be reported. The "last entry" row expects 99, which shows
        // the Call ID check reaches the final entry.
        if (c.status == BookFileRead::Status::BadCallId) {
            EXPECT_EQ(read.badEntry, c.entry) << c.what;
        }
        if (c.status == BookFileRead::Status::Ok && c.entry >= 0) {
            const auto k = static_cast<std::size_t>(c.entry);
            // Raw compares the stored bytes instead of trimmed text, so a name with control or
            // high bytes, or bytes after a NUL, must come back byte for byte.
            EXPECT_EQ(read.book[k].Name.Raw(), book[k].Name.Raw()) << c.what;
        }
    }
}

TEST(BookFile, ReadingNeverCreatesAndWritingReplacesTheWholeFile) {
    TempDir dir;
    const auto missing = dir / "missing.cb";
    // A path that does not exist reads as Unreadable and must not be created by the read. A
    // directory also reads as Unreadable.
    EXPECT_EQ(ReadBookFile(missing).status, BookFileRead::Status::Unreadable);
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(ReadBookFile(dir.path()).status, BookFileRead::Status::Unreadable);

    // An older, longer file loses its tail: the file is exactly the book.
    const auto file = dir / "book.cb";
    // Fills the file with 3000 bytes of 'A', so the write must shrink it to exactly the 1400
    // encoded bytes.
    WriteFileBytes(file, std::vector<std::uint8_t>(3000, 0x41));
    BookTable book = FreshBook();
    book[4].CallId = "54321";
    ASSERT_TRUE(WriteBookFile(file, book));
    EXPECT_EQ(ReadFileBytes(file), EncodeBookFile(book));
    const BookFileRead read = ReadBookFile(file);
    ASSERT_EQ(read.status, BookFileRead::Status::Ok);
    // Re-encoding the book that was read must give the same bytes as the book that was written.
    EXPECT_EQ(EncodeBookFile(read.book), EncodeBookFile(book));

    // A write that cannot land reports it and leaves what was there, without a temporary.
    const auto taken = dir / "taken";
    std::filesystem::create_directory(taken);
    WriteFileText(taken / "inside", "x");
    // The target path is a directory, so the write fails and the file inside the directory stays
    // untouched.
    EXPECT_FALSE(WriteBookFile(taken, book));
    EXPECT_EQ(ReadFileText(taken / "inside"), "x");
    // Writing into a folder that does not exist fails, and the folder is not created.
    EXPECT_FALSE(WriteBookFile(dir / "no-folder" / "book.cb", book));
    std::size_t entries = 0;
    // Exactly two entries remain, so neither failed write created the missing folder or left a
    // temporary file.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 2U);  // book.cb and taken
}

}  // namespace
}  // namespace kt::test
