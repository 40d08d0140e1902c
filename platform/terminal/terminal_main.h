// The real start of every program file: the terminal platform built, the
// program run, and the terminal given back on every way out.
#pragma once

#include "platform/platform.h"

namespace dos {

// Runs the program on the terminal, in the kitchen: the folder that holds
// the program file, whatever the current folder was. A DosError that
// leaves the program (a failure inside its error trap, or a program without
// one) is the platform's own error report: terminal restored, one line on
// stderr, exit 1.
int run_as_program(const char* program_name, void (*program)(Platform&));

}  // namespace dos
