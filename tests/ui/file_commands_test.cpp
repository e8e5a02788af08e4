// File New, the initial data, Open, Save and Save As from the main window's menu and toolbar:
// the questions in both languages, the file dialogs, the current file name and the files.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QSettings>
#include <QTest>
#include <filesystem>
#include <memory>

#include "shipped_language_fixture.h"
#include "common/test_support.h"
#include "core/app.h"
#include "core/bands.h"
#include "core/default_data.h"
#include "core/lang_texts.h"
#include "image/change_detection.h"
#include "image/data_files.h"
#include "ui/common/dialog_launcher.h"
#include "ui/common/file_dialogs.h"
#include "ui/common/grid_control.h"
#include "ui/main/file_commands.h"
#include "ui/main/frm_main.h"
#include "ui/signalling/frm_commu_book.h"

namespace kt::ui {
namespace {

namespace fs = std::filesystem;
using platform::PromptAnswer;
using platform::PromptButtons;
using platform::PromptIcon;

// The default data files, as far as these tests need them: the built-in defaults become the
// file image, and what gInitNew was while they loaded is noted.
class NotingLoader : public InitDataLoader {
public:
    void LoadInitFile(App& app, const fs::path&) override { Load(app); }
    void LoadDefaultFile(App& app, const fs::path&) override { Load(app); }
    std::vector<int> initNewSeen;

private:
    void Load(App& app) {
        initNewSeen.push_back(app.settings.gInitNew);
        app.model.gFileRadioData = app.model.gRadioData;
        app.model.gFileChannels = app.model.gChannels;
    }
};

class FileCommandsTest : public test::ShippedLanguageFixture {
protected:
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
        app.initDataLoader = &loader;
        NewData(app);
        loader.initNewSeen.clear();
        window = std::make_unique<frmMain>(app);
        window->setFileDialogs(&dialogs);
        window->setDialogLauncher(&launcher);
    }

    void Change() {
        app.model.gChannels[0].Name = "EDITED";
        ASSERT_TRUE(IsDataModified(app));
    }
    bool Edited() const { return app.model.gChannels[0].Name.Trimmed() == "EDITED"; }

    void Script(std::initializer_list<PromptAnswer> answers) {
        for (PromptAnswer a : answers) prompts.Answer(a);
    }
    QString Path(const char* name) const { return QString::fromStdString((dir.path() / name).string()); }

    // Saves the working data as `name` (titled afterwards, unchanged).
    void SaveAs(const char* name) {
        dialogs.Answer(Path(name));
        ASSERT_TRUE(window->mnuFileSaveAs_Click());
        prompts.Clear();
    }

    void Trigger(const char* item) { window->menuItem(item)->trigger(); }

