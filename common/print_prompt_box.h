// The box the printing programs talk in while they print: before, during
// and after a printout.
#pragma once

#include <span>
#include <string_view>

#include "platform/platform.h"

namespace crumb {

// Rows 8 to 21, columns 10 to 69, double lines, bright white on blue, no
// shadow; drawn again it erases the lines inside. Leaves the colours at
// bright white on blue for the caller's lines.
void print_prompt_box(dos::Platform& platform);
// The box with up to three lines in it (print_dialogue_lines).
void print_prompt_box(dos::Platform& platform, std::span<const std::string_view> lines, int col);

}  // namespace crumb
