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

// Whether the number line stands on every error screen or only on one that
// shows no other line (the hub's).
enum class NumberLine { always, alone };

// Prints the error lines over a screen the caller has prepared: the first
// line, the line error_line_for names, and the number line.
void print_error_lines(dos::Platform& platform, int error_number, NumberLine number_line);
// The error lines of the recipe and set-up programs: the number line always.
void show_error_screen(dos::Platform& platform, int error_number);

}  // namespace crumb
