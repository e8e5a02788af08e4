// The search for working port settings (mode 9), which takes over when the opening or the
// identification of a read or write stays unanswered.
#pragma once

#include "link/link.h"

namespace kt::link {

// Called by the wait timer when the opening or identification tries of a read or write are
// used up.
void StartCommSearch(Link& link);
// The wait timer's tick while the search runs.
void SearchWaitTick(Link& link);
// A handshake answer or identification (already stored) while the search runs.
void CommSearchReply(Link& link);

}  // namespace kt::link