    ScriptedFileDialogs dialogs;
    DialogLauncher launcher;
    NotingLoader loader;
    std::unique_ptr<frmMain> window;
};

TEST_F(FileCommandsTest, QuestionsInBothLanguages) {
    struct Language {
        int index;
        const char* unsaved;
        const char* cleared;
        const char* modified;
        const char* overwrite;
        const char* overwriteOther;
    };
    const Language languages[] = {
        {1, "The data has been changed. Save it now?", "All data will be cleared.",
         "File has been modify,save it now?", "\"radio.dat\"file will be Overwrite,Continue?",
         "\"other.dat\"file will be Overwrite,Continue?"},
        {2, "数据已被修改，是否现在保存？", "所有数据将被清空。", "当前文件已被修改，是否现在保存？",
         "\"radio.dat\"文件将被覆盖，是否继续？", "\"other.dat\"文件将被覆盖，是否继续？"},
    };
    fs::create_directories(dir.path() / "sub");
    const fs::path existing = dir.path() / "sub" / "other.dat";
    test::WriteFileBytes(existing, {1, 2, 3});
    window->show();
    for (const Language& l : languages) {
        SCOPED_TRACE(l.index);
        SetLanguage(app.texts, l.index);
        app.model.gDataFileName = (dir.path() / "sub" / "radio.dat").string();
        app.model.gUntitled = false;
        Change();
        prompts.Clear();
        Script({PromptAnswer::No, PromptAnswer::Cancel, PromptAnswer::Cancel, PromptAnswer::Cancel,
                PromptAnswer::Cancel, PromptAnswer::Cancel});
        Trigger("mnuFileNew");
        Trigger("mnuFileOpen");
        Trigger("mnuFileSave");
        Trigger("mnuFileExit");
        dialogs.Answer(QString::fromStdString(existing.string()));
        Trigger("mnuFileSaveAs");
        const auto& shown = prompts.shown();
        ASSERT_EQ(shown.size(), 6u);
        EXPECT_EQ(shown[0].text, l.unsaved);
        EXPECT_EQ(shown[0].buttons, PromptButtons::YesNoCancel);
        EXPECT_EQ(shown[0].icon, PromptIcon::Warning);
        EXPECT_EQ(shown[1].text, l.cleared);
        EXPECT_EQ(shown[1].buttons, PromptButtons::OkCancel);
        EXPECT_EQ(shown[1].icon, PromptIcon::Warning);
        EXPECT_EQ(shown[2].text, l.modified);
        EXPECT_EQ(shown[2].buttons, PromptButtons::YesNoCancel);
        EXPECT_EQ(shown[2].icon, PromptIcon::Warning);
        EXPECT_EQ(shown[3].text, l.overwrite);
        EXPECT_EQ(shown[3].buttons, PromptButtons::OkCancel);
        EXPECT_EQ(shown[3].icon, PromptIcon::Question);
        // Exit asks what New asks; Save As onto an existing file what Save asks.
        EXPECT_EQ(shown[4].text, l.unsaved);
        EXPECT_EQ(shown[4].buttons, PromptButtons::YesNoCancel);
        EXPECT_EQ(shown[4].icon, PromptIcon::Warning);
        EXPECT_EQ(shown[5].text, l.overwriteOther);
        EXPECT_EQ(shown[5].buttons, PromptButtons::OkCancel);
        EXPECT_EQ(shown[5].icon, PromptIcon::Question);
        for (const auto& s : shown) EXPECT_EQ(s.title, "KT_38W_CP");
        // Every one of them was cancelled: nothing opened, nothing written, nothing cleared.
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].kind, ScriptedFileDialogs::Kind::Save);
        EXPECT_FALSE(fs::exists(dir.path() / "sub" / "radio.dat"));
        EXPECT_EQ(test::ReadFileBytes(existing), std::vector<std::uint8_t>({1, 2, 3}));
        EXPECT_TRUE(Edited());
        EXPECT_FALSE(window->isHidden());
        dialogs = ScriptedFileDialogs();
    }
}

TEST_F(FileCommandsTest, MissingUnsavedQuestionAsksWithAnEmptyText) {
    test::WriteFileText(dir.path() / "language" / "english.ini", "[OTHER]\n");
    EXPECT_EQ(UnsavedChangesQuestion(app), "");
    Change();
    Script({PromptAnswer::No, PromptAnswer::Ok});
    EXPECT_TRUE(window->mnuFileNew_Click());
    ASSERT_EQ(prompts.texts().size(), 2u);
    EXPECT_EQ(prompts.texts()[0], "");
    EXPECT_FALSE(Edited());
}

