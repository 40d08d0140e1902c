/*
 * Checks the red alert box that reports a failure, the blue window with its caption, and how the
 * hub carries on after the box. The first three tests call the drawing code directly on a scripted
 * screen and compare cells, colours included. The later ones run the whole hub on queued keys,
 * with a program missing or a record that cannot be written. They read the box from the screen
 * kept at the pause, because the menu is drawn over it before the run ends.
 */
#include "menu/hub_error_trap.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "menu/hub_program.h"
#include "menu/hub_windows.h"
#include "tests/support/error_screen.h"
#include "tests/support/kitchen.h"
#include "tests/support/run_to_end.h"

using crumb::test::kCheckPrinterLine;
using crumb::test::kErrorLine;
using crumb::test::kFileNotFoundLine;
using crumb::test::Kitchen;
using crumb::test::run_to_end;
using dos::Cell;
using dos::Colour;
using dos::video_text;

namespace {
const std::string kInside(48, ' ');

// The inside of the red box, row r, columns 18 to 65.
std::string inside(const dos::Video& v, int r) { return video_text(v, r, 18, 48); }
// The text starts ten cells in, at column 28, and is padded to the full 48. It may have 38
// characters at most: with more, the unsigned subtraction wraps and the string constructor throws.
std::string line_at_28(const std::string& text) {
  return std::string(10, ' ') + text + std::string(38 - text.size(), ' ');
}
}  // namespace

