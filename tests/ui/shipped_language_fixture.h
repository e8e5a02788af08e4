// An App with the shipped language files in a folder of its own, band type 0, the built-in
// message, button and print tables, a per-user store of its own and scripted message boxes.
#pragma once

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <filesystem>

#include "common/test_support.h"
#include "core/app.h"
#include "core/bands.h"
#include "core/lang_texts.h"
#include "platform/prompts.h"

namespace kt::test {

class ShippedLanguageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path source = fs::path(KT_TEST_DATA_DIR).parent_path().parent_path();
        fs::create_directories(dir.path() / "language");
        for (const char* f : {"english.ini", "chinese.ini"})
            fs::copy_file(source / "resources" / "language" / f, dir.path() / "language" / f);
        const QString store = QString::fromStdString((dir.path() / "store").string());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, store);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, store);
        app.paths.programDir = dir.path();
        app.paths.userDir = dir.path();
        app.settings.gModelText = "KT-38W";
        app.model.gDataFileName = "new.dat";
        SetBandTypeTexts(app, 0);
        InitMessageTexts(app.texts);
        InitButtonTexts(app.texts);
        InitPrintText(app.texts);
        app.prompts = &prompts;
    }

    // The text of an identifier in a language, whatever the current one.
    std::string TextIn(int langIndex, int id) const {
        App other;
        other.paths = app.paths;
        SetLanguage(other.texts, langIndex);
        return LangText(other, id);
    }

    TempDir dir;
    App app;
    platform::ScriptedPrompts prompts;
};

}  // namespace kt::test