// New and the initial data on data that changed: which answers lead to new data. The save
// offered first goes through Save As, as the data are untitled.
TEST_F(FileCommandsTest, NewAndInitialDataOnChangedData) {
    struct Case {
        const char* name;
        bool initial;
        std::vector<PromptAnswer> answers;
        std::optional<QString> saveAs;  // the Save As dialog's answer, when it is asked
        bool renewed;
        std::size_t questions;
    };
    const Case cases[] = {
        // Cancel at the first question stops (the data would otherwise be cleared anyway).
        {"cancel", false, {PromptAnswer::Cancel}, std::nullopt, false, 1},
        {"no, then cancel", false, {PromptAnswer::No, PromptAnswer::Cancel}, std::nullopt, false, 2},
        {"no, then ok", false, {PromptAnswer::No, PromptAnswer::Ok}, std::nullopt, true, 2},
        // A save the user asked for that did not happen stops the command.
        {"yes, save cancelled", false, {PromptAnswer::Yes}, std::nullopt, false, 1},
        {"yes, saved", false, {PromptAnswer::Yes, PromptAnswer::Ok}, "kept.dat", true, 2},
        {"initial: cancel", true, {PromptAnswer::Cancel}, std::nullopt, false, 1},
        {"initial: no", true, {PromptAnswer::No}, std::nullopt, true, 1},
        {"initial: yes, save cancelled", true, {PromptAnswer::Yes}, std::nullopt, false, 1},
        {"initial: yes, saved", true, {PromptAnswer::Yes}, "kept.dat", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewData(app);
        fs::remove(dir.path() / "kept.dat");
        Change();
        prompts.Clear();
        for (PromptAnswer a : c.answers) prompts.Answer(a);
        const std::size_t dialogsBefore = dialogs.asked().size();
        const bool asksSave = c.answers.front() == PromptAnswer::Yes;
        if (asksSave) dialogs.Answer(c.saveAs ? std::optional<QString>(Path("kept.dat")) : std::nullopt);

        const bool done = c.initial ? window->MnuSetInit_Click() : window->mnuFileNew_Click();
        EXPECT_EQ(done, c.renewed);
        EXPECT_EQ(prompts.shown().size(), c.questions);
        EXPECT_EQ(dialogs.asked().size() - dialogsBefore, asksSave ? 1u : 0u);
        EXPECT_EQ(Edited(), !c.renewed);
        EXPECT_EQ(fs::exists(dir.path() / "kept.dat"), c.saveAs.has_value());
        if (c.renewed) {
            EXPECT_EQ(app.model.gDataFileName, "new.dat");
            EXPECT_TRUE(app.model.gUntitled);
            EXPECT_FALSE(IsDataModified(app));
        }
        EXPECT_EQ(app.settings.gInitNew, 0);
    }
}

TEST_F(FileCommandsTest, NewWhenTheSaveFirstFailsToWrite) {
    Change();
    Script({PromptAnswer::Yes});
    dialogs.Answer(Path("missing-folder/x.dat"));
    EXPECT_FALSE(window->mnuFileNew_Click());
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{"The data has been changed. Save it now?", "file error."}));
    EXPECT_TRUE(Edited());
    EXPECT_EQ(app.model.gDataFileName, "new.dat");
    EXPECT_TRUE(app.model.gUntitled);
}

TEST_F(FileCommandsTest, NewOnUnchangedDataAsksOnlyToClear) {
    SaveAs("radio.dat");
    app.model.gChannels[1] = app.model.gChannels[0];
    app.model.gFileChannels[1] = app.model.gChannels[0];  // a change nothing compares
    Script({PromptAnswer::Ok});
    window->toolButton("TNewFile")->trigger();
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"All data will be cleared."});
    EXPECT_EQ(app.model.gDataFileName, "new.dat");
    EXPECT_TRUE(app.model.gUntitled);
    EXPECT_EQ(window->windowTitle(), "KT_38W_CP[KT-38W][File:new.dat]");
    EXPECT_EQ(loader.initNewSeen, std::vector<int>{0});
}

TEST_F(FileCommandsTest, InitialDataOnUnchangedDataAsksNothing) {
    Trigger("MnuSetInit");
    EXPECT_TRUE(prompts.shown().empty());
    // The default data were loaded with every channel kept.
    EXPECT_EQ(loader.initNewSeen, std::vector<int>{1});
    EXPECT_EQ(app.settings.gInitNew, 0);
}

TEST_F(FileCommandsTest, OpenAnswersAndDialog) {
    Change();
    SaveAs("first.dat");
    SaveAs("second.dat");
    app.model.gChannels[0].Name = "OTHER";

    // Cancel at the question shows no file dialog.
    dialogs.Answer(Path("first.dat"));
    Script({PromptAnswer::Cancel});
    EXPECT_FALSE(window->mnuFileOpen_Click());
    EXPECT_EQ(dialogs.asked().size(), 2u);

    // Yes saves first (titled: the overwrite question); a cancelled save stops Open.
    prompts.Clear();
    Script({PromptAnswer::Yes, PromptAnswer::Cancel});
    EXPECT_FALSE(window->mnuFileOpen_Click());
    EXPECT_EQ(prompts.texts().back(), "\"second.dat\"file will be Overwrite,Continue?");
    EXPECT_EQ(dialogs.asked().size(), 2u);

    // No, then a cancelled dialog: nothing changes.
    ScriptedFileDialogs cancelling;
    window->setFileDialogs(&cancelling);
    Script({PromptAnswer::No});
    EXPECT_FALSE(window->mnuFileOpen_Click());
    ASSERT_EQ(cancelling.asked().size(), 1u);
    // The Open dialog starts with the name last chosen in a dialog, and lists data files.
    EXPECT_EQ(cancelling.asked()[0].kind, ScriptedFileDialogs::Kind::Open);
    EXPECT_EQ(cancelling.asked()[0].request.fileName, Path("second.dat"));
    EXPECT_EQ(cancelling.asked()[0].request.filter, "Data File (*.dat)|*.dat");
    EXPECT_EQ(app.model.gDataFileName, (dir.path() / "second.dat").string());
    EXPECT_EQ(app.model.gChannels[0].Name.Trimmed(), "OTHER");
    window->setFileDialogs(&dialogs);

    // No, then a file: opened, titled, unchanged.
    Script({PromptAnswer::No});
    window->toolButton("TOpenFile")->trigger();
    EXPECT_EQ(app.model.gDataFileName, (dir.path() / "first.dat").string());
    EXPECT_FALSE(app.model.gUntitled);
    EXPECT_TRUE(Edited());
    EXPECT_FALSE(IsDataModified(app));
    EXPECT_EQ(window->windowTitle(), "KT_38W_CP[KT-38W][File:" + Path("first.dat") + "]");
}

