#include "image/codec_support.h"

#include "core/app.h"

namespace kt {

void ReportEncodeFailure(App& app, std::string_view message) {
    app.image.gEncodeOK = false;
    if (app.prompts) app.prompts->Show(message, platform::PromptButtons::Ok);
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool IsDecimalDigits(std::string_view s) {
    if (s.empty()) return false;
    for (const char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool IsImageNameChar(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b != 0x00 && b < 0x80;
}

std::string ReadImageName(const CommData& image, std::size_t address, std::size_t max,
                          bool* ended) {
    std::string name;
    if (ended) *ended = false;
    for (std::size_t j = 0; j < max; ++j) {
        const std::uint8_t b = image[address + j];
        if (b == 0x00 || b == 0xFF) {
            if (ended) *ended = true;
            break;
        }
        name.push_back(static_cast<char>(b));
    }
    return name;
}

}  // namespace kt
