// The factory test-data steps of an exchange (blocks 0x0000 and 0x0010).
#pragma once

#include <string>

#include "link/frames.h"

namespace kt::link {

// Reads of the test-data blocks, at step 4 of a read or step 31 of a factory write. The
// last read hands back to CommNextStep.
void StartReadTestData(Link& link);
void ReadNextTestBlock(Link& link);
// A block reply to the test-data read still outstanding: the address requested, 16 data
// bytes, exact length, closing ACK and checksum. Nothing else can reach the test data.
bool IsTestDataReply(const LinkState& st, Received rx);
// Store the block of an accepted reply into gTestData; the Keep01 form only the radio's
// bytes 0 and 1 (a factory write sends the rest from the working test data).
void StoreTestBlock(App& app, Received rx);
void StoreTestBlockKeep01(App& app, Received rx);
// Writes at step 32; the last one sets gTestWriteDone and ends the pending test part.
void StartWriteTestData(Link& link);
void WriteNextTestBlock(Link& link);
// Sends the last test-data write again after a repeat request.
void ResendTestBlock(Link& link);

// The opening of an exchange: the factory command while the test part of a factory write
// is still to be done (also for a resend or a restart), "PROGRAM" otherwise.
void SendOpeningCommand(Link& link);

// Added to the write's success message when the exchange ended without the test data.
std::string TestDataNotWrittenText(int langIndex);

}  // namespace kt::link
