#include "platform/terminal/vt_output.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <functional>

#include "common/boxes.h"
#include "common/loaf_backdrop.h"
#include "platform/cp437.h"
#include "tests/support/kitchen.h"

using crumb::test::Kitchen;
using dos::Colour;

namespace {

std::string iconv_cp437(unsigned char byte) {
  iconv_t cd = iconv_open("UTF-8", "CP437");
  if (cd == reinterpret_cast<iconv_t>(-1)) return "(no iconv)";
  char in[1] = {static_cast<char>(byte)};
  char out[8];
  char* ip = in;
  char* op = out;
  size_t il = 1, ol = sizeof out;
  size_t r = iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1)) return "(failed)";
  return std::string(out, static_cast<size_t>(op - out));
}

// A shown screen as a program finds it: nothing known, cursor hidden.
dos::ShownScreen fresh() {
  dos::ShownScreen s;
  s.cursor_visible = 0;
  return s;
}

}  // namespace

TEST(Cp437Glyphs, MatchGlibcIconvOutsideTheControlRange) {
  for (int b = 0x20; b < 256; ++b) {
    if (b == 0x7F) continue;
    EXPECT_EQ(dos::cp437_glyph(static_cast<std::uint8_t>(b)), iconv_cp437(static_cast<unsigned char>(b)))
        << b;
  }
}

TEST(Cp437Glyphs, ControlRangeShowsPictures) {
  EXPECT_EQ(dos::cp437_glyph(16), "►");
  EXPECT_EQ(dos::cp437_glyph(17), "◄");
  EXPECT_EQ(dos::cp437_glyph(1), "☺");
  EXPECT_EQ(dos::cp437_glyph(13), "♪");
  EXPECT_EQ(dos::cp437_glyph(0x7F), "⌂");
  for (int b = 1; b < 0x20; ++b) EXPECT_GT(dos::cp437_glyph(static_cast<std::uint8_t>(b))[0] & 0x80, 0) << b;
}

TEST(VtOutput, OnlyWrittenCellsOnceAndOneColourCodePerRun) {
  Kitchen k;
  auto& p = k.platform();
  auto shown = fresh();
  EXPECT_EQ(dos::frame_update(shown, p.video(), dos::ColourDepth::ansi16), "");  // nothing written yet

  p.color(14, 1);
  p.locate(3, 5);
  p.print("AB");
  p.color(4, 7);
  p.print("\x10x");
  EXPECT_EQ(dos::frame_update(shown, p.video(), dos::ColourDepth::ansi16),
            "\x1b[3;5H\x1b[0;93;44mAB\x1b[31;47m►x");
  EXPECT_EQ(dos::frame_update(shown, p.video(), dos::ColourDepth::ansi16), "");

  // One changed cell: moved to, no colour code (same as last set).
  p.locate(3, 5);
  p.color(4, 7);
  p.print("C");
  EXPECT_EQ(dos::frame_update(shown, p.video(), dos::ColourDepth::ansi16), "\x1b[3;5HC");
  // The same glyph in another colour is a change; blinking is SGR 5, and off again 25.
  p.locate(3, 6);
  p.color(20, 0);
  p.print("B");
  p.color(3, 0);
  p.print("\x10");
  EXPECT_EQ(dos::frame_update(shown, p.video(), dos::ColourDepth::ansi16), "\x1b[5;40mB\x1b[25;36m►");
  EXPECT_EQ(dos::frame_update(shown, p.video(), dos::ColourDepth::ansi16), "");
}

