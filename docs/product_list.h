// The maker's other products on three pages, offered for printing, then the
// hub again.
#pragma once

#include "platform/platform.h"

namespace crumb {

// The whole program: the pages, the question, the printout if wanted, the
// closing page and the switch to the hub.
void show_product_list(dos::Platform& platform);

}  // namespace crumb
