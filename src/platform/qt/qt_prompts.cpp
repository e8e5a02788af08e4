/*
 * Shows each Prompts request as a modal QMessageBox and turns the clicked button back into a
 * PromptAnswer. ToQtButtons picks the standard buttons together with the Enter (default) and
 * Escape choices. The escape choice is also the answer whenever the box gives no usable button.
 */
#include "platform/qt/qt_prompts.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QString>

namespace kt::platform {

namespace {

QString FromUtf8(std::string_view text) {
    // The explicit length lets a string_view that is not null-terminated convert correctly.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QMessageBox::Icon ToQtIcon(PromptIcon icon) {
    switch (icon) {
    case PromptIcon::None: return QMessageBox::NoIcon;
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;  // the first one: Enter answers with it
    QMessageBox::StandardButton escapeButton;
};

ButtonSet ToQtButtons(PromptButtons buttons) {
    switch (buttons) {
    case PromptButtons::Ok: return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
    case PromptButtons::OkCancel:
        return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel};
    case PromptButtons::YesNo: return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
    case PromptButtons::YesNoCancel:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Cancel};
    case PromptButtons::RetryCancel:
        return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, QMessageBox::Cancel};
    }
    return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
}

PromptAnswer ToAnswer(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Ok: return PromptAnswer::Ok;
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Retry: return PromptAnswer::Retry;
    // Cancel, and any button not listed, answers Cancel.
    default: return PromptAnswer::Cancel;
    }
}

}  // namespace

PromptAnswer QtPrompts::Show(std::string_view text, PromptButtons buttons, PromptIcon icon,
                             std::string_view title) {
    const ButtonSet set = ToQtButtons(buttons);
    // A guarded pointer: the parent window may close while the box is open.
    QPointer<QMessageBox> box = new QMessageBox(parent_);
    // The box is deleted by hand below, after its clicked button has been read; deleting it on
    // close would drop that button.
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setTextFormat(Qt::PlainText);
    // A window of its own takes the application's font: give it the program's.
    if (parent_) box->setFont(parent_->window()->font());
    // An empty title falls back to the program's name.
    box->setWindowTitle(FromUtf8(title.empty() ? kProgramTitle : title));
    box->setText(FromUtf8(text));
    box->setIcon(ToQtIcon(icon));
    box->setStandardButtons(set.buttons);
    box->setDefaultButton(set.defaultButton);
    box->setEscapeButton(set.escapeButton);
    box->exec();
    // The box is gone when its parent was destroyed during exec; this counts as Escape, so Yes/No
    // gives No.
    if (!box) return ToAnswer(set.escapeButton);
    QAbstractButton* clicked = box->clickedButton();
    const QMessageBox::StandardButton pressed = clicked ? box->standardButton(clicked) : set.escapeButton;
    delete box.data();
    // A missing clicked button or NoButton also falls back to the escape choice.
    return ToAnswer(pressed == QMessageBox::NoButton ? set.escapeButton : pressed);
}

}  // namespace kt::platform
