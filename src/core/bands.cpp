/*
 * Builds the band tables of a band type from fixed range texts and answers where a frequency lies.
 * SetBandTypeTexts copies the four band texts. InitBandLimits then cuts each into its Rx and Tx
 * parts and reads their low and high MHz edges. InitHyperBands fills the six hyper band texts and
 * keeps their edges as plain number strings. The lookups read only these tables, so they depend on
 * SetBandTypeTexts having run first.
 */
#include "core/bands.h"

#include <cmath>

#include "core/app.h"
#include "core/fixed_text.h"
#include "core/lang_texts.h"
#include "platform/numbers.h"

namespace kt {

namespace {

constexpr std::array<std::string_view, kBandCount> kBandTexts0 = {
    "Rx(136 - 174 MHz) Tx(136 - 174 MHz)",
    "Rx(220 - 260 MHz) Tx(136 - 174 MHz)",
    "Rx(350 - 399 MHz) Tx(136 - 174 MHz)",
    "Rx(400 - 470 MHz) Tx(400 - 470 MHz)",
};
constexpr std::array<std::string_view, kBandCount> kBandTexts1 = {
    "Rx(144 - 146 MHz) Tx(144 - 146 MHz)",
    "Rx(220 - 260 MHz) Tx(144 - 146 MHz)",
    "Rx(350 - 399 MHz) Tx(144 - 146 MHz)",
    "Rx(430 - 440 MHz) Tx(430 - 440 MHz)",
};

constexpr std::array<std::string_view, kHyperBandCount> kHyperTexts0 = {
    "136 - 174 MHz", "220 - 260 MHz", "350 - 399 MHz",
    "400 - 470 MHz", "136 - 174 MHz", "400 - 470 MHz",
};
constexpr std::array<std::string_view, kHyperBandCount> kHyperTexts1 = {
    "144 - 146 MHz", "220 - 260 MHz", "350 - 399 MHz",
    "430 - 440 MHz", "144 - 146 MHz", "430 - 440 MHz",
};

// The text inside "<tag>(" ... ")": "" when the tag is missing.
std::string_view Bracketed(std::string_view text, std::string_view tag) {
    // For "Rx(136 - 174 MHz) Tx(136 - 174 MHz)" and the tag "Rx(" the result is "136 - 174 MHz";
    // with no closing bracket the result runs to the end of the text.
    const auto open = text.find(tag);
    if (open == std::string_view::npos) return {};
    const auto start = open + tag.size();
    const auto close = text.find(')', start);
    return text.substr(start, close == std::string_view::npos ? std::string_view::npos : close - start);
}

// The blank-separated field k (0-based) of a range text "136 - 174 MHz": field 0 is the low
// edge, field 2 the high edge.
std::string_view Field(std::string_view text, int k) {
    // Field 1 of "136 - 174 MHz" is "-", so the edges are fields 0 and 2; a text with too few
    // blanks gives an empty field.
    std::size_t start = 0;
    for (int i = 0; i < k; ++i) {
        const auto blank = text.find(' ', start);
        if (blank == std::string_view::npos) return {};
        start = blank + 1;
    }
    const auto end = text.find(' ', start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

double FieldValue(std::string_view text, int k) {
    // A field that ParseDouble rejects counts as 0 MHz.
    return platform::ParseDouble(Field(text, k)).value_or(0.0);
}

double HyperEdge(const std::string& text) { return platform::ParseDouble(text).value_or(0.0); }

}  // namespace

void SetBandTypeTexts(App& app, int bandType) {
    // The band texts must be written first, because InitBandLimits parses them from app.bands and
    // not from the constant tables.
    const auto& texts = bandType == 1 ? kBandTexts1 : kBandTexts0;
    for (int i = 0; i < kBandCount; ++i) app.bands.gBandTexts[i] = std::string(texts[i]);
    InitBandLimits(app);
    InitHyperBands(app, bandType);
}

void InitBandLimits(App& app) {
    for (int i = 0; i < kBandCount; ++i) ParseBandRangeText(app, app.bands.gBandTexts[i], i);
}

void ParseBandRangeText(App& app, std::string_view text, int i) {
    if (i < 0 || i >= kBandCount) return;
    auto& b = app.bands;
    const auto rx = Bracketed(text, "Rx(");
    const auto tx = Bracketed(text, "Tx(");
    b.gRxBandTexts[i] = std::string(rx);
    b.gTxBandTexts[i] = std::string(tx);
    b.gRxBandLow[i] = FieldValue(rx, 0);
    b.gRxBandHigh[i] = FieldValue(rx, 2);
    b.gTxBandLow[i] = FieldValue(tx, 0);
    b.gTxBandHigh[i] = FieldValue(tx, 2);
}

void InitHyperBands(App& app, int bandType) {
    // Other band types keep whatever hyper texts are already set, but those texts are still parsed
    // again below.
    if (bandType == 0 || bandType == 1) {
        const auto& texts = bandType == 1 ? kHyperTexts1 : kHyperTexts0;
        // Element 0 stays empty: text k-1 of the table goes to hyper band k.
        for (int i = 1; i <= kHyperBandCount; ++i) app.bands.gHyperBandTexts[i] = std::string(texts[i - 1]);
    }
    for (int i = 1; i <= kHyperBandCount; ++i) ParseHyperBandText(app, app.bands.gHyperBandTexts[i], i);
}

void ParseHyperBandText(App& app, std::string_view text, int i) {
    if (i < 1 || i > kHyperBandCount) return;
    // The edges are stored as text through FormatPlain; IsInHyperBand and NearestHyperBandEdge
    // parse them back into numbers.
    app.bands.gHyperLow[i] = platform::FormatPlain(FieldValue(text, 0));
    app.bands.gHyperHigh[i] = platform::FormatPlain(FieldValue(text, 2));
}

std::string GetBandTypeText(int bandType) {
    if (bandType == 1) {
        return "Rx(144 - 146 MHz) Tx(144 - 146 MHz)\r\nRx(220 - 260 MHz)\r\n"
               "Rx(350 - 399 MHz)\r\nRx(430 - 440 MHz) Tx(430 - 440 MHz)";
    }
    return "Rx(136 - 174 MHz) Tx(136 - 174 MHz)\r\nRx(220 - 260 MHz)\r\n"
           "Rx(350 - 399 MHz)\r\nRx(400 - 470 MHz) Tx(400 - 470 MHz)";
}

int HyperBandIndex(int slot) {
    if (slot < 1) return 0;
    // Slots fold onto bands 1 to 6: slot 7 gives (7-1)%6+1 = 1, and slot 12 gives 6.
    return (slot - 1) % kHyperBandCount + 1;
}

std::string HyperSlotLabel(const App& app, int slot) {
    const int k = HyperBandIndex(slot);
    if (k == 0) return {};
    const std::string& low = app.bands.gHyperLow[k];
    // Slots 1 to 4 are L, 5 and 6 are R, 7 to 10 are HL, and 11 and up are HR; with band type 0,
    // slot 8 maps to band 2 and gives "HL-220".
    if (slot <= 4) return "L-" + low;
    if (slot <= 6) return "R-" + low;
    if (slot <= 10) return "HL-" + low;
    return "HR-" + low;
}

std::string HyperBandLowText(const App& app, int slot) {
    const int k = HyperBandIndex(slot);
    if (k == 0) return {};
    return app.bands.gHyperLow[k] + " MHz";
}

int FindBandIndex(const App& app, std::string_view freqText) {
    // The text is trimmed before parsing, and the first band whose inclusive Rx range holds the
    // value wins, so with band type 0 "145.0000" gives band 0.
    const std::string text = TrimFixStr(freqText);
    const auto f = platform::ParseDouble(text);
    if (text.empty() || !f) return kNoBand;
    const auto& b = app.bands;
    for (int i = 0; i < kBandCount; ++i) {
        if (b.gRxBandLow[i] <= *f && *f <= b.gRxBandHigh[i]) return i;
    }
    return kNoBand;
}

bool IsInRxBand0or3(const App& app, double f) {
    const auto& b = app.bands;
    return (b.gRxBandLow[0] <= f && f <= b.gRxBandHigh[0]) || (b.gRxBandLow[3] <= f && f <= b.gRxBandHigh[3]);
}

bool IsInVHFOrUHF(double f) { return (136 <= f && f <= 174) || (400 <= f && f <= 470); }

bool IsInHyperBand(const App& app, double f, int slot) {
    const int k = HyperBandIndex(slot);
    if (k == 0) return false;
    return HyperEdge(app.bands.gHyperLow[k]) <= f && f <= HyperEdge(app.bands.gHyperHigh[k]);
}

double NearestHyperBandEdge(const App& app, double f, bool warn, int slot) {
    const int k = HyperBandIndex(slot);
    if (k == 0) return f;
    if (warn) ShowBandWarning(app);
    const double low = HyperEdge(app.bands.gHyperLow[k]);
    const double high = HyperEdge(app.bands.gHyperHigh[k]);
    // A tie goes to the high edge: with band type 0 in slot 1, 155 is 19 from both 136 and 174 and
    // gives 174, while 150 gives 136.
    return std::fabs(f - high) <= std::fabs(f - low) ? high : low;
}

void ShowBandWarning(const App& app) {
    // Without a prompts object the warning is skipped.
    if (!app.prompts) return;
    app.prompts->Show(LangText(app, 2001), platform::PromptButtons::Ok, platform::PromptIcon::Warning);
}

}  // namespace kt
