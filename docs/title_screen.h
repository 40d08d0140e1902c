// The title screen the suite opens at.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace crumb {

// The backdrop of blocks and its two labels; any key starts the hub.
void title_screen(dos::Platform& platform);

// The text with two blanks each side, blue on light grey, at the position,
// and its shadow of lower half blocks one row below and one column right.
// Leaves the colours at black on black.
void draw_label_box(dos::Platform& platform, std::string_view text, int row, int col);

}  // namespace crumb
