// The error lines of the recipe and set-up programs' error screens.
#pragma once

#include "platform/platform.h"

namespace crumb {

// Prints the error lines over a screen the caller has prepared: the first
// line, the file line for 53 or the printer line for 21 to 29, and always
// the number line.
void show_error_screen(dos::Platform& platform, int error_number);

}  // namespace crumb
