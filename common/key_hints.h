// Key hints: a key's name in its label colours, then what the key does in
// black on light grey, as every screen that offers keys shows them.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/platform.h"

namespace crumb {

// The colours a key's name is drawn in.
struct KeyLabel {
  dos::Colour fg = dos::Colour::red;
  dos::Colour bg = dos::Colour::light_grey;
};

// One key of a hint. Both texts are drawn as given, blanks included: the
// screens differ in them (" ESC ", "SPACE-BAR ").
struct KeyHint {
  std::string_view key;
  std::string_view action;
};

// Draws the lead words ("Press ") in black on light grey, then each key and
// its action, one after another from the position; leaves black on light
// grey set.
void key_hints(dos::Platform& p, int row, int col, std::string_view lead,
               std::initializer_list<KeyHint> hints, KeyLabel label = {});

// One key and its action at the position.
void key_hint(dos::Platform& p, int row, int col, std::string_view key, std::string_view action,
              KeyLabel label = {});

}  // namespace crumb
