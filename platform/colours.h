// The sixteen text colours by the numbers the screen takes. A background is
// kept modulo 8, so a program that sets one of 8 to 15 names the colour whose
// number it stores; the screen shows the dark one.
#pragma once

namespace dos {

// Numbered 0 to 15 in this order.
enum Colour : int {
  black,
  blue,
  green,
  cyan,
  red,
  magenta,
  brown,
  light_grey,
  dark_grey,
  light_blue,
  light_green,
  light_cyan,
  light_red,
  light_magenta,
  yellow,
  bright_white
};

// A blinking foreground: the colour's number plus 16.
constexpr int blinking(Colour colour) { return 16 + colour; }

}  // namespace dos
