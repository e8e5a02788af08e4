/*
 * Drives the channel grids of the main window by keys, mouse clicks and editor calls, and checks
 * what each cell editor stores in the model. Channel builds a used Normal record, AddChannels
 * appends records to gChannels and raises the count, Open shows the window with row 1 of grid 0
 * current, and Find looks a record up by channel number, which is also its row in the Normal view.
 * An editor opens on Enter or a cell move, and its text reaches the record only on a commit:
 * Enter, leaving the cell, or a command that commits first. Further tests cover the clipboard
 * keys, re-pointing references after a removal, the character and length filters, and the
 * frequency-list grid.
 */
#include <gtest/gtest.h>

#include <QAction>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QSettings>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "shipped_language_fixture.h"
#include "common/test_support.h"
#include "core/app.h"
#include "core/bands.h"
#include "core/disk_form.h"
#include "core/hyper_slots.h"
#include "loaded_byte_edits.h"
#include "core/lang_texts.h"
#include "image/data_files.h"
#include "ui/common/cell_editor_filters.h"
#include "ui/common/dialog_input.h"
#include "ui/common/file_dialogs.h"
#include "ui/common/grid_control.h"
#include "ui/main/frm_main.h"

namespace kt::ui {
namespace {

namespace fs = std::filesystem;

// Disk form of a record, so whole records can be compared byte for byte, padding and all.
std::vector<std::uint8_t> Bytes(const ChannelInfo& ch) { return ToDisk(ch); }

// A used channel with no offset and the name "CH" plus its number; the tests follow that name to
// see where a record ends up after a cut and paste.
ChannelInfo Channel(int no, std::string_view rx) {
    ChannelInfo ch{};
    ch.ChannelNo = static_cast<std::int16_t>(no);
    ch.Used = 1;
    ch.RxFreq = rx;
    ch.Offset = "000000000";
    ch.Name = "CH" + std::to_string(no);
    ch.Bandwidth = 2;
    ch.OptSignal = 1;
    return ch;
}

// A shown main window over an App with the shipped language files and band type 0.
class CellEditingTest : public test::ShippedLanguageFixture {
protected:
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
        InitHyperBands(app, 0);
    }

    void AddChannels(std::initializer_list<ChannelInfo> channels) {
        // Each record goes into the next free slot and the count grows; slots are not sorted by
        // channel number, so Find must scan them.
        for (const ChannelInfo& ch : channels)
            app.model.gChannels[static_cast<std::size_t>(app.model.gChannelCount()++)] = ch;
    }

    frmMain& Open() {
        window = std::make_unique<frmMain>(app);
        window->resize(1200, 800);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Every test starts from row 1, column 1 of grid 0, so no editor is open before the first
        // EnterOn.
        window->grid(0)->setCurrentCell(1, 1);
        return *window;
    }

    GridControl* Grid() const { return window->grid(0); }
    QString Cell(int row, int col) const { return Grid()->textMatrix(row, col); }

    // Enter on a cell of grid 0: opens its editor.
    void EnterOn(int row, int col) {
        Grid()->setCurrentCell(row, col);
        QTest::keyClick(Grid(), Qt::Key_Return);
    }

    // Linear scan over the used slots only; nullptr means the channel was removed or never added.
    const ChannelInfo* Find(int no) const {
        for (int i = 0; i < app.model.gChannelCount(); ++i)
            if (app.model.gChannels[static_cast<std::size_t>(i)].ChannelNo == no)
                return &app.model.gChannels[static_cast<std::size_t>(i)];
        return nullptr;
    }

