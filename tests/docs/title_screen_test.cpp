/*
 * Runs the title screen on a scripted platform, checking first what it draws and then how it ends.
 * The screen is captured at the moment the key is taken and compared twice, once by characters and
 * once by colours. The second test goes through several kinds of key and makes sure that one is
 * enough to switch to "ovenhall", with the picture unchanged up to that point.
 */
#include "docs/title_screen.h"

#include <gtest/gtest.h>

#include "tests/support/hub_screen.h"
#include "tests/support/kitchen.h"
#include "tests/support/run_to_end.h"
#include "tests/support/screen.h"

using crumb::test::Kitchen;
using crumb::test::run_to_end;
using crumb::test::switched_to;
using dos::Colour;

TEST(TitleScreen, BackdropLabelsAndShadowsCellByCell) {
  Kitchen k;
  auto& p = k.platform();
  crumb::test::fill_screen(p);  // whatever the terminal showed is cleared
  // The title waits for a key, so the script needs one for the run to reach the switch; taking it
  // is also what records the screen examined below.
  p.key(dos::key_enter);
  ASSERT_EQ(run_to_end(crumb::title_screen, p), switched_to("ovenhall"));
  // This is the screen as the user sees it while the program waits. at() throws if no key was
  // taken, so a missing screen fails the test instead of being read out of bounds.
  const dos::Video& v = p.at_key.at(0);
  // Characters and colours need separate pictures. The backdrop is the same full block everywhere,
  // so its cyan and red areas can be told apart by colour alone, while the half blocks under the
  // labels show only here, since the colour picture has them as plain black on black. The offsets
  // can be read off: the first label starts at column 14 of row 5 and its shadow at column 15 of
  // row 6; the second starts at column 48 of row 20 and its shadow at column 49 of row 21. A label
  // moved in one picture has to move in both.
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
  // The backdrop's blocks magenta, with a cyan and a red one; the labels
  // blue on light grey, their shadows black below and one cell to the right
  // (none on a label's own row); the last row and column as the clear left
  // them.
  EXPECT_EQ(crumb::test::colour_mask(v, {{'m', Colour::magenta, Colour::light_grey},
                                         {'c', Colour::cyan, Colour::light_grey},
                                         {'r', Colour::red, Colour::light_grey},
                                         {'B', Colour::blue, Colour::light_grey},
                                         {'_', Colour::black, Colour::black},
                                         {' ', Colour::light_grey, Colour::black}}),
            crumb::test::screen(R"(
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmccccccccccccccccccccmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmcccBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmcccc________________________________mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmccccccccccccccccccccmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmccccccccccccccccccccmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmccccccccccccccccccccmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmccccccccccccccccccccmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmrrrrrrrrrrrrrrrrrBBBBBBBBBBBBBBBBBrrrrrmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmrrrrrrrrrrrrrrrrrr_________________rrrrmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm


)"));
  // The current colours are left black on black, so whatever writes next has to choose its own
  // colours to be visible.
  EXPECT_EQ(v.fg, Colour::black);
  EXPECT_EQ(v.bg, Colour::black);
}

TEST(TitleScreen, AnyKeyStartsTheHubAndNothingIsShownInBetween) {
  // The list mixes plain characters, Enter and Esc with an arrow and a function key. Esc has no
  // special part here: it leads to the hub like the rest.
  const dos::Key keys[] = {dos::key_esc, dos::key_enter, " ", "q", dos::key_up, dos::key_f1};
  for (const dos::Key& key : keys) {
    SCOPED_TRACE(testing::PrintToString(key));
    Kitchen k;
    auto& p = k.platform();
    p.key(key);
    p.keys("x");  // a second key stays for the hub
    EXPECT_EQ(run_to_end(crumb::title_screen, p), switched_to("ovenhall"));
    // Two keys were queued and one must remain. A title screen that emptied the queue, or waited a
    // second time, would take the x away from the hub.
    EXPECT_EQ(p.keys_left(), 1u);
    ASSERT_EQ(p.at_key.size(), 1u);
    // The screen at the end of the run must equal the one at the key, which shows that no closing
    // page or cleared screen comes before the switch. The comparison is by characters; colours are
    // not part of it.
    EXPECT_EQ(crumb::test::screen_utf8(p.at_key[0]), crumb::test::screen_utf8(p));
  }
}
