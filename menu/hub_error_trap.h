// The hub's error screen.
#pragma once

#include "platform/platform.h"

namespace crumb {

// The red box, "An ERROR has occurred....." and one more line: the line
// error_line_for names, else the number line; then a two-second pause that
// a key ends (the key stays for the menu). The caller starts a new pass.
void hub_error_trap(dos::Platform& platform, int error_number);

}  // namespace crumb
