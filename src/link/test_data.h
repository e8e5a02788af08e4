// The factory test-data steps of an exchange (blocks 0x0000 and 0x0010).
#pragma once

#include "link/frames.h"

namespace kt::link {

// Reads of the test-data blocks, at step 4 of a read or step 31 of a factory write.
void StartReadTestData(Link& link);
void ReadNextTestBlock(Link& link);
bool IsTestDataReply(const LinkState& st, Received rx);
void StoreTestBlock(App& app, Received rx);
void StoreTestBlockKeep01(App& app, Received rx);
// Writes at step 32; the last one sets gTestWriteDone.
void StartWriteTestData(Link& link);
void WriteNextTestBlock(Link& link);
// Sends the last test-data write again after a repeat request.
void ResendTestBlock(Link& link);

}  // namespace kt::link
