// Every kind of edit over a loaded byte that has no letter of its own (0x01 here: it comes
// from a radio or an older file). Such a byte is one character: an edit removes or replaces
// it whole, and the box stores exactly the bytes it shows, so no other character moves. A
// longer box holds "12", the byte, "45"; a box of one character holds the byte alone.
#pragma once

#include <gtest/gtest.h>

#include <QChar>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

#include "core/record_text.h"

namespace kt::test {

inline const std::string kLoadedLonger("12\x01" "45");
inline const std::string kLoadedSingle("\x01");

struct LoadedByteEdit {
    const char* name;
    void (*run)(QLineEdit* box, int at);  // `at`: where the byte stands in the box
    std::string longer;                   // the longer box's bytes afterwards
    std::optional<std::string> single;    // the one-character box's; none where the edit needs neighbours
    bool undoes = false;                  // ends in undo or redo keys
};

inline void TypeSeven(QLineEdit* box) { QTest::keyClicks(box, "7"); }
inline void Undo(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier); }
inline void BackspaceAfter(QLineEdit* box, int at) {
    box->setCursorPosition(at + 1);
    QTest::keyClick(box, Qt::Key_Backspace);
}

inline const std::vector<LoadedByteEdit>& LoadedByteEdits() {
    static const std::vector<LoadedByteEdit> edits = {
        {"untouched", [](QLineEdit*, int) {}, kLoadedLonger, kLoadedSingle},
        {"Backspace after it",
         [](QLineEdit* box, int at) {
             box->setCursorPosition(at + 1);
             QTest::keyClick(box, Qt::Key_Backspace);
         },
         "1245", ""},
        {"Delete before it",
         [](QLineEdit* box, int at) {
             box->setCursorPosition(at);
             QTest::keyClick(box, Qt::Key_Delete);
         },
         "1245", ""},
        {"typed over it",
         [](QLineEdit* box, int at) {
             box->setSelection(at, 1);
             TypeSeven(box);
         },
         "12745", "7"},
        {"typed over a selection it begins",
         [](QLineEdit* box, int at) {
             box->setSelection(at, 2);
             TypeSeven(box);
         },
         "1275", std::nullopt},
        {"typed over a selection it ends",
         [](QLineEdit* box, int at) {
             box->setSelection(at - 1, 2);
             TypeSeven(box);
         },
         "1745", std::nullopt},
        {"pasted over it",  // a paste or a drop hands the text over whole
         [](QLineEdit* box, int at) {
             box->setSelection(at, 1);
             box->insert("7");
         },
         "12745", "7"},
        {"typed beside it",
         [](QLineEdit* box, int at) {
             box->setCursorPosition(at + 1);
             TypeSeven(box);
         },
         "12\x01" "745", kLoadedSingle},  // a full box takes nothing more
        {"its own character pasted beside it",  // what stands for the byte is never input
         [](QLineEdit* box, int at) {
             box->setCursorPosition(at + 1);
             box->insert(QString(QChar(static_cast<char16_t>(ShownCharOfByte(0x01)))));
         },
         kLoadedLonger, kLoadedSingle},
        // Undo puts back what an edit took, the byte too; only what an edit adds is judged.
        {"Backspace after it, undone",
         [](QLineEdit* box, int at) {
             BackspaceAfter(box, at);
             Undo(box);
         },
         kLoadedLonger, kLoadedSingle, true},
        {"Delete before it, undone",
         [](QLineEdit* box, int at) {
             box->setCursorPosition(at);
             QTest::keyClick(box, Qt::Key_Delete);
             Undo(box);
         },
         kLoadedLonger, kLoadedSingle, true},
        {"typed over it, undone",
         [](QLineEdit* box, int at) {
             box->setSelection(at, 1);
             TypeSeven(box);
             Undo(box);
         },
         kLoadedLonger, kLoadedSingle, true},
        // One row a redo key: a row ending in the other key would pass with this one dead.
        {"Backspace after it, undone and redone by Ctrl+Y",
         [](QLineEdit* box, int at) {
             BackspaceAfter(box, at);
             Undo(box);
             QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
         },
         "1245", "", true},
        {"Backspace after it, undone and redone by Ctrl+Shift+Z",
         [](QLineEdit* box, int at) {
             BackspaceAfter(box, at);
             Undo(box);
             QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
         },
         "1245", "", true},
        {"Backspace after it, typed past a full box, each step undone",  // a refused key keeps the steps before it
         [](QLineEdit* box, int at) {
             BackspaceAfter(box, at);
             QTest::keyClicks(box, QString(16, u'7'));
             Undo(box);
             Undo(box);
         },
         kLoadedLonger, kLoadedSingle, true},
        {"Backspace after it, a small letter typed, each step undone",  // taken as a capital where the box wants one
         [](QLineEdit* box, int at) {
             BackspaceAfter(box, at);
             QTest::keyClicks(box, "a");
             Undo(box);
             Undo(box);
         },
         kLoadedLonger, kLoadedSingle, true},
    };
    return edits;
}

// Runs an edit on a box that has the focus and shows `loaded`, once the focus's own
// selection has settled.
inline void ApplyLoadedByteEdit(QLineEdit* box, const LoadedByteEdit& edit, const std::string& loaded) {
    QCoreApplication::processEvents();
    const std::string shown = RecordTextForDisplay(loaded);
    ASSERT_EQ(box->text(), QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())))
        << box->objectName().toStdString();
    edit.run(box, static_cast<int>(loaded.find('\x01')));
}

}  // namespace kt::test