// Damaged data files never flood the user: the open of 700 records whose receive frequency
// is not a number, and the redraws of limit channels with damaged frequencies, each show at
// most one message.
TEST_F(FileCommandsTest, DamagedFilesShowAtMostOneMessage) {
    Model& m = app.model;
    m.gChannelCount() = 700;
    for (std::size_t i = 0; i < 700; ++i) {
        m.gChannels[i] = m.gChannels[0];
        m.gChannels[i].ChannelNo = static_cast<std::int16_t>(i + 1);
        m.gChannels[i].RxFreq = "x14561250";
    }
    for (ChannelInfo& limit : m.gLimitChannels()) {
        limit.Used = 1;
        limit.RxFreq = "14561 250";
        limit.Offset = "0000x0000";
    }
    SaveAs("damaged.dat");
    NewData(app);
    window->ShowListByData();
    prompts.Clear();

    dialogs.Answer(Path("damaged.dat"));
    ASSERT_FALSE(IsDataModified(app));
    ASSERT_TRUE(window->mnuFileOpen_Click());
    EXPECT_LE(prompts.texts().size(), 1u);
    EXPECT_EQ(m.gChannelCount(), 0);

    for (const char* view : {"mnuEditCH_Limit", "mnuEditCH_Normal", "mnuEditCH_Limit"}) {
        SCOPED_TRACE(view);
        prompts.Clear();
        Trigger(view);
        EXPECT_LE(prompts.texts().size(), 1u);
    }
    prompts.Clear();
    window->ReShowListByData();
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Not IsNumeric"});
}

// A refused file leaves the name of the file the data came from, so a later Save writes
// there and not over the refused file.
TEST_F(FileCommandsTest, RefusedFileKeepsThePreviousName) {
    SaveAs("radio.dat");
    test::WriteFileBytes(dir.path() / "short.dat", std::vector<std::uint8_t>(100, 0x55));
    fs::create_directories(dir.path() / "folder.dat");
    const std::pair<const char*, const char*> refused[] = {{"short.dat", "Unknown file!"},
                                                           {"folder.dat", "file error."}};
    for (const auto& [name, message] : refused) {
        SCOPED_TRACE(name);
        prompts.Clear();
        dialogs.Answer(Path(name));
        EXPECT_FALSE(window->mnuFileOpen_Click());
        EXPECT_EQ(prompts.texts(), std::vector<std::string>{message});
        EXPECT_EQ(app.model.gDataFileName, (dir.path() / "radio.dat").string());
        EXPECT_FALSE(app.model.gUntitled);

        app.model.gChannels[0].Name = name;
        Script({PromptAnswer::Ok});
        EXPECT_TRUE(window->mnuFileSave_Click());
        EXPECT_EQ(prompts.texts().back(), "\"radio.dat\"file will be Overwrite,Continue?");
    }
    EXPECT_EQ(test::ReadFileBytes(dir.path() / "short.dat"), std::vector<std::uint8_t>(100, 0x55));
    EXPECT_TRUE(fs::is_directory(dir.path() / "folder.dat"));
}

