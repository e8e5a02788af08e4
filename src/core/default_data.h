// Record defaults and new data: what every record holds in a fresh data model, the default
// channel records, the embedded-information defaults and two small value checks.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

namespace kt {

struct App;

// Reads the default data files that come with the program. The data-file code provides it;
// without one, new data keep the built-in defaults.
class InitDataLoader {
public:
    virtual ~InitDataLoader() = default;
    // The model's own default file: replaces the data (keeping only channels 1 to 4 unless
    // gFactoryFres or gInitNew is set) and makes them the file copy. A failure leaves the
    // working data as they were and makes them the file copy.
    virtual void LoadInitFile(App& app, const std::filesystem::path& file) = 0;
    // The general default file: takes its settings, then one default channel.
    virtual void LoadDefaultFile(App& app, const std::filesystem::path& file) = 0;
};

// The program's own model identifier, used in default data file names when the radio's is
// not a safe file-name part.
inline constexpr std::string_view kProgramModelName = "KT-38W";
inline constexpr std::string_view kGeneralDefaultFile = "KT-38W_1.dat";

// Builds a fresh data model: record defaults, one default channel, then the default data
// file of the model and band type.
void NewData(App& app);

// The record initialisers, and InitAllData running them in their fixed order.
void InitAllData(App& app);
void InitDTMFData(App& app);
void Init2ToneData(App& app);
void Init5ToneData(App& app);
void InitOptionData(App& app);
void InitScanData(App& app);
void InitAlertData(App& app);
void InitBookData(App& app);
void InitLimitChannelData(App& app);
void InitHyperData(App& app);
void InitNoteData(App& app);
void InitFreqListData(App& app);

// Panel words of hyper record hyper (0 Hyper1, 1 Hyper2) and its speaker mode; other
// indexes change nothing.
void ClearHyperData(App& app, int hyper);
// Default records for hyper slots 7 to 12 of both hyper records.
void InitUpperHyperChannels(App& app);

// A default channel at freqText (MHz): target 0 appends it to the channel table (nothing
// when the table is full), target 1 puts it into hyper slot no of hyper record hyper; any
// other target stores nothing.
void AddChannelRecord(App& app, std::int16_t no, std::string_view freqText, std::int16_t target,
                      std::int16_t hyper);
void AddChannelRecordAlias(App& app, std::int16_t no, std::string_view freqText,
                           std::int16_t target, std::int16_t hyper);
// Channel 1 at 430 MHz appended to the channel table.
void AddDefaultChannel(App& app);
// A default record numbered no in the table of gEditTarget, at the middle of receive band 0
// (a frequency typed into an empty row then replaces it). Nothing when the table is full.
void GetDefaultChannelRecord(App& app, std::int16_t no);

// The model part of the default data file names: the radio's model identifier when it is
// 1 to 7 letters, digits, "-" or "_", otherwise the program's own.
std::string DefaultFileModelName(std::string_view modelName);
// programDir/Init/<model>_<band type>.dat
std::filesystem::path InitDataFilePath(const App& app);
// Loads the model's default data file, or the general one when it is missing, through
// app.initDataLoader. Without a loader the built-in defaults become the file copy.
void LoadInitDataFile(App& app);

// Embedded-information defaults from a given date, and from today.
void InitEmbeddedInfo(App& app, std::chrono::year_month_day today);
void InitEmbeddedInfo(App& app);

// Entry index of items, or entry defaultIndex when index is outside the list ("" when that
// is outside too).
std::string ListItemOrDefault(int index, const std::vector<std::string>& items, int defaultIndex);

// A custom CTCSS tone text with one decimal; "151.1" for an empty, non-numeric or
// out-of-range (62.5 to 254.1 Hz) text.
std::string CheckCtcssText(std::string_view text);

}  // namespace kt
