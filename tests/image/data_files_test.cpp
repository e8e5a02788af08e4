// Data files: save and open, the older layout, failures that must change nothing, and
// all-or-nothing saves.
#include <sys/resource.h>

#include <algorithm>
#include <csignal>

#include "image/change_detection.h"
#include "image/data_file_fixture.h"

namespace kt {
namespace {

using test::DataFileTest;
using test::ReadFileBytes;
using test::WriteFileBytes;

TEST(CompanionFiles, NamesStayBesideTheDataFile) {
    struct Case {
        const char* data;
        const char* fre;
        const char* ted;
    };
    const Case cases[] = {
        {"site1.dat", "site1.fre", "site1.ted"},
        {"/x/y/SITE1.DAT", "/x/y/SITE1.fre", "/x/y/SITE1.ted"},
        {"new.Dat", "new.fre", "new.ted"},
        {"abcde", "abcde.fre", "abcde.ted"},           // no extension: nothing is cut
        {"a.fre", "a.fre.fre", "a.fre.ted"},           // never the data file itself
        {"ab", "ab.fre", "ab.ted"},
        {".dat", ".fre", ".ted"},
        {"/x/dir.dat/name", "/x/dir.dat/name.fre", "/x/dir.dat/name.ted"},
        {"/x/y.dat.bak", "/x/y.dat.bak.fre", "/x/y.dat.bak.ted"},
        {"/x/y/", "/x/y/.fre", "/x/y/.ted"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChannelFilePath(c.data), std::filesystem::path(c.fre)) << c.data;
        EXPECT_EQ(TestDataFilePath(c.data), std::filesystem::path(c.ted)) << c.data;
    }
}

// After one save and one open every setting, channel and the band type must match, with no prompts
// and exactly one list and one band redraw.
TEST_F(DataFileTest, SaveThenOpenGivesTheSameDataUnchanged) {
    SetChannels({1, 2, 7});
    model().gChannels[2].Name = "ALPHA";
    model().gBeepTone() = 3;
    // A band type other than the fixture's 0 shows that the type is stored in the data file and
    // brought back by the open.
    app->bands.gBandType = 1;
    ASSERT_TRUE(model().gUntitled);
    const auto file = SaveAs("site1.dat");

    EXPECT_FALSE(model().gUntitled);
    EXPECT_FALSE(IsDataModified(*app));
    // The data file's length does not follow the channels. The channel file holds 89 bytes per
    // record, so three channels give 3 × 89 = 267.
    EXPECT_EQ(ReadFileBytes(file).size(), 13107u);
    EXPECT_EQ(ReadFileBytes(dir / "site1.fre").size(), 3 * 89u);
    EXPECT_TRUE(prompts.shown().empty());

    // Unsaved edits and another band type are replaced by the file.
    model().gChannelCount() = 1;
    // These edits after the save stand for unsaved work, which the open must replace with what the
    // file holds.
    model().gBeepTone() = 0;
    app->bands.gBandType = 0;
    model().gUntitled = true;
    // The open reads the path that SaveAs left in gDataFileName.
    ASSERT_TRUE(OpenDataFile(*app));
    EXPECT_FALSE(IsDataModified(*app));
    EXPECT_FALSE(model().gUntitled);
    EXPECT_EQ(model().gChannelCount(), 3);
    EXPECT_EQ(model().gChannels[2].ChannelNo, 7);
    EXPECT_EQ(model().gChannels[2].Name.Trimmed(), "ALPHA");
    EXPECT_EQ(model().gBeepTone(), 3);
    EXPECT_EQ(app->bands.gBandType, 1);
    EXPECT_EQ(app->bands.gRxBandLow[0], 144.0);  // band tables of the stored type
    // The fixture zeroes the counters after its own NewData, so these ones come from this open
    // alone.
    EXPECT_EQ(view.list, 1);
    EXPECT_EQ(view.band, 1);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(DataFileTest, OpenOfAnUnknownLengthChangesNothing) {
    SetChannels({1, 2});
    const auto file = SaveAs("site1.dat");
    model().gBeepTone() = 2;  // unsaved
    model().gUntitled = true;
    // Each size is zero or one byte off a layout length the file accepts: 13107 for the current
    // layout and 11901 for the older one. Open must reject every one of them with a single
    // message.
    for (std::size_t size : {13106u, 13108u, 0u, 11900u, 11902u}) {
        std::vector<std::uint8_t> bytes = ReadFileBytes(file);
        // resize cuts the saved bytes short or pads them with zeros to reach the tried length.
        bytes.resize(size, 0);
        const auto odd = dir / "odd.dat";
        WriteFileBytes(odd, bytes);
        model().gDataFileName = odd.string();
        // The snapshot is taken after the name is set, so the comparison also proves that the
        // failed open leaves the file name alone.
        const auto before = Snapshot();
        prompts.Clear();
        EXPECT_FALSE(OpenDataFile(*app)) << size;
        EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Unknown file!"}) << size;
        EXPECT_TRUE(Snapshot() == before) << size;
        // The counters add up over the whole loop, so a redraw in any earlier size also fails
        // every later one.
        EXPECT_EQ(view.list + view.band, 0) << size;
    }
}

TEST_F(DataFileTest, OpenFailuresShowFileErrorAndChangeNothing) {
    SetChannels({1, 2, 3});
    const auto good = SaveAs("good.dat");
    const auto goodBytes = ReadFileBytes(good);
    const auto channelBytes = ReadFileBytes(dir / "good.fre");

    // Bytes 6908 and 6909 hold the channel count as a little-endian 16-bit value. For example, 759
    // is written as 0xF7 then 0x02, and -1 as 0xFF, 0xFF.
    const auto withCount = [&](std::int16_t count) {
        std::vector<std::uint8_t> b = goodBytes;
        b[6908] = static_cast<std::uint8_t>(count & 0xFF);
        b[6909] = static_cast<std::uint8_t>((count >> 8) & 0xFF);
        return b;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> data;        // empty: no data file
        std::vector<std::uint8_t> channels;    // written when withChannels
        bool withChannels;
    };
    // The file is one byte short of three records, 3 × 89 − 1 = 266 bytes.
    const std::vector<std::uint8_t> shortChannels(channelBytes.begin(), channelBytes.end() - 1);
    // The 759 case comes with a channel file of exactly 759 records. So the count itself is
    // refused, not a length that fails to match.
    const Case cases[] = {
        {"missing data file", {}, {}, false},
        {"channel count 759", withCount(759), std::vector<std::uint8_t>(759 * 89, 0), true},
        {"negative channel count", withCount(-1), channelBytes, true},
        {"missing channel file", goodBytes, {}, false},
        {"short channel file", goodBytes, shortChannels, true},
    };

    // Unsaved edits and the untitled flag must come through every failed open, as the snapshot
    // compares.
    model().gBeepTone() = 5;  // unsaved
    model().gUntitled = true;
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own name so that it cannot find a channel file written by an earlier
        // case. The missing-channel-file case depends on this.
        const auto file = dir / ("case" + std::to_string(n++) + ".dat");
        // An empty data vector writes no file, so the open meets a path that does not exist.
        if (!c.data.empty()) WriteFileBytes(file, c.data);
        if (c.withChannels) WriteFileBytes(ChannelFilePath(file), c.channels);
        model().gDataFileName = file.string();
        const auto before = Snapshot();
        prompts.Clear();
        EXPECT_FALSE(OpenDataFile(*app)) << c.what;
        EXPECT_EQ(prompts.texts(), std::vector<std::string>{"file error."}) << c.what;
        EXPECT_TRUE(Snapshot() == before) << c.what;
        EXPECT_EQ(view.list + view.band, 0) << c.what;
    }

    // A folder where the data file should be.
    std::filesystem::create_directory(dir / "folder.dat");
    // A folder has a name but no readable bytes, and it must give the same file error as a missing
    // file.
    model().gDataFileName = (dir / "folder.dat").string();
    const auto before = Snapshot();
    prompts.Clear();
    EXPECT_FALSE(OpenDataFile(*app));
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"file error."});
    EXPECT_TRUE(Snapshot() == before);
}

