// Data files: the ".dat" file with the radio data, the channel file beside it, the file
// image (the data as last loaded, saved, created or read) and the default data files.
//
// Opening reads the whole file set before anything changes, and saving replaces the files
// only when every one of them was written, so a failure never leaves half a data set in
// memory or on disk.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "core/default_data.h"
#include "core/disk_form.h"
#include "core/records.h"

namespace kt {

struct App;

// The older data-file layout "V100": no hyper slots 7 to 12, no event records and none of
// the four Int16 fields at the end.
struct HyperInfoV100 {
    std::array<ChannelInfo, kHyperSlotsPerHalf> LowerSlots{};
    HyperSettings Settings{};
};

struct RadioDataV100 {
    std::int16_t BandType{};
    SettingsBlock Settings{};
    std::int16_t ChannelCount{};
    std::array<BookEntry, kBookSize> Book{};
    std::uint8_t Tone5DecodeTime{};
    std::array<ChannelInfo, kLimitChannelCount> LimitChannels{};
    std::array<HyperInfoV100, 2> Hyper{};
    std::array<FreqListEntry, kFreqListSize> FreqList{};
};

template <class Io, RecordOf<HyperInfoV100> R>
constexpr void DiskFields(Io& io, R& r) {
    io(r.LowerSlots);
    io(r.Settings);
}

template <class Io, RecordOf<RadioDataV100> R>
constexpr void DiskFields(Io& io, R& r) {
    io(r.BandType);
    io(r.Settings);
    io(r.ChannelCount);
    io(r.Book);
    io(r.Tone5DecodeTime);
    io(r.LimitChannels);
    io(r.Hyper);
    io(r.FreqList);
}

// Data-file lengths that tell the version.
inline constexpr std::size_t kDataFileSizeV101 = 13107;
inline constexpr std::size_t kDataFileSizeV100 = 11901;
inline constexpr std::size_t kChannelRecordSize = 89;

// Companion files of a data file, in the same folder: a name ending in ".dat" (any case)
// has those three letters replaced ("site1.dat" gives "site1.fre" and "site1.ted"); any
// other name gets ".fre" or ".ted" appended.
std::filesystem::path ChannelFilePath(const std::filesystem::path& dataFile);
std::filesystem::path TestDataFilePath(const std::filesystem::path& dataFile);

// Factory mode: when on, the test data travel with every data file in its ".ted" file, are
// copied with the file image and take part in the change check. Off until the factory mode
// exists; the factory code makes this return its flag.
bool FactoryTestMode(const App& app);
// Called with the test-data file after a save wrote it or an open read it, so the factory
// code can remember it; does nothing until the factory mode exists.
void OnTestDataFileUsed(App& app, const std::filesystem::path& testDataFile);

// Working data -> file image (band type included), and back. Copying back also makes the
// stored band type the program's one and redraws the main window by band when it exists.
void CopyDataToFileImage(App& app);
void CopyFileImageToData(App& app);

// Saves the working data under gDataFileName (data file, channel file and, in the factory
// mode, test-data file). On success the data count as saved and gUntitled is false; on
// failure "file error." is shown and nothing but the files' temporaries changed.
bool SaveDataFile(App& app);

// Opens gDataFileName into the file image and the working data and redraws the main
// window. A file of another length than the two known ones gives "Unknown file!"; a file
// set that cannot be read completely (or holds more than 758 channels) gives "file error.".
// Either way nothing changes then.
bool OpenDataFile(App& app);

// New data (record defaults and default data file), then a redraw.
void NewFile(App& app);

// Fills `image` from a record of the older layout: hyper slots 7 to 12 get their default
// records, and the event records, speaker modes, beep tone and external speaker keep what
// `image` held.
void ConvertV100Data(App& app, const RadioDataV100& old, RadioData& image);

// Default data files. LoadInitFile keeps only channels 1 to 4 unless gFactoryFres or
// gInitNew is set; LoadDefaultFile takes the settings with one default channel. The band
// type stored in either file is ignored. A file set that cannot be read leaves the working
// data as they were and makes them the file image; nothing is shown.
void LoadInitFile(App& app, const std::filesystem::path& file);
void LoadDefaultFile(App& app, const std::filesystem::path& file);

// The loader NewData uses for the default data files; set app.initDataLoader to one.
class DataFileInitLoader final : public InitDataLoader {
public:
    void LoadInitFile(App& app, const std::filesystem::path& file) override;
    void LoadDefaultFile(App& app, const std::filesystem::path& file) override;
};

}  // namespace kt
