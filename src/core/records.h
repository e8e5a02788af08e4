// The records of the data model. Fields are listed in their disk order (see disk_form.h);
// every field starts at zero, so a fresh record is all-zero bytes on disk.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/fixed_text.h"
#include "core/settings_records.h"

namespace kt {

constexpr std::size_t kMaxChannels = 758;
constexpr std::size_t kLimitChannelCount = 10;
constexpr std::size_t kHyperSlotsPerHalf = 6;  // slots 1-6 and 7-12 of a hyper record
constexpr std::size_t kBookSize = 100;
constexpr std::size_t kFreqListSize = 129;     // 128 numbered entries and the VFO entry
constexpr std::size_t kNoteCount = 16;

// One channel; also used for the limit channels and the hyper slots.
struct ChannelInfo {
    std::int16_t ChannelNo{};
    std::int16_t Used{};
    std::int16_t ScanSkip{};
    FixedText<9> RxFreq{};   // 10 Hz units, "FFFFFFFFF" for none
    FixedText<9> Offset{};   // 10 Hz units
    FixedText<7> Name{};
    std::int16_t Step{};
    std::int16_t TxInhibit{};
    std::int16_t Reverse{};
    std::int16_t Bandwidth{};
    std::int16_t EnDcsInvert{};
    std::int16_t DeDcsInvert{};
    std::int16_t EnDcsHigh{};
    std::int16_t DeDcsHigh{};
    std::int16_t OffsetDir{};  // 0 none, 1 "-", 2 "+"
    std::int16_t Power{};
    std::int16_t Modulation{};
    std::int16_t AmAuto{};
    std::int16_t Compander{};
    std::int16_t Talkaround{};
    std::int16_t En_CTC_Type{};  // 0 none, 1 CTCSS, 2 DCS
    std::int16_t De_CTC_Type{};
    std::int16_t DtmfCode{};
    std::int16_t En_CTCSS{};     // index into kCtcssTones; kCustomCtcssIndex = CustomCtcss
    std::int16_t De_CTCSS{};
    std::int16_t En_CDCSS{};     // 0 to 511
    std::int16_t De_CDCSS{};
    std::int16_t BusyLock{};
    std::int16_t PttId{};
    std::int16_t SquelchMode{};
    std::int16_t OptSignal{};
    std::int16_t TwoToneCode{};
    std::int16_t FiveToneCode{};
    std::int16_t Scrambler{};
    std::int16_t CustomCtcss{};  // tenths of a hertz
};

// The panel settings of a hyper record, one word per control of the hyper panel.
struct HyperSettings {
    std::int16_t W0{}, W1{}, W2{}, W3{}, W4{}, W5{}, W6{}, W7{}, W8{}, W9{}, W10{};
    std::int16_t W11{}, W12{}, W13{}, W14{}, W15{}, W16{}, W17{}, W18{}, W19{}, W20{};

    static constexpr int kWordCount = 21;
    // Word k (0 to 20); k outside that range is a programming error.
    std::int16_t& Word(int k);
    std::int16_t Word(int k) const;
};

// One hyper record. LowerSlots[i] is slot i + 1, UpperSlots[i] is slot i + 7.
struct HyperInfo {
    std::array<ChannelInfo, kHyperSlotsPerHalf> LowerSlots{};
    HyperSettings Settings{};
    std::array<ChannelInfo, kHyperSlotsPerHalf> UpperSlots{};
};

struct FreqListEntry {
    std::int16_t Number{};
    std::int16_t Flag{};
    FixedText<8> Freq{};  // 100 Hz units, "FFFFFFFF" for none
};

struct BookEntry {
    std::int16_t Number{};
    FixedText<5> CallId{};
    FixedText<7> Name{};
};

struct NoteInfo {
    std::array<FixedText<8>, kNoteCount> Notes{};
    std::int16_t NoteLast{};
};

// Everything the data file holds, apart from the channel table.
struct RadioData {
    std::int16_t BandType{};
    SettingsBlock Settings{};
    std::int16_t ChannelCount{};
    std::array<BookEntry, kBookSize> Book{};
    std::uint8_t Tone5DecodeTime{};
    std::array<ChannelInfo, kLimitChannelCount> LimitChannels{};  // [n-1] is limit channel n
    std::array<HyperInfo, 2> Hyper{};  // Hyper1, Hyper2
    std::array<FreqListEntry, kFreqListSize> FreqList{};
    NoteInfo NoteData{};
    std::array<std::int16_t, 2> SpeakerMode{};
    std::int16_t BeepTone{};
    std::int16_t ExtSpeaker{};
};

// The radio's embedded information: shown only, never saved, so it has no disk form.
struct EmbeddedInfo {
    std::int16_t Band{};
    FixedText<16> SerialNo{};
    FixedText<16> MadeDate{};
    FixedText<16> RepairDate{};
    FixedText<96> RepairReason{};
    std::string Version;
    std::string Model;
    std::string AreaCode;
    FixedText<8> Batch{};
    FixedText<4> CustomerCode{};
    FixedText<16> DealerCode{};
    FixedText<16> StockDate{};
    FixedText<16> SellDate{};
    FixedText<16> Seller{};
};

using TestData = std::array<std::uint8_t, 32>;

}  // namespace kt