// Channel records that cannot stand are left out or repaired on open, with one message for
// the whole file.
TEST_F(DataFileTest, DamagedChannelRecordsAreRepairedWithOneMessage) {
    // One change made to a saved record before the save, so that the damage is what gets written.
    struct Damage {
        int index;  // of the record saved
        std::int16_t number;
        const char* rx;      // null: as saved
        const char* offset;  // null: as saved
    };
    struct Case {
        const char* what;
        std::vector<Damage> damage;
        std::vector<std::int16_t> kept;  // channel numbers after the open, in order
        int dropped;
        int repaired;
    };
    // As traced: in "a number twice" record 2 is renumbered to 1, and the later duplicate is left
    // out, leaving {1, 2, 4}. In "numbers outside 1..758", 0 and 759 drop records 0 and 2, keeping
    // {2, 4}. A space inside a digit text also counts as not a number.
    const Case cases[] = {
        {"clean", {}, {1, 2, 3, 4}, 0, 0},
        {"numbers outside 1..758", {{0, 0, nullptr, nullptr}, {2, 759, nullptr, nullptr}}, {2, 4}, 2, 0},
        {"a number twice", {{2, 1, nullptr, nullptr}}, {1, 2, 4}, 1, 0},
        {"receive frequency not a number", {{1, 2, "ABCDEFGHI", nullptr}, {3, 4, "14561 250", nullptr}}, {1, 3}, 2, 0},
        {"no frequency stays", {{1, 2, "FFFFFFFFF", nullptr}}, {1, 2, 3, 4}, 0, 0},
        {"offset not a number", {{3, 4, nullptr, "-00060000"}}, {1, 2, 3, 4}, 0, 1},
        // What the encoder takes is no damage: the batch's offset "0" and blanks, a shorter
        // digit text, a blank receive text (no frequency, as "FFFFFFFFF").
        {"offsets the encoder takes", {{3, 4, nullptr, "0"}, {2, 3, nullptr, "00006"}}, {1, 2, 3, 4}, 0, 0},
        {"no receive text stays", {{1, 2, "", nullptr}}, {1, 2, 3, 4}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetChannels({1, 2, 3, 4});
        for (std::size_t i = 0; i < 4; ++i) {
            // Every record gets a valid nonzero offset and direction 2, so a repair shows as all
            // zeros and direction 0.
            model().gChannels[i].Offset = "000060000";
            model().gChannels[i].OffsetDir = 2;
        }
        for (const Damage& d : c.damage) {
            ChannelInfo& ch = model().gChannels[static_cast<std::size_t>(d.index)];
            ch.ChannelNo = d.number;
            if (d.rx) ch.RxFreq = d.rx;
            if (d.offset) ch.Offset = d.offset;
        }
        // This copy is taken before the save, so the expected values are the damaged records as
        // written.
        const auto saved = model().gChannels;
        const auto file = SaveAs("damaged.dat");
        // NewData clears the working data, so everything checked below comes from the file.
        NewData(*app);
        prompts.Clear();
        model().gDataFileName = file.string();
        ASSERT_TRUE(OpenDataFile(*app));
        std::vector<std::int16_t> numbers;
        for (int i = 0; i < model().gChannelCount(); ++i) {
            const ChannelInfo& ch = model().gChannels[static_cast<std::size_t>(i)];
            numbers.push_back(ch.ChannelNo);
            // The first record of a number is the one kept.
            const auto first = std::find_if(saved.begin(), saved.end(),
                                            [&](const ChannelInfo& s) { return s.ChannelNo == ch.ChannelNo; });
            // The receive text is compared with the first saved record that has this number. For
            // the duplicate number 1 that is record 0, not the renumbered record 2.
            EXPECT_EQ(ch.RxFreq.Raw(), first->RxFreq.Raw());
            // A repaired record's offset differs from what was saved on purpose, so offsets are
            // compared only when nothing was repaired.
            if (c.repaired == 0) {
                EXPECT_EQ(ch.Offset.Raw(), first->Offset.Raw());
            }
        }
        EXPECT_EQ(numbers, c.kept);
        // An open that repairs or leaves out records still counts as unmodified. The repaired data
        // becomes the saved baseline.
        EXPECT_FALSE(IsDataModified(*app));
        if (c.dropped == 0 && c.repaired == 0) {
            EXPECT_TRUE(prompts.texts().empty());
        } else {
            ASSERT_EQ(prompts.texts().size(), 1u);
            EXPECT_EQ(prompts.texts()[0], "The channel file held damaged records: " + std::to_string(c.dropped) +
                                              " left out, " + std::to_string(c.repaired) +
                                              " repaired (offset set to 0).");
        }
        if (c.repaired > 0) {
            // Index 3 is the one record whose offset is damaged in the repair case.
            EXPECT_EQ(model().gChannels[3].Offset.Raw(), "000000000");
            EXPECT_EQ(model().gChannels[3].OffsetDir, 0);
        }
    }
}

// What referred to a record left out moves to a channel that exists, as after a delete.
TEST_F(DataFileTest, ReferencesToRecordsLeftOutMoveOn) {
    SetChannels({1, 2, 3, 4});
    model().gChannels[3].RxFreq = "ABCDEFGHI";  // channel 4 is left out on open
    // The alert and scan fields hold indexes into the channel table, not channel numbers.
    model().gAlertInfo().EmergencyChannel = 3;  // channel 4
    model().gScanInfo().Priority1 = 1;          // channel 2, kept
    const auto file = SaveAs("refs.dat");
    NewData(*app);
    model().gDataFileName = file.string();
    ASSERT_TRUE(OpenDataFile(*app));
    ASSERT_EQ(model().gChannelCount(), 3);
    // With three records left, index 3 is out of range and moves to 2, the last channel. Index 1
    // is still valid and stays.
    EXPECT_EQ(model().gAlertInfo().EmergencyChannel, 2);  // the last channel, 3
    EXPECT_EQ(model().gScanInfo().Priority1, 1);
    EXPECT_FALSE(IsDataModified(*app));
}

TEST_F(DataFileTest, SevenHundredNonNumericRecordsOpenWithOneMessage) {
    std::vector<std::int16_t> numbers;
    for (std::int16_t n = 1; n <= 700; ++n) numbers.push_back(n);
    SetChannels(numbers);
    // Every record fails the number check, so all 700 are left out, yet only one summary message
    // is shown.
    for (std::size_t i = 0; i < 700; ++i) model().gChannels[i].RxFreq = "1x5.6125A";
    const auto file = SaveAs("flood.dat");
    NewData(*app);
    prompts.Clear();
    model().gDataFileName = file.string();
    ASSERT_TRUE(OpenDataFile(*app));
    EXPECT_EQ(model().gChannelCount(), 0);
    EXPECT_EQ(prompts.texts().size(), 1u);
}

TEST_F(DataFileTest, NoChannelsNeedNoChannelRecords) {
    // With a count of 0 the save still writes a channel file, and that file is empty.
    model().gChannelCount() = 0;
    const auto file = SaveAs("empty.dat");
    EXPECT_TRUE(std::filesystem::exists(dir / "empty.fre"));
    EXPECT_EQ(ReadFileBytes(dir / "empty.fre").size(), 0u);
    // The empty channel file is removed, so the open below shows that a count of 0 needs no
    // channel file at all.
    std::filesystem::remove(dir / "empty.fre");
    // One working channel before the open shows that the file's count of 0 replaces it.
    SetChannels({1});
    ASSERT_TRUE(OpenDataFile(*app));
    EXPECT_EQ(model().gChannelCount(), 0);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(DataFileTest, SaveReplacesTheDataFileAndKeepsOlderChannelRecords) {
    const auto file = dir / "site.dat";
    // An existing file longer than any data file. After the save it must be exactly 13107 bytes,
    // so no old tail stays behind.
    WriteFileBytes(file, std::vector<std::uint8_t>(20000, 0xEE));  // longer than a data file
    SetChannels({1, 2, 3, 4, 5});
    SaveAs("site.dat");
    const auto fiveRecords = ReadFileBytes(dir / "site.fre");
    ASSERT_EQ(fiveRecords.size(), 5 * 89u);
    EXPECT_EQ(ReadFileBytes(file).size(), 13107u);

    // A replaced file keeps its permissions.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    // Saving two channels over five rewrites only the first two channel records. The channel file
    // keeps its five-record length.
    SetChannels({9, 8});
    SaveAs("site.dat");
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    const auto after = ReadFileBytes(dir / "site.fre");
    ASSERT_EQ(after.size(), 5 * 89u);
    // Records 1 and 2 are the new channels, 3 to 5 what the earlier save left.
    std::vector<std::uint8_t> expected = ToDisk(model().gChannels[0]);
    const auto second = ToDisk(model().gChannels[1]);
    expected.insert(expected.end(), second.begin(), second.end());
    // Records 3 to 5 come from bytes 2 × 89 = 178 to the end of the earlier file.
    expected.insert(expected.end(), fiveRecords.begin() + 2 * 89, fiveRecords.end());
    EXPECT_EQ(after, expected);

    // The open takes the count of 2 from the data file and ignores the three older records after
    // them.
    ASSERT_TRUE(OpenDataFile(*app));
    EXPECT_EQ(model().gChannelCount(), 2);
    EXPECT_FALSE(IsDataModified(*app));
}

// An 11901-byte file in the older layout opens. Its upper hyper slots are missing from that layout
// and come from the record defaults, and the next save writes the current layout.
TEST_F(DataFileTest, OlderLayoutOpensWithDefaultUpperSlotsAndSavesInTheCurrentOne) {
    RadioDataV100 old;
    old.BandType = 0;
    old.ChannelCount = 2;
    old.Settings.Option.Tot = 7;
    old.Book[3].Name = "BOOK";
    old.Tone5DecodeTime = 4;
    old.LimitChannels[1].ChannelNo = 2;
    old.Hyper[1].LowerSlots[2].Name = "LOW3";
    old.Hyper[0].Settings.W3 = 9;
    old.FreqList[5].Freq = "14500000";
    const auto oldBytes = ToDisk(old);
    ASSERT_EQ(oldBytes.size(), 11901u);
    const auto file = dir / "old.dat";
    WriteFileBytes(file, oldBytes);
    ChannelInfo a{}, b{};
    a.ChannelNo = 1;
    a.RxFreq = "014500000";
    b.ChannelNo = 2;
    b.RxFreq = "014600000";
    b.Name = "TWO";
    auto channels = ToDisk(a);
    const auto bBytes = ToDisk(b);
    channels.insert(channels.end(), bBytes.begin(), bBytes.end());
    WriteFileBytes(dir / "old.fre", channels);

    // Event records and speaker settings come from the file image, not from unsaved edits.
    model().gFileRadioData.NoteData.Notes[0] = "SAVED";
    model().gFileRadioData.SpeakerMode = {1, 2};
    model().gFileRadioData.BeepTone = 3;
    model().gFileRadioData.ExtSpeaker = 1;
    model().gNotes()[0] = "UNSAVED";
    model().gBeepTone() = 9;
    model().gHyperInfo()[0].UpperSlots[0].Name = "EDITED";
    model().gDataFileName = file.string();

    ASSERT_TRUE(OpenDataFile(*app));
    const RadioData& d = model().gRadioData;
    EXPECT_EQ(d.Settings.Option.Tot, 7);
    EXPECT_EQ(d.Book[3].Name.Trimmed(), "BOOK");
    EXPECT_EQ(d.Tone5DecodeTime, 4);
    EXPECT_EQ(d.LimitChannels[1].ChannelNo, 2);
    EXPECT_EQ(d.Hyper[1].LowerSlots[2].Name.Trimmed(), "LOW3");
    EXPECT_EQ(d.Hyper[0].Settings.W3, 9);
    EXPECT_EQ(d.FreqList[5].Freq.Trimmed(), "14500000");
    EXPECT_EQ(d.ChannelCount, 2);
    EXPECT_EQ(model().gChannels[1].Name.Trimmed(), "TWO");
    // Slots 7 to 12 as the record defaults build them; the working edit is gone.
    auto fresh = std::make_unique<App>();
    SetBandTypeTexts(*fresh, 0);
    InitUpperHyperChannels(*fresh);
    for (std::size_t h = 0; h < 2; ++h)
        EXPECT_EQ(ToDisk(d.Hyper[h].UpperSlots), ToDisk(fresh->model.gHyperInfo()[h].UpperSlots)) << h;
    EXPECT_EQ(d.Hyper[0].UpperSlots[0].RxFreq.Trimmed(), "010800000");
    EXPECT_EQ(d.NoteData.Notes[0].Trimmed(), "SAVED");
    EXPECT_EQ(d.SpeakerMode, (std::array<std::int16_t, 2>{1, 2}));
    EXPECT_EQ(d.BeepTone, 3);
    EXPECT_EQ(d.ExtSpeaker, 1);
    EXPECT_FALSE(IsDataModified(*app));

    // Saving under the same name rewrites the file in the current layout. Reopening it keeps the
    // notes taken from the file image.
    SaveAs("old.dat");
    EXPECT_EQ(ReadFileBytes(file).size(), 13107u);
    ASSERT_TRUE(OpenDataFile(*app));
    EXPECT_FALSE(IsDataModified(*app));
    EXPECT_EQ(model().gNotes()[0].Trimmed(), "SAVED");
}

// Limits the size of any file this process writes, so writes beyond it fail even for root.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored, so a write past the limit fails with an error instead of ending the
    // process. The old limit and handler are kept so they can be put back.
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft limit again.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit is put back before the handler, so no write can meet the low limit while the
        // signal is handled in the default way.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // Copying is deleted so that only one object puts back the saved limit and handler.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(DataFileTest, FailedSaveLeavesThePreviousFilesAndCountsAsUnsaved) {
    SetChannels({1, 2, 3});
    const auto file = SaveAs("site.dat");
    const auto oldData = ReadFileBytes(file);
    const auto oldChannels = ReadFileBytes(dir / "site.fre");
    // Counts the entries in the temporary folder. A clean state holds just site.dat and site.fre.
    const auto countFiles = [&] {
        return std::distance(std::filesystem::directory_iterator(dir.path()),
                             std::filesystem::directory_iterator());
    };
    ASSERT_EQ(countFiles(), 2);

    // 700 channels make a channel file of 62300 bytes.
    model().gChannelCount() = 0;
    // 700 records × 89 bytes = 62300 bytes of channel file.
    for (int i = 1; i <= 700; ++i) AddChannelRecord(*app, static_cast<std::int16_t>(i), "150.0000", 0, 0);
    model().gBeepTone() = 4;
    model().gUntitled = true;

    struct Case {
        const char* what;
        rlim_t limit;
    };
    // The data file fails first; then the data file fits and the channel file fails.
    for (const Case& c : {Case{"data file", 10000}, Case{"channel file", 20000}}) {
        const auto before = Snapshot();
        prompts.Clear();
        {
            FileSizeLimit limit(c.limit);
            EXPECT_FALSE(SaveDataFile(*app)) << c.what;
        }
        EXPECT_EQ(prompts.texts(), std::vector<std::string>{"file error."}) << c.what;
        // Both old files keep their bytes and no extra entry is left, so a half-written file never
        // replaces a good one.
        EXPECT_EQ(ReadFileBytes(file), oldData) << c.what;
        EXPECT_EQ(ReadFileBytes(dir / "site.fre"), oldChannels) << c.what;
        EXPECT_EQ(countFiles(), 2) << c.what;  // no temporary left behind
        EXPECT_TRUE(Snapshot() == before) << c.what;
        EXPECT_TRUE(model().gUntitled);
        EXPECT_TRUE(IsDataModified(*app));
    }

    // Without the limit the same save goes through.
    prompts.Clear();
    // The same data saved without a limit succeeds. So the failures above came from the limit, not
    // from the data.
    EXPECT_TRUE(SaveDataFile(*app));
    EXPECT_EQ(ReadFileBytes(dir / "site.fre").size(), 700 * 89u);
    EXPECT_FALSE(IsDataModified(*app));
    EXPECT_FALSE(model().gUntitled);
}

TEST_F(DataFileTest, SaveToAnImpossiblePathOrTooManyChannelsFails) {
    test::WriteFileText(dir / "plain", "x");
    model().gUntitled = true;
    struct Case {
        const char* what;
        std::string name;
        std::int16_t count;
    };
    // An empty name and a parent path that is a plain file fail on the path. A count of 759 or -1
    // fails without creating any file.
    const Case cases[] = {
        {"parent is a file", (dir / "plain" / "site.dat").string(), 1},
        {"empty name", "", 1},
        {"759 channels", (dir / "many.dat").string(), 759},
        {"negative count", (dir / "neg.dat").string(), -1},
    };
    for (const Case& c : cases) {
        model().gDataFileName = c.name;
        model().gChannelCount() = c.count;
        const auto before = Snapshot();
        prompts.Clear();
        EXPECT_FALSE(SaveDataFile(*app)) << c.what;
        EXPECT_EQ(prompts.texts(), std::vector<std::string>{"file error."}) << c.what;
        EXPECT_TRUE(Snapshot() == before) << c.what;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "many.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir / "neg.dat"));
}

TEST_F(DataFileTest, NewFileStartsUntitledAndRedraws) {
    SetChannels({1, 2});
    SaveAs("site.dat");
    // NewFile gives untitled data named new.dat with one default channel, redraws the list once,
    // and counts as unmodified.
    NewFile(*app);
    EXPECT_TRUE(model().gUntitled);
    EXPECT_EQ(model().gDataFileName, "new.dat");
    EXPECT_EQ(model().gChannelCount(), 1);
    EXPECT_EQ(view.list, 1);
    EXPECT_FALSE(IsDataModified(*app));
}

}  // namespace
}  // namespace kt
