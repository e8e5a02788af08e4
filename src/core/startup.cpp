#include "core/startup.h"

#include "core/app.h"
#include "core/bands.h"
#include "core/batch_flags.h"
#include "core/default_data.h"
#include "core/lang_texts.h"
#include "core/shared_routines.h"
#include "core/startup_files.h"
#include "core/test_data.h"
#include "platform/language_choice.h"

namespace kt {

void ResetRunFlags(App& app) {
    app.settings.gEditCol = 0;
    app.settings.gFreqListRow = 0;
    app.settings.gFreqListCol = 0;
}

void InitFunEnable(App& app) {
    app.settings.gScanEnabled = false;
    app.settings.gAlertEnabled = true;
    app.settings.gHelpEnabled = false;
}

void StartUp(App& app, const platform::SerialPortSources& ports) {
    auto& s = app.settings;
    s.gSkipInitData = 0;
    s.gInitNew = 0;
    s.gTreeHidden = 0;

    // The decimal separator is never changed here: number texts do not follow the locale.
    s.gOldDecimal = ".";

    SetLanguage(app.texts, platform::ChooseLanguageIndex());

    app.model.gEditChannelNo = 0;
    app.link.gEnteredPassWord.clear();

    s.gFreqListLow = 10.0;
    s.gFreqListHigh = 999.0;

    s.gModelName = "KT-38W";
    s.gModelText = NormalizeModelName(s.gModelName);
    s.gFileVersion = "V101";

    app.model.gEditTarget = 0;
    app.bands.gBandType = 0;
    SetBandTypeTexts(app, app.bands.gBandType);

    app.link.gEchoLen = 0;
    app.link.gReadBlockSize = 16;
    app.link.gWriteBlockSize = 16;

    // There is no old-system special case here: the remembered port is always checked.
    s.gIsVista = 0;

    ReadSettingsFile(app);
    CheckAndWritePort(app, ports);

    InitHyperBands(app, app.bands.gBandType);
    ResetRunFlags(app);
    NewData(app);
    InitEmbeddedInfo(app);
    InitMessageTexts(app.texts);
    InitButtonTexts(app.texts);
    InitPrintText(app.texts);
    InitFunEnable(app);
    InitTestData(app);
    // Help stays off (gHelpEnabled is fixed false), so no help file is assigned.
    LoadBatchFlags(app);
    LoadSettingFlags(app);
}

bool ShutDownFiles(App& app) { return SaveSettingFlags(app); }

}  // namespace kt
