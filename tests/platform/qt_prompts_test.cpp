/*
 * Drives the real Qt message boxes behind QtPrompts. Show blocks in a modal loop, so each test
 * first arms WhenBoxOpens, whose timer fires inside that loop, finds the box, reads what it shows
 * and then clicks, presses Escape or closes. The tests check that the text stays plain and that
 * the title and icon pass through. They also check that each button set appears, that every button
 * and every way of dismissing maps back to a PromptAnswer, and that the first button is the
 * default.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/qt/qt_prompts.h"

using namespace kt::platform;

namespace {

// Runs `act` on the message box once it is open (polling, since exec() blocks the caller).
// Gives up after a few seconds by closing every modal window, so a missing box fails the
// test instead of hanging it.
void WhenBoxOpens(std::function<void(QMessageBox&)> act) {
    // The timer is allocated on the heap because it must outlive this function and fire during the
    // caller's later Show call; deleteLater frees it once it is done.
    auto* timer = new QTimer;
    // A shared counter lets the copied lambda keep a count across ticks; 500 tries at 10 ms give
    // up after about five seconds.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*box);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no message box opened";
            // Closing the modal window lets the blocked Show return, so the test fails instead of
            // hanging.
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        }
    });
    timer->start(10);
}

void Click(QMessageBox& box, QMessageBox::StandardButton which) {
    QAbstractButton* button = box.button(which);
    // ASSERT inside a void helper returns only from Click, but the failure is still recorded
    // against the test.
    ASSERT_NE(button, nullptr) << "button " << which << " missing";
    button->click();
}

void PressEscape(QMessageBox& box) {
    // The key press goes straight to the box, the same as the user pressing Escape.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
}

}  // namespace

// The text mixes tag-like markup, an ampersand and UTF-8 bytes, which would be rendered rather
// than shown if any rich-text handling were applied.
TEST(QtPrompts, ShowsTextLiterallyWithTitleIconAndButtons) {
    QtPrompts prompts;
    QString shownText, shownTitle;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons shownButtons;
    QString labelText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    WhenBoxOpens([&](QMessageBox& box) {
        shownText = box.text();
        shownTitle = box.windowTitle();
        format = box.textFormat();
        shownIcon = box.icon();
        shownButtons = box.standardButtons();
        // The label is found by its object name; if it is not found, labelText stays empty and the
        // comparison below fails.
        if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) {
            labelText = label->text();
            labelFormat = label->textFormat();
        }
        Click(box, QMessageBox::No);
    });
    const PromptAnswer answer =
        prompts.Show("Name <b>x</b> & \xe4\xbf\xa1\xe9\x81\x93", PromptButtons::YesNoCancel, PromptIcon::Warning);
    EXPECT_EQ(answer, PromptAnswer::No);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shownText, QString::fromUtf8("Name <b>x</b> & \xe4\xbf\xa1\xe9\x81\x93"));
    // What the user sees: the label keeps the markup as characters.
    EXPECT_EQ(labelText, shownText);
    EXPECT_EQ(labelFormat, Qt::PlainText);
    EXPECT_EQ(shownTitle, "KT_38W_CP");
    EXPECT_EQ(shownIcon, QMessageBox::Warning);
    EXPECT_EQ(shownButtons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

TEST(QtPrompts, GivenTitleAndNoIcon) {
    QtPrompts prompts;
    QString shownTitle;
    // The icon starts as Critical so that the NoIcon check can pass only if the box really showed
    // no icon.
    QMessageBox::Icon shownIcon = QMessageBox::Critical;
    WhenBoxOpens([&](QMessageBox& box) {
        shownTitle = box.windowTitle();
        shownIcon = box.icon();
        Click(box, QMessageBox::Ok);
    });
    // A title passed as UTF-8 bytes must appear as the same text in the window title.
    EXPECT_EQ(prompts.Show("done", PromptButtons::Ok, PromptIcon::None, "\xe5\x86\x99\xe5\x85\xa5"),
              PromptAnswer::Ok);
    EXPECT_EQ(shownTitle, QString::fromUtf8("\xe5\x86\x99\xe5\x85\xa5"));
    EXPECT_EQ(shownIcon, QMessageBox::NoIcon);
}

TEST(QtPrompts, EveryButtonMapsBackToItsAnswer) {
    struct Case {
        PromptButtons buttons;
        QMessageBox::StandardButton click;
        PromptAnswer expected;
    };
    const Case cases[] = {
        {PromptButtons::Ok, QMessageBox::Ok, PromptAnswer::Ok},
        {PromptButtons::OkCancel, QMessageBox::Ok, PromptAnswer::Ok},
        {PromptButtons::OkCancel, QMessageBox::Cancel, PromptAnswer::Cancel},
        {PromptButtons::YesNo, QMessageBox::Yes, PromptAnswer::Yes},
        {PromptButtons::YesNo, QMessageBox::No, PromptAnswer::No},
        {PromptButtons::YesNoCancel, QMessageBox::Yes, PromptAnswer::Yes},
        {PromptButtons::YesNoCancel, QMessageBox::Cancel, PromptAnswer::Cancel},
        {PromptButtons::RetryCancel, QMessageBox::Retry, PromptAnswer::Retry},
        {PromptButtons::RetryCancel, QMessageBox::Cancel, PromptAnswer::Cancel},
    };
    QtPrompts prompts;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "buttons " << static_cast<int>(c.buttons) << " click " << c.click);
        // Capturing c by reference works because Show returns, and the box is gone, before the
        // loop moves on to the next row.
        WhenBoxOpens([&](QMessageBox& box) { Click(box, c.click); });
        EXPECT_EQ(prompts.Show("?", c.buttons, PromptIcon::Question), c.expected);
    }
}

// Both Escape and the close button give Cancel where the set has one, No for YesNo, and Ok for a
// lone Ok button.
TEST(QtPrompts, EscapeAndClosingAnswerCancelOrNo) {
    struct Case {
        PromptButtons buttons;
        PromptAnswer expected;
    };
    const Case cases[] = {
        {PromptButtons::Ok, PromptAnswer::Ok},
        {PromptButtons::OkCancel, PromptAnswer::Cancel},
        {PromptButtons::YesNo, PromptAnswer::No},
        {PromptButtons::YesNoCancel, PromptAnswer::Cancel},
        {PromptButtons::RetryCancel, PromptAnswer::Cancel},
    };
    QtPrompts prompts;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "buttons " << static_cast<int>(c.buttons));
        WhenBoxOpens(PressEscape);
        EXPECT_EQ(prompts.Show("escape", c.buttons), c.expected);
        WhenBoxOpens([](QMessageBox& box) { box.close(); });
        EXPECT_EQ(prompts.Show("close", c.buttons), c.expected);
    }
}

TEST(QtPrompts, FirstButtonIsTheDefault) {
    QtPrompts prompts;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    WhenBoxOpens([&](QMessageBox& box) {
        // The default button may be null, in which case the value stays NoButton and the check
        // fails.
        if (box.defaultButton()) defaultButton = box.standardButton(box.defaultButton());
        Click(box, QMessageBox::Cancel);
    });
    prompts.Show("?", PromptButtons::RetryCancel);
    EXPECT_EQ(defaultButton, QMessageBox::Retry);
}
