// DTMF settings (0x02E0-0x02EF), kill and stun codes (0x02F0-0x02FF), PTT-ID codes
// (0x0340-0x035F), the 16 code memories (0x0400-0x04FF) and the communication book
// (call IDs 0x1980, names 0x1CA0).
#include <cstdint>
#include <string>

#include "core/app.h"
#include "core/shared_routines.h"
#include "image/codecs.h"
#include "image/settings_bytes.h"
#include "platform/numbers.h"

namespace kt {

using settings_bytes::EncodeFailure;
using settings_bytes::FitByte;

namespace {

// Bytes 0, 1, 2, 4, 5 and 0x0D to 0x0F of this block hold single settings. The own ID lies inside
// the block at offsets 7 to 9 (kOwnIdBase).
constexpr std::size_t kSettingsBase = 0x02E0;
constexpr std::size_t kOwnIdBase = 0x02E7;
constexpr std::size_t kBookIdBase = 0x1980;
constexpr std::size_t kBookNameBase = 0x1CA0;
// Each book entry takes 8 bytes in the call-ID table and 8 in the name table. Entry n starts at
// base + 8n; for entry 3 that is 0x1998 and 0x1CB8.
constexpr std::size_t kBookSlot = 8;
// The most digits a code may have. A stored length above it is treated as 0 both when encoding and
// when decoding.
constexpr int kLongCodeMax = 24;    // PTT-ID codes and memories
constexpr int kRemoteCodeMax = 14;  // kill and stun codes

// Where a code's packed digits and its length byte lie.
struct CodePlace {
    // Packed digits start here, two per byte, high nibble first.
    std::size_t digits;
    // One byte holding the number of digits, not the number of bytes.
    std::size_t length;
};
constexpr CodePlace kPttIdBegin{0x0340, 0x034C};
constexpr CodePlace kPttIdEnd{0x0350, 0x035C};
constexpr CodePlace kKillCode{0x02F0, 0x02F7};
constexpr CodePlace kStunCode{0x02F8, 0x02FF};
// Each memory takes 16 bytes: digits from the start, length byte at +12. Memory 2 has its digits
// at 0x0420 and its length at 0x042C.
constexpr CodePlace Memory(std::size_t m) { return {0x0400 + 16 * m, 0x0400 + 16 * m + 12}; }

// Any character other than a hexadecimal digit gives -1, which PutCode turns into an
// EncodeFailure.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The length byte is written before the digits, so a failure part-way leaves it already written.
// For example, "1A3" with length 3 and max 24 becomes "1A30", writes length 3, then bytes 0x1A and
// 0x30.
void PutCode(App& app, const CodePlace& place, const std::string& code, std::int16_t len,
             int max) {
    auto& image = app.image.gCommData;
    std::string t = code;
    const int length = len > max ? 0 : len;
    // A long code is filled up to its length; a kill or stun code shorter than its length
    // has nothing to fill it and fails below.
    if (max == kLongCodeMax)
        while (static_cast<int>(t.size()) < length) t.push_back('0');
    // An odd count gets a '0' filler so the last byte has both nibbles.
    if (t.size() % 2 != 0) t.push_back('0');
    image[place.length] = FitByte(length);
    for (int i = 0; i < length; i += 2) {
        // Reached only when the code holds fewer characters than its length, which the filling
        // above prevents for long codes.
        if (i + 1 >= static_cast<int>(t.size())) throw EncodeFailure{};
        const int high = HexValue(t[static_cast<std::size_t>(i)]);
        const int low = HexValue(t[static_cast<std::size_t>(i) + 1]);
        if (high < 0 || low < 0) throw EncodeFailure{};
        image[place.digits + static_cast<std::size_t>(i / 2)] =
            static_cast<std::uint8_t>(high * 16 + low);
    }
}

// N, the capacity of the target text, serves as the maximum length.
template <std::size_t N>
void GetCode(const App& app, const CodePlace& place, FixedText<N>& code, std::int16_t& len) {
    const auto& image = app.image.gCommData;
    constexpr int max = static_cast<int>(N);
    int length = image[place.length];
    if (length > max) length = 0;
    std::string t;
    for (int i = 0; i < (length + 1) / 2; ++i)
        t += HexByte(image[place.digits + static_cast<std::size_t>(i)]);
    // Cuts the text back to the stored digit count.
    t.resize(static_cast<std::size_t>(length));
    if (length < max) t.push_back('\0');
    code = t;
    len = static_cast<std::int16_t>(length);
}

}  // namespace

// The encoder works on a copy, so values it corrects below (separator, group code and so on) stay
// as they were in the working data. Only the own ID is written back. `fault` always describes the
// field being written when a throw happens.
void SetCommDataByDTMF(App& app) {
    DTMFBlock dtmf = app.model.gRadioData.Settings.Dtmf;
    auto& image = app.image.gCommData;
    // The field being written, for the message.
    EncodeFault fault;
    auto field = [&fault](int captionId, std::string_view name, EncodePlace place = EncodePlace::Dtmf,
                          int number = 0) {
        // The code captions live among the signalling dialogs' texts.
        fault = EncodeFault{place, number, captionId, name, false, captionId >= 60000};
    };
    try {
        // These fallbacks are the same as the decoder's, so a value out of range encodes and
        // decodes to the same default.
        if (dtmf.Separator < 10 || dtmf.Separator > 15) dtmf.Separator = 14;
        if (dtmf.GroupCode < 10 || dtmf.GroupCode > 15) dtmf.GroupCode = 255;
        if (dtmf.DecodeResponse > 2) dtmf.DecodeResponse = 0;
        if (dtmf.FirstDigitDelay > 250) dtmf.FirstDigitDelay = 0;
        field(1604, "Separator");
        image[kSettingsBase + 0] = FitByte(dtmf.Separator);
        field(1605, "GroupCode");
        image[kSettingsBase + 1] = FitByte(dtmf.GroupCode);
        field(1606, "DecodeResponse");
        image[kSettingsBase + 2] = FitByte(dtmf.DecodeResponse);
        field(1607, "FirstDigitDelay");
        image[kSettingsBase + 4] = FitByte(dtmf.FirstDigitDelay);
        field(1609, "ResetTime");
        image[kSettingsBase + 5] = FitByte(dtmf.ResetTime);

        // The own ID always goes out with three digits, and the working data keep that form.
        std::string ownId = dtmf.OwnId.Trimmed();
        // For example, "7" becomes "700" and "ab" becomes "000". Only the first three characters
        // go to the radio, while the working data keep the whole text.
        if (platform::IsNumeric(ownId)) {
            while (ownId.size() < 3) ownId.push_back('0');
        } else {
            ownId = "000";
        }
        app.model.gRadioData.Settings.Dtmf.OwnId = ownId;
        field(3002, "OwnId");
        for (std::size_t i = 0; i < 3; ++i) {
            const char c = ownId[i];
            // Catches characters that IsNumeric accepts but that are not plain digits.
            if (c < '0' || c > '9') throw EncodeFailure{};
            // The radio stores digit values 0 to 9, not ASCII characters.
            image[kOwnIdBase + i] = static_cast<std::uint8_t>(c - '0');
        }

        field(1612, "SideTone");
        image[kSettingsBase + 0x0D] = FitByte(dtmf.SideTone);
        field(1610, "PostSendDelay");
        image[kSettingsBase + 0x0E] = FitByte(dtmf.PostSendDelay);
        field(1611, "PauseTime");
        image[kSettingsBase + 0x0F] = FitByte(dtmf.PauseTime);

        field(60302, "PttIdBegin");
        PutCode(app, kPttIdBegin, dtmf.PttIdBegin.Code.Trimmed(), dtmf.PttIdBegin.Len,
                kLongCodeMax);
        field(60303, "PttIdEnd");
        PutCode(app, kPttIdEnd, dtmf.PttIdEnd.Code.Trimmed(), dtmf.PttIdEnd.Len, kLongCodeMax);
        field(60069, "KillCode");
        PutCode(app, kKillCode, dtmf.KillCode.Code.Trimmed(), dtmf.KillCode.Len,
                kRemoteCodeMax);
        field(60093, "StunCode");
        PutCode(app, kStunCode, dtmf.StunCode.Code.Trimmed(), dtmf.StunCode.Len,
                kRemoteCodeMax);
        for (std::size_t m = 0; m < dtmf.Codes.size(); ++m) {
            // Memories are numbered from 1 in the message.
            field(1602, "Code", EncodePlace::DtmfMemory, static_cast<int>(m) + 1);
            PutCode(app, Memory(m), dtmf.Codes[m].Code.Trimmed(), dtmf.Codes[m].Len,
                    kLongCodeMax);
        }
    } catch (const EncodeFailure&) {
        // The message names the field that the last `field` call recorded.
        settings_bytes::ReportEncodeFailure(app, "SetCommDataByDTMFError", &fault);
    }
}

// Decodes into a copy and stores it once at the end. DTMFBlock fields that are not read here keep
// their working values.
void SetDTMFByCommData(App& app) {
    DTMFBlock dtmf = app.model.gRadioData.Settings.Dtmf;
    const auto& image = app.image.gCommData;
    const std::uint8_t* b = &image[kSettingsBase];

    dtmf.Separator = b[0] >= 10 && b[0] <= 15 ? b[0] : 14;
    dtmf.GroupCode = b[1] >= 10 && b[1] <= 15 ? b[1] : 255;
    dtmf.DecodeResponse = b[2] <= 2 ? b[2] : 0;
    dtmf.FirstDigitDelay = b[4] <= 250 ? b[4] : 0;
    dtmf.ResetTime = b[5];
    dtmf.SideTone = b[0x0D];
    dtmf.PostSendDelay = b[0x0E];
    dtmf.PauseTime = b[0x0F];

    std::string ownId;
    bool ownIdOk = true;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::uint8_t digit = image[kOwnIdBase + i];
        // One byte above 9 replaces the whole ID with "000", not just that digit.
        if (digit > 9) ownIdOk = false;
        ownId += std::to_string(digit);
    }
    dtmf.OwnId = ownIdOk ? ownId : std::string("000");

