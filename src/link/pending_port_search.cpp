// Stand-ins until the port search is built: a silent radio simply fails the exchange.
#include "core/app.h"
#include "link/link_engine.h"
#include "link/port_search.h"

namespace kt::link {

void StartCommSearch(Link& link) { EndCommSession(link, false); }

void SearchWaitTick(Link& link) { EndCommSession(link, false); }

void CommSearchReply(Link& link) { EndCommSession(link, false); }

}  // namespace kt::link
