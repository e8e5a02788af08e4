// The file commands of the main window: New, the initial data, Open, Save and Save As,
// with their questions, file dialogs and the bookkeeping of the current file name.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kt {
struct App;
}

namespace kt::ui {

class FileDialogs;

// The question before data that changed are replaced: key "9001" of section "MSG" of the
// current language file (at most 511 characters; "" when missing).
std::string UnsavedChangesQuestion(const App& app);

// The data-file filter of the file dialogs in the current language: "Data File (*.dat)|*.dat".
QString DataFileFilter(const App& app);

class FileCommands {
public:
    FileCommands(App& app, FileDialogs* dialogs) : app_(app), dialogs_(dialogs) {}

    void setFileDialogs(FileDialogs* dialogs) { dialogs_ = dialogs; }
    FileDialogs* fileDialogs() const { return dialogs_; }

    // Each returns whether it completed; a command that stops leaves the data, the file
    // name and the files as they were.
    bool New();      // asks to clear the data unless gInitNew is set
    bool InitNew();  // New from the initial data: gInitNew set while it runs
    bool Open();
    bool Save();     // Save As when untitled
    bool SaveAs();     // asks before it replaces an existing file
    // Before the program ends: offers to save data that changed. False when the program
    // must go on running (Cancel, or a save that did not complete).
    bool MayExit();

    // The filter of the file dialogs, set whenever the tree is built.
    QString filter;
    // The name last chosen in a file dialog during this run; the Open dialog starts with it.
    QString dialogFileName;

private:
    // Offers to save data that changed. False when the command must stop: the user
    // cancelled (when cancelStops) or chose to save and the save did not complete.
    bool OfferSave(const std::string& question, bool cancelStops);
    bool SaveToFile();

    App& app_;
    FileDialogs* dialogs_;
};

}  // namespace kt::ui
