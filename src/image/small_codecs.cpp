// Embedded information (decode only, 0x0029-0x00DF), the alert record (0x03A0), the scan
// record (0x03B0) and the 16 event notes (0x0C80).
#include <cstdint>
#include <string>

#include "core/app.h"
#include "core/shared_routines.h"
#include "image/codecs.h"
#include "image/settings_bytes.h"

namespace kt {

namespace {

constexpr std::size_t kBandAddress = 0x0029;
constexpr std::size_t kAreaCodeBase = 0x002A;
// The area code spans four bytes, 0x002A to 0x002D, right after the band byte.
constexpr std::size_t kAreaCodeSize = 4;
constexpr std::size_t kAlertBase = 0x03A0;
constexpr std::size_t kScanBase = 0x03B0;
constexpr std::size_t kNoteBase = 0x0C80;
// Each note owns eight bytes, so note e starts at 0x0C80 + 8 × e; note 2, for example, starts at
// 0x0C90.
constexpr std::size_t kNoteSlot = 8;

// An embedded text field: its bytes up to the first 0x00 (0xFF does not end it), without
// trailing blanks, ended by a NUL and cut to the field.
template <std::size_t N>
void GetEmbeddedText(const App& app, std::size_t address, std::size_t size, FixedText<N>& field) {
    std::string text;
    // At most size bytes are read, so a field with no 0x00 gives all of them, sixteen for the
    // serial number.
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t c = app.image.gCommData[address + i];
        if (c == 0x00) break;
        text.push_back(static_cast<char>(c));
    }
    text = TrimFixStr(text);
    // The NUL is added after trimming, so it follows the last kept character; the assignment to
    // the field then cuts the whole to N.
    text.push_back('\0');
    field = text;
}

}  // namespace

void SetEmbeddedInfoByCommData(App& app) {
    EmbeddedInfo& info = app.model.gEmbeddedInfo;
    const auto& image = app.image.gCommData;
    // The band byte is taken as it stands, with no range check.
    info.Band = image[kBandAddress];

    // An erased area code (0xFF) reads as empty, unlike the other texts.
    std::string area;
    for (std::size_t i = 0; i < kAreaCodeSize; ++i) {
        const std::uint8_t c = image[kAreaCodeBase + i];
        if (c == 0x00 || c == 0xFF) break;
        area.push_back(static_cast<char>(c));
    }
    // No NUL is appended here, unlike the texts read by GetEmbeddedText.
    info.AreaCode = area;

    // The fields below lie back to back from 0x0040, apart from a four-byte gap at 0x006C to
    // 0x006F, and the last one ends at 0x00DF.
    GetEmbeddedText(app, 0x0040, 16, info.SerialNo);
    GetEmbeddedText(app, 0x0050, 16, info.MadeDate);
    GetEmbeddedText(app, 0x0060, 8, info.Batch);
    GetEmbeddedText(app, 0x0068, 4, info.CustomerCode);
    GetEmbeddedText(app, 0x0070, 16, info.RepairDate);
    GetEmbeddedText(app, 0x0080, 16, info.DealerCode);
    GetEmbeddedText(app, 0x0090, 16, info.StockDate);
    GetEmbeddedText(app, 0x00A0, 16, info.SellDate);
    GetEmbeddedText(app, 0x00B0, 16, info.Seller);
    GetEmbeddedText(app, 0x00C0, 32, info.RepairReason);
}

void SetCommDataByAlert(App& app) {
    const AlertInfo& a = app.model.gAlertInfo();
    // The alert record is thirteen bytes, 0x03A0 to 0x03AC; offsets 7 and 8 hold the emergency
    // channel low byte first, so the byte at offset 9 comes after the word.
    std::uint8_t* b = &app.image.gCommData[kAlertBase];
    b[0] = a.AlarmType;
    b[1] = a.IdType;
    b[2] = a.IdGroup;
    b[3] = a.AlarmTime;
    b[4] = a.TxTime;
    b[5] = a.RxTime;
    b[6] = a.ChannelChoice;
    settings_bytes::PutWord(&b[7], a.EmergencyChannel);
    b[9] = a.Cycle;
    b[10] = a.LoneWorkerDetect;
    b[11] = a.PreAlertTime;
    b[12] = a.ValidTime;
}

