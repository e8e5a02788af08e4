// The four frequency bands of the current band type, the six bands of the hyper slots, and
// the lookups that place a frequency in them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kt {

struct App;

constexpr int kBandCount = 4;        // bands 0 to 3
constexpr int kNoBand = kBandCount;  // FindBandIndex: empty, not a number or in no band
constexpr int kHyperBandCount = 6;   // hyper bands 1 to 6
constexpr int kHyperSlotCount = 12;  // slots 1 to 12 of each hyper record

// Rebuilt as a whole by SetBandTypeTexts; nothing else writes the tables.
struct BandState {
    std::int16_t gBandType = 0;  // 0 or 1

    std::array<std::string, kBandCount> gBandTexts{};    // "Rx(136 - 174 MHz) Tx(...)"
    std::array<std::string, kBandCount> gRxBandTexts{};  // "136 - 174 MHz"
    std::array<std::string, kBandCount> gTxBandTexts{};
    std::array<double, kBandCount> gRxBandLow{};  // MHz, inclusive
    std::array<double, kBandCount> gRxBandHigh{};
    std::array<double, kBandCount> gTxBandLow{};
    std::array<double, kBandCount> gTxBandHigh{};

    // Index 1 to 6; element 0 stays empty.
    std::array<std::string, kHyperBandCount + 1> gHyperBandTexts{};  // "136 - 174 MHz"
    std::array<std::string, kHyperBandCount + 1> gHyperLow{};        // "136"
    std::array<std::string, kHyperBandCount + 1> gHyperHigh{};       // "174"
};

// Band type 1 gives its own tables; every other value the type-0 band tables. The hyper
// band texts change only for 0 and 1 and are kept otherwise.
void SetBandTypeTexts(App& app, int bandType);
void InitBandLimits(App& app);
void ParseBandRangeText(App& app, std::string_view text, int i);
void InitHyperBands(App& app, int bandType);
void ParseHyperBandText(App& app, std::string_view text, int i);

// The four band lines shown by the model dialog, joined by CR LF.
std::string GetBandTypeText(int bandType);

// 1 to 6 for slots 1 to 12 (slots above 12 fold back); 0, no band, for a slot below 1.
int HyperBandIndex(int slot);
// "L-136" ... "HR-400"; "" for a slot below 1.
std::string HyperSlotLabel(const App& app, int slot);
// "136 MHz"; "" for a slot below 1.
std::string HyperBandLowText(const App& app, int slot);

// Band 0 to 3 of a receive frequency text in MHz; kNoBand when empty, not a number or in
// no band.
int FindBandIndex(const App& app, std::string_view freqText);
bool IsInRxBand0or3(const App& app, double f);
// 136-174 or 400-470 MHz whatever the band type.
bool IsInVHFOrUHF(double f);
// False for a slot below 1.
bool IsInHyperBand(const App& app, double f, int slot);
// The edge of the slot's hyper band nearest to f, the high edge on a tie, after the band
// warning when warn is set. A slot below 1 has no band: f comes back unchanged, no warning.
double NearestHyperBandEdge(const App& app, double f, bool warn, int slot);

// Language text 2001 with the exclamation icon: a frequency was replaced by a band edge or
// a limit.
void ShowBandWarning(const App& app);

}  // namespace kt
