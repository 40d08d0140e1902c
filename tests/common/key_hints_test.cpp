/*
 * Prints key hints on a scripted screen and checks them twice, once as text and once as colours.
 * colour_map turns the colours of a row into letters, so a whole hint is compared as one string.
 * The tests also check the colours left set, which later printing would pick up.
 */
#include "common/key_hints.h"

#include <gtest/gtest.h>

#include "tests/support/kitchen.h"
#include "tests/support/screen.h"

using dos::Colour;

using namespace crumb;
using crumb::test::Kitchen;

namespace {

// The colours of a row's cells as letters: L a label, T text, ? anything else.
std::string colour_map(const dos::Video& v, int row, int col, int len, KeyLabel label) {
  return crumb::test::colour_run(v, row, col, len,
                                 {{'L', label.fg, label.bg}, {'T', Colour::black, Colour::light_grey}});
}

}  // namespace

TEST(KeyHints, KeysInTheirLabelColoursBetweenBlackWords) {
  Kitchen kitchen;
  dos::ScriptedPlatform& p = kitchen.platform();
  // Differs from both of the hint's own pairs, so a hint that relied on the current colours would
  // fail.
  p.color(Colour::yellow, Colour::cyan);  // whatever was set before
  key_hints(p, 23, 13, "Press ", {{" SPACE-BAR ", " for more or"}, {" ESC ", " to leave"}});
  EXPECT_EQ(p.text(23, 13, 43), "Press  SPACE-BAR  for more or ESC  to leave");
  // Starts one column early and ends one late; the ? at either end shows that the cells next to
  // the hint's 43 were not given its colours.
  EXPECT_EQ(colour_map(p.video(), 23, 12, 45, {Colour::red, Colour::light_grey}),
            "?TTTTTTLLLLLLLLLLLTTTTTTTTTTTTLLLLLTTTTTTTTT?");
  // The cursor ends after the hint, and black on light grey is left set.
  EXPECT_EQ(p.video().row, 23);
  // 13 + 43 = 56, the column after the last letter.
  EXPECT_EQ(p.video().col, 56);
  EXPECT_EQ(p.video().fg, Colour::black);
  EXPECT_EQ(p.video().bg, Colour::light_grey);
}

TEST(KeyHints, OneKeyInOtherLabelColoursAndBlanksAsGiven) {
  struct Case {
    const char* key;
    const char* action;
    KeyLabel label;
    const char* text;
    const char* colours;
  };
  const Case cases[] = {
      {" ESC ",
       " for Main menu",
       {Colour::bright_white, Colour::blue},
       " ESC  for Main menu",
       "LLLLLTTTTTTTTTTTTTT"},
      {"SPACE-BAR ", "", {}, "SPACE-BAR ", "LLLLLLLLLL"},
      {" P ", " - Print", {}, " P  - Print", "LLLTTTTTTTT"},
  };
  for (const Case& c : cases) {
    // A new screen for each case, so nothing left by the last one can pass for output.
    Kitchen kitchen;
    dos::ScriptedPlatform& p = kitchen.platform();
    key_hint(p, 24, 32, c.key, c.action, c.label);
    const int len = static_cast<int>(std::string_view(c.text).size());
    EXPECT_EQ(p.text(24, 32, len), c.text) << c.key;
    EXPECT_EQ(colour_map(p.video(), 24, 32, len, c.label), c.colours) << c.key;
    EXPECT_EQ(p.video().fg, Colour::black) << c.key;
    EXPECT_EQ(p.video().bg, Colour::light_grey) << c.key;
  }
}
