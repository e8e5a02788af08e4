// What a value shown read-only must be for the user: drawn in the normal colours (not the
// disabled ones), not editable, and never given the focus by Tab, a click or the opening.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace kt::test {

inline void ExpectReadOnlyView(const QWidget* w) {
    ASSERT_NE(w, nullptr);
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_NE(w->palette().currentColorGroup(), QPalette::Disabled);
    EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
    if (auto* line = qobject_cast<const QLineEdit*>(w)) {
        EXPECT_TRUE(line->isReadOnly());
    } else if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) {
        EXPECT_TRUE(plain->isReadOnly());
    } else if (auto* rich = qobject_cast<const QTextEdit*>(w)) {
        EXPECT_TRUE(rich->isReadOnly());
    }
}

}  // namespace kt::test
