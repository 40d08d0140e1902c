/*
 * Gives a test a screen with no blank cell before a program runs, and afterwards names the cells
 * that changed where the program had no business drawing.
 */
#include "tests/support/hub_screen.h"

namespace crumb::test {

void fill_screen(dos::Platform& p) {
  for (int r = 1; r <= dos::kRows; ++r) {
    p.locate(r, 1);
    for (int c = 1; c <= dos::kCols; ++c) {
      // Neighbouring cells differ in letter and colours, so a shifted or blanked cell shows: row
      // 1, column 1 is 'i' in 2 on 4.
      p.color((r + c) % 16, (r * 3 + c) % 8);
      p.print_char(static_cast<std::uint8_t>('a' + (r * 7 + c) % 26));
    }
  }
  // A program starts in the default colours; only the picture stays.
  p.color(dos::Colour::light_grey, dos::Colour::black);
  p.locate(1, 1);
}

std::vector<std::string> changed_outside(const dos::Video& before, const dos::Video& after,
                                         const std::vector<Area>& areas) {
  std::vector<std::string> changed;
  for (int r = 1; r <= dos::kRows; ++r)
    for (int c = 1; c <= dos::kCols; ++c) {
      bool inside = false;
      for (const Area& a : areas) inside |= r >= a.top && r <= a.bottom && c >= a.left && c <= a.right;
      if (!inside && !(before.at(r, c) == after.at(r, c)))
        changed.push_back(std::to_string(r) + "," + std::to_string(c));
    }
  return changed;
}

}  // namespace crumb::test
