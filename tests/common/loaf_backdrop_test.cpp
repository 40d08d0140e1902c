/*
 * Draws the loaf in three colour pairs and compares all 25 rows of 80 cells with a picture written
 * as runs. expect_picture unpacks the runs for rows 1 to 23 and expects blanks in the surround's
 * colours in rows 24 and 25. The pairs are drawn over each other on one screen, so each drawing
 * has to cover the one before.
 */
#include "common/loaf_backdrop.h"

#include <gtest/gtest.h>

#include "tests/support/kitchen.h"

using dos::Colour;

namespace {

// The picture as runs of S (surround), C (crust), T (crumb top), M (crumb).
const char* const kPicture[23] = {
    "80S",       "18S47C15S", "15S5C41T8C11S", "9S8C48T10C5S", "8S62M6C4S", "7S65M5C3S",
    "6S67M5C2S", "5S69M5C1S", "5S69M5C1S",     "6S67M5C2S",    "7S65M5C3S", "8S63M5C4S",
    "7S65M5C3S", "6S67M5C2S", "5S69M4C2S",     "5S69M4C2S",    "5S69M4C2S", "5S69M4C2S",
    "5S69M4C2S", "5S69M4C2S", "5S69M4C2S",     "5S69M4C2S",    "5S69M4C2S",
};

// A failed ASSERT_EQ leaves just this function, so the test itself goes on.
void expect_picture(const dos::ScriptedPlatform& p, Colour fg, Colour bg) {
  for (int r = 1; r <= 23; ++r) {
    int col = 1;
    // Reads a count, then its letter: 18S47C15S is 18 + 47 + 15 = 80 cells.
    for (const char* s = kPicture[r - 1]; *s;) {
      int n = 0;
      while (*s >= '0' && *s <= '9') n = n * 10 + (*s++ - '0');
      char part = *s++;
      dos::Cell want;
      switch (part) {
        case 'S':
          // The background keeps three bits: yellow, 14, is stored as 6.
          want = {179, static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg % 8)};
          break;
        case 'C':  // on dark grey, kept modulo 8
          want = {176, Colour::brown, Colour::black};
          break;
        case 'T':  // on bright white, kept modulo 8
          want = {179, Colour::light_grey, Colour::light_grey};
          break;
        default:
          want = {180, Colour::light_grey, Colour::light_grey};
          break;
      }
      for (int i = 0; i < n; ++i, ++col)
        ASSERT_EQ(p.video().at(r, col), want) << "row " << r << " col " << col;
    }
    // Column 81 means the runs added up to 80, which guards the table itself.
    ASSERT_EQ(col, 81) << "row " << r;
  }
  for (int r = 24; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      ASSERT_EQ(p.video().at(r, c),
                (dos::Cell{' ', static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg % 8)}));
}

}  // namespace

TEST(LoafBackdrop, CellByCellForEachColourPair) {
  const Colour pairs[][2] = {{Colour::light_red, Colour::brown},
                             {Colour::light_red, Colour::magenta},
                             {Colour::blue, Colour::yellow}};
  crumb::test::Kitchen k;
  auto& p = k.platform();
  // Fills the screen with other colours and text first, so that a cell the backdrop skips shows
  // up.
  p.color(Colour::bright_white, Colour::red);
  p.cls();
  p.locate(24, 10);
  p.print("left over from the last program");
  for (auto& pair : pairs) {
    crumb::draw_loaf_backdrop(p, {static_cast<float>(pair[0]), static_cast<float>(pair[1])});
    expect_picture(p, pair[0], pair[1]);
    EXPECT_EQ(p.video().border, Colour::magenta);
    EXPECT_EQ(p.video().fg, Colour::black);
    EXPECT_EQ(p.video().bg, Colour::light_grey);
    EXPECT_EQ(p.video().row, 24);
    EXPECT_EQ(p.video().col, 1);
  }
}