TEST_F(FileCommandsTest, SaveAndSaveAs) {
    // Untitled: Save runs Save As, which proposes the current name and adds ".dat".
    Change();
    dialogs.Answer(Path("site"));
    window->toolButton("TSaveFile")->trigger();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].kind, ScriptedFileDialogs::Kind::Save);
    EXPECT_EQ(dialogs.asked()[0].request.fileName, "new.dat");
    EXPECT_EQ(dialogs.asked()[0].request.defaultSuffix, "dat");
    EXPECT_EQ(dialogs.asked()[0].request.filter, "Data File (*.dat)|*.dat");
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(app.model.gDataFileName, (dir.path() / "site.dat").string());
    auto caption = [&](const char* name) { return "KT_38W_CP[KT-38W][File:" + Path(name) + "]"; };
    EXPECT_EQ(window->windowTitle(), caption("site.dat"));  // the caption follows the new name
    EXPECT_TRUE(fs::exists(dir.path() / "site.dat"));
    EXPECT_TRUE(fs::exists(dir.path() / "site.fre"));
    EXPECT_FALSE(fs::exists(dir.path() / "site"));
    EXPECT_FALSE(app.model.gUntitled);
    EXPECT_FALSE(IsDataModified(app));

    // Titled: Cancel at the question writes nothing.
    const auto before = test::ReadFileBytes(dir.path() / "site.dat");
    app.model.gRadioData.BandType = 0;
    app.model.gChannels[0].Name = "AGAIN";
    Script({PromptAnswer::Cancel});
    EXPECT_FALSE(window->mnuFileSave_Click());
    EXPECT_EQ(test::ReadFileBytes(dir.path() / "site.dat"), before);
    EXPECT_TRUE(IsDataModified(app));

    // Save As proposes the current path; an existing file is replaced only after the Save
    // question, and Cancel there writes nothing and keeps the name.
    test::WriteFileBytes(dir.path() / "other.dat", {1, 2, 3});
    prompts.Clear();
    Script({PromptAnswer::Cancel});
    dialogs.Answer(Path("other.dat"));
    EXPECT_FALSE(window->mnuFileSaveAs_Click());
    EXPECT_EQ(dialogs.asked().back().request.fileName, Path("site.dat"));
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"\"other.dat\"file will be Overwrite,Continue?"});
    EXPECT_EQ(test::ReadFileBytes(dir.path() / "other.dat"), std::vector<std::uint8_t>({1, 2, 3}));
    EXPECT_EQ(app.model.gDataFileName, (dir.path() / "site.dat").string());
    EXPECT_EQ(window->windowTitle(), caption("site.dat"));
    EXPECT_TRUE(IsDataModified(app));

    prompts.Clear();
    Script({PromptAnswer::Ok});
    dialogs.Answer(Path("other"));  // the name the dialog gives with its extension exists
    EXPECT_TRUE(window->mnuFileSaveAs_Click());
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"\"other.dat\"file will be Overwrite,Continue?"});
    EXPECT_EQ(fs::file_size(dir.path() / "other.dat"), 13107u);
    EXPECT_EQ(app.model.gDataFileName, (dir.path() / "other.dat").string());
    EXPECT_EQ(window->windowTitle(), caption("other.dat"));

    // A name with an extension of its own keeps it; a cancelled dialog keeps the name.
    dialogs.Answer(Path("radio.bak"));
    EXPECT_TRUE(window->mnuFileSaveAs_Click());
    EXPECT_TRUE(fs::exists(dir.path() / "radio.bak"));
    dialogs.Answer(std::nullopt);
    EXPECT_FALSE(window->mnuFileSaveAs_Click());
    EXPECT_EQ(app.model.gDataFileName, (dir.path() / "radio.bak").string());

    // A Save As that cannot write keeps the name the data had.
    prompts.Clear();
    dialogs.Answer(Path("missing-folder/x.dat"));
    EXPECT_FALSE(window->mnuFileSaveAs_Click());
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"file error."});
    EXPECT_EQ(app.model.gDataFileName, (dir.path() / "radio.bak").string());
}

