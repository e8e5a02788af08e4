// The working data model and its file image.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/records.h"

namespace kt {

using ChannelTable = std::array<ChannelInfo, kMaxChannels>;
using BookTable = std::array<BookEntry, kBookSize>;

struct Model {
    // Working data: shown, edited, encoded for the radio and saved.
    RadioData gRadioData{};
    // The channel table beside it: the first gChannelCount() records are in use.
    ChannelTable gChannels{};

    // As last loaded, saved, created or read from the radio; the reference of the change
    // check. gFileChannels has gFileRadioData.ChannelCount records in use.
    RadioData gFileRadioData{};
    ChannelTable gFileChannels{};

    // Names the rest of the program uses for fields of gRadioData: the fields themselves.
    std::int16_t& gChannelCount() { return gRadioData.ChannelCount; }
    std::int16_t gChannelCount() const { return gRadioData.ChannelCount; }
    OptionInfo& gOptionInfo() { return gRadioData.Settings.Option; }
    const OptionInfo& gOptionInfo() const { return gRadioData.Settings.Option; }
    ScanInfo& gScanInfo() { return gRadioData.Settings.Scan; }
    const ScanInfo& gScanInfo() const { return gRadioData.Settings.Scan; }
    AlertInfo& gAlertInfo() { return gRadioData.Settings.Alert; }
    const AlertInfo& gAlertInfo() const { return gRadioData.Settings.Alert; }
    BookTable& gBook() { return gRadioData.Book; }
    const BookTable& gBook() const { return gRadioData.Book; }
    std::uint8_t& gTone5DecodeTime() { return gRadioData.Tone5DecodeTime; }
    std::uint8_t gTone5DecodeTime() const { return gRadioData.Tone5DecodeTime; }
    auto& gLimitChannels() { return gRadioData.LimitChannels; }
    const auto& gLimitChannels() const { return gRadioData.LimitChannels; }
    auto& gHyperInfo() { return gRadioData.Hyper; }
    const auto& gHyperInfo() const { return gRadioData.Hyper; }
    auto& gFreqList() { return gRadioData.FreqList; }
    const auto& gFreqList() const { return gRadioData.FreqList; }
    auto& gNotes() { return gRadioData.NoteData.Notes; }
    const auto& gNotes() const { return gRadioData.NoteData.Notes; }
    std::int16_t& gNoteLast() { return gRadioData.NoteData.NoteLast; }
    std::int16_t gNoteLast() const { return gRadioData.NoteData.NoteLast; }
    auto& gSpeakerMode() { return gRadioData.SpeakerMode; }
    const auto& gSpeakerMode() const { return gRadioData.SpeakerMode; }
    std::int16_t& gBeepTone() { return gRadioData.BeepTone; }
    std::int16_t gBeepTone() const { return gRadioData.BeepTone; }
    std::int16_t& gExtSpeaker() { return gRadioData.ExtSpeaker; }
    std::int16_t gExtSpeaker() const { return gRadioData.ExtSpeaker; }

    // Working copies of the dialogs, filled when a dialog opens and stored back on OK.
    SettingsBlock gSignalEdit{};       // two-tone and five-tone dialogs
    std::int16_t gSpecialCallMode = 0;  // five-tone special call: 0 code list, 1 PTT-ID begin, 2 end
    OptionInfo gOptionEdit{};          // option dialog
    BookTable gBookEdit{};             // book dialog, and the record of the book file
    ChannelInfo gEditChannel{};        // channel dialog
    ChannelInfo gChannelClipboard{};   // channel grid's copy, cut and paste
    std::array<std::int16_t, 3> gCopyFlags{};  // per grid: a copy or cut was made there

    std::int16_t gEditTarget = 0;     // 0 channels, 1 limit channels, 2 Hyper1, 3 Hyper2
    std::int16_t gEditChannelNo = 0;  // grid row of the record being edited
    // gEditCol, gFreqListRow and gFreqListCol live in Settings.

    EmbeddedInfo gEmbeddedInfo{};

    TestData gTestData{};      // factory test data
    TestData gFileTestData{};  // and its copy as last loaded or saved
    std::string gLastTedPath;  // test-data file last read or written; the dialog proposes it

    std::int16_t gRadioKilled = 0;   // as the radio's last identification reported
    std::int16_t gRadioStunned = 0;

    std::string gDataFileName;  // "new.dat" while untitled
    std::string gBookFileName;  // "new.cb" until a book file is used
    bool gUntitled = false;     // no file yet: Save asks for a name
};

}  // namespace kt
