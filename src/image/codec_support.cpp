#include "image/codec_support.h"

#include "core/app.h"
#include "core/lang_texts.h"

namespace kt {

namespace {

// "%1" stands for the number. Index 0 of each row is unused (languages count from 1).
const LangTable& PlaceText(EncodePlace place) {
    static const LangTable kPlaces[] = {
        {"", "", ""},
        {"", "Channel %1", "信道 %1"},
        {"", "Limit channel %1", "限制信道 %1"},
        {"", "Hyper1 channel %1", "Hyper1 信道 %1"},
        {"", "Hyper2 channel %1", "Hyper2 信道 %1"},
        {"", "Hyper%1", "Hyper%1"},
        {"", "Communication book entry %1", "通讯录 %1"},
        {"", "2-Tone code %1", "2-Tone 码 %1"},
        {"", "5-Tone code %1", "5-Tone 码 %1"},
        {"", "5-Tone information code %1", "5-Tone 信息码 %1"},
        {"", "DTMF memory M%1", "DTMF 存储码 M%1"},
    };
    return kPlaces[static_cast<std::size_t>(place)];
}

const LangTable kTextFault = {"", ": holds a character that the radio cannot store.",
                              "：含有电台无法存储的字符。"};
const LangTable kValueFault = {"", ": holds a value that the radio cannot store.",
                               "：数值超出电台可存储的范围。"};
const LangTable kSeparator = {"", ", ", "，"};

}  // namespace

std::string EncodeFaultText(const App& app, const EncodeFault& fault) {
    std::string out;
    if (fault.place != EncodePlace::None) {
        out = LangPick(app.texts, PlaceText(fault.place));
        out.replace(out.find("%1"), 2, std::to_string(fault.number));
        out += LangPick(app.texts, kSeparator);
    }
    std::string field;
    if (fault.captionId != 0)
        field = fault.optionCaption ? OptionText(app, fault.captionId) : LangText(app, fault.captionId);
    if (field.empty()) field = fault.field;
    out += field;
    out += LangPick(app.texts, fault.text ? kTextFault : kValueFault);
    return out;
}

void ReportEncodeFailure(App& app, std::string_view message, const EncodeFault* fault) {
    app.image.gEncodeOK = false;
    if (!app.prompts) return;
    std::string text(message);
    if (fault) text += "\n" + EncodeFaultText(app, *fault);
    app.prompts->Show(text, platform::PromptButtons::Ok);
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
