// The communication-book file of any content, read as the book dialog imports it: refused
// exactly when it is short or a Call ID holds another byte than a digit, blank or NUL; taken
// in, it sorts, the encoder takes it and puts its names into the image as they are, and it
// writes and reads back to the same book.
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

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
// 5-byte Call ID and the 7-byte name, which is taken whatever it holds.
BookFileRead::Status Expected(Input in) {
    if (in.size() < kBookFileSize) return BookFileRead::Status::TooShort;
    for (std::size_t k = 0; k < kBookSize; ++k) {
        for (std::size_t i = 0; i < 5; ++i) {
            if (!CallIdByte(in[k * 14 + 2 + i])) return BookFileRead::Status::BadCallId;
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
    for (std::size_t n = 0; n < kBookSize; ++n) {
        std::string name = app.model.gBook()[n].Name.Trimmed();
        name.resize(8, ' ');
        for (std::size_t j = 0; j < 8; ++j) {
            Require(app.image.gCommData[0x1CA0 + 8 * n + j] == static_cast<std::uint8_t>(name[j]),
                    "a book name that does not reach the image as it is");
        }
    }
}

}  // namespace kt::fuzz
