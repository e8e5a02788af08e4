// Shared by the settings-dialog tests: an App with the shipped language files and new data,
// a main window with the program's dialog openers, and helpers that act as the user would.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "core/default_data.h"
#include "core/disk_form.h"
#include "shipped_language_fixture.h"
#include "ui/main/frm_main.h"
#include "ui/main/main_dialogs.h"

namespace kt::test {

class SettingsDialogFixture : public ShippedLanguageFixture {
protected:
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
        SetLanguage(app.texts, 1);
        NewData(app);
    }

    ui::frmMain& Window() {
        if (!window) {
            window = std::make_unique<ui::frmMain>(app);
            ui::RegisterMainDialogs(window->dialogLauncher(), app, *window);
        }
        return *window;
    }

    // Runs `open` (a menu item, a tree click) and `drive` on the modal dialog it shows;
    // `drive` must close it. Returns the object name of the dialog that was shown.
    QString RunModal(const std::function<void()>& open, const std::function<void(QDialog&)>& drive) {
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            shown = dialog->objectName();
            drive(*dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "dialog left open: " << shown.toStdString();
                dialog->reject();
            }
        });
        open();
        return shown;
    }

    template <typename W>
    static W* Find(QWidget& dialog, const char* name) {
        W* widget = dialog.findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // The user picks entry `index` of a list.
    static void Pick(QWidget& dialog, const char* name, int index) {
        auto* combo = Find<QComboBox>(dialog, name);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // The user replaces a box's text by typing.
    static void Type(QWidget& dialog, const char* name, const QString& text) {
        auto* box = Find<QLineEdit>(dialog, name);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    static void Click(QWidget& dialog, const char* name) { Find<QAbstractButton>(dialog, name)->click(); }

    std::vector<std::uint8_t> Bytes() const { return ToDisk(app.model.gRadioData); }

    // The channel table holds these channel numbers, in this order.
    void Channels(std::initializer_list<int> numbers) {
        app.model.gChannelCount() = 0;
        for (int no : numbers) {
            app.model.gChannels[static_cast<std::size_t>(app.model.gChannelCount()++)].ChannelNo =
                static_cast<std::int16_t>(no);
        }
    }

    std::unique_ptr<ui::frmMain> window;
};

}  // namespace kt::test
