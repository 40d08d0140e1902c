// Boxes of line characters with a black shadow down their left side and
// along the row below, as the suite's windows are drawn.
#pragma once

#include "platform/platform.h"

namespace crumb {

enum class BoxLines { single, double_line };

// Draws the frame from (top, left) to (bottom, right) in fg on bg with a
// blank inside, and its shadow: shadow_cols black blanks left of every row
// from the first inner row to the bottom border, and the row below the box
// from left - shadow_cols, as wide as the box. The top border row has no
// shadow cell. Leaves the colours at fg on bg.
void draw_shadowed_box(dos::Platform& platform, int top, int left, int bottom, int right, BoxLines lines,
                       dos::Colour fg, dos::Colour bg, int shadow_cols);

}  // namespace crumb
