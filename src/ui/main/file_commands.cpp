/*
 * Carries out the main window's file commands through the App's prompts, the file dialogs and the
 * data-file routines. OfferSave guards New, Open and MayExit: it asks only when IsDataModified
 * reports changes, and a Yes runs Save, which hands untitled data to SaveAs. Open and SaveAs put
 * the chosen name into gDataFileName before the load or save runs, and put the old name back when
 * that fails. dialogFileName carries the last chosen name from one dialog to the next.
 */
#include "ui/main/file_commands.h"

#include "core/app.h"
#include "core/lang_texts.h"
#include "image/change_detection.h"
#include "image/data_files.h"
#include "platform/ini_file.h"
#include "ui/common/file_dialogs.h"

namespace kt::ui {

using platform::PromptAnswer;
using platform::PromptButtons;
using platform::PromptIcon;

namespace {

// Size limit passed to GetProfileString for the unsaved-changes question.
constexpr std::size_t kMsgBufferSize = 512;

PromptAnswer Ask(App& app, const std::string& text, PromptButtons buttons, PromptIcon icon) {
    // Without a prompt object every question answers Cancel, so OfferSave stops the command
    // (cancelStops is true at every call here) and New stops at its OkCancel question.
    if (app.prompts == nullptr) return PromptAnswer::Cancel;
    return app.prompts->Show(text, buttons, icon);
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

std::string UnsavedChangesQuestion(const App& app) {
    // The text is read from the language file on each call, so it follows a language change made
    // during the run.
    return platform::GetProfileString(LangFilePath(app), "MSG", "9001", "", kMsgBufferSize);
}

QString DataFileFilter(const App& app) {
    return Q(LangPick(app.texts, app.texts.gMsgDataFile)) + " (*.dat)|*.dat";
}

bool FileCommands::OfferSave(const std::string& question, bool cancelStops) {
    if (!IsDataModified(app_)) return true;
    switch (Ask(app_, question, PromptButtons::YesNoCancel, PromptIcon::Warning)) {
        case PromptAnswer::Yes:
            // Data the user wanted kept are not replaced when the save did not happen.
            return Save();
        case PromptAnswer::No: return true;
        // Cancel, a closed prompt or any other answer lands here; with cancelStops false the
        // command would go on without saving.
        default: return !cancelStops;
    }
}

bool FileCommands::New() {
    const std::string question = UnsavedChangesQuestion(app_);
    // Cancel stops here too, as it does for Open: the user asked to keep things as they are.
    if (!OfferSave(question, true)) return false;
    // gInitNew is 1 only while InitNew runs, so starting from the initial data skips the
    // confirmation that all data will be cleared.
    if (app_.settings.gInitNew == 0) {
        const std::string& cleared = LangPick(app_.texts, app_.texts.gMsgAllDataCleared);
        if (Ask(app_, cleared, PromptButtons::OkCancel, PromptIcon::Warning) != PromptAnswer::Ok)
            return false;
    }
    // Reached only after the data were saved, declined or unchanged, and the clearing was
    // confirmed or skipped.
    NewFile(app_);
    return true;
}

bool FileCommands::InitNew() {
    // The guard's destructor sets gInitNew to 0 however New returns, including by an exception; it
    // does not restore an earlier value.
    struct Reset {
        std::int16_t& flag;
        ~Reset() { flag = 0; }
    } reset{app_.settings.gInitNew};
    app_.settings.gInitNew = 1;
    return New();
}

bool FileCommands::Open() {
    if (!OfferSave(LangPick(app_.texts, app_.texts.gMsgFileModified), true)) return false;
    if (dialogs_ == nullptr) return false;
    const auto chosen = dialogs_->OpenFile({filter, dialogFileName, QString()});
    if (!chosen) return false;
    dialogFileName = *chosen;

    Model& m = app_.model;
    std::string previous = m.gDataFileName;
    m.gDataFileName = chosen->toStdString();
    // The chosen name is already in the model when OpenDataFile runs, since the routine is given
    // only the App.
    if (!OpenDataFile(app_)) {
        // The refused file must not become the target of the next Save.
        m.gDataFileName = std::move(previous);
        return false;
    }
    return true;
}

bool FileCommands::MayExit() { return OfferSave(UnsavedChangesQuestion(app_), true); }

bool FileCommands::Save() {
    Model& m = app_.model;
    if (m.gUntitled) return SaveAs();
    // Saving under the current name still goes through AskOverwrite; a refusal makes Save return
    // false, and OfferSave then stops the command that asked.
    if (!AskOverwrite(app_, m.gDataFileName)) return false;
    return SaveToFile();
}

bool FileCommands::SaveAs() {
    if (dialogs_ == nullptr) return false;
    Model& m = app_.model;
    // The Save As dialog starts from the current data-file name, while Open starts from the last
    // name chosen in a dialog.
    dialogFileName = Q(m.gDataFileName);
    const auto chosen = dialogs_->SaveFile({filter, dialogFileName, "dat"});
    if (!chosen) return false;
    dialogFileName = *chosen;
    // A refusal to replace an existing file keeps the new dialogFileName but leaves the model's
    // file name untouched.
    if (!MayReplaceChosenFile(app_, *chosen)) return false;

    std::string previous = m.gDataFileName;
    m.gDataFileName = chosen->toStdString();
    if (!SaveToFile()) {
        // Nothing was written under the new name: the data keep the name they had.
        m.gDataFileName = std::move(previous);
        return false;
    }
    return true;
}

// Save and SaveAs both end here; the result of SaveDataFile is passed on unchanged.
bool FileCommands::SaveToFile() { return SaveDataFile(app_); }

}  // namespace kt::ui
