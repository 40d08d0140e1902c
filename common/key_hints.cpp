/*
 * Draws hints by switching colours around each key; a single hint is a row of one with an empty
 * lead.
 */
#include "common/key_hints.h"

namespace crumb {

using dos::Colour;

void key_hints(dos::Platform& p, int row, int col, std::string_view lead,
               std::initializer_list<KeyHint> hints, KeyLabel label) {
  p.locate(row, col);
  p.color(Colour::black, Colour::light_grey);
  p.print(lead);
  for (const KeyHint& hint : hints) {
    p.color(label.fg, label.bg);
    p.print(hint.key);
    // Reset after each key, so the action does not take the label's colours.
    p.color(Colour::black, Colour::light_grey);
    p.print(hint.action);
  }
}

void key_hint(dos::Platform& p, int row, int col, std::string_view key, std::string_view action,
              KeyLabel label) {
  key_hints(p, row, col, "", {{key, action}}, label);
}

}  // namespace crumb
