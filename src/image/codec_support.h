// Small helpers shared by the image encoders and decoders.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/image_state.h"
#include "core/texts.h"

namespace kt {

struct App;

using CommData = decltype(ImageState::gCommData);

// Where an encoder refused a value: the record it belongs to and the field. The message
// names both, in the current language.
enum class EncodePlace {
    None,
    Channel,        // Normal channel `number`
    LimitChannel,   // Limit record `number`
    Hyper1Channel,  // slot `number` of Hyper1
    Hyper2Channel,  // slot `number` of Hyper2
    Hyper,          // hyper record `number` (1 or 2)
    BookEntry,      // communication-book entry `number`, as the book dialog numbers it
    FiveToneCode,   // five-tone code `number`
    InfoCode,       // five-tone information code `number`
    DtmfMemory,     // DTMF memory M`number`
    Options,        // the function options dialog
    Dtmf,           // the DTMF dialog
    FiveTone,       // the five-tone dialog
    FiveToneSpecialCall,  // the special-call builder that the five-tone dialog opens
};

struct EncodeFault {
    EncodePlace place = EncodePlace::None;
    int number = 0;
    int captionId = 0;         // the field's caption in the language file
    std::string_view field;    // the record field, shown when the caption is missing
    bool text = false;         // a text the radio cannot take (else a value)
    bool optionCaption = false;  // the caption is in section "OPTION", not "OTHER"
    // Plain words (both languages) for a field that no dialog shows; they replace the caption.
    const LangTable* words = nullptr;
    // Which of the controls that share the caption, in brackets after it ("Mode (Left)").
    const LangTable* which = nullptr;
};

// Words of the failure messages for fields that no dialog shows, and for telling apart the
// controls that share one caption.
namespace fault_words {
extern const LangTable kLeft, kRight;  // the hyper panel's column heads
extern const LangTable kSecondList;    // the options dialog's list beside the display mode
extern const LangTable kKeyLock, kMicLock, kSetupLock, kTxSpread, kArts;
extern const LangTable kHyperDisplayMode, kTvBackground, kTvPriority, kTvFunction, kTvOpen, kVfoOrChannel;
extern const LangTable kNewestEvent;
extern const LangTable kAutoAm;
}  // namespace fault_words

// The second line of an encoder's failure message: "Channel 3, Name: ...".
std::string EncodeFaultText(const App& app, const EncodeFault& fault);

// Clears gEncodeOK and shows the encoder's own failure text (OK button), followed by the
// line that names the field and its record when `fault` is given.
void ReportEncodeFailure(App& app, std::string_view message, const EncodeFault* fault = nullptr);

// The value of a hexadecimal digit (either case), or -1.
int HexDigitValue(char c);


// True when every character of s is "0"-"9" (and s is not empty).
bool IsDecimalDigits(std::string_view s);

// Characters of a name field in the image: from `address`, at most `max` bytes, up to the
// first 0x00 or 0xFF. `ended` tells whether such a byte was met within the field.
std::string ReadImageName(const CommData& image, std::size_t address, std::size_t max,
                          bool* ended = nullptr);

// 16-bit values travel as their bit pattern, low byte first unless a field says otherwise.
inline void PutWordLE(CommData& image, std::size_t address, std::uint16_t value) {
    image[address] = static_cast<std::uint8_t>(value & 0xFF);
    image[address + 1] = static_cast<std::uint8_t>(value >> 8);
}
inline std::uint16_t GetWordLE(const CommData& image, std::size_t address) {
    return static_cast<std::uint16_t>(image[address] | (image[address + 1] << 8));
}

}  // namespace kt