void SetAlertByCommData(App& app) {
    AlertInfo& a = app.model.gAlertInfo();
    const std::uint8_t* b = &app.image.gCommData[kAlertBase];
    a.AlarmType = b[0];
    a.IdType = b[1];
    a.IdGroup = b[2];
    a.AlarmTime = b[3];
    a.TxTime = b[4];
    a.RxTime = b[5];
    a.ChannelChoice = b[6];
    // Read back as signed, so a channel written as -1 returns as -1 rather than 65535.
    a.EmergencyChannel = settings_bytes::GetWord(&b[7]);
    a.Cycle = b[9];
    a.LoneWorkerDetect = b[10];
    a.PreAlertTime = b[11];
    a.ValidTime = b[12];
}

void SetCommDataByScan(App& app) {
    const ScanInfo& s = app.model.gScanInfo();
    // The scan record is fourteen bytes, 0x03B0 to 0x03BD, ending with the two priority channels
    // as low-first words at offsets 10 and 12.
    std::uint8_t* b = &app.image.gCommData[kScanBase];
    b[0] = s.ScanMode;
    b[1] = s.PriorityMode;
    b[2] = s.RevertChannel;
    b[3] = s.LookBackA;
    b[4] = s.LookBackB;
    b[5] = s.RxResume;
    b[6] = s.TxResume;
    b[7] = s.ScanType;
    b[8] = s.EntryTone;
    b[9] = s.WaitTime;
    settings_bytes::PutWord(&b[10], s.Priority1);
    settings_bytes::PutWord(&b[12], s.Priority2);
}

void SetScanByCommData(App& app) {
    ScanInfo& s = app.model.gScanInfo();
    const std::uint8_t* b = &app.image.gCommData[kScanBase];
    s.ScanMode = b[0];
    s.PriorityMode = b[1];
    s.RevertChannel = b[2];
    s.LookBackA = b[3];
    s.LookBackB = b[4];
    s.RxResume = b[5];
    s.TxResume = b[6];
    s.ScanType = b[7];
    s.EntryTone = b[8];
    s.WaitTime = b[9];
    s.Priority1 = settings_bytes::GetWord(&b[10]);
    s.Priority2 = settings_bytes::GetWord(&b[12]);
}

void SetCommDataByNote(App& app) {
    auto& image = app.image.gCommData;
    const auto& notes = app.model.gNotes();
    for (std::size_t e = 0; e < notes.size(); ++e) {
        const std::string text = notes[e].Trimmed();
        // All eight bytes of the slot are written: characters go through NoteCharToCode and later
        // positions get kNoteFiller, so a three-character note gives three codes and five fillers,
        // and characters past the eighth are dropped.
        for (std::size_t c = 0; c < kNoteSlot; ++c)
            image[kNoteBase + kNoteSlot * e + c] =
                static_cast<std::uint8_t>(c < text.size() ? NoteCharToCode(text[c]) : kNoteFiller);
    }
}

void SetNoteByCommData(App& app) {
    const auto& image = app.image.gCommData;
    auto& notes = app.model.gNotes();
    // The radio keeps seven characters of a note; the eighth byte is never read.
    for (std::size_t e = 0; e < notes.size(); ++e) {
        std::string text;
        for (std::size_t c = 0; c + 1 < kNoteSlot; ++c) {
            const std::uint8_t code = image[kNoteBase + kNoteSlot * e + c];
            // Any code at or above kNoteFiller ends the note, which is how the filler written by
            // the encoder reads back as the end; an ended note then carries this NUL and the one
            // added after the loop.
            if (code >= kNoteFiller) {
                text.push_back('\0');
                break;
            }
            text += NoteCodeToChar(code);
        }
        text.push_back('\0');
        notes[e] = text;
    }
}

}  // namespace kt