// Ending the program, by File > Exit or by closing the window: data that changed are offered
// for saving as New offers them; Yes quits only once the data are saved, No quits, Cancel
// stays.
TEST_F(FileCommandsTest, ExitOffersToSaveChangedData) {
    struct Case {
        const char* name;
        bool changed;
        std::vector<PromptAnswer> answers;
        std::optional<const char*> saveAs;  // the Save As dialog's answer, when it is asked
        bool quits;
        bool saved;
    };
    const Case cases[] = {
        {"unchanged", false, {}, std::nullopt, true, false},
        {"no", true, {PromptAnswer::No}, std::nullopt, true, false},
        {"cancel", true, {PromptAnswer::Cancel}, std::nullopt, false, false},
        {"yes, saved", true, {PromptAnswer::Yes}, "kept.dat", true, true},
        {"yes, save cancelled", true, {PromptAnswer::Yes}, std::nullopt, false, false},
        // An existing file: the Save As question comes too, and its Cancel keeps the program.
        {"yes, overwrite cancelled", true, {PromptAnswer::Yes, PromptAnswer::Cancel}, "old.dat", false, false},
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"File > Exit", [&] { Trigger("mnuFileExit"); }},
        {"window closed", [&] { window->close(); }},
    };
    int shutDowns = 0;
    window->onShutDown = [&] { ++shutDowns; };
    for (const auto& [way, exit] : ways) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way) + ": " + c.name);
            NewData(app);
            fs::remove(dir.path() / "kept.dat");
            test::WriteFileBytes(dir.path() / "old.dat", {1, 2, 3});
            if (c.changed) Change();
            window->show();
            prompts.Clear();
            for (PromptAnswer a : c.answers) prompts.Answer(a);
            const std::size_t dialogsBefore = dialogs.asked().size();
            const bool asksSave = !c.answers.empty() && c.answers.front() == PromptAnswer::Yes;
            if (asksSave) dialogs.Answer(c.saveAs ? std::optional<QString>(Path(*c.saveAs)) : std::nullopt);
            shutDowns = 0;

            exit();
            EXPECT_EQ(window->isHidden(), c.quits);
            EXPECT_EQ(shutDowns, c.quits ? 1 : 0);
            ASSERT_EQ(prompts.shown().size(), c.answers.size());
            if (c.changed) {
                EXPECT_EQ(prompts.texts().front(), "The data has been changed. Save it now?");
            }
            EXPECT_EQ(dialogs.asked().size() - dialogsBefore, asksSave ? 1u : 0u);
            EXPECT_EQ(fs::exists(dir.path() / "kept.dat"), c.saved);
            EXPECT_EQ(test::ReadFileBytes(dir.path() / "old.dat"), std::vector<std::uint8_t>({1, 2, 3}));
            if (c.saved) {
                EXPECT_FALSE(IsDataModified(app));
            }
        }
    }
}

// Every command that saves to a file the user chose. Over an existing file it asks once, in
// the session's language, before anything is written; Cancel writes nothing and keeps what
// the user was working on. A new name asks nothing.
TEST_F(FileCommandsTest, SavingOverAChosenFileAsksOnceAndCancelWritesNothing) {
    std::unique_ptr<FrmCommuBook> book;
    struct Command {
        const char* name;
        const char* file;
        std::uintmax_t writtenSize;
        std::function<void(const QString&)> run;
        // What the user was working on is still there after a Cancel.
        std::function<void()> expectKept;
    };
    const Command commands[] = {
        {"File > Save As", "saved-as.dat", 13107,
         [&](const QString& path) {
             dialogs.Answer(path);
             Trigger("mnuFileSaveAs");
         },
         [&] {
             EXPECT_TRUE(app.model.gUntitled);
             EXPECT_TRUE(Edited());
         }},
        {"File > Save of untitled data", "saved.dat", 13107,
         [&](const QString& path) {
             dialogs.Answer(path);
             Trigger("mnuFileSave");
         },
         [&] { EXPECT_TRUE(app.model.gUntitled); }},
        {"Communication Book > Export", "book.cb", 1400,
         [&](const QString& path) {
             app.model.gBook()[0].Name = "KEEP";
             book = std::make_unique<FrmCommuBook>(app, &dialogs, window.get());
             book->show();
             dialogs.Answer(path);
             QTest::mouseClick(book->CommandOutput, Qt::LeftButton);
         },
         [&] {
             EXPECT_TRUE(book->isVisible());
             EXPECT_EQ(app.model.gBookEdit[0].Name.Trimmed(), "KEEP");
             EXPECT_EQ(app.model.gBookFileName, "new.cb");
         }},
    };
    struct Language {
        int index;
        const char* overwrite;
    };
    const Language languages[] = {{1, "file will be Overwrite,Continue?"}, {2, "文件将被覆盖，是否继续？"}};
    const std::vector<std::uint8_t> old(2000, 0x5A);  // a file picked by mistake
    for (const Command& c : commands) {
        for (const Language& l : languages) {
            for (const auto answer : {PromptAnswer::Cancel, PromptAnswer::Ok}) {
                SCOPED_TRACE(std::string(c.name) + ", language " + std::to_string(l.index) +
                             (answer == PromptAnswer::Ok ? ", OK" : ", Cancel"));
                SetLanguage(app.texts, l.index);
                NewData(app);
                app.model.gBookFileName = "new.cb";
                Change();
                const fs::path target = dir.path() / c.file;
                test::WriteFileBytes(target, old);
                prompts.Clear();
                prompts.Answer(answer);

                c.run(QString::fromStdString(target.string()));
                ASSERT_EQ(prompts.shown().size(), 1u);
                EXPECT_EQ(prompts.shown()[0].text, "\"" + std::string(c.file) + "\"" + l.overwrite);
                EXPECT_EQ(prompts.shown()[0].buttons, PromptButtons::OkCancel);
                if (answer == PromptAnswer::Cancel) {
                    EXPECT_EQ(test::ReadFileBytes(target), old);
                    c.expectKept();
                } else {
                    EXPECT_EQ(fs::file_size(target), c.writtenSize);
                }
                book.reset();
            }
        }
        // A new name: no question, the file is written.
        SCOPED_TRACE(std::string(c.name) + ", new name");
        NewData(app);
        Change();
        const fs::path fresh = dir.path() / (std::string("fresh-") + c.file);
        prompts.Clear();
        c.run(QString::fromStdString(fresh.string()));
        EXPECT_TRUE(prompts.shown().empty());
        EXPECT_EQ(fs::exists(fresh) ? fs::file_size(fresh) : 0u, c.writtenSize);
        book.reset();
    }
}

