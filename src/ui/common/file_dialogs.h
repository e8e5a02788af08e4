// Open and Save dialogs for data files, as the commands ask for them. The windowed form
// shows QFileDialog; tests script the answers and record what was asked.
#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace kt {
struct App;
}

namespace kt::ui {

struct FileDialogRequest {
    // Filter in the "description|pattern[|description|pattern...]" form, e.g.
    // "Data File (*.dat)|*.dat".
    QString filter;
    // The name the dialog starts with (a full path or a bare name); empty for none.
    QString fileName;
    // Appended (after a ".") to a chosen name that has no extension; empty for none.
    QString defaultSuffix;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen path, or nullopt when the user cancelled.
    virtual std::optional<QString> OpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> SaveFile(const FileDialogRequest& request) = 0;
};

// The part of a path after its last "/" (the whole path without one).
std::string FileNameAfterSlash(std::string_view path);

// Before a file is replaced: the file's name between double quotes, then the overwrite
// question in the session's language, OK or Cancel. True for OK.
bool AskOverwrite(App& app, const std::string& path);
// Whether a file the user chose to save to may be written: a new name may, an existing file
// only after AskOverwrite. The save dialogs ask nothing themselves, so this is the one
// question.
bool MayReplaceChosenFile(App& app, const QString& chosen);

// "Data File (*.dat)|*.dat" to the form QFileDialog takes ("Data File (*.dat)").
QString QtFilterText(const QString& filter);

// `path` with "." + suffix appended when its file name has no extension.
QString WithDefaultSuffix(const QString& path, const QString& suffix);

class QtFileDialogs final : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}
    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;

private:
    QWidget* parent_;
};

// Answers from a script (a path, or nullopt for Cancel); with the script empty the dialog
// counts as cancelled. A chosen save name gets the default suffix as the real dialog adds it.
class ScriptedFileDialogs final : public FileDialogs {
public:
    enum class Kind { Open, Save };
    struct Asked {
        Kind kind;
        FileDialogRequest request;
    };

    void Answer(std::optional<QString> path) { answers_.push_back(std::move(path)); }
    const std::vector<Asked>& asked() const { return asked_; }

    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;

private:
    std::optional<QString> Next(Kind kind, const FileDialogRequest& request);

    std::deque<std::optional<QString>> answers_;
    std::vector<Asked> asked_;
};

}  // namespace kt::ui
