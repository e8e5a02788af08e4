// Reading and writing the radio from the main window: the read, write, embedded-information
// and password commands, the progress window and the password dialog. The exchange itself
// runs in the link engine; this side owns its port and wait timer and shows what it asks.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "link/link.h"
#include "link/link_ui.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kt {
struct App;
}

namespace kt::ui {

// The modal window of a read or write. The user cannot close it: no close box, Esc does
// nothing; only the link closes it, and its Cancel button is there only during the port
// search.
class FrmProgress : public QDialog {
    Q_OBJECT

public:
    // Loads the window: texts of the current language and mode, 0 %.
    FrmProgress(App& app, QWidget* owner);

    void SetProgressValue(int rValue);
    void ChangShowByLanguage();
    void justSize();
    // Closes the window and ends its modal display.
    void Unload();

    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;

    // Sent when the window is first shown: the opening frame of the exchange.
    std::function<void()> onFirstShow;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    App& app_;
    bool shownOnce_ = false;
    bool unloading_ = false;
};

// The programming password: at most four characters, masked.
class FrmPassWord : public QDialog {
    Q_OBJECT

public:
    // Loads the dialog with `current` in the box.
    FrmPassWord(const App& app, const std::string& current, QWidget* owner);

    // What OK gave (trimmed by the caller's store), or nullopt after Cancel.
    const std::optional<std::string>& entered() const { return entered_; }

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    std::optional<std::string> entered_;
};

// While an exchange with the radio runs (the embedded-information read leaves the main
// window usable), the commands that need the link are refused with a short message: true
// when refused.
bool RefuseWhileLinkBusy(App& app);

// The link of the main window and the commands that start its exchanges.
class RadioLink : public QObject, public link::LinkUi {
    Q_OBJECT

public:
    // owner: the window the dialogs are centred on. port: the serial port to use; none
    // gives a port on the system's serial devices. timer: the link's wait timer; none gives
    // a QTimer (tests hand in one they drive).
    RadioLink(App& app, QWidget* owner, std::unique_ptr<link::Port> port = nullptr,
              std::unique_ptr<link::Timer> timer = nullptr);
    ~RadioLink() override;

    // File Save of the main window, run when the user answers Yes to saving unsaved changes
    // before a read; false when nothing was saved. Unset: Yes saves nothing.
    std::function<bool()> saveData;

    // Commands: Read (menu mnuProRead, toolbar TCommRead), Write (MnuProWrite, TCommWrite),
    // embedded information (MnuEMg, tree node N9) and the password (MnuProPassWord).
    void MnuReadData();
    void MnuWriteData();
    void MnuReadEmbedded();
    void MnuPassWord();

    link::Link& link() { return link_; }
    link::Port& port() { return *port_; }
    // The progress window while it is loaded, else null.
    FrmProgress* progressWindow() const { return progress_; }

    // LinkUi.
    bool IsProgressVisible() const override;
    void SetProgressValue(int percent) override;
    void CloseProgress() override;
    std::string ProgressCaption() const override;
    void SetProgressCaption(const std::string& caption) override;
    void SetProgressCancelVisible(bool visible) override;
    std::optional<std::string> AskPassWord(const std::string& current) override;
    void ShowEmbeddedInfo() override;

private:
    // Ends an exchange that never got going: port closed, link idle.
    void AbandonExchange();
    // Shows the progress window modally; it sends the opening frame when it appears.
    void RunProgressWindow();

    App& app_;
    QWidget* owner_;
    std::unique_ptr<link::Port> port_;
    std::unique_ptr<link::Timer> timer_;
    link::Link link_;
    FrmProgress* progress_ = nullptr;
};

}  // namespace kt::ui
