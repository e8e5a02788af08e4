// The search for working port settings (mode 9), which takes over when the opening or the
// identification of a read or write stays unanswered. Every listed port is tried with stop
// bits 1 and then 2, each with handshaking 0 to 3; a radio of the program's own model wins at
// once, otherwise the first radio of another model is taken.
#pragma once

#include "link/link.h"

namespace kt::link {

inline constexpr int kSearchVistaPorts = 16;  // tried on the system whose list is not read

// Called by the wait timer when the opening or identification tries of a read or write are
// used up.
void StartCommSearch(Link& link);
// The wait timer's tick while the search runs.
void SearchWaitTick(Link& link);
// A handshake answer or identification (already stored) while the search runs.
void CommSearchReply(Link& link);

// With `advance`, moves to the next setting first; then opens and probes the current
// setting, passing over ports that do not open; ends the search when none is left.
void NextSearchSetting(Link& link, bool advance);
// Opens the port with the given setting; also true when the port reported a receive parity
// error while opening (the line is there).
bool TryOpenPort(Link& link, int port, int handshaking, int stopBits);
// Fresh tries for the setting, then its "PROGRAM".
void RestartSearchProbe(Link& link);
void SendSearchProgram(Link& link);
// Whether the radio that just identified itself is of the program's own model (blanks at
// the end do not count); remembers the first radio of another model.
bool IsSearchModelOK(Link& link);
// Ends a search in which no radio of the program's own model answered.
void EndCommSearch(Link& link);
// Writes gComPort, gHandshaking and gStopBit to the settings file.
void SaveCommSetting(const App& app);

}  // namespace kt::link
