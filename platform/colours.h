// The sixteen text colours by the numbers the screen takes. A background is
// kept modulo 8, so a program that sets one of 8 to 15 names the colour whose
// number it stores; the screen shows the dark one.
#pragma once

namespace dos {

enum Colour : int {
  black = 0,
  blue = 1,
  green = 2,
  cyan = 3,
  red = 4,
  magenta = 5,
  brown = 6,
  light_grey = 7,
  dark_grey = 8,
  light_blue = 9,
  light_green = 10,
  light_cyan = 11,
  light_red = 12,
  light_magenta = 13,
  yellow = 14,
  bright_white = 15,
};

// A blinking foreground: the colour's number plus 16.
constexpr int blinking(Colour colour) { return 16 + colour; }

}  // namespace dos
