/*
 * Sets the OK and Cancel captions from the language texts and adapts a QComboBox to the ComboList
 * interface, converting between UTF-8 std::string and QString in both directions.
 */
#include "ui/common/dialog_routines.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QWidget>

#include "core/app.h"
#include "core/lang_texts.h"

namespace kt::ui {

namespace {

// The length is passed explicitly, so the view need not be null-terminated and embedded bytes are
// kept.
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

void SetOKCancelTexts(const App& app, QWidget* form) {
    if (form == nullptr) return;
    if (auto* ok = form->findChild<QAbstractButton*>("CommandOK")) ok->setText(Utf8(LangText(app, 101)));
    if (auto* cancel = form->findChild<QAbstractButton*>("CommandCancel")) cancel->setText(Utf8(LangText(app, 102)));
}

int QComboBoxList::Count() const { return combo_->count(); }

// toStdString yields UTF-8, matching what AddItem and SetText expect.
std::string QComboBoxList::Item(int index) const { return combo_->itemText(index).toStdString(); }

std::string QComboBoxList::Text() const { return combo_->currentText().toStdString(); }

void QComboBoxList::SetText(std::string_view text) { combo_->setCurrentText(Utf8(text)); }

int QComboBoxList::SelectedIndex() const { return combo_->currentIndex(); }

void QComboBoxList::SetSelectedIndex(int index) { combo_->setCurrentIndex(index); }

void QComboBoxList::AddItem(std::string_view text) { combo_->addItem(Utf8(text)); }

}  // namespace kt::ui
