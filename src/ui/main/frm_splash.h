// The start picture: closes itself after two seconds or at a click and then shows the main
// window. Nothing in the program opens it.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

class QLabel;

namespace kt {
struct App;
}

namespace kt::ui {

class frmSplash : public QWidget {
    Q_OBJECT

public:
    // showMain shows the main window (not modal); it runs once.
    frmSplash(const App& app, std::function<void()> showMain, QWidget* parent = nullptr);

    QLabel* picLogo = nullptr;
    QTimer Timer1;

    // The picture for a language (1 English, 2 Chinese): its start file beside the program,
    // or a drawn title picture when the file is missing or unreadable.
    static QPixmap StartPicture(const App& app);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Finish();

    std::function<void()> showMain_;
    bool finished_ = false;
};

}  // namespace kt::ui
