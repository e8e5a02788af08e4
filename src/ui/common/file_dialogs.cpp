/*
 * Runs the Open and Save dialogs for data files and provides the helpers around them. RunDialog
 * turns a FileDialogRequest into a QFileDialog: it converts the pipe-separated filter, preselects
 * the starting name and, when saving, appends the default suffix to a chosen name that has no
 * extension. QtFileDialogs sends both calls to RunDialog. ScriptedFileDialogs records each
 * request, pops queued answers instead of showing a dialog, and applies the same suffix rule. The
 * overwrite question is asked by MayReplaceChosenFile through the App's prompts.
 */
#include "ui/common/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "core/app.h"
#include "core/lang_texts.h"

namespace kt::ui {

std::string FileNameAfterSlash(std::string_view path) {
    // Example: "C:/data/a.dat" gives "a.dat". A backslash is not treated as a separator here.
    const auto cut = path.rfind('/');
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

bool AskOverwrite(App& app, const std::string& path) {
    // Without a prompt service the answer is no, so nothing is replaced.
    if (app.prompts == nullptr) return false;
    const std::string text =
        "\"" + FileNameAfterSlash(path) + "\"" + LangPick(app.texts, app.texts.gMsgFileOverwrite);
    return app.prompts->Show(text, platform::PromptButtons::OkCancel, platform::PromptIcon::Question) ==
           platform::PromptAnswer::Ok;
}

bool MayReplaceChosenFile(App& app, const QString& chosen) {
    const QFileInfo target(chosen);
    // A directory counts as free. Only an existing file that is not a directory leads to the
    // question.
    if (!target.exists() || target.isDir()) return true;
    return AskOverwrite(app, chosen.toStdString());
}

QString QtFilterText(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList entries;
    // The parts are taken in pairs, and a trailing unpaired part is dropped. Example: "A
    // (*.a)|*.a|B|*.b" gives "A (*.a);;B (*.b)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& pattern = parts[i + 1];
        // Qt takes the patterns from the parentheses of the description.
        if (description.contains("(" + pattern + ")"))
            entries.append(description);
        else
            entries.append(description + " (" + pattern + ")");
    }
    return entries.join(";;");
}

QString WithDefaultSuffix(const QString& path, const QString& suffix) {
    if (suffix.isEmpty() || path.isEmpty()) return path;
    const QString name = QFileInfo(path).fileName();
    // Any dot in the name counts as an extension. Example: "/tmp/out" with "dat" gives
    // "/tmp/out.dat", while "/tmp/out.txt" and a path ending in "/" (empty name) stay as they are.
    if (name.isEmpty() || name.contains('.')) return path;
    return path + "." + suffix;
}

namespace {

std::optional<QString> RunDialog(QWidget* parent, const FileDialogRequest& request, bool save) {
    QFileDialog dialog(parent);
    if (parent) dialog.setFont(parent->window()->font());  // the program's, not the application's
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving over an existing file asks nothing here: the commands ask their own question
    // (MayReplaceChosenFile), which the scripted dialogs of the tests meet as well.
    if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilter(QtFilterText(request.filter));
    if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty()) {
        const QFileInfo info(request.fileName);
        // A bare name has the path ".", so the dialog keeps its own starting directory.
        if (info.path() != ".") dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    // The suffix rule is applied again on the returned path, so a name that comes back without an
    // extension still gets one.
    return save ? WithDefaultSuffix(files.front(), request.defaultSuffix) : files.front();
}

}  // namespace

std::optional<QString> QtFileDialogs::OpenFile(const FileDialogRequest& request) {
    return RunDialog(parent_, request, false);
}

std::optional<QString> QtFileDialogs::SaveFile(const FileDialogRequest& request) {
    return RunDialog(parent_, request, true);
}

std::optional<QString> ScriptedFileDialogs::Next(Kind kind, const FileDialogRequest& request) {
    asked_.push_back({kind, request});
    // The request is recorded even when the script is exhausted, so tests can count every question
    // asked.
    if (answers_.empty()) return std::nullopt;
    std::optional<QString> answer = std::move(answers_.front());
    answers_.pop_front();
    if (answer && kind == Kind::Save) return WithDefaultSuffix(*answer, request.defaultSuffix);
    return answer;
}

std::optional<QString> ScriptedFileDialogs::OpenFile(const FileDialogRequest& request) {
    return Next(Kind::Open, request);
}

std::optional<QString> ScriptedFileDialogs::SaveFile(const FileDialogRequest& request) {
    return Next(Kind::Save, request);
}

}  // namespace kt::ui