    GetCode(app, kPttIdBegin, dtmf.PttIdBegin.Code, dtmf.PttIdBegin.Len);
    GetCode(app, kPttIdEnd, dtmf.PttIdEnd.Code, dtmf.PttIdEnd.Len);
    GetCode(app, kKillCode, dtmf.KillCode.Code, dtmf.KillCode.Len);
    GetCode(app, kStunCode, dtmf.StunCode.Code, dtmf.StunCode.Len);
    for (std::size_t m = 0; m < dtmf.Codes.size(); ++m)
        GetCode(app, Memory(m), dtmf.Codes[m].Code, dtmf.Codes[m].Len);

    app.model.gRadioData.Settings.Dtmf = dtmf;
}

// If sorting fails, the message names the first entry that blocks it, and no byte of the book is
// written.
void SetCommDataByDTMFCommuBook(App& app) {
    // The radio always receives the book in call-ID order.
    if (!SortBookData(app)) {
        const EncodeFault fault{EncodePlace::BookEntry, FirstUnsortableBookEntry(app), 0, "Call ID", true};
        settings_bytes::ReportEncodeFailure(app, "SetCommDataByDTMFCommuBookError", &fault);
        return;
    }
    auto& image = app.image.gCommData;
    const BookTable& book = app.model.gBook();
    // Entries go by their position in the sorted book, never by their stored number.
    for (std::size_t n = 0; n < book.size(); ++n) {
        std::string id = book[n].CallId.Trimmed();
        // A rejected or empty ID goes out as eight NUL bytes. Names are padded with spaces, and
        // both fields are cut to 8 bytes.
        if (id.empty() || !platform::IsNumeric(id)) id.clear();
        id.resize(kBookSlot, '\0');
        std::string name = book[n].Name.Trimmed();
        name.resize(kBookSlot, ' ');
        for (std::size_t j = 0; j < kBookSlot; ++j) {
            image[kBookIdBase + kBookSlot * n + j] = static_cast<std::uint8_t>(id[j]);
            image[kBookNameBase + kBookSlot * n + j] = static_cast<std::uint8_t>(name[j]);
        }
    }
}

