#include "common/boxes.h"

namespace crumb {

namespace {
struct LineSet {
  std::uint8_t top_left, horizontal, top_right, vertical, bottom_left, bottom_right;
};
constexpr LineSet kSingle{218, 196, 191, 179, 192, 217};
constexpr LineSet kDouble{201, 205, 187, 186, 200, 188};
}  // namespace

void draw_shadowed_box(dos::Platform& p, int top, int left, int bottom, int right, BoxLines lines,
                       dos::Colour fg, dos::Colour bg, int shadow_cols) {
  const LineSet& l = lines == BoxLines::single ? kSingle : kDouble;
  const int inner = right - left - 1;
  p.color(fg, bg);
  p.locate(top, left);
  p.print_char(l.top_left);
  p.print_char(l.horizontal, inner);
  p.print_char(l.top_right);
  for (int r = top + 1; r <= bottom; ++r) {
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
  p.print_char(' ', right - left + 1);
  p.color(fg, bg);
}

}  // namespace crumb
