// The editing keys of every text box and grid editor, as the desktop the test runs on maps
// them. Qt's key schemes differ: the offscreen platform of the other tests has redo on Ctrl+Y,
// a Linux desktop (xcb) has it on Ctrl+Shift+Z only, and there Ctrl+K and Ctrl+U cut to the
// clipboard. CTest runs these tests on both (the xcb run under Xvfb, KT_TEST_PLATFORM=xcb).
// Every box undoes on Ctrl+Z, redoes on Ctrl+Y and Ctrl+Shift+Z, and takes the desktop's own
// keys for both; in a box without a text clipboard, no key copies, cuts or pastes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/default_data.h"
#include "core/hyper_slots.h"
#include "every_dialog.h"
#include "shipped_language_fixture.h"
#include "ui/common/dialog_input.h"
#include "ui/common/grid_control.h"
#include "ui/main/frm_main.h"

namespace kt::ui {
namespace {

enum class Does { Undo, Redo, Clipboard };

struct EditKey {
    QKeyCombination key;
    Does does;
};

std::string Name(QKeyCombination key) { return QKeySequence(key).toString().toStdString(); }

// The keys users are told, then whatever else the running desktop's scheme gives the same
// actions, each key once.
std::vector<EditKey> EditKeys() {
    std::vector<EditKey> keys = {
        {Qt::CTRL | Qt::Key_Z, Does::Undo},    {Qt::CTRL | Qt::Key_Y, Does::Redo},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Does::Redo}, {Qt::CTRL | Qt::Key_C, Does::Clipboard},
        {Qt::CTRL | Qt::Key_X, Does::Clipboard}, {Qt::CTRL | Qt::Key_V, Does::Clipboard},
    };
    const auto add = [&keys](QKeySequence::StandardKey action, Does does) {
        for (const QKeySequence& sequence : QKeySequence::keyBindings(action)) {
            const QKeyCombination key = sequence[0];
            if (std::none_of(keys.begin(), keys.end(), [key](const EditKey& k) { return k.key == key; }))
                keys.push_back({key, does});
        }
    };
    add(QKeySequence::Undo, Does::Undo);
    add(QKeySequence::Redo, Does::Redo);
    for (auto action : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::DeleteEndOfLine,
                        QKeySequence::DeleteCompleteLine})
        add(action, Does::Clipboard);
    return keys;
}

void Press(QLineEdit* box, QKeyCombination key) { QTest::keyClick(box, key.key(), key.keyboardModifiers()); }

// One edit in the box as a paste makes it, then every key over it. A box that takes the
// clipboard keys is left to them, but for a masked text, which none of them copies.
void CheckEditKeys(QLineEdit* box, const std::vector<EditKey>& keys, bool takesClipboardKeys) {
    QCoreApplication::processEvents();  // the focus's own selection settles
    const QString before = box->text();
    for (const char* candidate : {"1", "2", "A"}) {
        if (before == candidate) continue;
        box->selectAll();
        box->insert(candidate);
        if (box->text() != before) break;
    }
    const QString edited = box->text();
    ASSERT_NE(edited.toStdString(), before.toStdString()) << "the box took none of 1, 2 and A";

    // A masked box (a password) keeps the desktop's rule for such fields: undo clears the
    // edit, and nothing brings a typed secret back.
    const bool masked = box->echoMode() != QLineEdit::Normal;
    for (const EditKey& undo : keys) {
        if (undo.does != Does::Undo) continue;
        for (const EditKey& redo : keys) {
            if (redo.does != Does::Redo) continue;
            const std::string pair = Name(undo.key) + ", then " + Name(redo.key);
            Press(box, undo.key);
            if (masked) {
                EXPECT_NE(box->text().toStdString(), edited.toStdString()) << pair;
                Press(box, redo.key);
                EXPECT_NE(box->text().toStdString(), edited.toStdString()) << pair;
                SetBoxTextByCode(box, before);  // the edit again, for the next keys
                box->selectAll();
                box->insert(edited);
                continue;
            }
            EXPECT_EQ(box->text().toStdString(), before.toStdString()) << pair;
            Press(box, redo.key);
            EXPECT_EQ(box->text().toStdString(), edited.toStdString()) << pair;
        }
    }

    if (takesClipboardKeys && !masked) return;
    const QString sentinel = "7";
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const EditKey& key : keys) {
        if (key.does != Does::Clipboard) continue;
        for (const bool selected : {true, false}) {
            clipboard->setText(sentinel);
            if (box->text() != edited) SetBoxTextByCode(box, edited);
            if (selected) {
                box->selectAll();
            } else {
                box->setCursorPosition(0);
            }
            Press(box, key.key);
            const char* how = selected ? " on the whole text selected" : " at the start";
            if (!takesClipboardKeys) {
                EXPECT_EQ(box->text().toStdString(), edited.toStdString()) << Name(key.key) << how;
            }
            EXPECT_EQ(clipboard->text().toStdString(), sentinel.toStdString()) << Name(key.key) << how;
        }
    }
}

// The boxes whose keys include the clipboard's: the radio password and the five-tone
// information code's name.
const QSet<QString> kTakesClipboardKeys = {"FrmPassWord/Text1", "Frm5Tone/Text7"};

