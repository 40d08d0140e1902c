/*
 * Runs print_recipe_worksheet on a scripted platform, first alone and then through run_ovenhall,
 * and compares what reaches the printer and the screen. The keys, and in one test a printer fault,
 * are set before the run; during it the platform collects the printed bytes in printed and
 * pictures of the screen in at_key, at_print and at_pause, which the checks read afterwards.
 * expected_worksheet builds the whole paper line by line, while expect_box checks the box that
 * asks for paper and the one shown during printing.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "menu/hub_program.h"
#include "menu/hub_tools.h"
#include "tests/support/hub_screen.h"
#include "tests/support/kitchen.h"
#include "tests/support/paper_lines.h"
#include "tests/support/prompt_box.h"
#include "tests/support/run_to_end.h"
#include "tests/support/screen.h"

using crumb::test::Kitchen;
using crumb::test::run_to_end;
using dos::Cell;
using dos::Colour;

namespace {

struct At {
  int col;
  std::string text;
};
// A printed line of texts at their columns.
std::string line(std::initializer_list<At> pieces) {
  // Columns count from 1, so each piece first pads the line to col - 1 characters: {25,
  // "Ingredient"} gets 24 blanks and ends in column 34, and a piece at 50 then pads to 49. The
  // pieces must come in column order without overlapping, since resize to a smaller length would
  // cut text already placed.
  std::string l;
  for (const At& a : pieces) {
    l.resize(a.col - 1, ' ');
    l += a.text;
  }
  return l;
}

std::vector<std::string> expected_worksheet() {
  const std::string title = "(Yeastly) The Crumbwell  Recipe Entry Worksheet";
  std::vector<std::string> l;
  auto rule = [&](char c) {
    l.push_back(std::string(80, c));
    l.emplace_back();  // the printer's own line end, then the program's
  };
  auto empty = [&](int n) { l.insert(l.end(), n, ""); };
  // The title's 47 characters fill columns 12 to 58, and the 50 tildes under it columns 11 to 60.
  l.push_back(line({{12, title}}));
  l.push_back(line({{11, std::string(50, '~')}}));
  empty(1);
  rule('\xcd');
  l.push_back(line({{25, "Ingredient"}, {50, "Measurement"}}));
  l.push_back(line({{6, "Ingredient"}, {27, "Number"}, {37, "Amount"}, {53, "Number"}, {64, "Measurement"}}));
  empty(1);
  rule('\xcd');
  for (int i = 0; i < 22; ++i) rule('-');
  empty(10);
  rule('=');
  l.push_back("NOTES :");
  l.push_back("_______");
  empty(12);
  rule('=');
  empty(2);
  l.push_back("This ingredient is : ");
  empty(1);
  for (const char* c :
       {"1.   Yeast", "2.   Flour", "3.   Salt", "4.   Butter", "5.   Dry (spice)", "6.   Dry (food)",
        "7.   Dry (milk)", "8.   Dry ( sugar)", "9.   Liquid (water)", "10.  Liquid (oil)",
        "11.  Liquid (thick)", "12.  Liquid (thin)", "13.  Chopped or grated (add start)",
        "14.  Chopped or grated (add end)", "15.  Whole (add start)", "16.  Whole (add end)"})
    l.push_back(c);
  empty(2);
  l.push_back("Use :     .125 = 1/8       .5 = 1/2");
  l.push_back("           .25 = 1/4      .66 = 2/3");
  l.push_back("           .33 = 1/3      .75 = 3/4 ");
  empty(2);
  l.push_back("The amount is of the following measure : ");
  empty(1);
  for (const char* m : {"1.  teaspoon", "2.  tablespoon", "3.  cup", "4.  ounce", "5.  pinch", "6.  can",
                        "7.  extra-large", "8.  large", "9.  small", "0.  Null prefix"})
    l.push_back(m);
  return l;
}

// The prompt box with its texts from column 12, and a letter's colours.
void expect_box(const dos::Video& v, const std::vector<std::string>& lines) {
  crumb::test::expect_prompt_box(v, 12, lines);
  // Both boxes have 20 blanks before the P of their second text, so it stands in column 12 + 20 =
  // 32.
  EXPECT_EQ(v.at(14, 32), (Cell{'P', Colour::bright_white, Colour::blue}));
}

const std::vector<std::string> kPrompt = {"          Align Top of Paper .......",
                                          "                    Press Space Bar..........       ",
                                          "                         ESC to abort printing."};

}  // namespace

TEST(RecipeWorksheet, Prints121LinesAnEmptyOneUnderEachRule) {
  Kitchen k;
  dos::ScriptedPlatform p(k.dir());
  p.keys(" ");
  EXPECT_EQ(run_to_end(crumb::print_recipe_worksheet, p), crumb::test::returned);
  const std::vector<std::string> paper = crumb::test::paper_lines(p.printed);
  const std::vector<std::string> expected = expected_worksheet();
  ASSERT_EQ(expected.size(), 121u);
  EXPECT_EQ(paper, expected);
  EXPECT_TRUE(p.printed.ends_with("\r\n"));
  // Besides the line ends no control character may reach the printer. The cast matters for the
  // rule character \xcd, which is negative where char is signed and would fail the comparison with
  // a blank.
  for (char c : p.printed)
    EXPECT_TRUE(c == '\r' || c == '\n' || static_cast<unsigned char>(c) >= ' ') << int(c);
  // The printing box: two lines, and no way to stop it.
  ASSERT_TRUE(p.at_print.has_value());
  expect_box(*p.at_print, {"          Printing in progress......",
                           "                    Please hold on...........       "});
}

TEST(RecipeWorksheet, OnlySpaceOrEscLeaveThePromptAndEscPrintsNothing) {
  Kitchen k;
  auto& p = k.platform();
  crumb::test::fill_screen(p);
  const dos::Video hub = p.video();
  p.keys("x\r");
  p.key(dos::key_up);
  p.key(dos::key_esc);
  EXPECT_EQ(run_to_end(crumb::print_recipe_worksheet, p), crumb::test::returned);
  EXPECT_TRUE(p.printed.empty());
  // One picture for each key taken: x, Enter, the up arrow and Esc. The first shows the prompt
  // before any answer, so the others matching it means that the refused keys changed nothing.
  ASSERT_EQ(p.at_key.size(), 4u);
  expect_box(p.at_key[0], kPrompt);
  for (const dos::Video& v : p.at_key) {
    EXPECT_EQ(crumb::test::screen_utf8(v), crumb::test::screen_utf8(p.at_key[0]));
    EXPECT_EQ(crumb::test::changed_outside(hub, v, {{8, 10, 21, 69}}), std::vector<std::string>{});
  }
}

TEST(RecipeWorksheet, FromThePrintshopMenuAndBackToIt) {
  Kitchen k;
  k.put("CHECK.NUM", "4,0\r\n");
  auto& p = k.platform();
  std::optional<dos::Video> at_loading_box;
  // Called while the program runs; the test for an empty at_loading_box keeps the first screen
  // with the loading text, before the prompt covers it.
  p.in_present = [&] {
    if (!at_loading_box && p.text(12, 27, 23) == "Please hold on.........") at_loading_box = p.video();
  };
  p.keys("5 ");
  EXPECT_EQ(run_to_end(crumb::run_ovenhall, p), crumb::test::waiting);
  EXPECT_EQ(crumb::test::paper_lines(p.printed).size(), 121u);
  EXPECT_EQ(k.get("CHECK.NUM"), "4,0\r\n");
  // The prompt covers the loading box; the rest of the hub's screen stays.
  ASSERT_TRUE(at_loading_box.has_value());
  const dos::Video& prompt = p.at_key.at(1);
  expect_box(prompt, kPrompt);
  EXPECT_EQ(crumb::test::changed_outside(*at_loading_box, prompt, {{8, 10, 21, 69}}),
            std::vector<std::string>{});
  // The next pass: the menu on Printshop, its title highlighted.
  EXPECT_EQ(p.video().at(4, 46).fg, Colour::light_cyan);
}

TEST(RecipeWorksheet, APrinterFaultShowsTheHubsErrorScreenThenTheMenu) {
  Kitchen k;
  k.put("CHECK.NUM", "4,0\r\n");
  auto& p = k.platform();
  // Set before the run, so the space that starts the printing leads to the error screen.
  p.printer_fault = dos::out_of_paper;
  p.keys("5 ");
  p.idle();  // the error screen's pause runs out
  EXPECT_EQ(run_to_end(crumb::run_ovenhall, p), crumb::test::waiting);
  ASSERT_EQ(p.at_pause.size(), 1u);
  EXPECT_EQ(dos::video_text(p.at_pause[0], 14, 28, 26), "  .....CHECK your Printer!");
  EXPECT_EQ(p.video().at(4, 46).fg, Colour::light_cyan);
}