// Ending the program while a grid cell editor holds typed text, by File > Exit or by closing
// the window: the text counts as a change; Cancel keeps it, Yes saves it, No quits unwritten.
TEST_F(FileCommandsTest, ExitCountsTextTypedIntoAnOpenCellEditor) {
    struct Case {
        const char* name;
        PromptAnswer answer;
        bool quits;
        bool saved;
    };
    const Case cases[] = {
        {"cancel", PromptAnswer::Cancel, false, false},
        {"yes", PromptAnswer::Yes, true, true},
        {"no", PromptAnswer::No, true, false},
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"File > Exit", [&] { Trigger("mnuFileExit"); }},
        {"window closed", [&] { window->close(); }},
    };
    int shutDowns = 0;
    window->onShutDown = [&] { ++shutDowns; };
    window->resize(1200, 800);
    const auto channel1Name = [&] { return app.model.gChannels[0].Name.Trimmed(); };
    for (const auto& [way, exit] : ways) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way) + ": " + c.name);
            window->CommitOpenEditor();  // nothing a case left open reaches the next one's data
            NewData(app);
            fs::remove(dir.path() / "kept.dat");
            window->ShowListByData();
            window->show();
            // Channel 1 (the default channel): its name editor opened by Enter, text typed
            // and left there.
            window->grid(0)->setCurrentCell(1, kColName);
            QTest::keyClick(window->grid(0), Qt::Key_Return);
            ASSERT_FALSE(window->TextName->isHidden());
            window->TextName->selectAll();
            QTest::keyClicks(window->TextName, "TYPED");
            ASSERT_NE(channel1Name(), "TYPED");
            ASSERT_FALSE(IsDataModified(app));

            prompts.Clear();
            prompts.Answer(c.answer);
            const std::size_t dialogsBefore = dialogs.asked().size();
            if (c.answer == PromptAnswer::Yes) dialogs.Answer(Path("kept.dat"));
            shutDowns = 0;

            exit();
            EXPECT_EQ(prompts.texts(), std::vector<std::string>{"The data has been changed. Save it now?"});
            EXPECT_EQ(window->isHidden(), c.quits);
            EXPECT_EQ(shutDowns, c.quits ? 1 : 0);
            EXPECT_EQ(dialogs.asked().size() - dialogsBefore, c.saved ? 1u : 0u);
            EXPECT_EQ(fs::exists(dir.path() / "kept.dat"), c.saved);
            if (!c.quits) {
                EXPECT_EQ(window->grid(0)->textMatrix(1, kColName), "TYPED");
                EXPECT_EQ(channel1Name(), "TYPED");
                EXPECT_TRUE(IsDataModified(app));
            }
            if (c.saved) {
                EXPECT_FALSE(IsDataModified(app));
                // Read back apart from the window, so nothing it still holds can fill in.
                auto reopened = std::make_unique<App>();
                reopened->prompts = &prompts;
                reopened->model.gDataFileName = (dir.path() / "kept.dat").string();
                EXPECT_TRUE(OpenDataFile(*reopened));
                EXPECT_EQ(reopened->model.gChannels[0].Name.Trimmed(), "TYPED");
            }
        }
    }
}

