// The model dialog: shows the model and chooses the band type; a new band type clears the
// data.
#pragma once

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QTextEdit;
class QPushButton;

namespace kt {
struct App;
}

namespace kt::ui {

class FrmModel : public QDialog {
    Q_OBJECT

public:
    explicit FrmModel(App& app, QWidget* parent = nullptr);

    std::array<QLabel*, 2> Label1{};
    std::array<QComboBox*, 2> Combo1{};  // 0 model, 1 band type
    QTextEdit* Text1 = nullptr;     // band ranges of the chosen band type
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void ChangShowByLanguage();
    void InitShowList();
    void ShowByData();
    void ShowBandText();
    void CommandOK_Click();

    App& app_;
};

}  // namespace kt::ui
