#include <QApplication>

#include "core/app.h"
#include "core/bands.h"
#include "core/lang_texts.h"
#include "platform/language_choice.h"
#include "platform/paths.h"
#include "platform/qt/qt_prompts.h"
#include "ui/main/frm_main.h"

// Minimal start until the full start-up sequence is in place.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    kt::App app;
    app.paths = kt::platform::ResolvePaths(kt::platform::ExecutablePath());
    kt::SetLanguage(app.texts, kt::platform::ChooseLanguageIndex());
    app.settings.gModelText = app.settings.gModelName;
    kt::SetBandTypeTexts(app, 0);
    kt::InitMessageTexts(app.texts);
    kt::InitButtonTexts(app.texts);
    kt::InitPrintText(app.texts);
    app.model.gDataFileName = "new.dat";
    kt::platform::QtPrompts prompts;
    app.prompts = &prompts;
    kt::ui::frmMain window(app);
    window.show();
    return QApplication::exec();
}
