// The communication-book file of any content, read as the book dialog imports it: refused
// exactly when it is short, a Call ID holds another byte than a digit, blank or NUL, or a
// name holds a byte the radio cannot store; taken in, it sorts, the encoder takes it, and it
// writes and reads back to the same book.
#include <algorithm>
#include <fstream>
#include <memory>

#include "core/app.h"
#include "core/disk_form.h"
#include "fuzz_checks.h"
#include "image/book_file.h"
#include "image/codecs.h"
#include "platform/prompts.h"

namespace kt::fuzz {
namespace {

bool CallIdByte(std::uint8_t c) { return (c >= '0' && c <= '9') || c == ' ' || c == 0; }

// What the reader must decide, from the bytes alone: a book entry is a 2-byte number, the
// 5-byte Call ID and the 7-byte name.
BookFileRead::Status Expected(Input in) {
    if (in.size() < kBookFileSize) return BookFileRead::Status::TooShort;
    for (std::size_t k = 0; k < kBookSize; ++k) {
        for (std::size_t i = 0; i < 5; ++i) {
            if (!CallIdByte(in[k * 14 + 2 + i])) return BookFileRead::Status::BadCallId;
        }
        // The name as its readers see it: up to the first NUL, without trailing blanks.
        std::size_t end = 0;
        while (end < 7 && in[k * 14 + 7 + end] != 0) ++end;
        while (end > 0 && in[k * 14 + 7 + end - 1] == ' ') --end;
        for (std::size_t i = 0; i < end; ++i) {
            if (in[k * 14 + 7 + i] >= 0x80) return BookFileRead::Status::BadName;
        }
    }
    return BookFileRead::Status::Ok;
}

App& FreshBookApp() {
    static platform::ScriptedPrompts prompts;
    static const std::unique_ptr<App> pristine = std::make_unique<App>();
    static const std::unique_ptr<App> app = std::make_unique<App>();
    *app = *pristine;
    prompts.Clear();
    app->prompts = &prompts;
    return *app;
}

}  // namespace

void CheckBookFile(Input in) {
    const auto file = ScratchDir() / "book.cb";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(in.data()), static_cast<std::streamsize>(in.size()));
        Require(static_cast<bool>(out), "cannot write the scratch file");
    }
    const BookFileRead read = ReadBookFile(file);
    Require(read.status == Expected(in), "a book file judged otherwise than its bytes say");
    if (read.status != BookFileRead::Status::Ok) return;

    for (std::size_t k = 0; k < kBookSize; ++k) {
        Require(read.book[k].Number == static_cast<std::int16_t>(k), "an imported entry numbered out of place");
    }
    const auto written = ScratchDir() / "written.cb";
    Require(WriteBookFile(written, read.book), "an imported book could not be written");
    const BookFileRead again = ReadBookFile(written);
    Require(again.status == BookFileRead::Status::Ok && ToDisk(again.book) == ToDisk(read.book),
            "a written book reads back otherwise");

    // Taken into the data: it sorts and the encoder takes it.
    App& app = FreshBookApp();
    app.model.gRadioData.Book = read.book;
    app.model.gBookEdit = read.book;
    Require(SortBookData(app), "an imported book does not sort");
    app.image.gEncodeOK = true;
    SetCommDataByDTMFCommuBook(app);
    Require(app.image.gEncodeOK, "an imported book that the encoder refuses");
}

}  // namespace kt::fuzz
