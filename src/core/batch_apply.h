// The arithmetic of the batch dialog without its window: the normalisation of its value
// boxes, and the writing of one batch into the Normal channel table (the clearing outside
// the range and the loop over the channel numbers). The dialog reads its controls into a
// BatchInput and hands it here.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/batch_flags.h"

namespace kt {

struct App;

// ---- Value normalisation ----

// Cuts u down to the 2.5 kHz grid counted from base (both in 10 Hz units) unless it lies on
// the 2.5 kHz or the 6.25 kHz grid already.
std::int64_t BatchGridCut(std::int64_t u, std::int64_t base);
// data when it is a number, else def.
std::string DefaultData(std::string_view data, std::string_view def);
// A frequency (MHz) on the grid of its band, counted from the band's low edge in whole MHz;
// the low edge of band 0 when it lies in no band. isRx chooses the receive or transmit bands.
double StepDataFre(const App& app, double f, bool isRx);
// An offset in MHz on the grid, "#0.00000"; a text that is no number counts as 0.
std::string StepDataFree(std::string_view text);
// A step in kHz on the grid, as its plainest decimal text ("12.5", "0", "1000").
std::string StepData(std::string_view text);

// The new text of value box `index` (the dialog's Text2 boxes 0 to 11) when it is left.
// idText is the text of the box whose length limits the step: Text2(8) for box 9, Text2(10)
// for box 11; other boxes ignore it.
std::string NormalizeBatchBox(const App& app, int index, std::string_view text, std::string_view idText);

// The dialog's tone list of 1077 entries: no tone (text 4070), the 51 CTCSS tones, the
// custom tone (text 4030), the 512 DCS codes "D000N".."D777N", then the same with "I".
inline constexpr int kBatchToneCount = 1077;
std::vector<std::string> BatchToneList(const App& app);

// ---- Stepping from channel to channel (d = channel number - first of the range) ----

// start + or - step (kHz) x d, in MHz.
double BatchSteppedFrequency(double start, double stepKHz, bool up, int d);
// Entry selected + or - interval x d of a list of count entries, wrapped into 0..count-1.
// Computed wide: an interval of 99 over the whole range does not overflow.
int BatchToneStep(int selected, int interval, bool up, int d, int count);
// The entry a random number 0 <= r < 1 picks from a list of count entries.
int BatchRandomEntry(double r, int count);
// prefix cut to make room, then the number start + or - step x d, wrapped into the
// digits of startText and written with as many digits as startText has; at most 7
// characters in all.
std::string BatchNumberedName(std::string_view prefix, std::string_view startText, double step, bool up, int d);

// The random numbers of the random tones: seeded from the clock once per Apply by the dialog,
// by a fixed number in tests.
class BatchRandom {
public:
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // 0 <= r < 1.
    double Next();

private:
    std::mt19937_64 engine_{0};
};

// ---- Apply ----

// What the dialog's controls hold for one Apply, after its range and normalisation steps.
// Texts of lists are the selected entries ("" for none); list indexes -1 for none.
struct BatchInput {
    BatchFunFlags flags{};
    int first = 1;  // 1..758, first <= last
    int last = 758;
    bool deleteOutside = false;

    // Item 0, receive frequency.
    double rxStart = 0;
    double rxStep = 0;  // kHz
    bool rxUp = true;

    // Item 1, transmit frequency: 0 same as receive, 1 offset, 2 start frequency.
    int txMode = 0;
    double offset = 0;  // MHz
    bool offsetPlus = true;
    double txStart = 0;
    double txStep = 0;  // kHz
    bool txUp = true;

    // Items 2 and 3: the entries of the two tone lists, selection, interval, direction.
    std::vector<std::string> deTones;
    int deIndex = 0;
    bool deRandom = false;
    int deInterval = 0;
    bool deUp = true;
    std::vector<std::string> enTones;
    int enIndex = 0;
    bool enSame = true;
    bool enRandom = false;
    int enInterval = 0;
    bool enUp = true;

    // Item 4, channel name (record bytes).
    bool nameNumbered = false;
    std::string namePrefix;
    std::string nameStart;  // the start number as typed; its length is the digit count
    double nameStep = 0;
    bool nameUp = true;

    // Items 5 to 20.
    int step = 0;
    int bandwidth = 0;
    int power = 0;
    int optSignal = 0;
    std::string dtmfText;
    std::string twoToneText;
    std::string fiveToneText;
    int squelchMode = 0;
    int pttId = 0;
    int modulation = 0;
    int scrambler = 0;
    int busyLock = 0;
    int txInhibit = 0;
    int compander = 0;
    int scanSkip = 0;
    int reverse = 0;
    int amAuto = 0;
    std::string customCtcss = "151.1";  // already through CheckCtcssText
};

// The flag byte of each batch item (item i is the dialog's Check2(i)).
inline constexpr std::array<int, kBatchFlagCount> kBatchItemByte = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                                                    13, 11, 12, 15, 16, 17, 18, 19, 20, 14};
bool BatchItemSelected(const BatchFunFlags& flags, int item);

// Deletes the channels outside the range when asked, then writes the selected items into
// every channel number of the range, creating missing channels with the receive frequency
// item. When channels were deleted or receive frequencies written, the channel references
// of the settings (emergency channel, scan priority channels, hyper words) are re-pointed
// at channels that exist. Works on the Normal table whatever the main window shows; redraws
// nothing.
void ApplyBatch(App& app, const BatchInput& in, BatchRandom& random);

}  // namespace kt
