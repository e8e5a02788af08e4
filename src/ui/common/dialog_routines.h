// Qt side of the shared dialog routines: OK/Cancel captions and the combo-box adapter.
#pragma once

#include <string>
#include <string_view>

#include "core/combo_list.h"

class QComboBox;
class QWidget;

namespace kt {
struct App;
}

namespace kt::ui {

// Captions of the form's buttons "CommandOK" and "CommandCancel" from language texts 101
// and 102; a missing button is skipped.
void SetOKCancelTexts(const App& app, QWidget* form);

// A QComboBox seen through the list interface of the combo rules (texts are UTF-8).
class QComboBoxList : public ComboList {
public:
    explicit QComboBoxList(QComboBox* combo) : combo_(combo) {}

    int Count() const override;
    std::string Item(int index) const override;
    std::string Text() const override;
    void SetText(std::string_view text) override;
    int SelectedIndex() const override;
    void SetSelectedIndex(int index) override;
    void AddItem(std::string_view text) override;

private:
    QComboBox* combo_;
};

}  // namespace kt::ui
