/*
 * Paints a box in one pass from the top border down, each row left to right, its shadow laid as
 * black blanks.
 */
#include "common/boxes.h"

#include "platform/box_glyphs.h"

namespace crumb {

void draw_shadowed_box(dos::Platform& p, int top, int left, int bottom, int right, BoxLines lines,
                       dos::Colour fg, dos::Colour bg, int shadow_cols) {
  const dos::BoxGlyphs& l = lines == BoxLines::single ? dos::kSingleLines : dos::kDoubleLines;
  const int inner = right - left - 1;
  p.color(fg, bg);
  p.locate(top, left);
  p.print_char(l.top_left);
  p.print_char(l.horizontal, inner);
  p.print_char(l.top_right);
  for (int r = top + 1; r <= bottom; ++r) {
    // Starting shadow_cols early lets the shadow's blanks carry the cursor to left, so the border
    // needs no second locate.
    p.locate(r, left - shadow_cols);
    p.color(dos::Colour::black, dos::Colour::black);
    p.print_char(' ', shadow_cols);
    p.color(fg, bg);
    const bool border = r == bottom;
    p.print_char(border ? l.bottom_left : l.vertical);
    p.print_char(border ? l.horizontal : ' ', inner);
    p.print_char(border ? l.bottom_right : l.vertical);
  }
  p.locate(bottom + 1, left - shadow_cols);
  p.color(dos::Colour::black, dos::Colour::black);
  // With left 10, right 20 and shadow_cols 2, these 11 blanks cover columns 8 to 18.
  p.print_char(' ', right - left + 1);
  p.color(fg, bg);
}

}  // namespace crumb
