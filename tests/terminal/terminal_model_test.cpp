// The terminal model the replay and the benchmarks judge by: it must take
// the sequences as xterm does, and refuse any it does not know.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/terminal_model/vt_screen.h"

TEST(TerminalModel, TakesTheSequencesAsXtermDoes) {
  struct Case {
    const char* what;
    vt::Erase erase;
    std::string bytes;
    std::function<bool(const vt::Screen&)> holds;
  };
  const Case cases[] = {
      {"an erase of cells fills them in the background set; the cursor stays", vt::Erase::in_colour,
       "\x1b[44m\x1b[1;5H\x1b[3X",
       [](const vt::Screen& t) {
         return t.at(0, 3).pen.bg == -1 && t.at(0, 4).pen.bg == 4 && t.at(0, 6).pen.bg == 4 &&
                t.at(0, 7).pen.bg == -1 && t.col == 4;
       }},
      {"GNU screen fills what it erases in its own colours", vt::Erase::in_default, "\x1b[44m\x1b[2;1H\x1b[K",
       [](const vt::Screen& t) { return t.at(1, 0).pen.bg == -1 && t.at(1, 79).pen.bg == -1; }},
      {"with line wrap, a glyph after column 80 goes to the next row", vt::Erase::in_colour, "\x1b[1;80Hab",
       [](const vt::Screen& t) { return t.at(0, 79).glyph == "a" && t.at(1, 0).glyph == "b"; }},
      {"without it, it stays on column 80", vt::Erase::in_colour, "\x1b[?7l\x1b[1;80Hab",
       [](const vt::Screen& t) { return t.at(0, 79).glyph == "b" && t.at(1, 0).glyph == " "; }},
      {"a carriage return ends a waiting wrap", vt::Erase::in_colour, "\x1b[1;80Ha\rb",
       [](const vt::Screen& t) { return t.at(0, 0).glyph == "b" && t.row == 0; }},
      {"the cursor hidden", vt::Erase::in_colour, "\x1b[?25l",
       [](const vt::Screen& t) { return !t.cursor_visible; }},
      {"24-bit colours, a UTF-8 glyph", vt::Erase::in_colour, "\x1b[38;2;170;85;0;48;2;0;0;170m\xe2\x96\x91",
       [](const vt::Screen& t) {
         return t.at(0, 0).glyph == "\xe2\x96\x91" && t.at(0, 0).pen.fg == 256 + 0xAA5500 &&
                t.at(0, 0).pen.bg == 256 + 0xAA;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vt::Screen t(c.erase);
    t.play(c.bytes);
    EXPECT_TRUE(c.holds(t));
  }
  // A sequence cut between two writes is taken whole.
  vt::Screen cut;
  cut.play("\x1b[4");
  cut.play("4m\xe2\x96");
  cut.play("\x91");
  EXPECT_EQ(cut.at(0, 0).pen.bg, 4);
  EXPECT_EQ(cut.at(0, 0).glyph, "\xe2\x96\x91");
  // One it does not know is an error, never a guess.
  for (const char* unknown : {"\x1b[2S", "\x1b[3;20r", "\x1b[?1h\x1b[?5h",
                              "\x1b"
                              "7",
                              "\x0e"}) {
    vt::Screen t;
    EXPECT_THROW(t.play(unknown), vt::UnknownSequence) << testing::PrintToString(std::string(unknown));
  }
}

TEST(TerminalModel, CellsLookAlikeByWhatShows) {
  const vt::Cell blank_on_blue{" ", {7, 4}};
  EXPECT_TRUE(
      vt::look_alike(blank_on_blue, vt::Cell{" ", {-1, 4, true}}));   // a blank's foreground and blinking
  EXPECT_TRUE(vt::look_alike(blank_on_blue, vt::Cell{"x", {4, 4}}));  // a glyph in its background's colour
  EXPECT_FALSE(vt::look_alike(blank_on_blue, vt::Cell{" ", {7, 1}}));
  EXPECT_FALSE(vt::look_alike(vt::Cell{"x", {7, 4}}, vt::Cell{"x", {7, 4, true}}));
  EXPECT_FALSE(
      vt::look_alike(vt::Cell{"x", {-1, -1}}, vt::Cell{" ", {-1, -1}}));  // the terminal's own colours
}
