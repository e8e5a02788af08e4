/*
 * Converts frequencies between typed MHz text, the nine-digit stored form in 10 Hz units, the
 * eight-digit list form in 100 Hz units and formatted display text. It also fits frequencies into
 * the bands held in app.bands: one inside a band is snapped to that band's step grid, and one
 * outside is moved to the nearest band edge, optionally with a warning. Digit errors go through
 * ShowDigitTextError, which a DigitErrorBatch can hold back so that a batch of bad fields reports
 * only once.
 */
#include "core/conversions.h"

#include <cmath>
#include <optional>

#include "core/app.h"
#include "core/bands.h"
#include "platform/numbers.h"

namespace kt {

namespace {

using platform::FormatNumber;
using platform::ParseDouble;

constexpr std::string_view kFreFormat = "000.00000";
constexpr std::string_view kListFormat = "#0.0000";
// These mark a stored frequency that holds no frequency: ReadStoredFreq reads the nine-F form as
// None, and Stored8ToFreText turns the eight-F form into "".
constexpr std::string_view kNoFreq9 = "FFFFFFFFF";
constexpr std::string_view kNoFreq8 = "FFFFFFFF";

bool IsNumber(std::string_view text) { return ParseDouble(text).has_value(); }

// The first four characters, ".", the rest: "014561250" -> "0145.61250".
std::string SplitAfterFour(std::string_view s) {
    const auto head = s.substr(0, 4);
    // A text of four characters or fewer keeps all of them before the dot, so "12" becomes "12.".
    const auto tail = s.size() > 4 ? s.substr(4) : std::string_view{};
    return std::string(head) + "." + std::string(tail);
}

// The low edge of the band that gives f its grid: the first receive band containing f, the
// last transmit band (the overlapping transmit bands share their low edge); 0 for none.
double GridBase(const std::array<double, kBandCount>& low, const std::array<double, kBandCount>& high,
                double f, bool last) {
    double base = 0;
    for (int i = 0; i < kBandCount; ++i) {
        if (IsFreInRange(f, high[i], low[i])) {
            base = low[i];
            // Without last the loop stops at the first match; with it, later matches overwrite
            // base, so the last band containing f wins.
            if (!last) break;
        }
    }
    return base;
}

double SnapToStep(double f, double base) {
    // Works in 10 Hz units counted from the band edge. An offset that is a whole multiple of 2.5
    // kHz (250) or 6.25 kHz (625) is kept; otherwise the remainder is dropped. With base 136 and f
    // 136.0137, d is 1370 and r is 120, giving 136.0125; with f 136.00625, d is 625, so f stays as
    // it is.
    std::int64_t b = platform::RoundHalfEven(f * 100000);
    const std::int64_t a = platform::RoundHalfEven(base * 100000);
    const std::int64_t d = b - a;
    const std::int64_t r = d % 250;  // sign of d, as the grid counts from the band edge
    if (r != 0 && d % 625 != 0) b -= r;
    return static_cast<double>(b) / 100000;
}

double NearestEdge(const std::array<double, kBandCount>& low, const std::array<double, kBandCount>& high,
                   double f) {
    // Starts from the first band's low edge and replaces it only on a strictly smaller distance,
    // so of two equally near edges the one met first is kept.
    double best = low[0];
    for (int i = 0; i < kBandCount; ++i) {
        for (double edge : {low[i], high[i]}) {
            if (std::fabs(f - edge) < std::fabs(f - best)) best = edge;
        }
    }
    return best;
}

bool InAnyBand(const std::array<double, kBandCount>& low, const std::array<double, kBandCount>& high,
               double f) {
    for (int i = 0; i < kBandCount; ++i) {
        if (IsFreInRange(f, high[i], low[i])) return true;
    }
    return false;
}

bool IsHyperTarget(int target) { return target == kTargetHyper1 || target == kTargetHyper2; }

double HyperLowEdge(const App& app, int slot) {
    const int k = HyperBandIndex(slot);
    // A slot whose band index is 0, and a low-edge text that does not parse, both give 0.
    if (k == 0) return 0;
    return ParseDouble(app.bands.gHyperLow[k]).value_or(0.0);
}

double ParsedOr(std::string_view text, double fallback) { return ParseDouble(text).value_or(fallback); }

}  // namespace

// --- Text forms -------------------------------------------------------------------------

std::string FreTextToStored(std::string_view text) {
    if (text.empty()) return {};
    const auto value = ParseDouble(text);
    if (!value || *value < 0) return {};
    // Text with a dot is taken as MHz and scaled to 10 Hz units, so "145.6125" becomes 14561250,
    // stored as "014561250"; text without a dot is whole MHz with five zero digits appended.
    const std::string stored = text.find('.') != std::string_view::npos
                                   ? FormatNumber(*value * 100000, "000000000")
                                   : FormatNumber(*value, "0000") + "00000";  // whole MHz
    // A stored text is nine digits; anything else would be cut or misread later.
    if (stored.size() != 9) return {};
    for (const char c : stored)
        if (c < '0' || c > '9') return {};
    return stored;
}

bool StoreFreText(FixedText<9>& field, std::string_view text) {
    const std::string stored = FreTextToStored(text);
    if (stored.empty()) return false;
    // field keeps its old text when the conversion fails.
    field = stored;
    return true;
}

StoredFreq ReadStoredFreq(std::string_view stored) {
    const std::string t = TrimFixStr(stored);
    if (t.empty()) return {StoredFreq::Kind::Empty, {}};
    if (t == kNoFreq9) return {StoredFreq::Kind::None, {}};
    if (t.size() > 9) return {StoredFreq::Kind::Damaged, {}};
    for (const char c : t)
        if (c < '0' || c > '9') return {StoredFreq::Kind::Damaged, {}};
    // Short digit texts are padded on the right, so "0145" reads as "014500000"; a text longer
    // than nine characters, or one with any non-digit, is Damaged.
    return {StoredFreq::Kind::Digits, t + std::string(9 - t.size(), '0')};
}

namespace {

// The MHz value of a stored text that holds digits; nullopt for the other kinds.
std::optional<double> StoredMHz(const StoredFreq& f) {
    if (f.kind != StoredFreq::Kind::Digits) return std::nullopt;
    return ParseDouble(SplitAfterFour(f.digits));
}

}  // namespace

std::string StoredToFreText(const App& app, std::string_view s) {
    const StoredFreq f = ReadStoredFreq(s);
    if (f.kind == StoredFreq::Kind::Empty || f.kind == StoredFreq::Kind::None) return {};
    if (const auto value = StoredMHz(f)) return FormatNumber(*value, kFreFormat);
    // A damaged text reports an error and falls back to the lowest edge of the first receive band.
    ShowDigitTextError(app);
    return platform::FormatPlain(app.bands.gRxBandLow[0]);
}

std::string StoredToOffsetText(const App& app, std::string_view s) {
    const StoredFreq f = ReadStoredFreq(s);
    if (f.kind == StoredFreq::Kind::Empty || f.kind == StoredFreq::Kind::None) return "0.00000";
    if (const auto value = StoredMHz(f)) return FormatNumber(*value, "0.00000");
    ShowDigitTextError(app);
    return "0.00000";
}

std::string FreTextToStored8(std::string_view text) {
    if (text.empty()) return {};
    const auto value = ParseDouble(text);
    // A text that is not a number is stored as the eight-F marker, not as "".
    if (!value) return std::string(kNoFreq8);
    return FormatNumber(*value * 10000, "00000000");
}

std::string Stored8ToFreText(const App& app, std::string_view s) {
    if (s.empty() || s == kNoFreq8) return {};
    if (IsNumber(s)) {
        // A text with a dot is already display text and comes back unchanged. An eight-character
        // text is split after four characters, so "01456125" gives 145.6125; a text of any other
        // length is parsed as it stands.
        if (s.find('.') != std::string_view::npos) return std::string(s);
        const auto value = ParseDouble(s.size() == 8 ? SplitAfterFour(s) : std::string(s));
        if (value) return FormatNumber(*value, kListFormat);
    }
    ShowDigitTextError(app);
    return FormatNumber(app.settings.gFreqListLow, kListFormat);
}

// --- Frequency checks --------------------------------------------------------------------

bool IsFreInRange(double f, double high, double low) { return low <= f && f <= high; }

double SnapRxFreToStep(const App& app, double f) {
    // The receive grid comes from the first receive band containing f, and the transmit grid from
    // the last transmit band containing it.
    return SnapToStep(f, GridBase(app.bands.gRxBandLow, app.bands.gRxBandHigh, f, false));
}

double SnapTxFreToStep(const App& app, double f) {
    return SnapToStep(f, GridBase(app.bands.gTxBandLow, app.bands.gTxBandHigh, f, true));
}

double NearestRxBandEdge(const App& app, double f, bool warn) {
    if (warn) ShowBandWarning(app);
    return NearestEdge(app.bands.gRxBandLow, app.bands.gRxBandHigh, f);
}

double NearestTxBandEdge(const App& app, double f, bool warn) {
    if (warn) ShowBandWarning(app);
    return NearestEdge(app.bands.gTxBandLow, app.bands.gTxBandHigh, f);
}

double CheckRxFre(const App& app, double f, bool warn, int target, int slot) {
    // A frequency inside a band is snapped to that band's grid; one outside is returned as the
    // nearest edge without snapping. Any other target gives 0.
    if (target == kTargetChannels || target == kTargetLimit) {
        if (InAnyBand(app.bands.gRxBandLow, app.bands.gRxBandHigh, f)) return SnapRxFreToStep(app, f);
        return NearestRxBandEdge(app, f, warn);
    }
    if (IsHyperTarget(target)) {
        if (IsInHyperBand(app, f, slot)) return SnapRxFreToStep(app, f);
        return NearestHyperBandEdge(app, f, warn, slot);
    }
    return 0;
}

double CheckTxFre(const App& app, double f, bool warn, int target, int slot) {
    if (target == kTargetChannels || target == kTargetLimit) {
        if (InAnyBand(app.bands.gTxBandLow, app.bands.gTxBandHigh, f)) return SnapTxFreToStep(app, f);
        return NearestTxBandEdge(app, f, warn);
    }
    if (IsHyperTarget(target)) {
        if (IsInHyperBand(app, f, slot)) return SnapTxFreToStep(app, f);
        return NearestHyperBandEdge(app, f, warn, slot);
    }
    return 0;
}

double RxBandLowOrDefault(const App& app, bool warn, int target, int slot) {
    if (warn) ShowBandWarning(app);
    if (target == kTargetChannels || target == kTargetLimit) return app.bands.gRxBandLow[0];
    if (IsHyperTarget(target)) return HyperLowEdge(app, slot);
    return 0;
}

double TxBandLowOrDefault(const App& app, bool warn, int target, int slot) {
    if (warn) ShowBandWarning(app);
    if (target == kTargetChannels || target == kTargetLimit) return app.bands.gTxBandLow[0];
    if (IsHyperTarget(target)) return HyperLowEdge(app, slot);
    return 0;
}

std::string FormatRxFre(const App& app, double v, bool warn, int target, int slot) {
    // NaN takes the target's low edge, with the warning when warn is set.
    if (std::isnan(v)) return FormatNumber(RxBandLowOrDefault(app, warn, target, slot), kFreFormat);
    return FormatNumber(CheckRxFre(app, v, warn, target, slot), kFreFormat);
}

std::string FormatRxFre(const App& app, std::string_view v, bool warn, int target, int slot) {
    if (const auto f = ParseDouble(v)) return FormatRxFre(app, *f, warn, target, slot);
    return FormatNumber(RxBandLowOrDefault(app, warn, target, slot), kFreFormat);
}

std::string FormatTxFre(const App& app, double v, bool warn, int target, int slot) {
    if (std::isnan(v)) return FormatNumber(TxBandLowOrDefault(app, warn, target, slot), kFreFormat);
    return FormatNumber(CheckTxFre(app, v, warn, target, slot), kFreFormat);
}

std::string FormatTxFre(const App& app, std::string_view v, bool warn, int target, int slot) {
    if (const auto f = ParseDouble(v)) return FormatTxFre(app, *f, warn, target, slot);
    return FormatNumber(TxBandLowOrDefault(app, warn, target, slot), kFreFormat);
}

std::string FormatFreByFlag(const App& app, std::string_view v, bool isRx, bool warn) {
    // Always checks against the Normal channel bands, with slot 0.
    return isRx ? FormatRxFre(app, v, warn, kTargetChannels, 0) : FormatTxFre(app, v, warn, kTargetChannels, 0);
}

std::string CalcOffsetText(const App& app, std::string_view offsetText, std::string_view rxText,
                           std::int16_t& dir, bool warn, int target, int slot) {
    const auto offset = ParseDouble(offsetText);
    const auto rx = ParseDouble(rxText);
    // An offset or receive text that does not parse returns zeros and leaves dir as it was.
    if (!offset || !rx) return "000.00000";

    double tx = *rx;
    // dir 1 subtracts the offset and 2 adds it; any other value transmits on the receive
    // frequency.
    if (dir == 1) tx = *rx - *offset;
    if (dir == 2) tx = *rx + *offset;
    std::string txc = FormatNumber(CheckTxFre(app, tx, warn, target, slot), kFreFormat);

    const auto& b = app.bands;
    int band = 0;
    // The receive band is the first one containing rx, or band 0 when none does.
    for (int i = 0; i < kBandCount; ++i) {
        if (IsFreInRange(*rx, b.gRxBandHigh[i], b.gRxBandLow[i])) {
            band = i;
            break;
        }
    }
    // Bands 1 and 2 transmit in band 0's range: no offset fits them.
    if (band == 1 || band == 2) return "000.00000";

    // A transmit frequency outside that band's transmit range falls back to the band's low
    // transmit edge.
    if (!IsFreInRange(ParsedOr(txc, 0), b.gTxBandHigh[band], b.gTxBandLow[band])) {
        txc = FormatNumber(b.gTxBandLow[band], kFreFormat);
    }
    const double diff = ParsedOr(txc, 0) - *rx;
    // dir is rebuilt from the result. With rx 145.0, offset 0.6 and dir 1, tx is 144.4; if that
    // checks and stays inside band 0's transmit range, diff is -0.6, so dir stays 1 and the text
    // is 0.6. A tx equal to rx sets dir to 0 and returns the typed offset.
    dir = diff == 0 ? 0 : (diff > 0 ? 2 : 1);
    if (dir != 0) return FormatNumber(std::fabs(diff), kFreFormat);
    return FormatNumber(*offset, kFreFormat);
}

// --- Frequency list ----------------------------------------------------------------------

std::string FormatListFreText(const App& app, std::string_view v) {
    if (const auto f = ParseDouble(v)) return FormatNumber(CheckListFreRange(app, *f), kListFormat);
    return FormatNumber(ListFreLowWithWarning(app), kListFormat);
}

double CheckListFreRange(const App& app, double f) {
    // A value on a bound passes unchanged; only values beyond the bounds warn and are clamped.
    if (f < app.settings.gFreqListLow) {
        ShowBandWarning(app);
        return app.settings.gFreqListLow;
    }
    if (f > app.settings.gFreqListHigh) {
        ShowBandWarning(app);
        return app.settings.gFreqListHigh;
    }
    return f;
}

double ListFreLowWithWarning(const App& app) {
    ShowBandWarning(app);
    return app.settings.gFreqListLow;
}

void ShowDigitTextError(const App& app) {
    // Inside a DigitErrorBatch the error is only counted; outside one, it prompts only when
    // app.prompts is set.
    if (app.digitErrors.depth > 0) {
        ++app.digitErrors.held;
        return;
    }
    if (app.prompts) app.prompts->Show("Not IsNumeric", platform::PromptButtons::Ok, platform::PromptIcon::None);
}

DigitErrorBatch::DigitErrorBatch(const App& app) : app_(app) { ++app_.digitErrors.depth; }

DigitErrorBatch::~DigitErrorBatch() {
    // Only the outermost batch reports, once, and only when errors were held. held is reset before
    // the call, so with depth back at 0 the prompt is shown at once.
    if (--app_.digitErrors.depth > 0 || app_.digitErrors.held == 0) return;
    app_.digitErrors.held = 0;
    ShowDigitTextError(app_);
}

}  // namespace kt