    // Selecting all and deleting first makes the typed text replace whatever the editor opened
    // with, instead of being inserted into it.
    static void Type(QLineEdit* box, const QString& text) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    std::unique_ptr<frmMain> window;
};

struct AddCase {
    const char* typed;
    const char* stored;
    const char* offset;
    const char* shown;
};

TEST_F(CellEditingTest, ReceiveFrequencyTypedIntoAnEmptyRowAddsTheChannel) {
    // The stored form has nine digits with the point removed, four integer and five decimal
    // places: 145.65 becomes 0145 65000, shown again as 145.65000. The offset is preset for the
    // repeater bands but the direction stays 0.
    const AddCase cases[] = {
        {"145.65", "014565000", "000060000", "145.65000"},  // repeater offset ready, no direction
        {"439", "043900000", "000760000", "439.00000"},
        {"145.5", "014550000", "000000000", "145.50000"},
        {"14a5.5", "014550000", "000000000", "145.50000"},  // "a" never reaches the box
    };
    frmMain& w = Open();
    int row = 3;
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.typed);
        EnterOn(row, kColRx);
        ASSERT_FALSE(w.TextFreRx->isHidden());
        // The editor is placed exactly over the current cell.
        EXPECT_EQ(w.TextFreRx->geometry().topLeft(), Grid()->currentCellRectInParent().topLeft());
        QTest::keyClicks(w.TextFreRx, c.typed);
        if (std::string_view(c.typed) == "14a5.5") {
            EXPECT_EQ(w.TextFreRx->text(), "145.5");
        }
        // Enter commits the text and hides the editor; the channel then exists under the row
        // number.
        QTest::keyClick(w.TextFreRx, Qt::Key_Return);
        EXPECT_TRUE(w.TextFreRx->isHidden());
        const ChannelInfo* ch = Find(row);
        ASSERT_NE(ch, nullptr);
        EXPECT_EQ(ch->RxFreq.Trimmed(), c.stored);
        EXPECT_EQ(ch->Offset.Trimmed(), c.offset);
        EXPECT_EQ(ch->OffsetDir, 0);
        EXPECT_EQ(Cell(row, kColRx), c.shown);
        // With direction 0 the transmit column shows the receive frequency.
        EXPECT_EQ(Cell(row, kColTx), c.shown);
        ++row;
    }
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(CellEditingTest, ReceiveFrequencyEditsAndDeletions) {
    AddChannels({Channel(2, "014550000")});
    SetHyperChannel(app, 1, 0, [] {
        ChannelInfo s = Channel(1, "014550000");
        return s;
    }());
    frmMain& w = Open();

    // A mistyped number keeps the channel and says so.
    EnterOn(2, kColRx);
    EXPECT_EQ(w.TextFreRx->text(), "145.50000");
    EXPECT_EQ(w.TextFreRx->selectedText(), "145.50000");
    // "145..5" is not a number: the channel keeps its frequency, exactly one message is shown and
    // the cell keeps its old text.
    Type(w.TextFreRx, "145..5");
    QTest::keyClick(w.TextFreRx, Qt::Key_Return);
    ASSERT_NE(Find(2), nullptr);
    EXPECT_EQ(Find(2)->RxFreq.Trimmed(), "014550000");
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Not IsNumeric"});
    EXPECT_EQ(Cell(2, kColRx), "145.50000");

    // A changed number is stored.
    EnterOn(2, kColRx);
    Type(w.TextFreRx, "146");
    QTest::keyClick(w.TextFreRx, Qt::Key_Return);
    EXPECT_EQ(Find(2)->RxFreq.Trimmed(), "014600000");

    // Emptied: the Normal channel goes, its row keeps only label and ">>".
    EnterOn(2, kColRx);
    Type(w.TextFreRx, "");
    QTest::keyClick(w.TextFreRx, Qt::Key_Return);
    EXPECT_EQ(Find(2), nullptr);
    for (int c = kColRx; c <= kColOptSig; ++c) EXPECT_EQ(Cell(2, c), "") << c;
    EXPECT_EQ(Cell(2, kColEdit), ">>");

    // A hyper slot cannot be emptied.
    w.CommitOpenEditor();
    // Edit target 2 shows the hyper slots; row 1 is hyper record 1, slot 0, set above.
    app.model.gEditTarget = 2;
    w.ShowListByData();
    const ChannelInfo before = GetHyperChannel(app, 1, 0);
    EnterOn(1, kColRx);
    Type(w.TextFreRx, "");
    QTest::keyClick(w.TextFreRx, Qt::Key_Return);
    // A hyper slot refuses an empty frequency: its bytes and its cell stay as they were.
    EXPECT_EQ(Bytes(GetHyperChannel(app, 1, 0)), Bytes(before));
    EXPECT_EQ(Cell(1, kColRx), "145.50000");
}

TEST_F(CellEditingTest, CellChangesCommitExceptOnTheEditedFrequencyCell) {
    AddChannels({Channel(4, "014550000")});
    frmMain& w = Open();
    EnterOn(4, kColName);
    ASSERT_FALSE(w.TextName->isHidden());
    Type(w.TextName, "A~B\\C");
    EXPECT_EQ(w.TextName->text(), "ABC");
    // Only a commit stores.
    EXPECT_EQ(Find(4)->Name.Trimmed(), "CH4");
    // Moving to another cell commits the open name editor, which then hides.
    Grid()->setCurrentCell(5, kColStep);
    EXPECT_TRUE(w.TextName->isHidden());
    EXPECT_EQ(Find(4)->Name.Trimmed(), "ABC");
    EXPECT_EQ(Cell(4, kColName), "ABC");

    EnterOn(6, kColRx);
    QTest::keyClicks(w.TextFreRx, "145.5");
    // Setting the editor's own cell again does not commit, so channel 6 does not exist until the
    // move to row 7.
    Grid()->setCurrentCell(6, kColRx);  // its own cell: stays open
    EXPECT_FALSE(w.TextFreRx->isHidden());
    EXPECT_EQ(Find(6), nullptr);
    Grid()->setCurrentCell(7, kColRx);
    EXPECT_TRUE(w.TextFreRx->isHidden());
    ASSERT_NE(Find(6), nullptr);

    // Transmit frequency: stored as offset and direction.
    EnterOn(6, kColTx);
    // 146.1 against a receive frequency of 145.5 gives 0.6 MHz, stored as offset "000060000" with
    // direction 2, and the cell shows the transmit frequency.
    Type(w.TextFreTx, "146.1");
    QTest::keyClick(w.TextFreTx, Qt::Key_Return);
    EXPECT_EQ(Find(6)->Offset.Trimmed(), "000060000");
    EXPECT_EQ(Find(6)->OffsetDir, 2);
    EXPECT_EQ(Cell(6, kColTx), "146.10000");
}