// Entries are renumbered by their slot position, 0 upward, whatever number they had before.
void SetDTMFCommuBookByCommData(App& app) {
    const auto& image = app.image.gCommData;
    BookTable& book = app.model.gBook();
    for (std::size_t n = 0; n < book.size(); ++n) {
        book[n].Number = static_cast<std::int16_t>(n);

        std::string id;
        // Only the first five bytes of the 8-byte ID slot are read. The ID ends at the first
        // non-digit, which is replaced by a NUL.
        for (std::size_t j = 0; j < 5; ++j) {
            const std::uint8_t c = image[kBookIdBase + kBookSlot * n + j];
            if (c < '0' || c > '9') {
                id.push_back('\0');
                break;
            }
            id.push_back(static_cast<char>(c));
        }
        book[n].CallId = id;

        std::string raw;
        for (std::size_t j = 0; j < kBookSlot; ++j) {
            const std::uint8_t c = image[kBookNameBase + kBookSlot * n + j];
            // 0xFF marks the end of a name. Up to 8 bytes are taken otherwise.
            if (c == 0xFF) {
                raw.push_back('\0');
                break;
            }
            raw.push_back(static_cast<char>(c));
        }
        std::string name = TrimFixStr(raw);
        // A NUL follows a name that leaves room in the field.
        if (name.size() <= 7) name.push_back('\0');
        book[n].Name = name;
    }
}

}  // namespace kt
