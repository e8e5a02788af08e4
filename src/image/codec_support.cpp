/*
 * Builds the message shown when a record cannot be encoded into the image, and holds small text
 * helpers that the codecs share. EncodeFaultText turns an EncodeFault into a place, a field name
 * and a reason, picked in the user's language. ReportEncodeFailure marks the image as not encoded
 * and then, when prompts exist, shows the message with that text. HexDigitValue, IsDecimalDigits
 * and ReadImageName serve the frequency and name decoding of the channel slots.
 */
#include "image/codec_support.h"

#include "core/app.h"
#include "core/lang_texts.h"

namespace kt {

namespace {

// "%1" stands for the number. Index 0 of each row is unused (languages count from 1).
const LangTable& PlaceText(EncodePlace place) {
    // Row i serves the EncodePlace whose value is i, so the rows must stay in the same order as
    // that enum. The empty Options, FiveTone and FiveToneSpecialCall rows are never read, because
    // EncodeFaultText takes those captions elsewhere.
    static const LangTable kPlaces[] = {
        {"", "", ""},
        {"", "Channel %1", "信道 %1"},
        {"", "Limit channel %1", "限制信道 %1"},
        {"", "Hyper1 channel %1", "Hyper1 信道 %1"},
        {"", "Hyper2 channel %1", "Hyper2 信道 %1"},
        {"", "Hyper%1", "Hyper%1"},
        {"", "Communication book entry %1", "通讯录 %1"},
        {"", "5-Tone code %1", "5-Tone 码 %1"},
        {"", "5-Tone information code %1", "5-Tone 信息码 %1"},
        {"", "DTMF memory M%1", "DTMF 存储码 M%1"},
        {"", "", ""},  // Options: the dialog's caption in the language file
        {"", "DTMF", "DTMF"},  // the DTMF dialog's caption, the same in both languages
        {"", "", ""},  // FiveTone: the dialog's caption in the language file
        {"", "", ""},  // FiveToneSpecialCall: both dialogs' captions in the language file
    };
    return kPlaces[static_cast<std::size_t>(place)];
}

const LangTable kTextFault = {"", ": holds a character that the radio cannot store.",
                              "：含有电台无法存储的字符。"};
const LangTable kValueFault = {"", ": holds a value that the radio cannot store.",
                               "：数值超出电台可存储的范围。"};
const LangTable kSeparator = {"", ", ", "，"};
const LangTable kWhich = {"", " (%1)", "（%1）"};

constexpr int kOptionsCaption = 1701;  // the function options dialog's caption
constexpr int kFiveToneCaption = 60052;  // the five-tone dialog's caption, among the signalling texts
constexpr int kSpecialCallCaption = 60062;  // the special-call builder's caption, also among them

}  // namespace

namespace fault_words {
const LangTable kLeft = {"", "Left", "左侧"};
const LangTable kRight = {"", "Right", "右侧"};
const LangTable kSecondList = {"", "second list", "第二个列表"};
const LangTable kKeyLock = {"", "key lock (not shown)", "键盘锁（未显示）"};
const LangTable kMicLock = {"", "microphone lock (not shown)", "手咪锁定（未显示）"};
const LangTable kSetupLock = {"", "setup lock (not shown)", "设置锁定（未显示）"};
const LangTable kTxSpread = {"", "transmit spread (not shown)", "发射扩展（未显示）"};
const LangTable kArts = {"", "ARTS (not shown)", "ARTS（未显示）"};
const LangTable kHyperDisplayMode = {"", "display mode (not shown)", "显示方式（未显示）"};
const LangTable kTvBackground = {"", "TV background (not shown)", "电视背景（未显示）"};
const LangTable kTvPriority = {"", "TV priority (not shown)", "电视优先（未显示）"};
const LangTable kTvFunction = {"", "TV function (not shown)", "电视功能（未显示）"};
const LangTable kTvOpen = {"", "TV open (not shown)", "电视开启（未显示）"};
const LangTable kVfoOrChannel = {"", "VFO or channel mode (not shown)", "VFO或信道模式（未显示）"};
const LangTable kNewestEvent = {"", "Index of the newest event record", "最新事件记录的序号"};
const LangTable kAutoAm = {"", "automatic AM (not shown)", "自动AM（未显示）"};
}  // namespace fault_words

std::string EncodeFaultText(const App& app, const EncodeFault& fault) {
    std::string out;
    // These three places take their captions from the language or option texts rather than from
    // kPlaces. None gives no place text at all.
    if (fault.place == EncodePlace::Options) {
        out = LangText(app, kOptionsCaption);
    } else if (fault.place == EncodePlace::FiveTone) {
        out = OptionText(app, kFiveToneCaption);
    } else if (fault.place == EncodePlace::FiveToneSpecialCall) {
        out = OptionText(app, kFiveToneCaption) + LangPick(app.texts, kSeparator) +
              OptionText(app, kSpecialCallCaption);
    } else if (fault.place != EncodePlace::None) {
        out = LangPick(app.texts, PlaceText(fault.place));
        // Only the first "%1" is replaced: Channel with number 12 gives "Channel 12".
        if (const auto at = out.find("%1"); at != std::string::npos) out.replace(at, 2, std::to_string(fault.number));
    }
    // The separator goes in only after a place, so a fault with no place starts with the field
    // name.
    if (!out.empty()) out += LangPick(app.texts, kSeparator);
    std::string field;
    // Field name order: the fault's own words first, then its caption (option or language text),
    // then the raw field name, such as "RxFreq" when the caption text is empty.
    if (fault.words) {
        field = LangPick(app.texts, *fault.words);
    } else if (fault.captionId != 0) {
        field = fault.optionCaption ? OptionText(app, fault.captionId) : LangText(app, fault.captionId);
        if (!field.empty() && fault.which) {
            std::string which = LangPick(app.texts, kWhich);
            // Puts the picked word into kWhich, so the caption gets a bracketed suffix such as "
            // (Left)".
            which.replace(which.find("%1"), 2, LangPick(app.texts, *fault.which));
            field += which;
        }
    }
    if (field.empty()) field = fault.field;
    out += field;
    // fault.text chooses between the bad-character reason and the out-of-range reason.
    out += LangPick(app.texts, fault.text ? kTextFault : kValueFault);
    return out;
}

void ReportEncodeFailure(App& app, std::string_view message, const EncodeFault* fault) {
    // The flag is cleared even when no prompt can be shown, so callers still see the failure.
    app.image.gEncodeOK = false;
    if (!app.prompts) return;
    std::string text(message);
    if (fault) text += "\n" + EncodeFaultText(app, *fault);
    app.prompts->Show(text, platform::PromptButtons::Ok);
}

// Accepts both upper and lower case and gives -1 for any other character.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool IsDecimalDigits(std::string_view s) {
    // An empty text counts as not digits, so GetFreqDigits turns an empty input into "no
    // frequency".
    if (s.empty()) return false;
    for (const char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Reads at most max bytes and stops at the first 0x00 or 0xFF. *ended tells whether such a byte
// was found. For example, with max 7, the bytes 'A' 'B' 0x00 give "AB" with ended true, while
// seven letters give ended false.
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
