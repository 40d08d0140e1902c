#include "docs/title_screen.h"

#include <gtest/gtest.h>

#include "tests/support/hub_screen.h"
#include "tests/support/kitchen.h"
#include "tests/support/run_to_end.h"
#include "tests/support/screen.h"

using crumb::test::Kitchen;
using crumb::test::run_to_end;
using crumb::test::switched_to;
using dos::Cell;
using dos::Colour;

namespace {

// The block colour of a backdrop cell, rows 1 to 23, columns 1 to 79.
Colour backdrop_colour(int row, int col) {
  if (row >= 4 && row <= 10 && col >= 11 && col <= 30) return Colour::cyan;
  if (row >= 13 && row <= 21 && col >= 31 && col <= 69) return Colour::red;
  return Colour::magenta;
}

}  // namespace

TEST(TitleScreen, BackdropLabelsAndShadowsCellByCell) {
  Kitchen k;
  auto& p = k.platform();
  crumb::test::fill_screen(p);  // whatever the terminal showed is cleared
  p.key(dos::key_enter);
  ASSERT_EQ(run_to_end(crumb::title_screen, p), switched_to("ovenhall"));
  const dos::Video& v = p.at_key.at(0);
  EXPECT_EQ(crumb::test::screen_utf8(v), crumb::test::screen(R"(
███████████████████████████████████████████████████████████████████████████████
███████████████████████████████████████████████████████████████████████████████
███████████████████████████████████████████████████████████████████████████████
███████████████████████████████████████████████████████████████████████████████
█████████████  (Yeastly) The Crumbwell v1.2  ██████████████████████████████████
██████████████▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄█████████████████████████████████
███████████████████████████████████████████████████████████████████████████████
███████████████████████████████████████████████████████████████████████████████
███████████████████████████████████████████████████████████████████████████████
███████████████████████████████████████████████████████████████████████████████
███████████████████████████████████████████████████████████████████████████████
███████████████████████████████████████████████████████████████████████████████
███████████████████████████████████████████████████████████████████████████████
███████████████████████████████████████████████████████████████████████████████
███████████████████████████████████████████████████████████████████████████████
███████████████████████████████████████████████████████████████████████████████
███████████████████████████████████████████████████████████████████████████████
███████████████████████████████████████████████████████████████████████████████
███████████████████████████████████████████████████████████████████████████████
███████████████████████████████████████████████  Press any key  ███████████████
████████████████████████████████████████████████▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄██████████████
███████████████████████████████████████████████████████████████████████████████
███████████████████████████████████████████████████████████████████████████████


)"));
  struct Label {
    int row, col;
    std::string text;
  };
  const Label labels[] = {{5, 14, "  (Yeastly) The Crumbwell v1.2  "}, {20, 48, "  Press any key  "}};
  auto on_label = [&](int r, int c) {
    for (const Label& l : labels) {
      const int len = static_cast<int>(l.text.size());
      if (r == l.row && c >= l.col && c < l.col + len) return 1;      // the label
      if (r == l.row + 1 && c > l.col && c <= l.col + len) return 2;  // its shadow
    }
    return 0;
  };
  for (int r = 1; r <= dos::kRows; ++r)
    for (int c = 1; c <= dos::kCols; ++c) {
      SCOPED_TRACE(testing::Message() << "row " << r << ", column " << c);
      const Cell& cell = v.at(r, c);
      if (r > 23 || c == 80) {
        EXPECT_EQ(cell, (Cell{' ', Colour::light_grey, Colour::black}));  // as the clear left it
      } else if (on_label(r, c) == 1) {
        EXPECT_EQ(cell.fg, Colour::blue);
        EXPECT_EQ(cell.bg, Colour::light_grey);
      } else if (on_label(r, c) == 2) {
        EXPECT_EQ(cell, (Cell{220, Colour::black, Colour::black}));
      } else {
        EXPECT_EQ(cell, (Cell{219, static_cast<std::uint8_t>(backdrop_colour(r, c)), Colour::light_grey}));
      }
    }
  // The label's row has no shadow on its right: the backdrop goes on.
  EXPECT_EQ(v.at(5, 46), (Cell{219, Colour::magenta, Colour::light_grey}));
  EXPECT_EQ(v.at(20, 65), (Cell{219, Colour::red, Colour::light_grey}));
  EXPECT_EQ(v.fg, Colour::black);
  EXPECT_EQ(v.bg, Colour::black);
}

TEST(TitleScreen, AnyKeyStartsTheHubAndNothingIsShownInBetween) {
  const dos::Key keys[] = {dos::key_esc,
                           dos::key_enter,
                           " ",
                           "q",
                           dos::extended_key(dos::Scan::up),
                           dos::extended_key(dos::Scan::f1)};
  for (const dos::Key& key : keys) {
    SCOPED_TRACE(testing::PrintToString(key));
    Kitchen k;
    auto& p = k.platform();
    p.key(key);
    p.keys("x");  // a second key stays for the hub
    EXPECT_EQ(run_to_end(crumb::title_screen, p), switched_to("ovenhall"));
    EXPECT_EQ(p.keys_left(), 1u);
    ASSERT_EQ(p.at_key.size(), 1u);
    EXPECT_EQ(crumb::test::screen_utf8(p.at_key[0]), crumb::test::screen_utf8(p));
  }
}
