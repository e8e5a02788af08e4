// The blank image, the encode-all and decode-all drivers and the band type taken from the radio.
#include <algorithm>

#include "core/app.h"
#include "core/bands.h"
#include "image/codecs.h"

namespace kt {

void InitCommData(App& app) {
    auto& image = app.image.gCommData;
    // 0x0000-0x000F keep what they hold: the factory test data travel on their own.
    std::fill(image.begin() + 0x0010, image.begin() + 0x0100, 0x00);
    std::fill(image.begin() + 0x0100, image.begin() + 0x0280, 0xFF);  // no channel slot in use
    std::fill(image.begin() + 0x0280, image.begin() + 0x0380, 0x00);
    std::fill(image.begin() + 0x0380, image.begin() + 0x03A0, 0xFF);  // every code entry empty
    std::fill(image.begin() + 0x03A0, image.end(), 0x00);
}

void SetCommDataByAllData(App& app) {
    if (app.settings.gScanEnabled) SetCommDataByScan(app);
    if (app.settings.gAlertEnabled) SetCommDataByAlert(app);
    SetCommDataByFrequency(app);
    if (app.image.gEncodeOK) {
        SetCommDataBySignal(app);
        SetCommDataByNote(app);
    }
}

void SetCommDataBySignal(App& app) {
    SetCommDataByOption(app);
    SetCommDataByHyper(app, 1);
    SetCommDataByHyper(app, 2);
    if (app.image.gEncodeOK) SetCommDataBy5Tone(app);
    if (app.image.gEncodeOK) SetCommDataBy2Tone(app);
    if (app.image.gEncodeOK) SetCommDataByDTMF(app);
    if (app.image.gEncodeOK) SetCommDataByDTMFCommuBook(app);
}

void SetAllDataByCommData(App& app) {
    SetFrequencyByCommData(app);
    if (app.settings.gScanEnabled) SetScanByCommData(app);
    if (app.settings.gAlertEnabled) SetAlertByCommData(app);
    SetEmbeddedInfoByCommData(app);
    SetSignalByCommData(app);
    SetNoteByCommData(app);
}

void SetSignalByCommData(App& app) {
    // The options carry the DTMF send time and pre-send delay; the DTMF decoder starts from
    // the block they were stored into, so it runs after them.
    SetOptionByCommData(app);
    SetHyperByCommData(app, 1);
    SetHyperByCommData(app, 2);
    Set5ToneByCommData(app);
    Set2ToneByCommData(app);
    SetDTMFByCommData(app);
    SetDTMFCommuBookByCommData(app);
}

void ApplyRadioBandType(App& app) {
    app.bands.gBandType = app.link.gRadioBandType;
    SetBandTypeTexts(app, app.bands.gBandType);
    if (app.view) app.view->ReShowByBand();
}

}  // namespace kt
