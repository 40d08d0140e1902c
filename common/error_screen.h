// The error lines of the recipe and set-up programs' error screens, and the
// choice of the extra line that every error screen of the suite makes.
#pragma once

#include "platform/platform.h"

namespace crumb {

// The line an error screen adds for an error number: the file line for a
// missing file, the printer line for 21 to 29 (the printer's errors), else
// none.
enum class ErrorLine { none, file_not_found, check_printer };
ErrorLine error_line_for(int error_number);

// Prints the error lines over a screen the caller has prepared: the first
// line, the line error_line_for names, and always the number line.
void show_error_screen(dos::Platform& platform, int error_number);

}  // namespace crumb
