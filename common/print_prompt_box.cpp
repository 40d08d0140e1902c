/*
 * Draws a framed box row by row from fixed bounds, optionally with dialogue lines inside it.
 */
#include "common/print_prompt_box.h"

#include "common/print_dialogue.h"
#include "platform/box_glyphs.h"

namespace crumb {

namespace {
// kInner leaves out the two side lines: 1 + 58 + 1 columns starting at 10 end at 69.
constexpr int kTop = 8, kBottom = 21, kLeft = 10, kInner = 58;

void box_row(dos::Platform& p, int row, std::uint8_t left, std::uint8_t inner, std::uint8_t right) {
  p.locate(row, kLeft);
  p.print_char(left);
  p.print_char(inner, kInner);
  p.print_char(right);
}
}  // namespace

void print_prompt_box(dos::Platform& p) {
  p.color(dos::Colour::bright_white, dos::Colour::blue);
  const dos::BoxGlyphs& l = dos::kDoubleLines;
  box_row(p, kTop, l.top_left, l.horizontal, l.top_right);
  for (int r = kTop + 1; r < kBottom; ++r) box_row(p, r, l.vertical, ' ', l.vertical);
  box_row(p, kBottom, l.bottom_left, l.horizontal, l.bottom_right);
}

void print_prompt_box(dos::Platform& p, std::span<const std::string_view> lines, int col) {
  // The box goes first, because its blanks would wipe the lines and its colours are the ones they
  // take.
  print_prompt_box(p);
  print_dialogue_lines(p, lines, col);
}

}  // namespace crumb