TEST_F(CellEditingTest, TextEditorsTakeNoClipboardAndFilterPastedOrDroppedText) {
    AddChannels({Channel(4, "014550000")});
    frmMain& w = Open();
    QApplication::clipboard()->setText("99");
    EnterOn(4, kColName);
    Type(w.TextName, "AB");
    // Ctrl+V and Shift+Insert paste nothing, Ctrl+A only selects and Ctrl+X cuts nothing, so the
    // text stays "AB" and the system clipboard keeps "99".
    QTest::keyClick(w.TextName, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(w.TextName, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(w.TextName->text(), "AB");
    QTest::keyClick(w.TextName, Qt::Key_A, Qt::ControlModifier);  // selects, nothing more
    QTest::keyClick(w.TextName, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(w.TextName->text(), "AB");
    EXPECT_EQ(QApplication::clipboard()->text(), "99");

    // Whatever way text arrives, the typing rules hold.
    w.TextName->setText("");
    // insert passes through the same filter as typing: the tilde, the backslash and é are dropped,
    // leaving "xyz".
    w.TextName->insert(QString::fromUtf8("x~y\\z\u00e9"));
    EXPECT_EQ(w.TextName->text(), "xyz");
    QTest::keyClick(w.TextName, Qt::Key_Return);
    EXPECT_EQ(Find(4)->Name.Trimmed(), "xyz");

    EnterOn(4, kColRx);
    w.TextFreRx->setText("");
    QMimeData mime;
    // A dropped text keeps only digits and the point: "1a4b6.c5" becomes "146.5".
    mime.setText("1a4b6.c5");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.TextFreRx, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.TextFreRx, &drop);
    EXPECT_EQ(w.TextFreRx->text(), "146.5");

    w.TextFreRx->setText("");
    // Spaces and tabs are dropped as well.
    w.TextFreRx->insert("1 2\t3");
    EXPECT_EQ(w.TextFreRx->text(), "123");
    // The rule checked directly: byte 8 passes the Name rule, byte 0xE9 does not.
    EXPECT_TRUE(CharPassesRule(TextRule::Name, 8));
    EXPECT_FALSE(CharPassesRule(TextRule::Name, 0xE9));
}

TEST_F(CellEditingTest, ColumnsBeyondTheFrequencyNeedAFrequencyInTheRow) {
    frmMain& w = Open();
    // cellRect is in grid coordinates; moving it by the viewport offset gives the point to click
    // in viewport coordinates.
    const QRect cell = Grid()->cellRect(8, kColStep).translated(-Grid()->viewport()->pos());
    QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // Row 8 has no channel, so a double click on its step cell opens the receive editor instead,
    // and the current column and the stored edit column follow it.
    EXPECT_TRUE(w.ComboStep->isHidden());
    ASSERT_FALSE(w.TextFreRx->isHidden());
    EXPECT_EQ(Grid()->row(), 8);
    EXPECT_EQ(Grid()->col(), kColRx);
    EXPECT_EQ(app.model.gEditChannelNo, 8);
    EXPECT_EQ(app.settings.gEditCol, kColRx);
}

TEST_F(CellEditingTest, ListEditorsPresetWithoutStoringAndStoreEveryChoice) {
    AddChannels({Channel(2, "014550000")});
    frmMain& w = Open();
    const auto bytes = [&] { return *Find(2); };
    const ChannelInfo before = bytes();

    // Opening each list editor presets it from the record without storing; the byte compare below
    // proves the record unchanged.
    EnterOn(2, kColBandwidth);
    ASSERT_FALSE(w.ComboWN->isHidden());
    EXPECT_EQ(w.ComboWN->currentText(), "12.5KHz");
    EnterOn(2, kColOptSig);
    EXPECT_TRUE(w.ComboWN->isHidden());
    EXPECT_EQ(w.ComboOptSig->currentText(), "DTMF");
    EnterOn(2, kColStep);
    EXPECT_EQ(w.ComboStep->currentText(), "2.5K");
    EXPECT_EQ(Bytes(bytes()), Bytes(before));

    // Down on a closed list moves one entry and stores at once: step 1, shown as "5K".
    QTest::keyClick(w.ComboStep, Qt::Key_Down);  // closed list: moves without opening
    EXPECT_FALSE(ListEditorFilter::IsDroppedDown(w.ComboStep));
    EXPECT_EQ(Find(2)->Step, 1);
    EXPECT_EQ(Cell(2, kColStep), "5K");
    QTest::keyClick(w.ComboStep, Qt::Key_Return);
    EXPECT_TRUE(w.ComboStep->isHidden());

    EnterOn(2, kColPower);
    // End picks the last entry: power 3, shown as "High".
    QTest::keyClick(w.ComboPower, Qt::Key_End);
    EXPECT_EQ(Find(2)->Power, 3);
    EXPECT_EQ(Cell(2, kColPower), "High");
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(CellEditingTest, DecodeToneEditorWalksTypeThenValueWithTheKeys) {
    AddChannels({Channel(2, "014550000")});
    frmMain& w = Open();
    EnterOn(2, kColDecode);
    QComboBox* type = w.ComboDe_CTC_Type;
    ASSERT_FALSE(type->isHidden());
    EXPECT_EQ(type->currentIndex(), 0);

    // On the closed type list Down opens it and also moves one entry; every move is stored at once
    // while the value list stays hidden.
    QTest::keyClick(type, Qt::Key_Down);  // opens the list and moves one entry
    EXPECT_TRUE(ListEditorFilter::IsDroppedDown(type));
    EXPECT_EQ(Find(2)->De_CTC_Type, 1);
    EXPECT_EQ(Cell(2, kColDecode), "62.5");
    EXPECT_FALSE(type->isHidden());
    QTest::keyClick(type->view(), Qt::Key_Down);
    EXPECT_EQ(Find(2)->De_CTC_Type, 2);
    EXPECT_FALSE(type->isHidden());
    EXPECT_TRUE(w.ComboDe_CDCSS->isHidden());

    // Return on the open type list closes and hides it, and the value list for the chosen type
    // opens in the same place.
    QTest::keyClick(type->view(), Qt::Key_Return);  // closes the list: the value list follows
    EXPECT_TRUE(type->isHidden());
    QComboBox* dcs = w.ComboDe_CDCSS;
    ASSERT_FALSE(dcs->isHidden());
    EXPECT_EQ(dcs->geometry().topLeft(), type->geometry().topLeft());
    EXPECT_EQ(dcs->currentText(), "D000N");
    // Right opens the value list and moves one entry, storing 1 at once.
    QTest::keyClick(dcs, Qt::Key_Right);
    EXPECT_TRUE(ListEditorFilter::IsDroppedDown(dcs));
    EXPECT_EQ(Find(2)->De_CDCSS, 1);
    EXPECT_EQ(Cell(2, kColDecode), "D001N");
    // Escape closes the list but keeps the stored choice; Return then hides the editor.
    QTest::keyClick(dcs->view(), Qt::Key_Escape);
    EXPECT_FALSE(ListEditorFilter::IsDroppedDown(dcs));
    QTest::keyClick(dcs, Qt::Key_Return);
    EXPECT_TRUE(dcs->isHidden());
    EXPECT_EQ(Find(2)->De_CDCSS, 1);

    // Enter on the closed type list goes to the value list of the type shown.
    EnterOn(2, kColDecode);
    EXPECT_EQ(type->currentIndex(), 2);
    QTest::keyClick(type, Qt::Key_Return);
    EXPECT_TRUE(type->isHidden());
    EXPECT_FALSE(dcs->isHidden());
    EXPECT_EQ(dcs->currentText(), "D001N");
}

TEST_F(CellEditingTest, ClickOnATypeEntryBringsUpItsValueListAndPresetsFromTheRecord) {
    ChannelInfo ch = Channel(2, "014550000");
    ch.En_CTC_Type = 2;
    // A record with a non-zero type, a value and the invert flag, so the value list must be preset
    // from the record rather than from the first entry.
    ch.En_CDCSS = 19;
    ch.EnDcsInvert = 1;
    AddChannels({ch});
    frmMain& w = Open();
    EnterOn(2, kColEncode);
    QComboBox* type = w.ComboEn_CTC_Type;
    EXPECT_EQ(type->currentIndex(), 2);
    type->showPopup();
    ASSERT_TRUE(ListEditorFilter::IsDroppedDown(type));
    QAbstractItemView* view = type->view();
    const QRect entry = view->visualRect(view->model()->index(2, 0));
    // A click on the entry that is already current closes the type list and opens the value list.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
    ASSERT_FALSE(w.ComboEn_CDCSS->isHidden());
    EXPECT_EQ(w.ComboEn_CDCSS->currentText(), "D023I");
    EXPECT_EQ(Bytes(*Find(2)), Bytes(ch)) << "an unchanged choice stores the same values";
}

TEST_F(CellEditingTest, ClipboardKeysWorkOnNormalChannelsOnly) {
    AddChannels({Channel(7, "014550000"), Channel(9, "043000000")});
    frmMain& w = Open();
    GridControl* g = Grid();
    QApplication::clipboard()->setText("outside");

    g->setCurrentCell(3, kColRx);
    // Ctrl+V with nothing copied changes nothing, neither on the empty row 3 nor on channel 7.
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);  // nothing copied yet
    EXPECT_EQ(Find(3), nullptr);
    g->setCurrentCell(7, kColRx);
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    ASSERT_NE(Find(7), nullptr);

    g->setCurrentCell(9, kColRx);
    // Only Ctrl+C copies: Ctrl+Shift+C and a plain C leave the copy flag at 0.
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(g, Qt::Key_C);
    EXPECT_EQ(app.model.gCopyFlags[0], 0);

    // Copy an empty row, paste on channel 7: the channel goes.
    g->setCurrentCell(3, kColRx);
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_NE(app.model.gCopyFlags[0], 0);
    g->setCurrentCell(7, kColRx);
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Find(7), nullptr);
    EXPECT_EQ(Cell(7, kColRx), "");

    // Cut 9, paste on 5.
    g->setCurrentCell(9, kColName);
    // Ctrl+X removes channel 9 and keeps it for pasting; the pasted record on row 5 has channel
    // 9's frequency and name, and the system clipboard is never touched.
    QTest::keyClick(g, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Find(9), nullptr);
    EXPECT_EQ(Cell(9, kColName), "");
    g->setCurrentCell(5, kColName);
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    ASSERT_NE(Find(5), nullptr);
    EXPECT_EQ(Find(5)->RxFreq.Trimmed(), "043000000");
    EXPECT_EQ(Cell(5, kColName), "CH9");
    EXPECT_EQ(QApplication::clipboard()->text(), "outside");

    // Elsewhere the row number names another table's record: nothing changes.
    app.model.gEditTarget = 1;
    app.model.gLimitChannels()[0] = Channel(1, "014400000");
    w.ShowListByData();
    std::vector<std::vector<std::uint8_t>> normal;
    for (const ChannelInfo& c : app.model.gChannels) normal.push_back(Bytes(c));
    const int count = app.model.gChannelCount();
    for (Qt::Key key : {Qt::Key_X, Qt::Key_V}) {
        g->setCurrentCell(1, kColRx);
        QTest::keyClick(g, key, Qt::ControlModifier);
    }
    EXPECT_EQ(app.model.gChannelCount(), count);
    for (std::size_t i = 0; i < normal.size(); ++i) ASSERT_EQ(Bytes(app.model.gChannels[i]), normal[i]) << i;
    EXPECT_EQ(app.model.gLimitChannels()[0].Used, 1);
}

// Every grid command that removes a Normal channel re-points the settings that named it (the
// hyper records' Normal IDs, the emergency channel, the scan priorities) at channels that
// still exist: the last channel, and for the right-band ID the last one in 136-174 or
// 400-470 MHz.
TEST_F(CellEditingTest, CommandsThatRemoveAChannelRepointItsReferences) {
    // Each case removes channel 9 a different way; the table and all references are rebuilt before
    // each case.
    frmMain& w = Open();
    GridControl* g = Grid();
    struct Case {
        const char* name;
        std::function<void()> removeChannel9;
    };
    const Case cases[] = {
        {"receive frequency emptied",
         [&] {
             EnterOn(9, kColRx);
             Type(w.TextFreRx, "");
             QTest::keyClick(w.TextFreRx, Qt::Key_Return);
         }},
        {"Ctrl+X",
         [&] {
             g->setCurrentCell(9, kColName);
             QTest::keyClick(g, Qt::Key_X, Qt::ControlModifier);
         }},
        {"Ctrl+V after copying an empty row",
         [&] {
             g->setCurrentCell(3, kColName);
             QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
             g->setCurrentCell(9, kColName);
             QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model& m = app.model;
        // Emptying the count first makes every case start with channels 2, 9 and 5 in slots 0 to
        // 2.
        m.gChannelCount() = 0;
        AddChannels({Channel(2, "014550000"), Channel(9, "043000000"), Channel(5, "025000000")});
        // References hold the channel number minus one: 8 names channel 9, 4 names channel 5, 1
        // names channel 2.
        for (HyperInfo& h : m.gHyperInfo()) h.Settings.W3 = h.Settings.W4 = 8;  // channel 9
        m.gAlertInfo().EmergencyChannel = 8;
        m.gScanInfo().Priority1 = 8;
        m.gScanInfo().Priority2 = 8;
        w.ShowListByData();

        c.removeChannel9();
        ASSERT_EQ(Find(9), nullptr);
        for (const HyperInfo& h : m.gHyperInfo()) {
            EXPECT_EQ(h.Settings.W3, 4);  // channel 5, last in the table
            EXPECT_EQ(h.Settings.W4, 1);  // channel 2: 250 MHz is outside both bands
        }
        EXPECT_EQ(m.gAlertInfo().EmergencyChannel, 4);
        EXPECT_EQ(m.gScanInfo().Priority1, 4);
        EXPECT_EQ(m.gScanInfo().Priority2, 4);
    }
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(CellEditingTest, AnOpenEditorNeverWritesIntoTheNextView) {
    AddChannels({Channel(1, "014550000")});
    SetHyperChannel(app, 1, 0, Channel(1, "014550000"));
    frmMain& w = Open();

    // Committed into the Normal channel before the view changes.
    EnterOn(1, kColName);
    Type(w.TextName, "KEEP");
    // CommitOpenEditor stores the name into the Normal channel before anything changes the view.
    w.CommitOpenEditor();
    EXPECT_TRUE(w.TextName->isHidden());
    EXPECT_EQ(Find(1)->Name.Trimmed(), "KEEP");

    // Left open by a command that did not commit: it stores nowhere.
    EnterOn(1, kColName);
    Type(w.TextName, "LOST");
    // Switching the view without committing leaves the editor open over a different table.
    app.model.gEditTarget = 2;
    w.ShowListByData();
    const ChannelInfo slot = GetHyperChannel(app, 1, 0);
    // Moving the cell closes the editor, and "LOST" reaches neither the hyper slot nor the Normal
    // channel.
    Grid()->setCurrentCell(2, kColName);
    EXPECT_TRUE(w.TextName->isHidden());
    EXPECT_EQ(Bytes(GetHyperChannel(app, 1, 0)), Bytes(slot));
    EXPECT_EQ(Find(1)->Name.Trimmed(), "KEEP");
}

TEST_F(CellEditingTest, ViewCommandsStoreAnOpenEditorIntoTheTableItWasOpenedOn) {
    AddChannels({Channel(1, "014550000")});
    frmMain& w = Open();
    // Each pass opens the name editor in the Normal view and then triggers a view command; the
    // typed name must land in the Normal channel it was opened on.
    for (const char* command : {"mnuEditCH_Limit", "mnuEditCH_Normal"}) {
        app.model.gEditTarget = 0;
        w.ShowListByData();
        EnterOn(1, kColName);
        Type(w.TextName, command == std::string("mnuEditCH_Limit") ? "VIEW" : "BACK");
        QAction* item = w.menuItem(command);
        ASSERT_NE(item, nullptr) << command;
        item->trigger();
        EXPECT_EQ(Find(1)->Name.Trimmed(), command == std::string("mnuEditCH_Limit") ? "VIEW" : "BACK");
    }
}

// Saving and writing store what the user typed into an editor left open first.
TEST_F(CellEditingTest, SaveAndWriteStoreAnOpenEditorFirst) {
    AddChannels({Channel(1, "014550000")});
    frmMain& w = Open();
    // Scripted dialogs answer the save-as path, so the file is written into the fixture's
    // directory and later saves reuse it.
    ScriptedFileDialogs dialogs;
    w.setFileDialogs(&dialogs);
    const fs::path file = dir / "edit.dat";
    dialogs.Answer(QString::fromStdString(file.string()));
    ASSERT_TRUE(w.mnuFileSaveAs_Click());
    std::string sent;
    // The radio write is replaced by a capture of the channel name at the moment of sending.
    w.radioCommands.write = [&] { sent = Find(1)->Name.Trimmed(); };

    struct Command {
        const char* name;
        std::function<void()> run;
        bool saves;
    };
    const Command commands[] = {
        {"Ctrl+S", [&] {
             prompts.Answer(platform::PromptAnswer::Ok);
             QTest::keyClick(w.TextName, Qt::Key_S, Qt::ControlModifier);
         }, true},
        {"mnuFileSave", [&] {
             prompts.Answer(platform::PromptAnswer::Ok);
             w.menuItem("mnuFileSave")->trigger();
         }, true},
        {"TSaveFile", [&] {
             prompts.Answer(platform::PromptAnswer::Ok);
             w.tbToolBar_ButtonClick("TSaveFile");
         }, true},
        {"mnuFileSaveAs", [&] {
             prompts.Answer(platform::PromptAnswer::Ok);  // the file exists
             dialogs.Answer(QString::fromStdString(file.string()));
             w.menuItem("mnuFileSaveAs")->trigger();
         }, true},
        {"MnuProWrite", [&] { w.menuItem("MnuProWrite")->trigger(); }, false},
        {"TCommWrite", [&] { w.tbToolBar_ButtonClick("TCommWrite"); }, false},
    };
    // The last letter is raised before each command, giving QWB, QWC and so on, so each command
    // has to store a name of its own.
    char typed[] = "QWA";
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        ++typed[2];
        EnterOn(1, kColName);
        ASSERT_FALSE(w.TextName->isHidden());
        Type(w.TextName, typed);
        c.run();
        EXPECT_TRUE(w.TextName->isHidden());
        EXPECT_EQ(Find(1)->Name.Trimmed(), typed);
        if (c.saves) {
            // The channel file on disk must contain the name typed just before the save.
            const std::string channels = test::ReadFileText(ChannelFilePath(file));
            EXPECT_NE(channels.find(typed), std::string::npos);
        } else {
            EXPECT_EQ(sent, typed);
        }
    }
}

// Names are shown by the single-byte rule, non-printable bytes visibly; an editor opened on
// a name and left untouched keeps its bytes, a typed name is stored as typed.
TEST_F(CellEditingTest, NamesShowEveryByteAndKeepThemUntilTyped) {
    struct Case {
        std::string bytes;
        const char* shown;  // UTF-8
    };
    // Printable bytes show as the same code point (0xE9 as é, 0xFF as ÿ); bytes with no printable
    // character show as U+E000 plus the byte, so 0x01 is U+E001 and 0x80 is U+E080.
    const Case cases[] = {
        {"CH1", "CH1"},
        {std::string("\xE9t\xE9", 3), "\u00e9t\u00e9"},
        {std::string("A\x01\x7F" "B", 4), "A\ue001\ue07f" "B"},
        {std::string("\xFF\xFF\x80", 3), "\u00ff\u00ff\ue080"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ChannelInfo ch = Channel(static_cast<int>(i + 1), "014550000");
        ch.Name = cases[i].bytes;
        AddChannels({ch});
    }
    frmMain& w = Open();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const int row = static_cast<int>(i + 1);
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(Cell(row, kColName), QString::fromUtf8(c.shown));
        EnterOn(row, kColName);
        // Enter without typing stores the original bytes, not the visible text.
        QTest::keyClick(w.TextName, Qt::Key_Return);
        EXPECT_EQ(Find(row)->Name.Trimmed(), c.bytes);
    }
    EnterOn(2, kColName);
    Type(w.TextName, "NEW");
    QTest::keyClick(w.TextName, Qt::Key_Return);
    EXPECT_EQ(Find(2)->Name.Trimmed(), "NEW");
    EXPECT_EQ(Cell(2, kColName), "NEW");
}

TEST_F(CellEditingTest, ChannelColumnOpensTheChannelDialog) {
    AddChannels({Channel(2, "014550000")});
    frmMain& w = Open();
    int opened = 0;
    // The dialog opener is replaced so the test sees which row it was asked for.
    w.openChannelDialog = [&](int row) { opened = row; };
    EnterOn(2, kColEdit);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(app.model.gEditChannelNo, 2);
}

TEST_F(CellEditingTest, FrequencyListEditor) {
    // Entry 128 is the VFO entry, shown on grid row 129; frequencies here have eight digits with
    // four decimal places.
    app.model.gFreqList()[128].Flag = 1;
    app.model.gFreqList()[128].Freq = "01450000";
    frmMain& w = Open();
    // View 2 is the frequency-list grid; its editor Text2 opens as soon as a cell becomes current.
    w.SelectGridView(2);
    GridControl* g2 = w.grid(2);

    g2->setCurrentCell(1, 1);
    ASSERT_FALSE(w.Text2->isHidden());
    QTest::keyClicks(w.Text2, "5x");
    EXPECT_EQ(w.Text2->text(), "5");
    // Enter commits and moves to row 2. The typed 5 comes out as "00100000", shown as 10.0000,
    // with message 2001; the entry gets flag 1 and number 1.
    QTest::keyClick(w.Text2, Qt::Key_Return);  // next row, which commits
    EXPECT_EQ(g2->row(), 2);
    EXPECT_EQ(g2->textMatrix(1, 1), "10.0000");
    EXPECT_EQ(app.model.gFreqList()[0].Flag, 1);
    EXPECT_EQ(app.model.gFreqList()[0].Number, 1);
    EXPECT_EQ(app.model.gFreqList()[0].Freq.Trimmed(), "00100000");
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{LangText(app, 2001)});
    prompts.Clear();

    // The VFO entry cannot be emptied; from the last row Enter goes back to row 1.
    g2->setCurrentCell(129, 1);
    EXPECT_EQ(w.Text2->text(), "145.0000");
    Type(w.Text2, "");
    QTest::keyClick(w.Text2, Qt::Key_Return);
    EXPECT_EQ(g2->row(), 1);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"TV VFO can't be null!"});
    EXPECT_EQ(app.model.gFreqList()[128].Freq.Trimmed(), "01450000");
    EXPECT_EQ(app.model.gFreqList()[128].Flag, 1);
    EXPECT_EQ(g2->textMatrix(129, 1), "145.0000");

    // An emptied numbered entry is switched off.
    Type(w.Text2, "");
    g2->setCurrentCell(2, 1);
    EXPECT_EQ(app.model.gFreqList()[0].Flag, 0);
    EXPECT_EQ(g2->textMatrix(1, 1), "");
}