TEST_F(FileCommandsTest, SavedFileReopensToTheSameBytes) {
    Change();
    app.model.gChannels[0].RxFreq = "043012500";
    SaveAs("radio.dat");
    const auto data = test::ReadFileBytes(dir.path() / "radio.dat");
    const auto channels = test::ReadFileBytes(dir.path() / "radio.fre");
    ASSERT_EQ(data.size(), 13107u);
    ASSERT_EQ(channels.size() % 89, 0u);

    Script({PromptAnswer::Ok});
    ASSERT_TRUE(window->mnuFileNew_Click());
    dialogs.Answer(Path("radio.dat"));
    ASSERT_TRUE(window->mnuFileOpen_Click());
    EXPECT_TRUE(Edited());
    SaveAs("copy.dat");
    EXPECT_EQ(test::ReadFileBytes(dir.path() / "copy.dat"), data);
    EXPECT_EQ(test::ReadFileBytes(dir.path() / "copy.fre"), channels);

    Script({PromptAnswer::Ok});
    ASSERT_TRUE(window->mnuFileSave_Click());
    EXPECT_EQ(test::ReadFileBytes(dir.path() / "copy.dat"), data);
}

TEST(FileDialogsTest, FilterAndSuffixForms) {
    EXPECT_EQ(QtFilterText("Data File (*.dat)|*.dat"), "Data File (*.dat)");
    EXPECT_EQ(QtFilterText("Book|*.cb|All (*.*)|*.*"), "Book (*.cb);;All (*.*)");
    EXPECT_EQ(QtFilterText(""), "");
    const std::pair<const char*, const char*> names[] = {
        {"/d/site", "/d/site.dat"},     {"/d/site.dat", "/d/site.dat"}, {"/d/site.DAT", "/d/site.DAT"},
        {"/d/a.b", "/d/a.b"},           {"/d.x/site", "/d.x/site.dat"}, {"", ""},
    };
    for (const auto& [in, out] : names) EXPECT_EQ(WithDefaultSuffix(in, "dat"), out) << in;
    EXPECT_EQ(WithDefaultSuffix("/d/site", ""), "/d/site");
    EXPECT_EQ(FileNameAfterSlash("/home/u/radio.dat"), "radio.dat");
    EXPECT_EQ(FileNameAfterSlash("radio.dat"), "radio.dat");
    EXPECT_EQ(FileNameAfterSlash("/home/u/a\\b.dat"), "a\\b.dat");
}

}  // namespace
}  // namespace kt::ui

namespace kt::ui {
namespace {

// The Qt dialogs: a name typed without an extension is saved with ".dat"; Cancel is a cancel.
TEST(QtFileDialogsTest, SaveAddsTheExtensionAndCancelReportsIt) {
    test::TempDir dir;
    QWidget owner;
    QtFileDialogs dialogs(&owner);
    QString typed = "site";
    bool accept = true;
    int qtQuestions = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++qtQuestions;  // answered Yes, so the dialog still returns the name
            if (QAbstractButton* yes = question->button(QMessageBox::Yes)) yes->click();
            else question->reject();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        if (!accept) {
            dialog->reject();
            return;
        }
        if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) edit->setText(typed);
        // Queued: a question the dialog may ask runs its own loop, where this timer must fire again.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    answer.start(20);
    const QString start = QString::fromStdString((dir.path() / "new.dat").string());
    const FileDialogRequest request{"Data File (*.dat)|*.dat", start, "dat"};

    EXPECT_EQ(dialogs.SaveFile(request), QString::fromStdString((dir.path() / "site.dat").string()));
    // An existing file: the command asks its own question, the dialog none of its own.
    test::WriteFileBytes(dir.path() / "site.dat", {1});
    EXPECT_EQ(dialogs.SaveFile(request), QString::fromStdString((dir.path() / "site.dat").string()));
    EXPECT_EQ(qtQuestions, 0);
    typed = "other.bin";
    EXPECT_EQ(dialogs.SaveFile(request), QString::fromStdString((dir.path() / "other.bin").string()));
    accept = false;
    EXPECT_EQ(dialogs.SaveFile(request), std::nullopt);
    EXPECT_EQ(dialogs.OpenFile(request), std::nullopt);
}

}  // namespace
}  // namespace kt::ui
