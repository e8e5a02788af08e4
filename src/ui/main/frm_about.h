// The about box: program title, version, description and notice.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace kt {
struct App;
}

namespace kt::ui {

// The program version shown after language text 2200.
inline constexpr const char* kProgramVersion = "1.0.1";

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(const App& app, QWidget* parent = nullptr);

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QFrame* Line1_0 = nullptr;  // the etched separator (a sunken line draws both strokes)
    QPushButton* cmdOK = nullptr;

private:
    void Form_Load(const App& app);
};

}  // namespace kt::ui