// Each text editor of the grids keeps its length: what is typed or pasted beyond it is
// refused, so what the editor shows is what its cell stores.
TEST_F(CellEditingTest, TextEditorsTakeNoMoreThanTheirLength) {
    AddChannels({Channel(1, "014550000")});
    frmMain& w = Open();
    struct Case {
        const char* editor;
        int length;
        std::function<QLineEdit*()> open;
    };
    // Lengths per editor: name 7, the two frequency editors 9, the frequency-list editor 8.
    const Case cases[] = {
        {"TextName", 7, [&] { EnterOn(1, kColName); return w.TextName; }},
        {"TextFreRx", 9, [&] { EnterOn(1, kColRx); return w.TextFreRx; }},
        {"TextFreTx", 9, [&] { EnterOn(1, kColTx); return w.TextFreTx; }},
        {"Text2", 8, [&] {
             w.SelectGridView(2);
             w.grid(2)->setCurrentCell(1, 1);
             return w.Text2;
         }},
    };
    // Thirteen digits exceed every length, and digits pass every editor's filter.
    const QString digits = "1234567890123";  // every editor takes them
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editor);
        QLineEdit* box = c.open();
        ASSERT_EQ(box->objectName(), c.editor);
        ASSERT_TRUE(box->isVisible());
        const QString before = box->text();
        Type(box, digits);
        // Typed digits beyond the length are dropped, keeping the first ones.
        EXPECT_EQ(box->text().toStdString(), digits.left(c.length).toStdString()) << "typed";
        Type(box, "");
        box->insert(digits);  // what a paste or a drop ends in
        EXPECT_EQ(box->text().toStdString(), digits.left(c.length).toStdString()) << "pasted";
        Type(box, "99");
        box->insert(digits);
        // With "99" already typed only length minus two digits of the paste fit: for the name
        // editor, "99" then "12345".
        EXPECT_EQ(box->text().toStdString(), ("99" + digits.left(c.length - 2)).toStdString()) << "pasted after two typed";
        // Puts back the text the editor opened with.
        Type(box, before);  // left as it was
    }
}