TEST(VtOutput, DosColoursToSgr) {
  const int ansi_fg[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
  for (int fg = 0; fg < 32; ++fg) {
    Kitchen k;
    auto& p = k.platform();
    auto shown = fresh();
    p.color(fg, 15);  // background taken modulo 8: 7, white as 47
    p.print("x");
    // Light grey on light grey cannot be seen: it goes out as a blank.
    std::string want = "\x1b[1;1H\x1b[0;" + std::string(fg >= 16 ? "5;" : "") +
                       std::to_string(ansi_fg[fg % 16]) + ";47m" + (fg % 16 == 7 ? " " : "x");
    EXPECT_EQ(dos::frame_update(shown, p.video(), dos::ColourDepth::ansi16), want) << fg;
  }
}

TEST(VtOutput, GlyphsThatCannotBeSeenGoOutAsBlanksAndMovesAreTheShortest) {
  struct Case {
    const char* what;
    std::function<void(dos::ScriptedPlatform&)> second_frame;
    std::string bytes;
  };
  // The first frame, in red on light grey: row 3 "ab  cd" and row 4
  // "1234567890123456" from column 1; the cursor is left after the 6.
  const Case cases[] = {
      {"a crumb in light grey on white shows as a blank: no colour, no glyph",
       [](auto& p) {
         p.locate(5, 1);
         p.color(Colour::light_grey, Colour::bright_white);
         p.print("\xb4\xb4");
       },
       "\r\n  "},  // column 1 of the next row: a carriage return and a line feed
      {"a blank takes only the background, the foreground stays set",
       [](auto& p) {
         p.locate(3, 3);
         p.color(Colour::blue, Colour::blue);
         p.print(" ");
       },
       "\x1b[3;3H\x1b[44m "},
      {"back to column 1 of the row: a carriage return",
       [](auto& p) {
         p.locate(4, 1);
         p.print("0");
       },
       "\r0"},
      {"two unchanged cells in the colours set: written again, not skipped",
       [](auto& p) {
         p.locate(3, 1);
         p.print("A");
         p.locate(3, 4);
         p.print("X");
       },
       "\x1b[3;1HAb X"},
      {"many unchanged cells: a move forward",
       [](auto& p) {
         p.locate(4, 1);
         p.print("0");
         p.locate(4, 16);
         p.print("7");
       },
       "\r0\x1b[14C7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kitchen k;
    auto& p = k.platform();
    auto shown = fresh();
    p.color(Colour::red, Colour::light_grey);
    p.locate(3, 1);
    p.print("ab  cd");
    p.locate(4, 1);
    p.print("1234567890123456");
    dos::frame_update(shown, p.video(), dos::ColourDepth::ansi16);
    c.second_frame(p);
    EXPECT_EQ(dos::frame_update(shown, p.video(), dos::ColourDepth::ansi16), c.bytes);
  }
}

TEST(VtOutput, RunsOfBlanksGoOutAsErasesWhereTheTerminalFillsThemInColour) {
  Kitchen k;
  auto& p = k.platform();
  p.color(Colour::red, Colour::light_grey);
  p.locate(2, 1);
  p.print("ab" + std::string(10, ' ') + "cd" + std::string(66, ' '));  // to the end of the row
  p.locate(3, 1);
  p.print("x     y");  // five blanks: written as they are
  auto erasing = fresh();
  EXPECT_EQ(dos::frame_update(erasing, p.video(), dos::ColourDepth::ansi16, true),
            "\x1b[2;1H\x1b[0;31;47mab\x1b[10X\x1b[10Ccd\x1b[K\r\nx     y");
  EXPECT_EQ(dos::frame_update(erasing, p.video(), dos::ColourDepth::ansi16, true), "");  // all known since
  auto writing = fresh();
  const std::string written = dos::frame_update(writing, p.video(), dos::ColourDepth::ansi16, false);
  EXPECT_NE(written.find("ab" + std::string(10, ' ') + "cd"), std::string::npos);
  // A frame that draws every cell, most of them blanks of one background:
  // the screen is cleared in it first, and those blanks cost nothing.
  Kitchen whole;
  auto& w = whole.platform();
  w.color(Colour::black, Colour::light_grey);
  w.cls();
  w.locate(2, 5);
  w.print("ab");
  auto cleared = fresh();
  EXPECT_EQ(dos::frame_update(cleared, w.video(), dos::ColourDepth::ansi16, true),
            "\x1b[0;37;47m\x1b[2J\x1b[2;5H\x1b[30mab");
  EXPECT_EQ(dos::frame_update(cleared, w.video(), dos::ColourDepth::ansi16, true), "");
  // Not where it would take a cell the program leaves alone, and not
  // where the terminal clears in its own colours.
  dos::Video partly = w.video();
  partly.written[24][79] = false;
  auto kept = fresh();
  EXPECT_EQ(dos::frame_update(kept, partly, dos::ColourDepth::ansi16, true).find("\x1b[2J"),
            std::string::npos);
  auto plain = fresh();
  EXPECT_EQ(dos::frame_update(plain, w.video(), dos::ColourDepth::ansi16, false).find("\x1b[2J"),
            std::string::npos);
  for (const char* term : {"xterm-256color", "tmux-256color", "linux", "rxvt-unicode"})
    EXPECT_TRUE(dos::terminal_erases_in_colour(term)) << term;
  for (const char* term : {"screen", "screen-256color", "vt100", "dumb", ""})
    EXPECT_FALSE(dos::terminal_erases_in_colour(term)) << term;
  EXPECT_FALSE(dos::terminal_erases_in_colour(nullptr));
}

TEST(VtOutput, AClearGoesFirstOnlyWhereItIsShorterThanTheCellsThatChange) {
  struct Case {
    const char* what;
    std::function<void(dos::ScriptedPlatform&)> second_frame;
    bool cleared;
  };
  // The first frame: the loaf backdrop, every cell drawn and known.
  const Case cases[] = {
      {"a window over the backdrop: most of the screen stays, the window is drawn over it",
       [](auto& p) {
         crumb::draw_shadowed_box(p, 5, 8, 22, 72, crumb::BoxLines::double_line, Colour::light_grey,
                                  Colour::blue, 1);
       },
       false},
      {"the screen blanked in another colour with a line on it: cleared in that colour",
       [](auto& p) {
         p.color(Colour::black, Colour::light_grey);
         p.cls();
         p.locate(12, 30);
         p.print("Please hold on");
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kitchen k;
    auto& p = k.platform();
    auto shown = fresh();
    crumb::draw_loaf_backdrop(p, {12, 6});
    dos::frame_update(shown, p.video(), dos::ColourDepth::ansi16, true);
    c.second_frame(p);
    const std::string bytes = dos::frame_update(shown, p.video(), dos::ColourDepth::ansi16, true);
    EXPECT_EQ(bytes.find("\x1b[2J") != std::string::npos, c.cleared);
  }
}

TEST(VtOutput, TruecolorUsesTheCgaPalette) {
  Kitchen k;
  auto& p = k.platform();
  auto shown = fresh();
  p.color(6, 9);  // brown on blue
  p.print("x");
  EXPECT_EQ(dos::frame_update(shown, p.video(), dos::ColourDepth::truecolor),
            "\x1b[1;1H\x1b[0;38;2;170;85;0;48;2;0;0;170mx");
  EXPECT_EQ(dos::colour_depth_for("truecolor"), dos::ColourDepth::truecolor);
  EXPECT_EQ(dos::colour_depth_for("24bit"), dos::ColourDepth::truecolor);
  EXPECT_EQ(dos::colour_depth_for(nullptr), dos::ColourDepth::ansi16);
  EXPECT_EQ(dos::colour_depth_for("yes"), dos::ColourDepth::ansi16);
  struct Term {
    const char* term;
    dos::ColourDepth depth;
  };
  // COLORTERM inherited from an outer terminal: the inner TERM decides.
  for (const Term& t : {Term{"xterm-256color", dos::ColourDepth::truecolor},
                        {"tmux-256color", dos::ColourDepth::truecolor},
                        {"screen", dos::ColourDepth::ansi16},
                        {"screen.xterm-256color", dos::ColourDepth::ansi16},
                        {"linux", dos::ColourDepth::ansi16},
                        {"vt100", dos::ColourDepth::ansi16},
                        {nullptr, dos::ColourDepth::truecolor}})
    EXPECT_EQ(dos::colour_depth_for("truecolor", t.term), t.depth) << (t.term ? t.term : "no TERM");
}

TEST(VtOutput, CursorShownOnlyForTheLineEditor) {
  Kitchen k;
  auto& p = k.platform();
  auto shown = fresh();
  p.locate(12, 40);
  p.keys("ab\r");
  p.print("? ");
  // While the editor waits the cursor stands after the prompt.
  dos::Video v = p.video();
  v.cursor_shown = true;
  EXPECT_EQ(dos::frame_update(shown, v, dos::ColourDepth::ansi16), "\x1b[12;40H\x1b[0;37;40m? \x1b[?25h");
  EXPECT_EQ(dos::frame_update(shown, v, dos::ColourDepth::ansi16), "");
  v.cursor_shown = false;
  EXPECT_EQ(dos::frame_update(shown, v, dos::ColourDepth::ansi16), "\x1b[?25l");
}

TEST(VtOutput, PositionsAfterColumn80AndAfterAClear) {
  Kitchen k;
  auto& p = k.platform();
  auto shown = fresh();
  p.locate(1, 80);
  p.print("ab");  // b wraps to row 2
  // After column 80 the cursor may wait to wrap: a carriage return first.
  EXPECT_EQ(dos::frame_update(shown, p.video(), dos::ColourDepth::ansi16), "\x1b[1;80H\x1b[0;37;40ma\r\nb");
  dos::forget_shown(shown, true);
  shown.cursor_visible = 0;
  EXPECT_EQ(dos::frame_update(shown, p.video(), dos::ColourDepth::ansi16),
            "\x1b[0m\x1b[2J\x1b[r\x1b[1;80H\x1b[0;37;40ma\r\nb");
}

TEST(VtOutput, BackdropThenTheSameFrameAgain) {
  Kitchen k;
  auto& p = k.platform();
  auto shown = fresh();
  crumb::draw_loaf_backdrop(p, {12, 6});
  const std::string first = dos::frame_update(shown, p.video(), dos::ColourDepth::ansi16);
  EXPECT_EQ(first.substr(0, 6), "\x1b[1;1H");
  EXPECT_EQ(dos::frame_update(shown, p.video(), dos::ColourDepth::ansi16), "");
  crumb::draw_loaf_backdrop(p, {12, 6});  // redrawn the same: nothing to send
  EXPECT_EQ(dos::frame_update(shown, p.video(), dos::ColourDepth::ansi16), "");
}
