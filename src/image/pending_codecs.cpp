// Codecs not written yet: they leave the image and the records alone. Each one moves to its
// own file when it is written, and this file goes away.
#include "image/codecs.h"

namespace kt {

void SetCommDataByOption(App&) {}
void SetOptionByCommData(App&) {}
void SetCommDataByHyper(App&, int) {}
void SetHyperByCommData(App&, int) {}
void SetCommDataByDTMF(App&) {}
void SetDTMFByCommData(App&) {}
void SetCommDataByDTMFCommuBook(App&) {}
void SetDTMFCommuBookByCommData(App&) {}
void SortBookData(App&) {}
void SetEmbeddedInfoByCommData(App&) {}
void SetCommDataByAlert(App&) {}
void SetAlertByCommData(App&) {}
void SetCommDataByScan(App&) {}
void SetScanByCommData(App&) {}
void SetCommDataByNote(App&) {}
void SetNoteByCommData(App&) {}

}  // namespace kt
