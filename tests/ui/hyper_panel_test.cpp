#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QGroupBox>
#include <QTreeWidget>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "core/disk_form.h"
#include "image/change_detection.h"
#include "image/data_files.h"
#include "shipped_language_fixture.h"
#include "ui/main/frm_main.h"

namespace kt::ui {
namespace {

ChannelInfo Channel(int no, std::string_view rx) {
    ChannelInfo ch{};
    ch.ChannelNo = static_cast<std::int16_t>(no);
    ch.Used = 1;
    ch.RxFreq = rx;
    return ch;
}

// What the user's choice of an entry does: the entry becomes current and the list reports it.
void Choose(QComboBox* combo, int index) {
    ASSERT_LT(index, combo->count());
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

int IndexOf(const QComboBox* combo, const QString& text) { return combo->findText(text); }

class HyperPanelTest : public test::ShippedLanguageFixture {
protected:
    void AddChannels(std::initializer_list<ChannelInfo> channels) {
        for (const ChannelInfo& ch : channels)
            app.model.gChannels[static_cast<std::size_t>(app.model.gChannelCount()++)] = ch;
    }

    frmMain& Open(int target) {
        app.model.gEditTarget = static_cast<std::int16_t>(target);
        window = std::make_unique<frmMain>(app);
        return *window;
    }

    HyperSettings& Words(int h) { return app.model.gHyperInfo()[static_cast<std::size_t>(h)].Settings; }

    std::unique_ptr<frmMain> window;
};

// Each list stores its word in the record shown and nowhere else.
TEST_F(HyperPanelTest, EachListStoresItsWord) {
    AddChannels({Channel(3, "022000000"), Channel(25, "014560000"), Channel(9, "043000000")});
    struct Case {
        int target;
        int combo;
        int entry;    // -1: the entry with `text`
        const char* text;
        int word;     // W<k>; -1 the speaker mode
        int expected;
    };
    const Case cases[] = {
        {3, 0, 2, "", 1, 2},      // third left Mode entry in Hyper2
        {2, 1, 1, "", 2, 1},
        {2, 2, -1, "25", 3, 24},  // channel numbers are stored less one
        {3, 3, -1, "9", 4, 8},
        {2, 4, 1, "", 5, 1},      // the hidden lists store too when chosen
        {2, 5, 1, "", 6, 1},
        {2, 6, 3, "", 7, 3},
        {3, 7, 1, "", 8, 5},      // second right VFO entry: hyper band 6
        {3, 7, 0, "", 8, 4},
        {2, 8, 2, "", 0, 2},
        {2, 9, 1, "", 9, 1},
        {3, 10, 1, "", 14, 1},
        {2, 11, 1, "", 20, 1},
        {2, 13, 2, "", -1, 2},    // third speaker-routing entry in Hyper1
        {3, 13, 1, "", -1, 1},
    };
    frmMain& w = Open(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Combo2(" << c.combo << ") in target " << c.target);
        app.model.gHyperInfo() = {};
        app.model.gSpeakerMode() = {};
        app.model.gEditTarget = static_cast<std::int16_t>(c.target);
        w.ShowListByData();
        const int h = c.target - 2;
        QComboBox* combo = w.Combo2[static_cast<std::size_t>(c.combo)];
        Choose(combo, c.entry >= 0 ? c.entry : IndexOf(combo, c.text));
        const int stored = c.word < 0 ? app.model.gSpeakerMode()[static_cast<std::size_t>(h)] : Words(h).Word(c.word);
        EXPECT_EQ(stored, c.expected);
        // Nothing else changed, in either record.
        HyperSettings expectedWords{};
        if (c.word >= 0) expectedWords.Word(c.word) = static_cast<std::int16_t>(c.expected);
        EXPECT_EQ(ToDisk(Words(h)), ToDisk(expectedWords));
        EXPECT_EQ(ToDisk(Words(1 - h)), ToDisk(HyperSettings{}));
        EXPECT_EQ(app.model.gSpeakerMode()[static_cast<std::size_t>(1 - h)], 0);
    }
}

TEST_F(HyperPanelTest, EachCheckBoxStoresItsWord) {
    const int words[] = {15, 13, 12, 11, 18, 17, 16, 10, 19};
    frmMain& w = Open(3);
    for (std::size_t i = 0; i < std::size(words); ++i) {
        SCOPED_TRACE(::testing::Message() << "Check1(" << i << ")");
        w.Check1[i]->click();
        EXPECT_EQ(Words(1).Word(words[i]), 1);
        w.Check1[i]->click();
        EXPECT_EQ(Words(1).Word(words[i]), 0);
    }
    EXPECT_EQ(ToDisk(Words(0)), ToDisk(HyperSettings{}));
}

// The way a user picks an entry with the keyboard stores as well.
TEST_F(HyperPanelTest, KeyboardChoiceStores) {
    frmMain& w = Open(3);
    w.Combo2[0]->setFocus();
    QTest::keyClick(w.Combo2[0], Qt::Key_Home);
    QTest::keyClick(w.Combo2[0], Qt::Key_Down);
    QTest::keyClick(w.Combo2[0], Qt::Key_Down);
    EXPECT_EQ(Words(1).W1, 2);
    EXPECT_EQ(Words(0).W1, 0);
}

// A wheel turned over a list the user is scrolling past changes nothing; the list that has
// the focus follows the wheel.
TEST_F(HyperPanelTest, WheelChangesAListOnlyWithTheFocus) {
    AddChannels({Channel(3, "022000000"), Channel(25, "014560000")});
    frmMain& w = Open(2);
    w.resize(1200, 800);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const auto wheel = [](QComboBox* combo) {
        const QPointF pos(5, 5);
        QWheelEvent event(pos, combo->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &event);
    };
    const auto before = ToDisk(app.model.gRadioData);
    for (QComboBox* combo : w.Combo2) {
        if (combo == nullptr) continue;
        SCOPED_TRACE(combo->objectName().toStdString());
        w.tree()->setFocus();
        const int index = combo->currentIndex();
        wheel(combo);
        EXPECT_EQ(combo->currentIndex(), index);
    }
    EXPECT_EQ(ToDisk(app.model.gRadioData), before);

    w.Combo2[0]->setFocus();
    ASSERT_TRUE(w.Combo2[0]->hasFocus());
    wheel(w.Combo2[0]);
    EXPECT_EQ(Words(0).W1, 1);
}

TEST_F(HyperPanelTest, OutsideTheHyperViewsNothingIsStored) {
    frmMain& w = Open(0);
    EXPECT_FALSE(w.hyperPanel()->isVisibleTo(&w));
    Choose(w.Combo2[0], 2);
    w.Check1[7]->click();
    Choose(w.Combo2[13], 2);
    EXPECT_EQ(ToDisk(app.model.gHyperInfo()[0]), ToDisk(HyperInfo{}));
    EXPECT_EQ(ToDisk(app.model.gHyperInfo()[1]), ToDisk(HyperInfo{}));
    EXPECT_EQ(app.model.gSpeakerMode()[0], 0);
}

// Showing a record leaves it as it is, even with words that have no entry in their lists,
// and the channel lists follow the data at every redraw.
TEST_F(HyperPanelTest, RedrawStoresNothingAndRebuildsTheChannelLists) {
    AddChannels({Channel(5, "014560000")});
    HyperSettings& h1 = Words(0);
    h1.W1 = 7;     // outside the Mode list
    h1.W3 = 99;    // channel 100 does not exist
    h1.W4 = -1;
    h1.W8 = 9;     // outside 4 to 5
    h1.W10 = 1;
    app.model.gSpeakerMode()[0] = 5;
    const auto before = ToDisk(app.model.gRadioData);

    frmMain& w = Open(2);
    EXPECT_EQ(w.Combo2[7]->currentIndex(), 0);
    EXPECT_EQ(w.Combo2[2]->currentText(), "5");
    w.ReShowListByData();
    app.model.gEditTarget = 3;
    w.ShowListByData();
    app.model.gEditTarget = 2;
    w.ShowListByData();
    EXPECT_EQ(ToDisk(app.model.gRadioData), before);

    // A channel added since the last layout is listed after the next redraw.
    AddChannels({Channel(100, "043000000")});
    const auto added = ToDisk(app.model.gRadioData);
    w.ReShowListByData();
    EXPECT_EQ(w.Combo2[2]->findText("100"), 1);
    EXPECT_EQ(w.Combo2[2]->currentText(), "100");
    EXPECT_EQ(w.Combo2[3]->findText("100"), 1);
    EXPECT_EQ(ToDisk(app.model.gRadioData), added);
}

// Opening a data file while a hyper view is shown leaves the data as the file holds them.
TEST_F(HyperPanelTest, OpeningAFileInAHyperViewKeepsItUnmodified) {
    AddChannels({Channel(1, "014560000")});
    Words(1).W1 = 1;
    Words(1).W8 = 5;
    frmMain& w = Open(3);

    App other;
    other.paths = app.paths;
    SetBandTypeTexts(other, 0);
    other.model.gChannels[0] = Channel(7, "043000000");
    other.model.gChannelCount() = 1;
    HyperSettings& ow = other.model.gHyperInfo()[1].Settings;
    ow.W1 = 9;    // no such Mode entry
    ow.W3 = 40;   // no such channel
    ow.W8 = 0;    // outside the right VFO list
    ow.W13 = 1;
    other.model.gSpeakerMode()[1] = 7;
    other.model.gDataFileName = (dir / "hyper.dat").string();
    ASSERT_TRUE(SaveDataFile(other));

    app.model.gDataFileName = other.model.gDataFileName;
    ASSERT_TRUE(OpenDataFile(app));
    EXPECT_FALSE(IsDataModified(app));
    EXPECT_EQ(ToDisk(Words(1)), ToDisk(ow));
    EXPECT_EQ(app.model.gSpeakerMode()[1], 7);
    EXPECT_EQ(w.Combo2[2]->currentText(), "7");  // the lists follow the opened data
    EXPECT_TRUE(w.Check1[1]->isChecked());
}

}  // namespace
}  // namespace kt::ui
