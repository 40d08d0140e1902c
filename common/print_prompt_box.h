// The box the printing programs talk in while they print: before, during
// and after a printout.
#pragma once

#include "platform/platform.h"

namespace crumb {

// Rows 8 to 21, columns 10 to 69, double lines, bright white on blue, no
// shadow; drawn again it erases the lines inside. Leaves the colours at
// bright white on blue for the caller's lines.
void print_prompt_box(dos::Platform& platform);

}  // namespace crumb
