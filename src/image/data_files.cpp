#include "image/data_files.h"

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/app.h"
#include "core/bands.h"
#include "core/channel_ops.h"
#include "core/conversions.h"
#include "core/lang_texts.h"
#include "image/file_replace.h"

namespace kt {

static_assert(kDiskSize<RadioData> == kDataFileSizeV101);
static_assert(kDiskSize<RadioDataV100> == kDataFileSizeV100);
static_assert(kDiskSize<ChannelInfo> == kChannelRecordSize);

namespace {

constexpr std::size_t kTestDataSize = std::tuple_size_v<TestData>;
// Companion files are only read whole to keep their bytes beyond what a save writes; no
// file of ours comes near this.
constexpr std::size_t kMaxCompanionBytes = 16 * 1024 * 1024;

// A data file set read completely, not yet taken over.
struct FileSet {
    RadioData data{};
    std::vector<ChannelInfo> channels;  // data.ChannelCount records
    std::optional<TestData> testData;   // factory mode, when the file exists
};

bool CountFits(std::int16_t count) {
    return count >= 0 && count <= static_cast<int>(kMaxChannels);
}

std::size_t CountOf(std::int16_t count) {
    return CountFits(count) ? static_cast<std::size_t>(count)
                            : (count < 0 ? 0 : kMaxChannels);
}

void ShowMessage(const App& app, std::string_view text) {
    if (app.prompts != nullptr) app.prompts->Show(text, platform::PromptButtons::Ok);
}

void ShowFileError(const App& app) {
    ShowMessage(app, LangPick(app.texts, app.texts.gMsgFileError));
}

std::filesystem::path Companion(const std::filesystem::path& dataFile, std::string_view ext) {
    std::string name = dataFile.filename().string();
    const auto dot = name.size() >= 4 ? name.size() - 4 : std::string::npos;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    const bool isDat = dot != std::string::npos && name[dot] == '.' && lower(name[dot + 1]) == 'd' &&
                       lower(name[dot + 2]) == 'a' && lower(name[dot + 3]) == 't';
    if (isDat) name.resize(dot);
    name += ext;
    return dataFile.has_filename() ? dataFile.parent_path() / name : dataFile / name;
}

// The channel records of a data file: none needed for a count of 0; otherwise the channel
// file must hold at least `count` of them.
bool ReadChannels(const std::filesystem::path& dataFile, std::int16_t count,
                  std::vector<ChannelInfo>& out) {
    out.assign(CountOf(count), ChannelInfo{});
    if (out.empty()) return true;
    const std::size_t need = out.size() * kChannelRecordSize;
    std::vector<std::uint8_t> bytes;
    if (ReadFilePrefix(ChannelFilePath(dataFile), need, bytes) != FileReadResult::Ok ||
        bytes.size() != need)
        return false;
    for (std::size_t i = 0; i < out.size(); ++i)
        ReadDisk(std::span<const std::uint8_t>(bytes), i * kChannelRecordSize, out[i]);
    return true;
}

// The test data beside a data file in the factory mode. A missing file is no failure: the
// file image keeps the test data it holds. A file shorter than 32 bytes is not taken
// either: its missing bytes were never written.
bool ReadTestData(const App& app, const std::filesystem::path& dataFile,
                  std::optional<TestData>& out) {
    out.reset();
    if (!FactoryTestMode(app)) return true;
    std::vector<std::uint8_t> bytes;
    switch (ReadFilePrefix(TestDataFilePath(dataFile), kTestDataSize, bytes)) {
        case FileReadResult::Missing:
            return true;
        case FileReadResult::Error:
            return false;
        case FileReadResult::Ok:
            break;
    }
    if (bytes.size() < kTestDataSize) return true;
    TestData data{};
    for (std::size_t i = 0; i < kTestDataSize; ++i) data[i] = bytes[i];
    out = data;
    return true;
}

// New contents of a companion file: `head`, then whatever the old file held beyond it.
bool KeepTail(const std::filesystem::path& file, std::vector<std::uint8_t>& head) {
    std::vector<std::uint8_t> old;
    switch (ReadFilePrefix(file, kMaxCompanionBytes + 1, old)) {
        case FileReadResult::Missing:
            return true;
        case FileReadResult::Error:
            return false;
        case FileReadResult::Ok:
            break;
    }
    if (old.size() > kMaxCompanionBytes) return false;
    if (old.size() > head.size()) head.insert(head.end(), old.begin() + static_cast<std::ptrdiff_t>(head.size()), old.end());
    return true;
}

// What opening did to the channel records of a damaged channel file.
struct ChannelRepairs {
    int dropped = 0;
    int repaired = 0;
};

// Records that cannot stand in the channel table are left out: a number outside 1..758, a
// number that an earlier record already has, a damaged receive frequency. A damaged offset
// becomes 0 without direction. The count follows. Damaged means what the encoder refuses
// (ReadStoredFreq), so whatever opens without a repair can be written to the radio.
ChannelRepairs RepairChannels(FileSet& set) {
    ChannelRepairs r;
    std::vector<bool> seen(kMaxChannels + 1, false);
    std::size_t kept = 0;
    for (ChannelInfo& ch : set.channels) {
        const int no = ch.ChannelNo;
        if (no < 1 || no > static_cast<int>(kMaxChannels) || seen[static_cast<std::size_t>(no)] ||
            ReadStoredFreq(ch.RxFreq.Raw()).kind == StoredFreq::Kind::Damaged) {
            ++r.dropped;
            continue;
        }
        seen[static_cast<std::size_t>(no)] = true;
        if (ReadStoredFreq(ch.Offset.Raw()).kind == StoredFreq::Kind::Damaged) {
            ch.Offset = "000000000";
            ch.OffsetDir = 0;
            ++r.repaired;
        }
        set.channels[kept++] = ch;
    }
    set.channels.resize(kept);
    set.data.ChannelCount = static_cast<std::int16_t>(kept);
    return r;
}

void ShowRepairs(const App& app, const ChannelRepairs& r) {
    if (r.dropped == 0 && r.repaired == 0) return;
    const std::string dropped = std::to_string(r.dropped);
    const std::string repaired = std::to_string(r.repaired);
    const LangTable text = {"",
                            "The channel file held damaged records: " + dropped + " left out, " + repaired +
                                " repaired (offset set to 0).",
                            "信道文件中有损坏的记录：已删除 " + dropped + " 条，已修复 " + repaired +
                                " 条（频差设为 0）。"};
    ShowMessage(app, LangPick(app.texts, text));
}

void TakeOver(App& app, FileSet& set) {
    Model& m = app.model;
    m.gFileRadioData = set.data;
    for (std::size_t i = 0; i < set.channels.size(); ++i) m.gFileChannels[i] = set.channels[i];
    if (set.testData) m.gFileTestData = *set.testData;
}

// The default upper hyper slots, built by the record defaults without disturbing the
// working data.
std::array<std::array<ChannelInfo, kHyperSlotsPerHalf>, 2> DefaultUpperSlots(App& app) {
    auto& hyper = app.model.gHyperInfo();
    const std::array<std::array<ChannelInfo, kHyperSlotsPerHalf>, 2> kept = {hyper[0].UpperSlots,
                                                                             hyper[1].UpperSlots};
    InitUpperHyperChannels(app);
    const std::array<std::array<ChannelInfo, kHyperSlotsPerHalf>, 2> defaults = {
        hyper[0].UpperSlots, hyper[1].UpperSlots};
    hyper[0].UpperSlots = kept[0];
    hyper[1].UpperSlots = kept[1];
    return defaults;
}

// A default data file set: the current layout only; its band type is the program's.
bool ReadDefaultSet(const App& app, const std::filesystem::path& file, FileSet& set) {
    std::vector<std::uint8_t> bytes;
    if (ReadFilePrefix(file, kDataFileSizeV101 + 1, bytes) != FileReadResult::Ok ||
        !FromDisk(std::span<const std::uint8_t>(bytes), set.data))
        return false;
    set.data.BandType = app.bands.gBandType;
    return CountFits(set.data.ChannelCount) &&
           ReadChannels(file, set.data.ChannelCount, set.channels) &&
           ReadTestData(app, file, set.testData);
}

}  // namespace

std::filesystem::path ChannelFilePath(const std::filesystem::path& dataFile) {
    return Companion(dataFile, ".fre");
}

std::filesystem::path TestDataFilePath(const std::filesystem::path& dataFile) {
    return Companion(dataFile, ".ted");
}

void CopyDataToFileImage(App& app) {
    Model& m = app.model;
    if (FactoryTestMode(app)) m.gFileTestData = m.gTestData;
    m.gRadioData.BandType = app.bands.gBandType;
    m.gFileRadioData = m.gRadioData;
    const std::size_t count = CountOf(m.gFileRadioData.ChannelCount);
    for (std::size_t i = 0; i < count; ++i) m.gFileChannels[i] = m.gChannels[i];
}

void CopyFileImageToData(App& app) {
    Model& m = app.model;
    if (FactoryTestMode(app)) m.gTestData = m.gFileTestData;
    m.gRadioData = m.gFileRadioData;
    app.bands.gBandType = m.gRadioData.BandType;
    SetBandTypeTexts(app, app.bands.gBandType);
    const std::size_t count = CountOf(m.gFileRadioData.ChannelCount);
    for (std::size_t i = 0; i < count; ++i) m.gChannels[i] = m.gFileChannels[i];
    if (app.view != nullptr) app.view->ReShowByBand();
}

bool SaveDataFile(App& app) {
    Model& m = app.model;
    const std::filesystem::path dataFile = m.gDataFileName;
    if (!CountFits(m.gChannelCount()) || !dataFile.has_filename()) {
        ShowFileError(app);
        return false;
    }
    RadioData image = m.gRadioData;
    image.BandType = app.bands.gBandType;

    std::vector<FileContent> files;
    files.push_back({dataFile, ToDisk(image)});

    std::vector<std::uint8_t> channels;
    channels.reserve(static_cast<std::size_t>(image.ChannelCount) * kChannelRecordSize);
    for (std::size_t i = 0; i < static_cast<std::size_t>(image.ChannelCount); ++i) {
        const auto rec = ToDisk(m.gChannels[i]);
        channels.insert(channels.end(), rec.begin(), rec.end());
    }
    // Records an earlier save of more channels left behind stay, as they always did.
    bool ok = KeepTail(ChannelFilePath(dataFile), channels);
    files.push_back({ChannelFilePath(dataFile), std::move(channels)});

    if (FactoryTestMode(app)) {
        std::vector<std::uint8_t> test(m.gTestData.begin(), m.gTestData.end());
        ok = ok && KeepTail(TestDataFilePath(dataFile), test);
        files.push_back({TestDataFilePath(dataFile), std::move(test)});
    }

    if (!ok || !ReplaceFiles(files)) {
        ShowFileError(app);
        return false;
    }
    CopyDataToFileImage(app);
    if (FactoryTestMode(app)) OnTestDataFileUsed(app, TestDataFilePath(dataFile));
    m.gUntitled = false;
    return true;
}

bool OpenDataFile(App& app) {
    Model& m = app.model;
    const std::filesystem::path dataFile = m.gDataFileName;
    std::error_code ec;
    const auto size = std::filesystem::file_size(dataFile, ec);
    if (ec) {
        ShowFileError(app);
        return false;
    }
    if (size != kDataFileSizeV101 && size != kDataFileSizeV100) {
        ShowMessage(app, "Unknown file!");
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (ReadFilePrefix(dataFile, kDataFileSizeV101 + 1, bytes) != FileReadResult::Ok ||
        bytes.size() != size) {
        ShowFileError(app);
        return false;
    }

    FileSet set;
    const std::span<const std::uint8_t> view(bytes);
    if (size == kDataFileSizeV101) {
        FromDisk(view, set.data);
    } else {
        RadioDataV100 old;
        FromDisk(view, old);
        set.data = m.gFileRadioData;
        ConvertV100Data(app, old, set.data);
    }
    if (!CountFits(set.data.ChannelCount) ||
        !ReadChannels(dataFile, set.data.ChannelCount, set.channels) ||
        !ReadTestData(app, dataFile, set.testData)) {
        ShowFileError(app);
        return false;
    }

    const ChannelRepairs repairs = RepairChannels(set);

    TakeOver(app, set);
    CopyFileImageToData(app);
    if (repairs.dropped > 0) {
        // A record left out is a channel gone: what referred to it moves on as after a delete,
        // and the repaired data still count as the file's.
        RecheckChannelRefs(app);
        m.gFileRadioData = m.gRadioData;
    }
    if (set.testData) OnTestDataFileUsed(app, TestDataFilePath(dataFile));
    if (app.view != nullptr) app.view->ReShowListByData();
    m.gUntitled = false;
    ShowRepairs(app, repairs);
    return true;
}

void NewFile(App& app) {
    NewData(app);
    if (app.view != nullptr) app.view->ReShowListByData();
}

void ConvertV100Data(App& app, const RadioDataV100& old, RadioData& image) {
    image.BandType = old.BandType;
    image.Settings = old.Settings;
    image.ChannelCount = old.ChannelCount;
    image.Book = old.Book;
    image.Tone5DecodeTime = old.Tone5DecodeTime;
    image.LimitChannels = old.LimitChannels;
    image.FreqList = old.FreqList;
    const auto upper = DefaultUpperSlots(app);
    for (std::size_t h = 0; h < 2; ++h) {
        image.Hyper[h].LowerSlots = old.Hyper[h].LowerSlots;
        image.Hyper[h].Settings = old.Hyper[h].Settings;
        image.Hyper[h].UpperSlots = upper[h];
    }
}

void LoadInitFile(App& app, const std::filesystem::path& file) {
    FileSet set;
    if (!ReadDefaultSet(app, file, set)) {
        CopyDataToFileImage(app);
        return;
    }
    if (app.settings.gFactoryFres == 0 && app.settings.gInitNew == 0) {
        // Only the first channels of a fresh radio; the rest are factory frequencies.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < set.channels.size(); ++i)
            if (set.channels[i].ChannelNo >= 1 && set.channels[i].ChannelNo <= 4)
                set.channels[kept++] = set.channels[i];
        set.data.ChannelCount = static_cast<std::int16_t>(kept);
    }
    TakeOver(app, set);
    CopyFileImageToData(app);
}

void LoadDefaultFile(App& app, const std::filesystem::path& file) {
    FileSet set;
    if (!ReadDefaultSet(app, file, set)) {
        CopyDataToFileImage(app);
        return;
    }
    TakeOver(app, set);
    CopyFileImageToData(app);
    app.model.gChannelCount() = 0;
    AddDefaultChannel(app);
    CopyDataToFileImage(app);
}

void DataFileInitLoader::LoadInitFile(App& app, const std::filesystem::path& file) {
    kt::LoadInitFile(app, file);
}

void DataFileInitLoader::LoadDefaultFile(App& app, const std::filesystem::path& file) {
    kt::LoadDefaultFile(app, file);
}

}  // namespace kt
