// The factory test-data dialog: 30 hexadecimal byte boxes with their item names, Load and
// Save of ".ted" files, OK stores into gTestData, Cancel stores nothing.
#pragma once

#include <QDialog>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/records.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kt {
struct App;
}

namespace kt::ui {

// The file dialog of Load and Save; tests replace it.
class TestDataFileChooser {
public:
    virtual ~TestDataFileChooser() = default;
    // The chosen path, or nullopt when the user cancelled.
    virtual std::optional<std::string> OpenPath(QWidget* parent, const QString& filter) = 0;
    virtual std::optional<std::string> SavePath(QWidget* parent, const QString& filter,
                                                const std::string& proposed) = 0;
};

class FrmTestData : public QDialog {
public:
    // `chooser` null: the system's file dialogs.
    FrmTestData(App& app, QWidget* parent = nullptr, std::shared_ptr<TestDataFileChooser> chooser = nullptr);

    static constexpr int kBoxCount = 32;

    // Controls, for the form's own use and for tests.
    QLineEdit* Text1(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
    QLabel* Label1(int index) const { return labels_[static_cast<std::size_t>(index)]; }
    QPushButton* LoadButton() const { return load_; }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    // Name of item `index` in a language (index 1 English, anything else Chinese).
    static std::string ItemName(int index, int langIndex);
    // The value of a box: one byte written as one to three hexadecimal digits.
    static std::optional<std::uint8_t> ParseBox(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChangShowByLanguage();
    void ShowTestData();
    // Fills the working copy from the boxes; false, with a message naming the item and the
    // focus on its box, when a box does not hold one byte.
    bool GetTestDataFromText();
    void OnLoad();
    void OnSave();
    void OnOk();
    QString FileFilter() const;

    App& app_;
    std::shared_ptr<TestDataFileChooser> chooser_;
    TestData work_{};
    std::array<QLineEdit*, kBoxCount> boxes_{};
    std::array<QLabel*, kBoxCount> labels_{};
    QPushButton* load_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The command behind the test-data menu item and tree node (present only in the factory
// mode): opens the dialog modally. Does nothing outside the factory mode.
void ShowTestDataDialog(App& app, QWidget* parent);

}  // namespace kt::ui