class EditKeysTest : public test::ShippedLanguageFixture {
protected:
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
        test::PrepareEveryDialogData(app);
        InitHyperBands(app, 0);
    }

    // The boxes a user can type into now, each once.
    std::vector<QLineEdit*> OpenBoxes(QWidget* window) {
        std::vector<QLineEdit*> boxes;
        for (QLineEdit* box : window->findChildren<QLineEdit*>())
            if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && !checked_.contains(box))
                boxes.push_back(box);
        return boxes;
    }

    void Check(const QString& where, QLineEdit* box) {
        if (box == nullptr || !box->isVisible() || checked_.contains(box)) return;
        checked_.insert(box);
        const QString name = where + "/" + box->objectName();
        names_.insert(name);
        SCOPED_TRACE(name.toStdString());
        CheckEditKeys(box, keys_, kTakesClipboardKeys.contains(name));
    }

    // The boxes a user can type into now, and the editors the grids shown now open.
    void CheckHere(const QString& where, QWidget* window) {
        for (QLineEdit* box : OpenBoxes(window)) {
            box->setFocus(Qt::TabFocusReason);
            Check(where, box);
        }
        for (GridControl* grid : window->findChildren<GridControl*>()) {
            if (grid->isVisible() && !walkedGrids_.contains(grid)) {
                walkedGrids_.insert(grid);
                CheckGridEditors(where, grid);
            }
        }
    }

    // What the dialog shows now, and what each page of a tab, each check box ticked, each
    // option chosen and each entry of a short list picked shows or enables.
    void CheckChoices(const QString& where, QDialog* dialog) {
        CheckHere(where, dialog);
        for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                CheckHere(where, dialog);
            }
        }
        for (const QPointer<QAbstractButton>& button : Guarded(dialog->findChildren<QAbstractButton*>())) {
            if (button.isNull() || !button->isVisible() || !button->isEnabled() || button->isChecked()) continue;
            if (qobject_cast<QCheckBox*>(button) == nullptr && qobject_cast<QRadioButton*>(button) == nullptr) continue;
            button->click();
            QCoreApplication::processEvents();
            CheckHere(where, dialog);
        }
        for (const QPointer<QComboBox>& list : Guarded(dialog->findChildren<QComboBox*>())) {
            if (list.isNull() || !list->isVisible() || !list->isEnabled() || list->count() > 64) continue;
            for (int i = 0; i < list->count() && !list.isNull(); ++i) {
                list->setCurrentIndex(i);
                emit list->activated(i);
                QCoreApplication::processEvents();
                CheckHere(where, dialog);
            }
        }
    }

    template <typename T>
    static QList<QPointer<T>> Guarded(const QList<T*>& widgets) {
        QList<QPointer<T>> guarded;
        for (T* w : widgets) guarded.append(w);
        return guarded;
    }

    // The editor a cell of the grid opens: a click opens the code lists' editors, Enter the
    // main window's.
    void CheckGridEditors(const QString& where, GridControl* grid) {
        for (int col = grid->fixedCols(); col < grid->cols(); ++col) {
            const int row = grid->fixedRows();
            grid->scrollTo(grid->model()->index(row, col));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->viewport()->mapFrom(grid, grid->cellRect(row, col).center()));
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (editor == nullptr && grid->hasFocus()) {
                QTest::keyClick(grid, Qt::Key_Return);
                editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            }
            Check(where + QString(" column %1").arg(col), editor);
        }
    }

    static void Activate(QWidget* window) {
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    const std::vector<EditKey> keys_ = EditKeys();
    QSet<QLineEdit*> checked_;
    QSet<GridControl*> walkedGrids_;
    QSet<QString> names_;
};

TEST_F(EditKeysTest, EveryBoxUndoesRedoesAndKeepsTheClipboardOnThisDesktop) {
    if (const QString platform = qEnvironmentVariable("KT_TEST_PLATFORM"); !platform.isEmpty()) {
        ASSERT_EQ(QGuiApplication::platformName().toStdString(), platform.toStdString())
            << "the keys of another desktop would be tested";
    }

    for (const test::DialogCase& c : test::EveryDialog()) {
        SCOPED_TRACE(c.name);
        test::PrepareEveryDialogData(app);
        test::OpenedDialog opened = c.open(app);
        QDialog* dialog = opened.dialog;
        Activate(dialog);
        // Twice: a choice in one view can show boxes in another.
        for (int pass = 0; pass < 2; ++pass) {
            for (int view = 0; view < c.views; ++view) {
                if (c.views > 1) c.showView(dialog, view);
                QCoreApplication::processEvents();
                CheckChoices(QString::fromStdString(c.name), dialog);
            }
        }
        checked_.clear();  // the next dialog's widgets may reuse addresses
        walkedGrids_.clear();
    }

    test::PrepareEveryDialogData(app);
    frmMain window(app);
    window.resize(1200, 800);
    Activate(&window);
    for (const int view : {0, 2}) {
        window.SelectGridView(view);
        QCoreApplication::processEvents();
        CheckHere(QString("frmMain view %1").arg(view), &window);
    }

    // The walk reached the editors that only a cell opens.
    for (const char* name : {"FrmCommuBook column 1/Text1", "Frm2Tone column 3/Text3", "Frm5Tone column 2/Text3",
                             "Frm5Tone column 5/Text6", "frmMain view 0 column 1/TextFreRx",
                             "frmMain view 0 column 3/TextName", "frmMain view 2 column 1/Text2"})
        EXPECT_TRUE(names_.contains(name)) << name;
    std::cout << "boxes checked: " << names_.size() << "; keys:";
    for (const EditKey& key : keys_) std::cout << " " << Name(key.key);
    std::cout << "\n";
}

}  // namespace
}  // namespace kt::ui
