// Opens the program's modal dialogs by name, so the menus and the tree need not know the
// dialog classes and tests can see what would open. A dialog nobody registered opens
// nothing: the command exists before its dialog does.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <optional>

class QWidget;

namespace kt::ui {

enum class DialogId {
    FrmDTMF,
    Frm2Tone,
    Frm5Tone,
    FrmCommuBook,
    FrmOption,
    FrmScan,
    FrmAlert,
    FrmNote,
    FrmEMG,
    FrmTestData,
    FrmPrintList,
    FrmComSet,
    frmAbout,
    FrmLanguage,
    FrmModel,
    FrmCHEdit,
    FrmCHBatch,
    FrmPassWord,
};

// The dialog's class name ("FrmDTMF"), and back; nullopt for an unknown name.
QString DialogName(DialogId id);
std::optional<DialogId> DialogFromName(const QString& name);

class DialogLauncher {
public:
    // Shows the dialog modally with `owner` as its parent and returns when it has closed.
    using Opener = std::function<void(QWidget* owner)>;

    virtual ~DialogLauncher() = default;

    void Register(DialogId id, Opener opener) { openers_[id] = std::move(opener); }
    bool IsRegistered(DialogId id) const { return openers_.count(id) != 0; }

    // Runs the registered opener; nothing when there is none.
    virtual void Show(DialogId id, QWidget* owner);
    // By class name; an unknown name does nothing.
    void ShowByName(const QString& name, QWidget* owner);

private:
    std::map<DialogId, Opener> openers_;
};

}  // namespace kt::ui
