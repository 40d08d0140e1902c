// The bread-machine handbook on screen: a contents page, its four chapters
// page by page, and the closing page before the hub.
#pragma once

#include "platform/platform.h"

namespace crumb {

// The whole program: from the contents page to the switch to the hub.
void read_bread_machine_document(dos::Platform& platform);

}  // namespace crumb
