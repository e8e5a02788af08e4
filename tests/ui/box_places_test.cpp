// Boxes that show several entries, columns or chosen codes in turn (a grid's editor, the
// five-tone information code boxes): an edit and its undo belong to the place the box shows.
// Undo and redo after the box moved on bring nothing of the last place into this one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/conversions.h"
#include "core/default_data.h"
#include "core/hyper_slots.h"
#include "shipped_language_fixture.h"
#include "ui/common/dialog_input.h"
#include "ui/common/file_dialogs.h"
#include "ui/common/grid_control.h"
#include "ui/fivetone/frm_5tone.h"
#include "ui/main/frm_main.h"
#include "ui/signalling/frm_2tone.h"
#include "ui/signalling/frm_commu_book.h"

namespace kt::ui {
namespace {

// One place a box shows: an entry's field.
struct Place {
    // The bytes are put straight into the model, so a case can start from values no typing could
    // make, such as a lone byte read from a radio.
    std::function<void(const std::string&)> load;  // into the data, before the window opens
    std::function<QLineEdit*()> go;                 // moves the box there as a user does
    std::function<std::string()> stored;            // the field's bytes once the window stored
    std::function<QString()> shown;                 // what the window shows there afterwards
    // What the field stores and the window shows for the bytes the box holds, where they
    // differ from them (a frequency).
    std::function<std::string(const std::string&)> storedOf = [](const std::string& box) { return box; };
    // The default shows stored bytes as VisibleRecordText does. The test compares this with the
    // window's cell only when the place's shown() gives a non-null string.
    std::function<QString(const std::string&)> shownOf = [](const std::string& stored) {
        return VisibleRecordText(stored);
    };
};

// A window with a box that moves between places.
struct Surface {
    // open builds the window and makes it active. close destroys it through the fixture's
    // unique_ptr, so the next case opens a fresh window.
    std::function<void()> open;
    std::function<void()> store;  // as the user stores: OK, or Enter in the editor
    std::function<void()> close;
};

// The cell is scrolled into view first so that its rectangle's centre lies inside the viewport.
// mapFrom turns that grid point into viewport coordinates, because the click is sent to the
// viewport.
void ClickCell(GridControl* g, int row, int col) {
    g->scrollTo(g->model()->index(row, col));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->viewport()->mapFrom(g, g->cellRect(row, col).center()));
}

// The window is shown, activated and waited for, so that a later click or key gives the box focus
// as it would for a user.
void Activate(QWidget* window) {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

class BoxPlacesTest : public test::ShippedLanguageFixture {
protected:
    // NewData and InitHyperBands are repeated for every case in the test loop, so each row and
    // each undo variant starts from the same data.
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
        NewData(app);
        InitHyperBands(app, 0);
    }

    // ---- the communication book: one editor for the Call ID and name columns ----
    Surface Book() {
        // The dialog gets the fixture's scripted file dialogs.
        return {[this] {
                    book = std::make_unique<FrmCommuBook>(app, &files);
                    Activate(book.get());
                },
                [this] { QTest::mouseClick(book->CommandOK, Qt::LeftButton); }, [this] { book.reset(); }};
    }
    // col 1 is the Call ID and col 2 is the name. Entry n sits in grid row n + 1, and Text1 is the
    // one editor for both columns.
    Place BookCell(int entry, int col) {
        return {[this, entry, col](const std::string& bytes) {
                    BookEntry& e = app.model.gBook()[static_cast<std::size_t>(entry)];
                    // A Call ID keeps its entry in place when OK sorts the book.
                    if (e.CallId.Trimmed().empty() && col == 2) e.CallId = std::to_string(entry + 1);
                    if (col == 1) e.CallId = bytes;
                    else e.Name = bytes;
                },
                [this, entry, col] {
                    // Clicking the cell is what moves Text1 onto that entry and column; the test
                    // then checks that the box has focus.
                    ClickCell(book->MSFlexGrid1, entry + 1, col);
                    return book->Text1;
                },
                [this, entry, col] {
                    // Read back from the model after OK, trimmed, so padding the model may add is
                    // not compared.
                    const BookEntry& e = app.model.gBook()[static_cast<std::size_t>(entry)];
                    return col == 1 ? e.CallId.Trimmed() : e.Name.Trimmed();
                },
                [this, entry, col] { return book->MSFlexGrid1->textMatrix(entry + 1, col); }};
    }

    // ---- the two-tone code list: the name editor ----
    Surface TwoTone() {
        return {[this] {
                    twoTone = std::make_unique<Frm2Tone>(app);
                    Activate(twoTone.get());
                },
                [this] { QTest::mouseClick(twoTone->CommandOK, Qt::LeftButton); }, [this] { twoTone.reset(); }};
    }
    // The reference is taken when the place is built, which happens after NewData in each case, so
    // it points into the data that case uses.
    Place TwoToneName(int code) {
        auto& c = app.model.gRadioData.Settings.TwoTone.Codes[static_cast<std::size_t>(code)];
        return {[&c](const std::string& bytes) {
                    // The code is marked as not empty and given tone values before its name is
                    // set.
                    c.Empty = 0;
                    c.Count1 = 600;
                    c.Tone1 = 10000;
                    c.Name = bytes;
                },
                [this, code] {
                    // Column 3 holds the name, and its editor is Text3.
                    ClickCell(twoTone->MSHFlexGrid1, code + 1, 3);
                    return twoTone->Text3;
                },
                [&c] { return c.Name.Trimmed(); }, [this, code] { return twoTone->MSHFlexGrid1->textMatrix(code + 1, 3); }};
    }

    // ---- the five-tone dialog: the code list's editors and the information code boxes ----
    Surface FiveTone() {
        return {[this] {
                    app.model.gRadioData.Settings.Tone5.OwnId = "12345";
                    fiveTone = std::make_unique<Frm5Tone>(app);
                    Activate(fiveTone.get());
                },
                [this] { fiveTone->findChild<QPushButton*>("CommandOK")->click(); }, [this] { fiveTone.reset(); }};
    }
    Tone5Code& FiveToneCode(int code) { return app.model.gRadioData.Settings.Tone5.Codes[static_cast<std::size_t>(code)]; }
    // col 2: the code ("Text3"), col 5: the name ("Text6").
    Place FiveToneCell(int code, int col) {
        // Setting a code also sets Len to its byte count, for example "12345" gives Len 5. A name
        // with no code yet gets the one-digit code "1", Len 1.
        return {[this, code, col](const std::string& bytes) {
                    Tone5Code& c = FiveToneCode(code);
                    c.Empty = 0;
                    if (col == 2) {
                        c.Code = bytes;
                        c.Len = static_cast<std::uint8_t>(bytes.size());
                    } else {
                        if (c.Len == 0) {
                            c.Code = "1";
                            c.Len = 1;
                        }
                        c.Name = bytes;
                    }
                },
                [this, code, col] {
                    ClickCell(fiveTone->grid(), code + 1, col);
                    return fiveTone->findChild<QLineEdit*>(col == 2 ? "Text3" : "Text6");
                },
                [this, code, col] {
                    const Tone5Code& c = FiveToneCode(code);
                    // Only the first Len bytes of the raw code count. After "12345" is typed and
                    // cleared, Len is 0 and the stored code is "".
                    return col == 2 ? std::string(c.Code.Raw().substr(0, c.Len)) : c.Name.Trimmed();
                },
                [this, code, col] { return fiveTone->grid()->textMatrix(code + 1, col); }};
    }
    // The box follows the information code chosen in the list: "Text5" its code, "Text7" its
    // name (shown for function 1).
    Place InfoCode(int n, const char* boxName) {
        // Information codes are counted from 1 here, so code n is element n - 1. Function 1 is set
        // for both boxes, which per the comment above makes the name box shown.
        auto& info = app.model.gRadioData.Settings.Tone5.InfoCodes[static_cast<std::size_t>(n - 1)];
        const bool name = std::string(boxName) == "Text7";
        return {[&info, name](const std::string& bytes) {
                    info.Function = 1;
                    if (name) {
                        info.Name = bytes;
                    } else {
                        info.Code = bytes;
                        info.Len = static_cast<std::uint8_t>(bytes.size());
                    }
                },
                [this, n, boxName] {
                    // setCurrentIndex does not emit activated, which Qt sends only for a user's
                    // choice, so the signal is emitted by hand to make the dialog follow the list
                    // as it would for a click.
                    auto* list = fiveTone->findChild<QComboBox*>("Combo6");
                    list->setCurrentIndex(n - 1);
                    emit list->activated(n - 1);
                    auto* box = fiveTone->findChild<QLineEdit*>(boxName);
                    // Focus is given as a mouse click would give it. The events are processed so
                    // the box's focus handling has run before the test checks hasFocus and edits.
                    box->setFocus(Qt::MouseFocusReason);
                    QCoreApplication::processEvents();
                    return box;
                },
                [&info, name] { return name ? info.Name.Trimmed() : std::string(info.Code.Raw().substr(0, info.Len)); },
                [] { return QString(); }};
    }

    // ---- the main window's grid: the name editor ----
    Surface MainGrid() {
        return {[this] {
                    window = std::make_unique<frmMain>(app);
                    window->resize(1200, 800);
                    Activate(window.get());
                },
                [this] { QTest::keyClick(window->TextName, Qt::Key_Return); }, [this] { window.reset(); }};
    }
    Place ChannelName(int no) {
        // Finds the channel with this number among the first gChannelCount entries. If none
        // matches, it fills the next slot with a used channel and raises the count by one. Every
        // call goes through this lookup, so the channel is created only on its first use.
        auto channel = [this, no]() -> ChannelInfo& {
            for (int i = 0; i < app.model.gChannelCount(); ++i)
                if (app.model.gChannels[static_cast<std::size_t>(i)].ChannelNo == no)
                    return app.model.gChannels[static_cast<std::size_t>(i)];
            ChannelInfo& ch = app.model.gChannels[static_cast<std::size_t>(app.model.gChannelCount()++)];
            ch = {};
            ch.ChannelNo = static_cast<std::int16_t>(no);
            ch.Used = 1;
            ch.RxFreq = "014550000";
            ch.Offset = "000000000";
            ch.Bandwidth = 2;
            ch.OptSignal = 1;
            return ch;
        };
        return {[channel](const std::string& bytes) { channel().Name = bytes; },
                [this, no] {
                    // The grid row is the channel number itself, and Return on the name column
                    // opens TextName there.
                    window->grid(0)->setCurrentCell(no, kColName);
                    QTest::keyClick(window->grid(0), Qt::Key_Return);
                    return window->TextName;
                },
                [channel] { return channel().Name.Trimmed(); },
                [this, no] { return window->grid(0)->textMatrix(no, kColName); }};
    }

    // ---- the main window's frequency list: its editor ----
    Surface FrequencyList() {
        return {[this] {
                    window = std::make_unique<frmMain>(app);
                    window->resize(1200, 800);
                    Activate(window.get());
                    // Switches the main window to grid 2, the frequency list that Text2 edits.
                    window->SelectGridView(2);
                },
                [this] { QTest::keyClick(window->Text2, Qt::Key_Return); }, [this] { window.reset(); }};
    }
    Place FrequencyListEntry(int row) {
        // Rows are counted from 1, and entry row - 1 is shown in grid row row.
        FreqListEntry& entry = app.model.gFreqList()[static_cast<std::size_t>(row - 1)];
        Place place{[&entry](const std::string& bytes) {
                        // A non-empty frequency is flagged as present, and an empty one as absent.
                        entry.Flag = bytes.empty() ? 0 : 1;
                        entry.Freq = bytes;
                    },
                    [this, row] {
                        window->grid(2)->setCurrentCell(row, 1);
                        return window->Text2;
                    },
                    [&entry] { return entry.Freq.Trimmed(); },
                    [this, row] { return window->grid(2)->textMatrix(row, 1); }};
        // The box holds frequency text while the model holds a converted form. "145" is stored as
        // FreTextToStored8("145"), and an empty box stays empty.
        place.storedOf = [](const std::string& box) { return box.empty() ? box : FreTextToStored8(box); };
        place.shownOf = [this](const std::string& stored) { return QString::fromStdString(Stored8ToFreText(app, stored)); };
        return place;
    }

    // The book dialog is given these scripted file dialogs instead of real ones.
    ScriptedFileDialogs files;
    // The open windows live in the fixture so that each Surface's open, store and close lambdas,
    // and the Place lambdas, can reach them.
    std::unique_ptr<FrmCommuBook> book;
    std::unique_ptr<Frm2Tone> twoTone;
    std::unique_ptr<Frm5Tone> fiveTone;
    std::unique_ptr<frmMain> window;
};

void SelectAllAndDelete(QLineEdit* box) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
}

