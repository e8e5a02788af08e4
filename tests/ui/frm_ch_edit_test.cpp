// The channel edit dialog as the user meets it: opened by Enter on the ">>" column of the
// main window's channel grid, typed into, closed with OK or Cancel.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "common/test_support.h"
#include "core/channel_ops.h"
#include "core/disk_form.h"
#include "core/hyper_slots.h"
#include "loaded_byte_edits.h"
#include "shipped_language_fixture.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/common/grid_control.h"
#include "ui/common/twips.h"
#include "ui/main/frm_main.h"
#include "ui/main/main_dialogs.h"

namespace kt::ui {
namespace {

// Converts a standard string to the QString form the dialog's title and texts are compared in.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Formats raw field bytes as spaced hex so stored names can be compared byte for byte, padding
// included.
std::string Hex(std::string_view bytes) {
    return test::ToHex(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Builds a used main-table record numbered `no`, named "CH" plus the number, with the receive
// frequency in its stored nine-digit form. The custom tone value set here is the one the dialog
// shows as 151.1 in the custom tone test.
ChannelInfo Channel(int no, std::string_view rx) {
    ChannelInfo ch = NewChannelRecord(static_cast<std::int16_t>(no));
    ch.Used = 1;
    ch.RxFreq = rx;
    ch.Name = "CH" + std::to_string(no);
    ch.CustomCtcss = 1511;
    return ch;
}

// Looks up a dialog control by its object name; qobject_cast gives null when the name is missing
// or the control is not a line edit.
QLineEdit* Box(FrmCHEdit& d, const char* name) { return qobject_cast<QLineEdit*>(d.control(name)); }
QComboBox* List(FrmCHEdit& d, const char* name) { return qobject_cast<QComboBox*>(d.control(name)); }

// Replaces the box's text by typing.
void TypeInto(QLineEdit* box, const QString& text) {
    // Focusing with a Tab reason and typing real key events lets the dialog's key filters,
    // single-character advance and change handlers run as they do for a user. Clearing with
    // select-all and Delete first means the box ends up holding only `text`, or nothing when
    // `text` is empty.
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    if (!text.isEmpty()) QTest::keyClicks(box, text);
}

// Clicks the dialog's own buttons, so OK runs the same checks and stores that a mouse click would.
void ClickOK(FrmCHEdit& d) { qobject_cast<QPushButton*>(d.control("CommandOK"))->click(); }
void ClickCancel(FrmCHEdit& d) { qobject_cast<QPushButton*>(d.control("CommandCancel"))->click(); }

class ChannelDialogTest : public test::ShippedLanguageFixture {
protected:
    // Both hyper tables get fresh records numbered by slot in slots 1 to 12 before the window
    // reads the model. Registering the main dialogs is what makes Enter on the ">>" column open
    // FrmCHEdit. The window must be exposed before any key event can reach the grid.
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
        for (int h = 0; h < 2; ++h)
            for (int slot = 1; slot <= 12; ++slot)
                SetHyperChannel(app, slot, h, NewChannelRecord(static_cast<std::int16_t>(slot)));
        window = std::make_unique<frmMain>(app);
        RegisterMainDialogs(window->dialogLauncher(), app, *window);
        window->resize(1200, 800);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        Grid()->setCurrentCell(1, 1);
    }

    // Appends each record at gChannelCount and then raises the count. The grid is redrawn
    // afterwards so the rows show the new records before a dialog is opened on them.
    void AddChannels(std::initializer_list<ChannelInfo> channels) {
        for (const ChannelInfo& ch : channels)
            app.model.gChannels[static_cast<std::size_t>(app.model.gChannelCount()++)] = ch;
        window->ReShowListByData();
    }

    // Linear search over the first gChannelCount main-table records by ChannelNo. It returns null
    // when no record has that number, which is how the tests see that a channel was deleted.
    const ChannelInfo* Find(int no) const {
        for (int i = 0; i < app.model.gChannelCount(); ++i)
            if (app.model.gChannels[static_cast<std::size_t>(i)].ChannelNo == no)
                return &app.model.gChannels[static_cast<std::size_t>(i)];
        return nullptr;
    }

    GridControl* Grid() const { return window->grid(0); }
    QString Cell(int row, int col) const { return Grid()->textMatrix(row, col); }

    // Switches the grid to a table by its Edit menu command.
    void ShowTable(const char* command) {
        // The cell is moved to row 1 first so the menu command starts from a known grid position;
        // tests then check gEditTarget to see which table the command chose.
        Grid()->setCurrentCell(1, 1);
        window->menuItem(command)->trigger();
    }

    // Enter on the ">>" cell of `row`; `script` runs on the open dialog, which is cancelled
    // when the script leaves it open. False when no dialog opened.
    bool EditRow(int row, const std::function<void(FrmCHEdit&)>& script) {
        bool opened = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<FrmCHEdit*>(QApplication::activeModalWidget());
            if (dialog == nullptr || opened) return;
            opened = true;
            poll.stop();
            // The dialog must be parented to the main window.
            EXPECT_EQ(dialog->parentWidget(), window.get());
            // Makes the dialog the active window so the script's key clicks reach its controls.
            QApplication::setActiveWindow(dialog);
            script(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        poll.start(10);
        Grid()->setCurrentCell(row, kColEdit);
        QTest::keyClick(Grid(), Qt::Key_Return);
        return opened;
    }

    std::unique_ptr<frmMain> window;
};

TEST_F(ChannelDialogTest, NewNormalChannelsAndTheRepeaterOffset) {
    struct Case {
        int row;
        const char* rx;
        const char* storedRx;
        const char* offset;
        const char* shown;
    };
    const Case cases[] = {
        {4, "145.65", "014565000", "000060000", "145.65000"},
        {5, "145.5875", "014558750", "000000000", "145.58750"},
        {6, "438.55", "043855000", "000760000", "438.55000"},
        {7, "145.6130", "014561250", "000060000", "145.61250"},
        {8, "136.00625", "013600625", "000000000", "136.00625"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rx);
        ASSERT_TRUE(EditRow(c.row, [&](FrmCHEdit& d) {
            // The transmit box stays disabled until the receive box has text. For a new channel it
            // is left empty, which leaves the offset to the dialog.
            EXPECT_FALSE(Box(d, "Text1_10")->isEnabled());
            TypeInto(Box(d, "Text1_0"), c.rx);
            EXPECT_TRUE(Box(d, "Text1_10")->isEnabled());
            EXPECT_EQ(Box(d, "Text1_10")->text(), "");
            ClickOK(d);
            EXPECT_FALSE(d.isVisible());
        }));
        // In the main table a new channel's number equals its grid row.
        const ChannelInfo* ch = Find(c.row);
        ASSERT_NE(ch, nullptr);
        EXPECT_EQ(ch->RxFreq.Raw(), c.storedRx);
        EXPECT_EQ(ch->Offset.Raw(), c.offset);
        EXPECT_EQ(ch->OffsetDir, 0);
        EXPECT_EQ(Cell(c.row, kColRx), c.shown);  // the row was redrawn
        EXPECT_EQ(Cell(c.row, kColTx), c.shown);
    }
    // One record is appended per case, and no case raises a prompt.
    EXPECT_EQ(app.model.gChannelCount(), 5);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(ChannelDialogTest, ChangedChannelAndTransmitBox) {
    AddChannels({Channel(2, "014550000"), Channel(3, "014550000")});
    ASSERT_TRUE(EditRow(2, [&](FrmCHEdit& d) {
        // An existing record opens with both boxes showing its receive frequency in five-decimal
        // form.
        EXPECT_EQ(Box(d, "Text1_0")->text(), "145.50000");
        EXPECT_EQ(Box(d, "Text1_10")->text(), "145.50000");
        TypeInto(Box(d, "Text1_0"), "145.7");
        TypeInto(Box(d, "Text1_10"), "");
        ClickOK(d);
    }));
    EXPECT_EQ(Find(2)->RxFreq.Raw(), "014570000");
    EXPECT_EQ(Find(2)->Offset.Raw(), "000000000");  // no automatic offset for a changed channel
    EXPECT_EQ(Find(2)->OffsetDir, 0);
    EXPECT_EQ(Cell(2, kColRx), "145.70000");

    // Letters in the transmit box: one warning, the low edge of band 0 transmits.
    ASSERT_TRUE(EditRow(3, [&](FrmCHEdit& d) {
        TypeInto(Box(d, "Text1_0"), "145");
        TypeInto(Box(d, "Text1_10"), "ABC");
        ClickOK(d);
    }));
    // Exactly one prompt is shown, and it is language text 2001.
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{LangText(app, 2001)});
    EXPECT_EQ(Find(3)->OffsetDir, 1);
    EXPECT_EQ(Find(3)->Offset.Raw(), "000900000");
    EXPECT_EQ(Cell(3, kColTx), "136.00000");
}

TEST_F(ChannelDialogTest, NameBoxesTakeOneCharacterEachAndMoveOn) {
    AddChannels({Channel(9, "014550000")});
    ASSERT_TRUE(EditRow(9, [&](FrmCHEdit& d) {
        // Clears the seven name boxes Text1_2 to Text1_8 so the typed characters fill an empty
        // name.
        for (int i = 2; i <= 8; ++i) TypeInto(Box(d, FrmCHEditState::Text1Name(i).c_str()), "");
        QLineEdit* first = Box(d, "Text1_2");
        first->setFocus(Qt::TabFocusReason);
        QTest::keyClick(first, 'A');
        EXPECT_EQ(first->text(), "A");
        ASSERT_EQ(d.focusWidget(), Box(d, "Text1_3"));
        // Tab leaves a box with no character and moves on.
        QTest::keyClick(d.focusWidget(), Qt::Key_Tab);  // the second box stays empty
        ASSERT_EQ(d.focusWidget(), Box(d, "Text1_4"));
        QTest::keyClicks(d.focusWidget(), "~\\C");  // "~" and "\" are never taken
        EXPECT_EQ(Box(d, "Text1_4")->text(), "C");
        EXPECT_EQ(d.focusWidget(), Box(d, "Text1_5"));
        ClickOK(d);
    }));
    // The seven stored bytes keep the gap left by the skipped box, and the grid shows the name
    // with its trailing padding dropped.
    EXPECT_EQ(Hex(Find(9)->Name.Raw()), "41 20 43 20 20 20 20");
    EXPECT_EQ(Cell(9, kColName), "A C");
}

TEST_F(ChannelDialogTest, CustomToneIsCheckedWhenLeftAndStored) {
    AddChannels({Channel(1, "014550000")});
    ASSERT_TRUE(EditRow(1, [&](FrmCHEdit& d) {
        QLineEdit* tone = Box(d, "Text3");
        // The tone box shows the stored value in tenths with one decimal, so 1000 opens as
        // "100.0".
        EXPECT_EQ(tone->text(), "151.1");
        TypeInto(tone, "62.4");
        // Leaving the box with a value the dialog rejects puts back "151.1" at once.
        QTest::keyClick(tone, Qt::Key_Tab);
        EXPECT_EQ(tone->text(), "151.1");
        // "100" is accepted and stored in tenths as 1000.
        TypeInto(tone, "100");
        ClickOK(d);
    }));
    EXPECT_EQ(Find(1)->CustomCtcss, 1000);
    ASSERT_TRUE(EditRow(1, [&](FrmCHEdit& d) {
        EXPECT_EQ(Box(d, "Text3")->text(), "100.0");
        // After Enter moves focus out of the box, the rejected value is replaced and the dialog
        // stays open. OK then stores 1511, and the next opening shows it as 151.1.
        TypeInto(Box(d, "Text3"), "62.4");
        QTest::keyClick(Box(d, "Text3"), Qt::Key_Return);  // Enter moves on as Tab does
        EXPECT_TRUE(d.isVisible());
        ClickOK(d);
    }));
    EXPECT_EQ(Find(1)->CustomCtcss, 1511);
    ASSERT_TRUE(EditRow(1, [&](FrmCHEdit& d) { EXPECT_EQ(Box(d, "Text3")->text(), "151.1"); }));
}

TEST_F(ChannelDialogTest, CancelAndMistypedFrequenciesStoreNothing) {
    AddChannels({Channel(1, "014550000"), Channel(2, "043000000")});
    // Snapshots the radio data and every main-table record in disk form. `unchanged` can then
    // prove that Cancel, Escape and a refused OK leave every byte as it was.
    const auto before = ToDisk(app.model.gRadioData);
    std::vector<std::vector<std::uint8_t>> channels;
    for (const ChannelInfo& ch : app.model.gChannels) channels.push_back(ToDisk(ch));
    const auto unchanged = [&] {
        EXPECT_EQ(ToDisk(app.model.gRadioData), before);
        for (std::size_t i = 0; i < channels.size(); ++i) ASSERT_EQ(ToDisk(app.model.gChannels[i]), channels[i]) << i;
    };

    ASSERT_TRUE(EditRow(1, [&](FrmCHEdit& d) {
        TypeInto(Box(d, "Text1_0"), "146");
        List(d, "Combo1_0")->setFocus();
        QTest::keyClick(List(d, "Combo1_0"), Qt::Key_Down);
        // The dialog state's list index follows the combo as it changes.
        EXPECT_EQ(d.state().List("Combo1_0").ListIndex(), 1);
        qobject_cast<QCheckBox*>(d.control("Check1"))->click();
        ClickCancel(d);
        EXPECT_FALSE(d.isVisible());
    }));
    unchanged();
    ASSERT_TRUE(EditRow(2, [&](FrmCHEdit& d) {
        TypeInto(Box(d, "Text1_0"), "");
        // Escape closes the dialog as Cancel does, even with the receive box emptied.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    }));
    unchanged();

    // Two decimal points get through the key filter: a warning, and the dialog stays open.
    ASSERT_TRUE(EditRow(1, [&](FrmCHEdit& d) {
        TypeInto(Box(d, "Text1_0"), "145..6");
        EXPECT_EQ(Box(d, "Text1_0")->text(), "145..6");
        ClickOK(d);
        EXPECT_TRUE(d.isVisible());
        // After the warning, focus goes back to the receive box so the value can be corrected.
        EXPECT_EQ(d.focusWidget(), Box(d, "Text1_0"));
        ClickCancel(d);
    }));
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{LangText(app, 2001)});
    unchanged();
    EXPECT_EQ(Cell(1, kColRx), "145.50000");

    // Only an empty box deletes.
    ASSERT_TRUE(EditRow(1, [&](FrmCHEdit& d) {
        TypeInto(Box(d, "Text1_0"), "");
        // With the receive box empty, the dialog disables the Combo1_0 list, and OK deletes the
        // record.
        EXPECT_FALSE(List(d, "Combo1_0")->isEnabled());
        ClickOK(d);
    }));
    EXPECT_EQ(Find(1), nullptr);
    // The deleted record's slot is filled by the next record, so channel 2 moves to index 0. Row 1
    // of the grid is blanked.
    EXPECT_EQ(app.model.gChannels[0].ChannelNo, 2);
    EXPECT_EQ(Cell(1, kColRx), "");
}

TEST_F(ChannelDialogTest, DamagedRecordOpensAndOkStoresWhatIsShown) {
    ChannelInfo ch = Channel(4, "014550000");
    // Step 12 and tone type 7 are values the dialog's lists do not offer. The record still opens,
    // showing the first entry of each list, and OK writes those shown choices back.
    ch.Step = 12;
    ch.De_CTC_Type = 7;
    ch.En_CTC_Type = 7;
    AddChannels({ch});
    ASSERT_TRUE(EditRow(4, [&](FrmCHEdit& d) {
        EXPECT_EQ(List(d, "Combo1_0")->currentText(), "2.5K");
        EXPECT_EQ(List(d, "Combo1_5")->currentIndex(), 0);
        EXPECT_EQ(List(d, "Combo1_10")->currentIndex(), 0);
        EXPECT_TRUE(List(d, "Combo3_0")->isHidden());
        // The encode type chosen from the keyboard brings its DCS list and polarity box.
        QComboBox* encode = List(d, "Combo1_10");
        encode->setFocus();
        // Two Down presses from the first entry select DCS.
        QTest::keyClick(encode, Qt::Key_Down);
        QTest::keyClick(encode, Qt::Key_Down);
        EXPECT_EQ(encode->currentText(), "DCS");
        // DCS shows the Combo3_3 code list, starting at "000", and the Check2_1 polarity box, and
        // keeps Combo3_1 hidden.
        EXPECT_TRUE(List(d, "Combo3_3")->isVisible());
        EXPECT_EQ(List(d, "Combo3_3")->currentText(), "000");
        EXPECT_TRUE(d.control("Check2_1")->isVisible());
        EXPECT_TRUE(List(d, "Combo3_1")->isHidden());
        ClickOK(d);
    }));
    // Every value is the one shown when OK was pressed, not the one the record was loaded with.
    EXPECT_EQ(Find(4)->Step, 0);
    EXPECT_EQ(Find(4)->De_CTC_Type, 0);
    EXPECT_EQ(Find(4)->En_CTC_Type, 2);
    EXPECT_EQ(Find(4)->En_CDCSS, 0);
    EXPECT_EQ(Cell(4, kColStep), "2.5K");
}

TEST_F(ChannelDialogTest, LimitAndHyperTablesOpenFromTheirGrids) {
    ShowTable("mnuEditCH_Limit");
    // The Limit table sets gEditTarget to 1 and shows the name boxes. Row 3 is stored in index 2
    // of gLimitChannels with number 3 and its automatic offset. The main table gets nothing.
    ASSERT_EQ(app.model.gEditTarget, 1);
    ASSERT_TRUE(EditRow(3, [&](FrmCHEdit& d) {
        EXPECT_TRUE(Box(d, "Text1_2")->isVisible());
        TypeInto(Box(d, "Text1_0"), "145.65");
        ClickOK(d);
    }));
    EXPECT_EQ(app.model.gLimitChannels()[2].Used, 1);
    EXPECT_EQ(app.model.gLimitChannels()[2].ChannelNo, 3);
    EXPECT_EQ(app.model.gLimitChannels()[2].Offset.Raw(), "000060000");
    EXPECT_EQ(Cell(3, kColRx), "145.65000");
    EXPECT_EQ(app.model.gChannelCount(), 0);

    // Slot 2 of Hyper1 is a 220 to 260 MHz slot: receive only, nothing to warn about.
    ShowTable("mnuEditCH_Hyper1");
    // Hyper1 sets gEditTarget to 2 and hides the name boxes.
    ASSERT_EQ(app.model.gEditTarget, 2);
    ASSERT_TRUE(EditRow(2, [&](FrmCHEdit& d) {
        EXPECT_FALSE(Box(d, "Text1_2")->isVisible());
        TypeInto(Box(d, "Text1_0"), "230");
        ClickOK(d);
    }));
    // GetHyperChannel takes the slot and then the table index, 0 for Hyper1 and 1 for Hyper2.
    ChannelInfo slot = GetHyperChannel(app, 2, 0);
    EXPECT_EQ(slot.Used, 1);
    EXPECT_EQ(slot.RxFreq.Raw(), "023000000");
    EXPECT_EQ(slot.Offset.Raw(), "000000000");
    EXPECT_EQ(slot.OffsetDir, 1);
    EXPECT_EQ(Cell(2, kColRx), "230.00000");
    EXPECT_TRUE(prompts.shown().empty());

    ShowTable("mnuEditCH_Hyper2");
    ASSERT_TRUE(EditRow(4, [&](FrmCHEdit& d) {
        TypeInto(Box(d, "Text1_0"), "438.55");
        ClickOK(d);
    }));
    slot = GetHyperChannel(app, 4, 1);
    EXPECT_EQ(slot.RxFreq.Raw(), "043855000");
    EXPECT_EQ(slot.Offset.Raw(), "000760000");
    EXPECT_EQ(Cell(4, kColRx), "438.55000");
    // The edit through Hyper2 fills only table 1; slot 4 of table 0 stays unused.
    EXPECT_TRUE(GetHyperChannel(app, 4, 0).Used == 0);
}

TEST_F(ChannelDialogTest, LimitChannelIsRewrittenInPlace) {
    // The limit record carries EnDcsHigh, which the dialog does not change. It stays set after OK
    // because the record is rewritten in place, not rebuilt.
    ChannelInfo limit = Channel(2, "014400000");
    limit.EnDcsHigh = 1;
    app.model.gLimitChannels()[1] = limit;
    ShowTable("mnuEditCH_Limit");
    ASSERT_TRUE(EditRow(2, [&](FrmCHEdit& d) {
        EXPECT_EQ(Box(d, "Text1_0")->text(), "144.00000");
        // Only digits and "." reach the receive box.
        TypeInto(Box(d, "Text1_0"), "14a5.5x");
        EXPECT_EQ(Box(d, "Text1_0")->text(), "145.5");
        ClickOK(d);
    }));
    EXPECT_EQ(app.model.gLimitChannels()[1].RxFreq.Raw(), "014550000");
    EXPECT_EQ(app.model.gLimitChannels()[1].EnDcsHigh, 1);
    EXPECT_EQ(Cell(2, kColRx), "145.50000");
}

TEST_F(ChannelDialogTest, NumberOutsideTheTableKeepsTheDialogOpen) {
    app.model.gEditTarget = 0;
    // The dialog is built directly for a main-table channel number it rejects. This skips the grid
    // and checks the caption, title, and the refusal on OK.
    app.model.gEditChannelNo = 759;
    FrmCHEdit d(app, window.get());
    d.show();
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(d.objectName(), "FrmCHEdit");
    EXPECT_EQ(d.windowTitle(), Q(LangText(app, 1300)));
    TypeInto(Box(d, "Text1_0"), "145.5");
    Box(d, "Text1_10")->setFocus();
    ClickOK(d);
    // The refusal is one prompt. The dialog stays open with focus back on the receive box, and
    // nothing is appended.
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Channel ID Error!"});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.focusWidget(), Box(d, "Text1_0"));
    EXPECT_EQ(app.model.gChannelCount(), 0);
}

// Every caption and list entry fits its control in both languages, and each label ends
// just left of its control.
TEST_F(ChannelDialogTest, NothingIsClippedInEitherLanguage) {
    // The record sets non-default tone types and signalling, so the check runs over the dialog as
    // it appears for these settings.
    ChannelInfo ch = Channel(4, "014550000");
    ch.De_CTC_Type = 2;
    ch.En_CTC_Type = 1;
    ch.OptSignal = 1;
    AddChannels({ch});
    // Each language needs a fresh dialog, built after SetLanguage, so its captions come from that
    // language.
    for (int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        SetLanguage(app.texts, lang);
        app.model.gEditTarget = 0;
        app.model.gEditChannelNo = 4;
        FrmCHEdit d(app, window.get());
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        for (QWidget* w : d.findChildren<QWidget*>()) {
            // Line edits and unnamed widgets are skipped. Every other visible control must be at
            // least as wide as its size hint and lie wholly inside the dialog.
            if (!w->isVisible() || qobject_cast<QLineEdit*>(w) != nullptr) continue;
            const std::string name = w->objectName().toStdString();
            if (name.empty()) continue;
            EXPECT_GE(w->width(), w->sizeHint().width()) << name;
            EXPECT_TRUE(d.rect().contains(w->geometry())) << name;
        }
        for (int i : {0, 1, 2, 4, 5, 6, 7, 9, 10, 13, 16}) {
            QWidget* label = d.control("Label2_" + std::to_string(i));
            QWidget* list = d.control(FrmCHEditState::Combo1Name(i));
            EXPECT_GE(label->x(), 0) << i;
            // Each label's right edge plus 100 twips, converted to pixels, must land on its list's
            // left edge within one pixel.
            EXPECT_NEAR(label->geometry().right() + 1 + TwipsToPixelsX(100), list->x(), 1) << i;
        }
    }
}

// A loaded byte with no letter of its own in a name box of one character: each kind of edit
// takes it whole, and OK stores the byte shown there, the other characters where they were.
TEST_F(ChannelDialogTest, EveryEditOverALoadedByteInANameBoxTakesItWhole) {
    ChannelInfo ch = Channel(9, "014550000");
    // The name starts with the loaded single byte, then "BC", padded to seven bytes.
    ch.Name = test::kLoadedSingle + "BC";
    AddChannels({ch});
    for (const test::LoadedByteEdit& edit : test::LoadedByteEdits()) {
        // Only edits that define a single-box result apply to a one-character name box.
        if (!edit.single) continue;
        SCOPED_TRACE(edit.name);
        // Each edit starts from the loaded name again, because the previous iteration's OK
        // overwrote it.
        app.model.gChannels[0].Name = test::kLoadedSingle + "BC";
        window->ReShowListByData();
        ASSERT_TRUE(EditRow(9, [&](FrmCHEdit& d) {
            QLineEdit* first = Box(d, "Text1_2");
            first->setFocus(Qt::TabFocusReason);
            test::ApplyLoadedByteEdit(first, edit, test::kLoadedSingle);
            ClickOK(d);
        }));
        // An edit whose result is empty stores a space in the first box. The two other characters
        // and the four padding bytes stay where they were.
        const std::string single = edit.single->empty() ? " " : *edit.single;
        EXPECT_EQ(std::string(Find(9)->Name.Raw()), single + "BC    ");
    }
}

}  // namespace
}  // namespace kt::ui
