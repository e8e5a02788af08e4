/*
 * Maps each DialogId to its class name through one table and runs the opener registered for a
 * dialog. ShowByName resolves the name through that table and then goes through Show, so an
 * unknown name and an id with no opener both do nothing.
 */
#include "ui/common/dialog_launcher.h"

#include <array>
#include <utility>

namespace kt::ui {
namespace {

// Both lookups scan this table linearly. An id left out of it gets an empty name, and its name is
// never found.
constexpr std::array<std::pair<DialogId, const char*>, 18> kNames = {{
    {DialogId::FrmDTMF, "FrmDTMF"},
    {DialogId::Frm2Tone, "Frm2Tone"},
    {DialogId::Frm5Tone, "Frm5Tone"},
    {DialogId::FrmCommuBook, "FrmCommuBook"},
    {DialogId::FrmOption, "FrmOption"},
    {DialogId::FrmScan, "FrmScan"},
    {DialogId::FrmAlert, "FrmAlert"},
    {DialogId::FrmNote, "FrmNote"},
    {DialogId::FrmEMG, "FrmEMG"},
    {DialogId::FrmTestData, "FrmTestData"},
    {DialogId::FrmPrintList, "FrmPrintList"},
    {DialogId::FrmComSet, "FrmComSet"},
    {DialogId::frmAbout, "frmAbout"},
    {DialogId::FrmLanguage, "FrmLanguage"},
    {DialogId::FrmModel, "FrmModel"},
    {DialogId::FrmCHEdit, "FrmCHEdit"},
    {DialogId::FrmCHBatch, "FrmCHBatch"},
    {DialogId::FrmPassWord, "FrmPassWord"},
}};

}  // namespace

QString DialogName(DialogId id) {
    for (const auto& [each, name] : kNames)
        if (each == id) return QString::fromLatin1(name);
    // An id that is not in the table yields an empty QString.
    return {};
}

std::optional<DialogId> DialogFromName(const QString& name) {
    for (const auto& [id, each] : kNames)
        if (name == QLatin1String(each)) return id;
    return std::nullopt;
}

void DialogLauncher::Show(DialogId id, QWidget* owner) {
    const auto it = openers_.find(id);
    // An id registered with an empty Opener is skipped here, even though IsRegistered still
    // reports it.
    if (it != openers_.end() && it->second) it->second(owner);
}

void DialogLauncher::ShowByName(const QString& name, QWidget* owner) {
    if (const auto id = DialogFromName(name)) Show(*id, owner);
}

}  // namespace kt::ui
