/*
 * Checks the conversion charts in both forms: three screens paged with Space and Tab, and one long
 * printout. Each test makes a kitchen with a scripted platform, queues the keys, runs the tool to
 * its end and then looks at what the platform kept: the screen in front of each key, the screen
 * left at the end and the bytes sent to the printer. The expected screens and the expected paper
 * stand in full as texts at the top, and the tests compare against them character by character.
 * The last test goes through the hub, to see where a printer fault leads.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "menu/hub_program.h"
#include "menu/hub_tools.h"
#include "tests/support/kitchen.h"
#include "tests/support/paper_lines.h"
#include "tests/support/run_to_end.h"
#include "tests/support/screen.h"

using crumb::test::Kitchen;
using crumb::test::paper_lines;
using crumb::test::returned;
using crumb::test::run_to_end;
using crumb::test::waiting;
using dos::Cell;
using dos::Colour;

namespace {

// Rows 1 to 25 as characters without colours. The █ stands for the panel (columns 6 to 75, rows 2
// to 22) and also for its shadow, two columns to the right and one row down, so only the cell
// checks in the tests tell the two apart. The entries fill rows 7 to 21, and the bottom row offers
// no Tab because no chart comes before this one.
const std::string kChartOne = crumb::test::screen(R"(
║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║
║║║║║██████████████████████████████████████████████████████████████████████║║║║║
║║║║║██  WEIGHTS AND MEASURES :                                          ████║║║
║║║║║██                                                                  ████║║║
║║║║║██  THIS                    IS EQUAL TO :                           ████║║║
║║║║║██~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~████║║║
║║║║║██  Pinch                   1/16 teaspoon                           ████║║║
║║║║║██  1 1/2 teaspoon          1/2 tablespoon                          ████║║║
║║║║║██  3 teaspoons             1 tablespoon                            ████║║║
║║║║║██  6 teaspoons             1/8 cup                                 ████║║║
║║║║║██  1 tablespoons           1/2 fluid ounce                         ████║║║
║║║║║██  2 tablespoons           1/8 cup                                 ████║║║
║║║║║██  4 tablespoons           1/4 cup                                 ████║║║
║║║║║██  5 1/3 tablespoons       1/3 cup                                 ████║║║
║║║║║██  8 tablespoons           1/2 cup                                 ████║║║
║║║║║██  10 2/3 tablespoons      2/3 cup                                 ████║║║
║║║║║██  12 tablespoons          3/4 cup                                 ████║║║
║║║║║██  16 tablespoons          1 cup                                   ████║║║
║║║║║██  3/8 cup                 1/4 cup plus 2 tablespoons              ████║║║
║║║║║██  5/8 cup                 1/2 cup plus 2 tablespoons              ████║║║
║║║║║██  7/8 cup                 3/4 cup plus 2 tablespoons              ████║║║
║║║║║████████████████████████████████████████████████████████████████████████║║║
║║║║║║║████████████████████████████████████████████████████Press Space-bar███║║║


)");

// The same panel with fifteen more entries, and the Tab hint now on the bottom row. The wording is
// compared as it stands, so a changed entry in the program needs the same change here and in
// kPrintout.
const std::string kChartTwo = crumb::test::screen(R"(
║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║
║║║║║██████████████████████████████████████████████████████████████████████║║║║║
║║║║║██  WEIGHTS AND MEASURES :                                          ████║║║
║║║║║██                                                                  ████║║║
║║║║║██  THIS                    IS EQUAL TO :                           ████║║║
║║║║║██~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~████║║║
║║║║║██  1 cup                   1/2 pint  or 8 fluid ounces             ████║║║
║║║║║██  2 cups                  1 pint or 16 fluid ounces               ████║║║
║║║║║██  4 cups                  1 quart or 32 fluid ounces              ████║║║
║║║║║██  2 pints                 1 quart or 32 fluid ounces              ████║║║
║║║║║██  2 quarts                1/2 gallon or 64 fluid ounces           ████║║║
║║║║║██  4 quarts                1 gallon or 128 fluid ounces            ████║║║
║║║║║██  8 (dry) quarts          1 peck                                  ████║║║
║║║║║██  4 pecks                 1 bushel                                ████║║║
║║║║║██  16 ounces               1 pound                                 ████║║║
║║║║║██  1 gram                  .035 ounces                             ████║║║
║║║║║██  1 kilogram              2.21 pounds                             ████║║║
║║║║║██  1 ounce                 28.35 grams                             ████║║║
║║║║║██  1 teaspoon              4.9 mililiters                          ████║║║
║║║║║██  1 tablespoon            14.8 mililiters                         ████║║║
║║║║║██  1 cup                   236.6 mililiters                        ████║║║
║║║║║████████████████████████████████████████████████████████████████████████║║║
║║║║║║║██Tab for previous chart     ███████████████████████Press Space-bar███║║║


)");

// Nine substitutions fill the same fifteen rows, as six of them take two lines. On the screen the
// second line of an entry begins in column 38, four further in than the first line's column 34,
// while in kPrintout both begin in column 34. The two layouts therefore can't be derived from each
// other by shifting whole lines.
const std::string kChartThree = crumb::test::screen(R"(
║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║
║║║║║██████████████████████████████████████████████████████████████████████║║║║║
║║║║║██  INGREDIENT SUBSTITUTIONS:                                       ████║║║
║║║║║██                                                                  ████║║║
║║║║║██  THIS                    IS EQUAL TO :                           ████║║║
║║║║║██~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~████║║║
║║║║║██  1 tsp Baking powder     1/4 tsp baking soda                     ████║║║
║║║║║██                              plus 1/2 tsp cream of tartar        ████║║║
║║║║║██  1 cup Buttermilk        1 cup plain yogurt or                   ████║║║
║║║║║██                              1 tablespoon vinegar in 1 cup milk  ████║║║
║║║║║██  1 oz Unsw chocolate     3 tbsp unsweetened cocoa plus           ████║║║
║║║║║██                              1 tbsp butter or margarine          ████║║║
║║║║║██  2 cups Corn syrup       1 cup granulated sugar                  ████║║║
║║║║║██  1 cup Honey             1 1/4 cups granulated sugar             ████║║║
║║║║║██  1 cup Skim milk         1/3 cup non-fat dry milk plus           ████║║║
║║║║║██                              3/4 cup water                       ████║║║
║║║║║██  1 cup Whole milk        1/2 cup evaporated milk plus            ████║║║
║║║║║██                              1/2 cup water                       ████║║║
║║║║║██  1 cup Molasses          3/4 cup granulated sugar                ████║║║
║║║║║██  1 cup Sour cream        3 tbsp butter plus buttermilk or        ████║║║
║║║║║██                              yogurt to equal 1 cup               ████║║║
║║║║║████████████████████████████████████████████████████████████████████████║║║
║║║║║║║██Tab for previous chart     ███████████████████████Press Space-bar███║║║


)");

// Which chart a screen shows, by its heading and first row; 0 for none.
int chart_shown(const dos::Video& v) {
  // Row 7 is the first entry row and column 10 the first letter of its left column. Eight
  // characters are enough to tell the charts apart there, but only on this row: further down,
  // chart 3 has entries that also begin with "1 cup".
  const std::string first = dos::video_text(v, 7, 10, 8);
  if (first == "Pinch   ") return 1;
  if (first == "1 cup   ") return 2;
  if (first == "1 tsp Ba") return 3;
  return 0;
}

// The printout, line by line (CR LF between them in the bytes sent).
const std::string kPrintout = R"(       WEIGHTS AND MEASURES :

         THIS                    IS EQUAL TO :
       ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~

         Pinch                   1/16 teaspoon

         1 1/2 teaspoon          1/2 tablespoon

         3 teaspoons             1 tablespoon

         6 teaspoons             1/8 cup

         1 tablespoons           1/2 fluid ounce

         2 tablespoons           1/8 cup

         4 tablespoons           1/4 cup

         5 1/3 tablespoons       1/3 cup

         8 tablespoons           1/2 cup

         10 2/3 tablespoons      2/3 cup

         12 tablespoons          3/4 cup

         16 tablespoons          1 cup

         3/8 cup                 1/4 cup plus 2 tablespoons

         5/8 cup                 1/2 cup plus 2 tablespoons

         7/8 cup                 3/4 cup plus 2 tablespoons

         1 cup                   1/2 pint  or 8 fluid ounces

         2 cups                  1 pint or 16 fluid ounces

         4 cups                  1 quart or 32 fluid ounces

         2 pints                 1 quart or 32 fluid ounces

         2 quarts                1/2 gallon or 64 fluid ounces

         4 quarts                1 gallon or 128 fluid ounces


















       WEIGHTS AND MEASURES :

         THIS                    IS EQUAL TO :
       ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~

         8 (dry) quarts          1 peck

         4 pecks                 1 bushel

         16 ounces               1 pound

         1 gram                  .035 ounces

         1 kilogram              2.21 pounds

         1 ounce                 28.35 grams

         1 teaspoon              4.9 mililiters

         1 tablespoon            14.8 mililiters

         1 cup                   236.6 mililiters






       INGREDIENT SUBSTITUTIONS:

         THIS                    IS EQUAL TO :
       ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~

         1 tsp Baking powder     1/4 tsp baking soda
                                 plus 1/2 tsp cream of tartar

         1 cup Buttermilk        1 cup plain yogurt or
                                 1 tablespoon vinegar in 1 cup milk

         1 oz Unsw chocolate     3 tbsp unsweetened cocoa plus
                                 1 tbsp butter or margarine

         2 cups Corn syrup       1 cup granulated sugar

         1 cup Honey             1 1/4 cups granulated sugar

         1 cup Skim milk         1/3 cup non-fat dry milk plus
                                 3/4 cup water

         1 cup Whole milk        1/2 cup evaporated milk plus
                                 1/2 cup water

         1 cup Molasses          3/4 cup granulated sugar

         1 cup Sour cream        3 tbsp butter plus buttermilk or
                                 yogurt to equal 1 cup











)";

// The raw string holds bare line feeds, while the printer gets a carriage return with each. "a\nb"
// becomes "a\r\nb"; other characters pass unchanged, and an empty text stays empty.
std::string with_crlf(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// The printer fails with 27 once it has taken this many sends.
class PrinterGoingOffLine : public dos::ScriptedPlatform {
 public:
  // The directory goes to the scripted platform, so this printer works on a kitchen's files like
  // the usual one; sends is the number of writes that succeed before the fault.
  PrinterGoingOffLine(std::string dir, int sends) : ScriptedPlatform(std::move(dir)), sends_left_(sends) {}
  void lpt_write(std::string_view bytes) override {
    // The test comes before the write is passed on, so a refused send leaves nothing in the
    // printed bytes. With sends 5, five writes go through and the sixth raises 27; with 0 the very
    // first does. The count keeps falling below zero, so later writes would fail too.
    if (sends_left_-- <= 0) dos::raise_error(27, "printer");
    ScriptedPlatform::lpt_write(bytes);
  }

 private:
  // Writes still to be accepted; zero or less means the printer is off line.
  int sends_left_;
};

}  // namespace

TEST(ConversionCharts, EachChartOnItsPanel) {
  Kitchen k;
  auto& p = k.platform();
  // Two Spaces for three charts: the first two are kept in front of their keys, and the third is
  // left on the screen when the keys run out.
  p.keys("  ");
  // The run ends as waiting when the program still wants a key and none is left, and as returned
  // when the program ends by itself.
  EXPECT_EQ(run_to_end(crumb::show_conversion_charts, p), waiting);
  // An assertion that stops the test, because the next lines index both kept screens.
  ASSERT_EQ(p.at_key.size(), 2u);
  EXPECT_EQ(crumb::test::screen_utf8(p.at_key[0]), kChartOne);
  EXPECT_EQ(crumb::test::screen_utf8(p.at_key[1]), kChartTwo);
  EXPECT_EQ(crumb::test::screen_utf8(p), kChartThree);

  // The text comparison above sees no colours, so single cells are picked where they matter: the
  // backdrop's corner, two opposite corners of the dark grey panel, the black shadow at the right
  // and below, the cleared row under it all, the heading, and the column titles and rule in black
  // on light grey. Characters 186 and 219 are the ║ and █ of the expected screens.
  const dos::Video& v = p.at_key[0];
  EXPECT_EQ(v.at(1, 1), (Cell{186, Colour::bright_white, Colour::light_grey}));
  EXPECT_EQ(v.at(2, 6), (Cell{219, Colour::dark_grey, Colour::light_grey}));
  EXPECT_EQ(v.at(22, 75), (Cell{219, Colour::dark_grey, Colour::light_grey}));
  EXPECT_EQ(v.at(3, 76), (Cell{219, Colour::black, Colour::black}));
  EXPECT_EQ(v.at(23, 8), (Cell{219, Colour::black, Colour::black}));
  EXPECT_EQ(v.at(24, 1), (Cell{' ', Colour::bright_white, Colour::light_grey}));
  EXPECT_EQ(v.at(3, 10), (Cell{'W', Colour::bright_white, Colour::black}));
  EXPECT_EQ(v.at(4, 73), (Cell{' ', Colour::bright_white, Colour::black}));
  EXPECT_EQ(v.at(5, 10), (Cell{'T', Colour::black, Colour::light_grey}));
  EXPECT_EQ(v.at(6, 73), (Cell{'~', Colour::black, Colour::light_grey}));
  EXPECT_EQ(v.at(23, 60), (Cell{'P', Colour::bright_white, Colour::black}));
  EXPECT_EQ(p.video().at(23, 10), (Cell{'T', Colour::bright_white, Colour::black}));
}

TEST(ConversionCharts, StripesAlternateByChartRow) {
  // The background of rows 7 to 21 across the chart's width: cyan (shown
  // from colour 11) or light grey, both lines of a two-line row alike.
  const std::string one_line_rows = "CGCGCGCGCGCGCGC";
  // Each string of Spaces leaves another chart on the screen: none the first, one the second, two
  // the third.
  struct Case {
    std::string keys;
    std::string stripes;
  };
  const Case cases[] = {
      {"", one_line_rows},
      {" ", one_line_rows},
      {"  ", "CCGGCCGCGGCCGCC"},  // rows 7-8, 11-12, 14, 17-18, 20-21 cyan
  };
  for (const Case& c : cases) {
    // The number of Spaces plus one is the number of the chart, which a failure then names.
    SCOPED_TRACE(c.keys.size() + 1);
    Kitchen k;
    auto& p = k.platform();
    p.keys(c.keys);
    EXPECT_EQ(run_to_end(crumb::show_conversion_charts, p), waiting);
    std::string stripes;
    for (int row = 7; row <= 21; ++row) {
      // Column 8 stands for its whole row at first, and the loop below holds the other columns to
      // it. A colour that is neither of the two becomes '?', so the final comparison shows which
      // row went wrong.
      const int bg = p.video().at(row, 8).bg;
      stripes += bg == Colour::cyan ? 'C' : bg == Colour::light_grey ? 'G' : '?';
      for (int col = 8; col <= 73; ++col) {
        // Stops at the first wrong cell and names it by row and column, instead of reporting up to
        // 66 cells for one bad row.
        ASSERT_EQ(p.video().at(row, col).bg, bg) << row << "," << col;
        ASSERT_EQ(p.video().at(row, col).fg, Colour::black) << row << "," << col;
      }
    }
    EXPECT_EQ(stripes, c.stripes);
  }
}

TEST(ConversionCharts, SpaceAndTabPageAndOnlySpaceOnTheLastEnds) {
  using dos::key_enter, dos::key_esc, dos::key_space, dos::key_tab, dos::key_up;
  // A key that does nothing shows as the same chart twice running. In the second case Space leads
  // to 2, Tab back to 1, another Tab stays on 1 as nothing comes before it, and Space leads to 2
  // again: 1, 2, 1, 1, 2.
  struct Case {
    std::vector<dos::Key> keys;
    std::vector<int> charts;  // the chart in front of each key, then the one left waiting
    crumb::test::Ending end;
  };
  const Case cases[] = {
      {{key_esc, key_tab, key_enter, "x", key_space}, {1, 1, 1, 1, 1, 2}, waiting},  // chart 1: Space alone
      {{key_space, key_tab, key_tab, key_space}, {1, 2, 1, 1, 2}, waiting},
      {{key_space, key_space, key_tab, key_tab}, {1, 2, 3, 2, 1}, waiting},
      {{key_space, key_up, key_space}, {1, 2, 2, 3}, waiting},
      {{key_space, key_space, key_esc, key_enter, key_space}, {1, 2, 3, 3, 3}, returned},  // no Esc
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.charts.size());
    Kitchen k;
    auto& p = k.platform();
    for (const dos::Key& key : c.keys) p.key(key);
    EXPECT_EQ(run_to_end(crumb::show_conversion_charts, p), c.end);
    std::vector<int> seen;
    for (const dos::Video& v : p.at_key) seen.push_back(chart_shown(v));
    // The screen after the last key counts only while the tool still waits on it. A waiting case
    // thus lists one chart more than it has keys, and a returned case exactly as many as keys.
    if (c.end == waiting) seen.push_back(chart_shown(p.video()));
    EXPECT_EQ(seen, c.charts);
  }
}

TEST(ConversionChartsOnPaper, PromptThenTheWholePrintout) {
  Kitchen k;
  auto& p = k.platform();
  // Three keys, so the screen in front of the Space is the third one kept. It must still show the
  // prompt, which proves that the first two neither printed nor left.
  p.keys("x\r ");  // a letter and Enter do nothing
  EXPECT_EQ(run_to_end(crumb::print_conversion_charts, p), returned);
  ASSERT_EQ(p.at_key.size(), 3u);
  const dos::Video& prompt = p.at_key[2];
  EXPECT_EQ(dos::video_text(prompt, 12, 27, 31), "Press Space Bar to print.......");
  EXPECT_EQ(dos::video_text(prompt, 14, 27, 30), "   ......or ESC for Main menu.");
  EXPECT_EQ(prompt.at(9, 17), (Cell{218, Colour::red, Colour::light_grey}));
  EXPECT_EQ(prompt.at(12, 27), (Cell{'P', Colour::red, Colour::light_grey}));
  // The shorter text is read to the old prompt's full width of 31, so leftovers of "Press Space
  // Bar to print......." behind it would show as a failure.
  EXPECT_EQ(p.text(12, 27, 31), "Please hold on.........        ");  // the box drawn again
  EXPECT_EQ(p.text(14, 27, 33), "     ...... Printing in progress.");
  EXPECT_EQ(p.video().at(14, 27), (Cell{' ', Colour::red, Colour::light_grey}));

  // The whole printout byte for byte; the checks after it state its layout in a way that is easier
  // to read when it breaks.
  EXPECT_EQ(p.printed, with_crlf(kPrintout));
  // A last line without its CR LF could stay in the printer, or the next printout would go on in
  // the same line.
  EXPECT_TRUE(p.printed.ends_with("\r\n")) << "a line not ended";
  const std::vector<std::string> lines = paper_lines(p.printed);
  EXPECT_EQ(lines.size(), 131u);
  // At most 78 characters in a line.
  for (const std::string& line : lines) EXPECT_LT(line.size(), 79u) << line;  // never reaches column 80
  // Where the blocks of the printout begin and end.
  struct Line {
    size_t number;
    std::string text;
  };
  const Line landmarks[] = {
      {1, "       WEIGHTS AND MEASURES :"},
      {3, "         THIS                    IS EQUAL TO :"},
      {4, "       " + std::string(66, '~')},
      {6, "         Pinch                   1/16 teaspoon"},
      {34, "         7/8 cup                 3/4 cup plus 2 tablespoons"},
      {36, "         1 cup                   1/2 pint  or 8 fluid ounces"},
      {46, "         4 quarts                1 gallon or 128 fluid ounces"},
      {65, "       WEIGHTS AND MEASURES :"},
      {70, "         8 (dry) quarts          1 peck"},
      {86, "         1 cup                   236.6 mililiters"},
      {93, "       INGREDIENT SUBSTITUTIONS:"},
      {111, "         1 cup Skim milk         1/3 cup non-fat dry milk plus"},
      {112, "                                 3/4 cup water"},
      {120, "                                 yogurt to equal 1 cup"},
  };
  // The line numbers count from 1, as on paper, and the vector from 0.
  for (const Line& l : landmarks) EXPECT_EQ(lines[l.number - 1], l.text) << l.number;
  // The edges of the gaps: 47 and 64 are the first and last empty lines before the second heading,
  // 87 and 92 those before the third, and 121 and 131 those at the end.
  for (size_t n : {2, 5, 47, 48, 64, 69, 85, 87, 92, 121, 122, 131}) EXPECT_EQ(lines[n - 1], "") << n;
}

TEST(ConversionChartsOnPaper, EscAtThePromptPrintsNothing) {
  Kitchen k;
  auto& p = k.platform();
  // A key with no meaning at the prompt comes first, so the Esc is seen to work on a prompt that
  // has already passed over one.
  p.key(dos::key_down);
  p.key(dos::key_esc);
  EXPECT_EQ(run_to_end(crumb::print_conversion_charts, p), returned);
  EXPECT_EQ(p.printed, "");
  // The prompt is still there, so the box with "Please hold on" was never drawn.
  EXPECT_EQ(p.text(12, 27, 31), "Press Space Bar to print.......");
}

TEST(ConversionChartsOnPaper, APrinterFaultLeavesWhatWasSentAndSendsNoMore) {
  // A fault on the very first send and one in the middle of the printout.
  for (int sends : {0, 5}) {
    SCOPED_TRACE(sends);
    Kitchen k;
    // Takes the place of the kitchen's own platform but works in the same folder.
    PrinterGoingOffLine p(k.dir(), sends);
    p.keys(" ");
    EXPECT_EQ(run_to_end(crumb::print_conversion_charts, p), crumb::test::failed_with(27));
    // The box is drawn before the first send, so it stands there even when the printer takes
    // nothing at all.
    EXPECT_EQ(p.text(12, 27, 23), "Please hold on.........");
    // What went out is the start of the printout, whole lines only.
    EXPECT_EQ(p.printed, with_crlf(kPrintout).substr(0, p.printed.size()));
    // An empty text is also a start of the printout, so the check above alone would pass if
    // nothing had been sent in the second case.
    EXPECT_EQ(p.printed.empty(), sends == 0);
    if (!p.printed.empty()) {
      EXPECT_EQ(p.printed.substr(p.printed.size() - 2), "\r\n");
    }
  }
}

TEST(ConversionChartsOnPaper, ThroughTheHubAFaultShowsThePrinterLine) {
  Kitchen k;
  // The hub comes up with the Printshop menu in front, where the key 2 picks the tables; the
  // delete tests get the Recipes menu with a 2 in place of the 4.
  k.put("CHECK.NUM", "4,0\r\n");
  auto& p = k.platform();
  // Here the platform itself is set to fail with 27, and no byte gets out.
  p.printer_fault = 27;
  p.keys("2 ");  // Printshop / Conversion tables, Space
  // Lets the pause of the error screen run out, after which the hub goes on to its menu.
  p.idle();
  EXPECT_EQ(run_to_end(crumb::run_ovenhall, p), waiting);
  // One pause only, so the error screen was shown once.
  ASSERT_EQ(p.at_pause.size(), 1u);
  EXPECT_EQ(dos::video_text(p.at_pause[0], 12, 28, 26), "An ERROR has occurred.....");
  EXPECT_EQ(dos::video_text(p.at_pause[0], 14, 28, 26), "  .....CHECK your Printer!");
  EXPECT_EQ(p.printed, "");
  // Back on the menu the tool was chosen from, not at the start of the program.
  EXPECT_NE(p.row_text(8).find("2. Conversion tables"), std::string::npos) << p.row_text(8);
}
