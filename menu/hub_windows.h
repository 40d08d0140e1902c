// The hub's two windows: the red alert box of the error screen and the
// loading message, and the blue window of Exit and the recipe deletion.
#pragma once

#include "platform/platform.h"

namespace crumb {

// What the blue window's bottom border carries, by the mode's number.
enum class CaptionMode : int { none = 1, esc_to_exit = 2 };

// Rows 9 to 18, columns 17 to 66, single lines, red on light grey, a
// two-column shadow. Leaves the colours at red on light grey.
void draw_alert_box(dos::Platform& platform);
// Rows 5 to 22, columns 8 to 72, double lines, light grey on blue, a
// one-column shadow; CaptionMode::esc_to_exit sets " Esc to exit " into the
// bottom border at columns 57 to 69. Leaves the colours at light grey on blue.
void draw_blue_window(dos::Platform& platform, CaptionMode caption_mode);
// The ground of the chart and converter screens: the screen cleared in
// bright white on light grey, rows 1 to 23 filled with double vertical
// bars (character 186); rows 24 and 25 stay blank. The colours stay set.
void draw_double_bar_field(dos::Platform& platform);
// The alert box with "Please hold on........." and its loading line, put
// on the screen at once.
void show_loading_box(dos::Platform& platform);

}  // namespace crumb
