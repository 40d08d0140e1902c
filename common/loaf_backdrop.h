// The picture of a loaf slice behind every screen of the recipe and set-up
// programs.
#pragma once

#include "platform/platform.h"

namespace crumb {

// The colour pair of the picture's surround; the programs change it per task.
struct BackdropColours {
  float backdrop_fg = dos::Colour::light_red;
  float backdrop_bg = dos::Colour::brown;
};

// Replaces the whole screen by the picture, sets the border to magenta and
// leaves black on light grey set with the cursor at row 24, column 1.
void draw_loaf_backdrop(dos::Platform& platform, const BackdropColours& colours);

}  // namespace crumb
