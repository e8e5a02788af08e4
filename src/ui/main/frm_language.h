// The language dialog: English or Chinese for the rest of the run.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace kt {
struct App;
}

namespace kt::ui {

class frmMain;

class FrmLanguage : public QDialog {
    Q_OBJECT

public:
    // main: the window whose texts OK reloads; none in tests of the dialog alone.
    FrmLanguage(App& app, frmMain* main, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void ChangShowByLanguage();
    void InitShowList();
    void ShowByData();
    void CommandOK_Click();

    App& app_;
    frmMain* main_;
};

}  // namespace kt::ui