TEST(HubErrorTrap, OneMessageLinePerKindOfFailure) {
  struct Case {
    int number;
    int row;  // of the second line
    std::string line;
  };
  // 20 and 30 lie just outside 21 and 29 and must not get the printer line. A failure without a
  // message of its own shows its number on row 16 and leaves row 14 blank.
  const Case cases[] = {
      {dos::file_not_found, 14, kFileNotFoundLine},
      {dos::out_of_paper, 14, kCheckPrinterLine},
      {21, 14, kCheckPrinterLine},
      {29, 14, kCheckPrinterLine},
      {dos::device_timeout, 14, kCheckPrinterLine},
      {20, 16, "The Error number is :  20 "},
      {30, 16, "The Error number is :  30 "},
      {dos::disk_full, 16, "The Error number is :  61 "},
      {dos::no_error, 16, "The Error number is :  0 "},
      {dos::bad_argument, 16, "The Error number is :  5 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    Kitchen k;
    auto& p = k.platform();
    p.color(Colour::light_grey, Colour::black);
    p.cls();
    crumb::hub_error_trap(p, c.number);
    const dos::Video& v = p.video();
    EXPECT_EQ(p.paused_seconds, 2);
    // Comparing the blank rows as well catches a line printed on the wrong row.
    for (int r = 10; r <= 17; ++r) {
      std::string want = kInside;
      if (r == 12) want = line_at_28(kErrorLine);
      if (r == c.row) want = line_at_28(c.line);
      EXPECT_EQ(inside(v, r), want) << "row " << r;
    }
    EXPECT_EQ(v.at(12, 28), (Cell{'A', Colour::red, Colour::light_grey}));
    EXPECT_EQ(v.at(c.row, 28).fg, Colour::red);
  }
}

TEST(HubErrorTrap, AlertBoxAndItsShadow) {
  Kitchen k;
  auto& p = k.platform();
  p.color(Colour::light_grey, Colour::black);
  p.cls();
  crumb::draw_alert_box(p);
  const dos::Video& v = p.video();
  EXPECT_EQ(p.text(9, 17, 50), "\xda" + std::string(48, '\xc4') + "\xbf");
  EXPECT_EQ(p.text(18, 17, 50), "\xc0" + std::string(48, '\xc4') + "\xd9");
  EXPECT_EQ(v.at(9, 17), (Cell{218, Colour::red, Colour::light_grey}));
  EXPECT_EQ(v.at(9, 16),
            (Cell{' ', Colour::light_grey, Colour::black}));  // the top border has no shadow cell
  // The shadow is the box moved two columns left and one row down: columns 17 to 66 become 15 to
  // 64, rows 9 to 18 become 10 to 19. Shadow and cleared screen are both blank on black, so only
  // the foreground colour tells them apart.
  for (int r = 10; r <= 18; ++r) {
    EXPECT_EQ(v.at(r, 15), (Cell{' ', Colour::black, Colour::black})) << r;
    EXPECT_EQ(v.at(r, 16), (Cell{' ', Colour::black, Colour::black})) << r;
    EXPECT_EQ(v.at(r, 67), (Cell{' ', Colour::light_grey, Colour::black})) << r;
  }
  EXPECT_EQ(v.at(12, 17), (Cell{179, Colour::red, Colour::light_grey}));
  EXPECT_EQ(v.at(12, 66), (Cell{179, Colour::red, Colour::light_grey}));
  EXPECT_EQ(v.at(12, 40), (Cell{' ', Colour::red, Colour::light_grey}));
  for (int c = 15; c <= 64; ++c) EXPECT_EQ(v.at(19, c), (Cell{' ', Colour::black, Colour::black})) << c;
  EXPECT_EQ(v.at(19, 65), (Cell{' ', Colour::light_grey, Colour::black}));
  // The box leaves its colours set, so text printed next comes out red on light grey.
  EXPECT_EQ(v.fg, Colour::red);
  EXPECT_EQ(v.bg, Colour::light_grey);
}

TEST(HubErrorTrap, BlueWindowCaptions) {
  Kitchen k;
  auto& p = k.platform();
  crumb::draw_blue_window(p, crumb::CaptionMode::none);
  EXPECT_EQ(p.text(22, 8, 65), "\xc8" + std::string(63, '\xcd') + "\xbc");
  crumb::draw_blue_window(p, crumb::CaptionMode::esc_to_exit);
  // Thirteen characters from column 57 end at column 69, which leaves two border cells before the
  // corner at 72.
  EXPECT_EQ(p.text(22, 57, 13), " Esc to exit ");
  EXPECT_EQ(p.text(22, 56, 15), "\xcd Esc to exit \xcd");
  EXPECT_EQ(p.video().at(22, 57), (Cell{' ', Colour::light_grey, Colour::blue}));
  EXPECT_EQ(p.text(13, 9, 63), std::string(63, ' '));
  EXPECT_EQ(p.video().at(13, 9), (Cell{' ', Colour::light_grey, Colour::blue}));
  // This shadow is only one column to the left and one row down, so columns 8 to 72 become 7 to 71
  // on row 23.
  for (int r = 6; r <= 22; ++r) EXPECT_EQ(p.video().at(r, 7), (Cell{' ', Colour::black, Colour::black})) << r;
  EXPECT_EQ(p.video().at(23, 7), (Cell{' ', Colour::black, Colour::black}));
  EXPECT_EQ(p.video().at(23, 71), (Cell{' ', Colour::black, Colour::black}));
  EXPECT_EQ(p.video().at(23, 72), (Cell{' ', Colour::light_grey, Colour::black}));
  EXPECT_EQ(p.video().fg, Colour::light_grey);
  EXPECT_EQ(p.video().bg, Colour::blue);
}

TEST(HubErrorTrap, MissingProgramThenEnterInThePausePicksItemOneOfThatPullDown) {
  Kitchen k;
  k.remove("guidepan.pgm");
  auto& p = k.platform();
  k.put("CHECK.NUM", "4,0\r\n");
  p.keys("3");            // Printshop / Program Help: no guidepan.pgm
  p.key(dos::key_enter);  // pressed during the pause
  // The pause ended at once and left the Enter to the menu, open on
  // Printshop: item 1, Recipe.
  EXPECT_EQ(run_to_end(crumb::run_ovenhall, p), crumb::test::switched_to("loafdesk.sec"));
  // The failed pick had written 4,0; the Enter then wrote this record with the task code of
  // Recipe.
  EXPECT_EQ(k.get("CHECK.NUM"), "4,13\r\n");
  EXPECT_EQ(p.paused_seconds, 0);
  ASSERT_EQ(p.at_pause.size(), 1u);
  // The red box covers the loading box: the file line alone below the first.
  const dos::Video& v = p.at_pause[0];
  // The loading text starts at column 27, one cell left of the error lines, so any remnant of it
  // would show here.
  for (int r = 10; r <= 17; ++r) {
    std::string want = kInside;
    if (r == 12) want = line_at_28(kErrorLine);
    if (r == 14) want = line_at_28(kFileNotFoundLine);
    EXPECT_EQ(inside(v, r), want) << "row " << r;
  }
}

TEST(HubErrorTrap, ProgramHelpIsOutsideTheSuiteAndReturnsToInfo) {
  Kitchen k;
  // Unlike the dispatch tests, this one puts no ovenlore.pgm in the kitchen, so the switch finds
  // no file.
  auto& p = k.platform();
  k.put("CHECK.NUM", "2,0\r\n");
  p.key(dos::key_left);
  p.key(dos::key_left);
  p.keys("i1");  // Info / Program Help
  EXPECT_EQ(run_to_end(crumb::run_ovenhall, p), crumb::test::waiting);
  EXPECT_EQ(k.get("CHECK.NUM"), "0,0\r\n");
  ASSERT_EQ(p.at_pause.size(), 1u);
  EXPECT_EQ(inside(p.at_pause[0], 14), line_at_28(kFileNotFoundLine));
  // No key is waiting, so the pause runs its full length.
  EXPECT_EQ(p.paused_seconds, 2);
  // The menu again, on Info with item 1 highlighted.
  EXPECT_EQ(p.video().at(4, 5), (Cell{' ', Colour::light_cyan, Colour::red}));
  EXPECT_EQ(p.video().at(7, 5), (Cell{'1', Colour::light_cyan, Colour::red}));
  EXPECT_EQ(p.video().at(12, 40).ch, 185);
}

TEST(HubErrorTrap, ARecordThatCannotBeWrittenShowsItsNumberAndDispatchesNothing) {
  Kitchen k;
  // A directory under the record's name makes writing the file fail.
  std::filesystem::create_directory(k.dir() + "/CHECK.NUM");
  auto& p = k.platform();
  p.keys("3");  // Info / More Programs
  EXPECT_EQ(run_to_end(crumb::run_ovenhall, p), crumb::test::waiting);
  // The record is written before the switch, so a failed write stops the pick there.
  EXPECT_TRUE(p.switches.empty());
  ASSERT_EQ(p.at_pause.size(), 1u);
  const dos::Video& v = p.at_pause[0];
  EXPECT_EQ(inside(v, 14), kInside);
  EXPECT_EQ(inside(v, 16), line_at_28("The Error number is :  70 "));
  // This cell lies inside the red box, so the menu's background character here shows that the box
  // is gone.
  EXPECT_EQ(p.video().at(12, 40).ch, 185);  // and the menu again
}