// Edit at place 1, perhaps undo it there, move to place 2 showing the text the box held,
// press Ctrl+Z and Ctrl+Y: place 2 keeps its text, and place 1 keeps what its own edits made.
TEST_F(BoxPlacesTest, UndoAndRedoStayWithThePlaceTheBoxShows) {
    struct Row {
        const char* name;
        std::function<Surface()> surface;
        std::function<Place()> first;
        std::function<Place()> second;
        std::string firstLoaded;
        std::string secondLoaded;
        std::function<void(QLineEdit*)> edit;
        std::string firstEdited;  // place 1 after the edit
        std::string firstUndone;  // and after Ctrl+Z there
    };
    // Removes whatever the place was loaded with, such as the lone byte "\x81". Ctrl+Z then brings
    // that byte back.
    const auto cleared = [](QLineEdit* box) { SelectAllAndDelete(box); };
    // After typing "12345" and clearing, the box is empty, and Ctrl+Z gives back "12345". These
    // are the firstEdited and firstUndone values of such rows.
    const auto typedThenCleared = [](const char* keys) {
        return [keys](QLineEdit* box) {
            QTest::keyClicks(box, keys);
            SelectAllAndDelete(box);
        };
    };
    // Removes the last byte, for example "AB\x01" becomes "AB". The second place is loaded with
    // that shorter text, so place 2 shows what the box holds after the edit.
    const auto backspaceAtEnd = [](QLineEdit* box) {
        box->end(false);
        QTest::keyClick(box, Qt::Key_Backspace);
    };
    const std::string half("\x81");  // half of a Chinese character, read from a radio
    const std::vector<Row> rows = {
        {"book name, a loaded byte deleted", [&] { return Book(); }, [&] { return BookCell(0, 2); },
         [&] { return BookCell(1, 2); }, half, "", cleared, "", half},
        {"book Call ID, typed and cleared", [&] { return Book(); }, [&] { return BookCell(0, 1); },
         [&] { return BookCell(1, 1); }, "", "", typedThenCleared("12345"), "", "12345"},
        {"book name to the shorter Call ID of its entry", [&] { return Book(); }, [&] { return BookCell(0, 2); },
         [&] { return BookCell(0, 1); }, "", "", typedThenCleared("1234567"), "", "1234567"},
        {"two-tone name, a loaded byte deleted", [&] { return TwoTone(); }, [&] { return TwoToneName(4); },
         [&] { return TwoToneName(5); }, "AB\x01", "AB", backspaceAtEnd, "AB", "AB\x01"},
        {"five-tone code, typed and cleared", [&] { return FiveTone(); }, [&] { return FiveToneCell(0, 2); },
         [&] { return FiveToneCell(1, 2); }, "", "", typedThenCleared("12345"), "", "12345"},
        {"five-tone name, a loaded byte deleted", [&] { return FiveTone(); }, [&] { return FiveToneCell(0, 5); },
         [&] { return FiveToneCell(1, 5); }, "N\x01", "N", backspaceAtEnd, "N", "N\x01"},
        {"information code name, a loaded byte deleted", [&] { return FiveTone(); },
         [&] { return InfoCode(1, "Text7"); }, [&] { return InfoCode(2, "Text7"); }, "\x01", "", cleared, "", "\x01"},
        {"information code, typed and cleared", [&] { return FiveTone(); }, [&] { return InfoCode(1, "Text5"); },
         [&] { return InfoCode(2, "Text5"); }, "", "", typedThenCleared("12AB"), "", "12AB"},
        {"main window name, a loaded byte deleted", [&] { return MainGrid(); }, [&] { return ChannelName(1); },
         [&] { return ChannelName(2); }, "\x01", "", cleared, "", "\x01"},
        {"main window name, typed and cleared", [&] { return MainGrid(); }, [&] { return ChannelName(1); },
         [&] { return ChannelName(2); }, "", "", typedThenCleared("ABC"), "", "ABC"},
        {"frequency list, typed and cleared", [&] { return FrequencyList(); }, [&] { return FrequencyListEntry(1); },
         [&] { return FrequencyListEntry(2); }, "", "", typedThenCleared("145"), "", "145"},
    };
    // Each row runs twice: once leaving the edit in place, and once undoing it before the box
    // moves on.
    for (const Row& row : rows) {
        for (const bool undoFirst : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (undoFirst ? ", undone before moving" : ""));
            NewData(app);
            InitHyperBands(app, 0);
            const Surface surface = row.surface();
            const Place first = row.first();
            const Place second = row.second();
            // Both places are loaded before the window opens, so the window reads them as it is
            // built.
            first.load(row.firstLoaded);
            second.load(row.secondLoaded);
            surface.open();

            QLineEdit* box = first.go();
            ASSERT_TRUE(box->hasFocus());
            QCoreApplication::processEvents();  // the focus's own selection settles
            row.edit(box);
            if (undoFirst) QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            const std::string firstExpected = undoFirst ? row.firstUndone : row.firstEdited;
            // The box shows bytes through VisibleRecordText, so expected bytes are converted the
            // same way before comparing.
            EXPECT_EQ(box->text().toStdString(), VisibleRecordText(firstExpected).toStdString());

            // Moving the box must leave it showing place 2's own text. Ctrl+Z and Ctrl+Y then have
            // to change nothing, because none of place 1's history may be replayed here.
            box = second.go();
            ASSERT_TRUE(box->hasFocus());
            const std::string secondShown = VisibleRecordText(row.secondLoaded).toStdString();
            ASSERT_EQ(box->text().toStdString(), secondShown);
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(box->text().toStdString(), secondShown) << "undo";
            QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
            EXPECT_EQ(box->text().toStdString(), secondShown) << "redo";
            // Storing happens after undo and redo, so the model shows whether either leaked into
            // place 2, or lost place 1's own result.
            surface.store();

            // Place 1 must hold what its own edits made, converted as the field stores it.
            EXPECT_EQ(first.stored(), first.storedOf(firstExpected));
            // Place 2 must still hold exactly the bytes it was loaded with.
            EXPECT_EQ(second.stored(), row.secondLoaded);
            // The grid cell, where there is one, must show the stored bytes as the window would
            // show them.
            if (const QString shown = second.shown(); !shown.isNull()) {
                EXPECT_EQ(shown.toStdString(), second.shownOf(second.stored()).toStdString());
            }
            surface.close();
        }
    }
}

}  // namespace
}  // namespace kt::ui
