// The exchange with the radio: modes, steps, tries, identity checks, block progression and
// the end of an exchange. Driven by the port's receive handler and the wait timer's tick;
// both run on the user-interface thread and may open modal questions.
#pragma once

#include <string>
#include <string_view>

#include "link/link.h"

namespace kt::link {

// Modes (gCommMode).
inline constexpr int kModeIdle = 0;
inline constexpr int kModeRead = 1;
inline constexpr int kModeWrite = 2;
inline constexpr int kModeEmbedded = 3;
inline constexpr int kModeSearch = 9;

// Steps (gCommStep).
inline constexpr int kStepNone = 0;
inline constexpr int kStepOpening = 1;
inline constexpr int kStepIdent = 2;
inline constexpr int kStepPassWord = 3;
inline constexpr int kStepBlocks = 4;
inline constexpr int kStepTestRead = 31;
inline constexpr int kStepTestWrite = 32;
inline constexpr int kStepRestartEnd = 45;
inline constexpr int kStepFinalEnd = 69;

inline constexpr int kTries = 3;
inline constexpr int kMaxRepeatRequests = 8;  // answered for one frame
inline constexpr char kOwnModel[] = "KT-38W";
inline constexpr char kOwnVersion[] = "V101";

// Language texts of the exchange.
inline constexpr int kTextCannotOpenPort = 2002;
inline constexpr int kTextRetryCancel = 2003;
inline constexpr int kTextReadDone = 2004;
inline constexpr int kTextWriteDone = 2005;
inline constexpr int kTextReadFailed = 2006;
inline constexpr int kTextWriteFailed = 2007;
inline constexpr int kTextEmbeddedFailed = 2008;

// Starting. BeginExchange refuses (false, nothing changed) while another exchange runs;
// otherwise it sets the mode and opens the port (false when that fails, mode back to 0).
bool BeginExchange(Link& link, int mode);
// Window of the mode, tries, port settings; shows text 2002 when the port does not open.
bool OpenCommPort(Link& link);
void InitRetryCounters(Link& link);
// Why the port did not open, in the current language, followed by the port driver's own words
// when it gave some; "" when the port names no reason.
std::string PortFailureText(const App& app, const Port& port);
// Text 2002, followed by the reason the port did not open.
std::string CannotOpenPortText(Link& link);
// The embedded-information read: no confirmation or progress window; refused while another
// exchange runs.
void ReadRMGDataFromRadio(Link& link);

// Progression.
void CommNextStep(Link& link, int step);
void ReadNextBlock(Link& link);
void WriteNextBlock(Link& link);
void SendEnd(Link& link);
void SendEndAndRestart(Link& link);
void StepProgress(Link& link);
void EndCommSession(Link& link, bool success);

// Identity.
bool CheckRadioIdentity(Link& link);
bool IsVersionCompatible(std::string_view program, std::string_view radio);

// After the port search found a radio: tries reset, then on with the identification (resume)
// or a new opening (restart).
void ResumeAfterSearch(Link& link);
void RestartAfterSearch(Link& link);

// Event handlers.
void OnComm(Link& link);
void WaitTimerTick(Link& link);

}  // namespace kt::link
