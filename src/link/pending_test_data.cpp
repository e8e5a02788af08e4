// Stand-ins until the factory test-data steps are built: the steps pass through without
// moving any test data.
#include "core/app.h"
#include "link/link_engine.h"
#include "link/test_data.h"

namespace kt::link {

void StartReadTestData(Link& link) { ReadNextTestBlock(link); }

void ReadNextTestBlock(Link& link) { CommNextStep(link, -1); }

bool IsTestDataReply(const LinkState&, Received) { return false; }

void StoreTestBlock(App&, Received) {}

void StoreTestBlockKeep01(App&, Received) {}

void StartWriteTestData(Link& link) {
    link.app.link.gTestWriteDone = false;
    WriteNextTestBlock(link);
}

void WriteNextTestBlock(Link& link) {
    link.app.link.gTestWriteDone = true;
    CommNextStep(link, -1);
}

void ResendTestBlock(Link&) {}

}  // namespace kt::link
