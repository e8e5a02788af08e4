// Encoders (records -> configuration image) and decoders (image -> records).
// Encoders that can fail clear app.image.gEncodeOK and show their own message; decoders
// never report.
#pragma once

namespace kt {

struct App;

// Drivers and the blank image.
void InitCommData(App& app);
void SetCommDataByAllData(App& app);
void SetCommDataBySignal(App& app);
void SetAllDataByCommData(App& app);
void SetSignalByCommData(App& app);
void ApplyRadioBandType(App& app);

// Channel slots: Normal, Limit and both hyper records.
void SetCommDataByFrequency(App& app);
void SetFrequencyByCommData(App& app);

// Five-tone and two-tone.
void SetCommDataBy5Tone(App& app);
void Set5ToneByCommData(App& app);
void SetCommDataBy2Tone(App& app);
void Set2ToneByCommData(App& app);

// Options and the two hyper settings records (hyper 1 or 2).
void SetCommDataByOption(App& app);
void SetOptionByCommData(App& app);
void SetCommDataByHyper(App& app, int hyper);
void SetHyperByCommData(App& app, int hyper);

// DTMF and the communication book (sorted by SortBookData before it is encoded).
void SetCommDataByDTMF(App& app);
void SetDTMFByCommData(App& app);
void SetCommDataByDTMFCommuBook(App& app);
void SetDTMFCommuBookByCommData(App& app);
// Sorts the working book by call ID and renumbers it 0 to 99. False, with the book left as
// it was, when a call ID holds a character that is neither a hexadecimal digit, blank nor NUL.
bool SortBookData(App& app);
// The position of the first entry whose call ID keeps the book from being sorted; -1 for none.
int FirstUnsortableBookEntry(const App& app);

// Small records.
void SetEmbeddedInfoByCommData(App& app);
void SetCommDataByAlert(App& app);
void SetAlertByCommData(App& app);
void SetCommDataByScan(App& app);
void SetScanByCommData(App& app);
void SetCommDataByNote(App& app);
void SetNoteByCommData(App& app);

}  // namespace kt
