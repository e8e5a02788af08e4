// Communication-book order: ascending call IDs, read through a hexadecimal sort key.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/app.h"
#include "image/codecs.h"

namespace kt {

namespace {

// Blanks become "A", the text ends at its first NUL, and "B" fills it to five characters:
// a call ID of up to five digits sorts before the empty entries (key BBBBB).
std::optional<std::uint32_t> SortKey(const FixedText<5>& callId) {
    std::string text(callId.Raw());
    for (char& c : text)
        if (c == ' ') c = 'A';
    text = TrimFixStr(text);
    text.resize(5, 'B');
    std::uint32_t key = 0;
    for (const char c : text) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else return std::nullopt;
        key = key * 16 + static_cast<std::uint32_t>(digit);
    }
    return key;
}

}  // namespace

int FirstUnsortableBookEntry(const App& app) {
    const BookTable& book = app.model.gBook();
    for (std::size_t i = 0; i < book.size(); ++i)
        if (!SortKey(book[i].CallId)) return static_cast<int>(i);
    return -1;
}

bool SortBookData(App& app) {
    BookTable& book = app.model.gBook();
    std::array<std::uint32_t, kBookSize> keys{};
    for (std::size_t i = 0; i < book.size(); ++i) {
        const auto key = SortKey(book[i].CallId);
        if (!key) return false;  // nothing has changed yet
        keys[i] = *key;
    }
    // The exchange sort decides where equal keys end up; the radio's book keeps that order.
    for (std::size_t i = 0; i + 1 < book.size(); ++i) {
        for (std::size_t j = i + 1; j < book.size(); ++j) {
            if (keys[j] < keys[i]) {
                std::swap(keys[i], keys[j]);
                std::swap(book[i], book[j]);
            }
        }
    }
    for (std::size_t n = 0; n < book.size(); ++n) book[n].Number = static_cast<std::int16_t>(n);
    return true;
}

}  // namespace kt
