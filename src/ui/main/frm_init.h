// The initial-settings dialog: the factory-frequencies flag of the settings file. Nothing in
// the program opens it.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace kt {
struct App;
}

namespace kt::ui {

class FrmInit : public QDialog {
    Q_OBJECT

public:
    explicit FrmInit(App& app, QWidget* parent = nullptr);

    QCheckBox* Check1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void ChangShowByLanguage();
    void ShowByData();
    void CommandOK_Click();

    App& app_;
};

}  // namespace kt::ui
