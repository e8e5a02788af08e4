// The data model in the App state.
#include <gtest/gtest.h>

#include <memory>

#include "core/app.h"
#include "core/disk_form.h"

namespace kt {
namespace {

// A new App's model writes out as zeros throughout. That holds for the radio record and its file
// copy, 758 channels of 89 bytes each, the 6906-byte signal edit and one 89-byte edit channel. The
// serial number holds 16 NUL bytes because it was never assigned, so no blank padding has been
// written.
TEST(Model, StartsAsAllZeroRecords) {
    const auto app = std::make_unique<App>();
    const Model& m = app->model;
    const std::vector<std::uint8_t> zeros(kDiskSize<RadioData>, 0);
    EXPECT_EQ(ToDisk(m.gRadioData), zeros);
    EXPECT_EQ(ToDisk(m.gFileRadioData), zeros);
    EXPECT_EQ(ToDisk(m.gChannels), std::vector<std::uint8_t>(758 * 89, 0));
    EXPECT_EQ(ToDisk(m.gFileChannels), std::vector<std::uint8_t>(758 * 89, 0));
    EXPECT_EQ(ToDisk(m.gSignalEdit), std::vector<std::uint8_t>(6906, 0));
    EXPECT_EQ(ToDisk(m.gEditChannel), std::vector<std::uint8_t>(89, 0));
    EXPECT_EQ(m.gEmbeddedInfo.SerialNo.Raw(), std::string(16, '\0'));
    EXPECT_EQ(m.gTestData, TestData{});
}

// Each accessor returns a reference into gRadioData, so a write through the accessor shows up in
// the matching record field.
TEST(Model, AliasedNamesAreTheRecordFields) {
    auto app = std::make_unique<App>();
    Model& m = app->model;
    m.gChannelCount() = 12;
    m.gOptionInfo().Tot = 3;
    m.gScanInfo().Priority1 = 4;
    m.gAlertInfo().EmergencyChannel = 5;
    m.gBook()[1].Number = 6;
    m.gTone5DecodeTime() = 7;
    m.gLimitChannels()[9].Used = 1;
    m.gHyperInfo()[1].Settings.W14 = 1;
    m.gFreqList()[128].Flag = 1;
    // The note is stored padded to its fixed length, so the check below reads it back trimmed.
    m.gNotes()[0] = "A1";
    m.gNoteLast() = 8;
    m.gSpeakerMode()[0] = 2;
    m.gBeepTone() = 1;
    m.gExtSpeaker() = 1;

    const RadioData& r = m.gRadioData;
    EXPECT_EQ(r.ChannelCount, 12);
    EXPECT_EQ(r.Settings.Option.Tot, 3);
    EXPECT_EQ(r.Settings.Scan.Priority1, 4);
    EXPECT_EQ(r.Settings.Alert.EmergencyChannel, 5);
    EXPECT_EQ(r.Book[1].Number, 6);
    EXPECT_EQ(r.Tone5DecodeTime, 7);
    EXPECT_EQ(r.LimitChannels[9].Used, 1);
    EXPECT_EQ(r.Hyper[1].Settings.W14, 1);
    EXPECT_EQ(r.FreqList[128].Flag, 1);
    EXPECT_EQ(r.NoteData.Notes[0].Trimmed(), "A1");
    EXPECT_EQ(r.NoteData.NoteLast, 8);
    EXPECT_EQ(r.SpeakerMode[0], 2);
    EXPECT_EQ(r.BeepTone, 1);
    EXPECT_EQ(r.ExtSpeaker, 1);

    // A copied model answers with its own data, not the original's.
    auto copy = std::make_unique<Model>(m);
    // The copy's accessors must bind to the copy's own gRadioData. The original keeping 12 shows
    // they hold no reference into the model they were copied from.
    copy->gChannelCount() = 1;
    EXPECT_EQ(copy->gRadioData.ChannelCount, 1);
    EXPECT_EQ(m.gChannelCount(), 12);
}

}  // namespace
}  // namespace kt
