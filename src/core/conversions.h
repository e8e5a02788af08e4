// Frequencies and offsets between their stored digit texts and the MHz texts the user sees,
// and the checks that bring a typed frequency into the bands of the current band type.
//
// Stored frequency/offset: 9 digits in 10 Hz units ("014561250"), "FFFFFFFFF" for none.
// Stored list frequency: 8 digits in 100 Hz units ("01080000"), "FFFFFFFF" for none.
// Frequency text "000.00000", offset text "0.00000" or "000.00000", list text "#0.0000".
// Every text uses "." whatever the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/fixed_text.h"

namespace kt {

struct App;

// Edit targets that CheckRxFre and its neighbours know.
constexpr int kTargetChannels = 0;
constexpr int kTargetLimit = 1;
constexpr int kTargetHyper1 = 2;
constexpr int kTargetHyper2 = 3;

// --- Text forms -------------------------------------------------------------------------

// What a stored frequency or offset text holds, by the one rule that the encoder, the
// data-file reader and the dialogs share. The field is read through TrimFixStr; 1 to 9
// decimal digits are the leading digits of the 9-digit text, the missing ones "0" (the
// radio's own filling: the batch stores an offset of 0 as "0" and eight blanks).
struct StoredFreq {
    enum class Kind { Empty, None, Digits, Damaged };  // "", "FFFFFFFFF", digits, the rest
    Kind kind = Kind::Empty;
    std::string digits;  // nine digits when Digits
};
StoredFreq ReadStoredFreq(std::string_view stored);

// "145.6125" -> "014561250"; "145" (no ".") is whole MHz -> "014500000". "" for "", for a
// text that is not a number, and for a value that is no 9-digit stored text (negative, or
// 10000 MHz and above): the caller then keeps the value it had.
std::string FreTextToStored(std::string_view text);
// FreTextToStored into a stored field; false (the field unchanged) when it gives "".
bool StoreFreText(FixedText<9>& field, std::string_view text);
// "014561250" -> "145.61250" (a stored text as ReadStoredFreq reads it); "" and "FFFFFFFFF"
// give ""; a damaged text shows "Not IsNumeric" and gives the low edge of band 0 ("136").
std::string StoredToFreText(const App& app, std::string_view s);
// "000060000" -> "0.60000", "0" and blanks -> "0.00000"; "" and "FFFFFFFFF" give
// "0.00000"; a damaged text shows "Not IsNumeric" and gives "0.00000".
std::string StoredToOffsetText(const App& app, std::string_view s);
// "108.0000" -> "01080000"; "" gives ""; not a number gives "FFFFFFFF".
std::string FreTextToStored8(std::string_view text);
// "01080000" -> "108.0000"; a number with "." comes back as it is; "" and "FFFFFFFF" give "";
// a damaged text shows "Not IsNumeric" and gives the list's low limit.
std::string Stored8ToFreText(const App& app, std::string_view s);

// --- Frequency checks (MHz) --------------------------------------------------------------
// warn asks for the band warning when a frequency is replaced; target is the edit target
// and slot the hyper slot (1 to 12), which matters only for the hyper targets.

// low <= f <= high; note the order of the limits.
bool IsFreInRange(double f, double high, double low);
// Onto the 2.5 kHz or 6.25 kHz grid counted from the low edge of f's band; never moves up.
double SnapRxFreToStep(const App& app, double f);
double SnapTxFreToStep(const App& app, double f);
// The nearest edge of the four bands; the earlier edge wins a tie.
double NearestRxBandEdge(const App& app, double f, bool warn);
double NearestTxBandEdge(const App& app, double f, bool warn);
// Snapped inside a band, else moved to the nearest edge; 0 for an unknown target.
double CheckRxFre(const App& app, double f, bool warn, int target, int slot);
double CheckTxFre(const App& app, double f, bool warn, int target, int slot);
// What a frequency that is not a number becomes.
double RxBandLowOrDefault(const App& app, bool warn, int target, int slot);
double TxBandLowOrDefault(const App& app, bool warn, int target, int slot);
// The checked frequency as "000.00000".
std::string FormatRxFre(const App& app, std::string_view v, bool warn, int target, int slot);
std::string FormatRxFre(const App& app, double v, bool warn, int target, int slot);
std::string FormatTxFre(const App& app, std::string_view v, bool warn, int target, int slot);
std::string FormatTxFre(const App& app, double v, bool warn, int target, int slot);
// FormatRxFre or FormatTxFre for Normal channels.
std::string FormatFreByFlag(const App& app, std::string_view v, bool isRx, bool warn);

// The offset ("000.00000") and direction (0 none, 1 minus, 2 plus; updated in place) that
// fit the band of the receive frequency. A direction other than 0 to 2 counts as 0.
std::string CalcOffsetText(const App& app, std::string_view offsetText, std::string_view rxText,
                           std::int16_t& dir, bool warn, int target, int slot);

// --- Frequency list ----------------------------------------------------------------------

// Within gFreqListLow..gFreqListHigh as "#0.0000"; not a number gives the low limit.
std::string FormatListFreText(const App& app, std::string_view v);
// Clamped to the list's limits with the band warning; no snapping.
double CheckListFreRange(const App& app, double f);
double ListFreLowWithWarning(const App& app);

// "Not IsNumeric": a stored digit text was damaged.
void ShowDigitTextError(const App& app);

// While one lives, "Not IsNumeric" is held back and shown once when the outermost one ends:
// a redraw of damaged data shows one message, not one for every value.
class DigitErrorBatch {
public:
    explicit DigitErrorBatch(const App& app);
    ~DigitErrorBatch();
    DigitErrorBatch(const DigitErrorBatch&) = delete;
    DigitErrorBatch& operator=(const DigitErrorBatch&) = delete;

private:
    const App& app_;
};

}  // namespace kt