// A loaded byte with no letter of its own in the name editor of the grid: each kind of edit
// takes it whole, and Enter stores exactly the bytes shown.
TEST_F(CellEditingTest, EveryEditOverALoadedByteInTheNameEditorTakesItWhole) {
    ChannelInfo ch = Channel(1, "014550000");
    ch.Name = test::kLoadedLonger;
    AddChannels({ch});
    frmMain& w = Open();
    // Each edit is applied to a name that starts as kLoadedLonger; Enter must store exactly
    // edit.longer, and the cell must show its visible form.
    for (const test::LoadedByteEdit& edit : test::LoadedByteEdits()) {
        SCOPED_TRACE(edit.name);
        // The record is reset and the grid redrawn, so every edit starts from the same bytes.
        app.model.gChannels[0].Name = test::kLoadedLonger;
        w.ReShowListByData();
        EnterOn(1, kColName);
        ASSERT_TRUE(w.TextName->hasFocus());
        test::ApplyLoadedByteEdit(w.TextName, edit, test::kLoadedLonger);
        QTest::keyClick(w.TextName, Qt::Key_Return);
        EXPECT_EQ(Find(1)->Name.Trimmed(), edit.longer);
        EXPECT_EQ(Cell(1, kColName), VisibleRecordText(edit.longer));
    }
}

}  // namespace
}  // namespace kt::ui
