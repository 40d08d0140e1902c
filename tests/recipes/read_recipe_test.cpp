// The read task from the recipe program's start: machine, recipe and
// capacity, the ingredient pages, the notes page and its keys.
#include <gtest/gtest.h>

#include <functional>

#include "recipes/recipe_program.h"
#include "tests/support/kitchen.h"
#include "tests/support/program_run.h"
#include "tests/support/records.h"

using dos::Colour;

using crumb::test::ingredient;
using crumb::test::Kitchen;
using crumb::test::machine_record;
using crumb::test::switched_to;
using crumb::test::waiting;

namespace {

// Without the picture's crumb, crust and surround at its end.
std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\xb4' || s.back() == '\xb0' || s.back() == '\xb3')) s.pop_back();
  return s;
}

// Sixteen lines, fourteen of them placed (classes 0 and 17 never are).
std::string fourteen_placed() {
  std::string s = "16,2,1.5\r\n";
  for (int cls : {9, 1, 2, 0, 3, 4, 5, 6, 7, 8, 17, 10, 11, 12, 13, 14})
    s += ingredient("class " + std::to_string(cls), cls, "1", "cup");
  return s + "\"First note, with a comma\"\r\n\"Second note\"\r\n";
}

struct Loafdesk : crumb::test::ProgramRun {
  Loafdesk() : ProgramRun(crumb::run_recipe_task) {
    kitchen.put_all_data();
    kitchen.put("BREAD.NAM", "2\r\n\"Fourteen\"\r\n\"Trio\"\r\n");
    kitchen.put("FOUR.BRD", fourteen_placed());
    kitchen.put("TRIO.BRD", "3,0,1\r\n" + ingredient("water", 9, "1", "cup") +
                                ingredient("yeast", 1, "2", "tsps") + ingredient("flour", 2, "2", "cups"));
  }
  void make(const std::string& m) { kitchen.put("BMACH.INF", machine_record(m)); }

  // Starts the program afresh on the keys.
  crumb::test::Ending run(std::string_view keys) {
    p.at_pause.clear();
    return ProgramRun::run(keys);
  }
  // Rows 16 and 14 from column 28 at the last error pause of the run.
  std::string error_line() const { return paused_line(16); }
  std::string file_line() const { return paused_line(14); }
  std::string paused_line(int row) const {
    return p.at_pause.empty() ? "" : trimmed(dos::video_text(p.at_pause.back(), row, 28, 30));
  }
  // An ingredient row: amount at column 23, measure at 29, name at 36.
  std::string line(int row) const { return trimmed(p.text(row, 23, 50)); }
};

std::string row_of(const std::string& amount, const std::string& measure, const std::string& name) {
  std::string s = amount;
  s.resize(6, ' ');
  s += measure;
  s.resize(13, ' ');
  return s + name;
}

void expect_colours(const Loafdesk& d, int row, int col, int len, Colour fg, Colour bg) {
  for (int c = col; c < col + len; ++c) {
    const dos::Cell& cell = d.p.video().at(row, c);
    EXPECT_TRUE(cell.fg == fg && cell.bg == bg) << "row " << row << " col " << c;
  }
}

constexpr char kBackdropRow[] = "\xb4\xb4\xb4\xb4\xb4";
const std::string kPageBreak = "Press  SPACE-BAR  for more ingredients or ESC  for Main menu";
const std::string kNextSlice = "Press  SPACE-BAR  for next slice";

}  // namespace

TEST(ReadRecipe, FourteenPlacedLinesOverTwoPagesWithTheNoteOnTheFirst) {
  Loafdesk d;
  d.make("Toastmaster");
  ASSERT_EQ(d.run("Y1\r4"), waiting);
  EXPECT_EQ(d.at(4, 20, 21), "Recipe for : Fourteen");
  EXPECT_EQ(d.at(5, 19, 47), std::string(46, '~') + "\xb4");
  EXPECT_EQ(d.at(6, 17, 37), "NOTE : As of this writing Toastmaster");
  EXPECT_EQ(d.at(7, 24, 39), "does not have a large capacity machine.");
  // The toa order: yeast, dry milk, food, sugar, salt, spice, chopped,
  // butter, flour, thick, oil, thin, water; then the page break.
  const int order[] = {1, 7, 6, 8, 3, 5, 13, 4, 2, 11, 10, 12, 9};
  for (int i = 0; i < 13; ++i)
    EXPECT_EQ(d.line(8 + i), row_of("1", "cup", "class " + std::to_string(order[i]))) << "row " << 8 + i;
  expect_colours(d, 8, 23, 20, Colour::black, Colour::light_grey);
  EXPECT_EQ(d.line(21), "");
  EXPECT_EQ(d.at(23, 13, kPageBreak.size() + 1), kPageBreak + "\xb4");
  expect_colours(d, 23, 13, 6, Colour::black, Colour::light_grey);
  expect_colours(d, 23, 19, 11, Colour::red, Colour::light_grey);
  expect_colours(d, 23, 30, 24, Colour::black, Colour::light_grey);
  expect_colours(d, 23, 54, 5, Colour::red, Colour::light_grey);
  expect_colours(d, 23, 59, 14, Colour::black, Colour::light_grey);

  // Keys not offered do nothing; Space shows the second page.
  ASSERT_EQ(d.run("Y1\r4xP\r "), waiting);
  EXPECT_EQ(d.at(4, 20, 21), "Recipe for : Fourteen");
  EXPECT_EQ(d.at(6, 17, 5), kBackdropRow);  // no note past the first page
  EXPECT_EQ(d.at(7, 24, 5), kBackdropRow);
  EXPECT_EQ(d.line(8), row_of("1", "cup", "class 14"));
  EXPECT_EQ(d.line(9), "");
  EXPECT_EQ(d.at(23, 25, kNextSlice.size()), kNextSlice);
  expect_colours(d, 23, 31, 11, Colour::red, Colour::light_grey);
  EXPECT_EQ(d.at(23, 13, 5), kBackdropRow);

  // Only Space leaves the next-slice prompt.
  ASSERT_EQ(d.run("Y1\r4 " + dos::key_esc + "x"), waiting);
  EXPECT_EQ(d.at(23, 25, kNextSlice.size()), kNextSlice);

  // Space on the notes page orders the recipe again: the note is back on
  // the first page.
  ASSERT_EQ(d.run("Y1\r4   "), waiting);
  EXPECT_EQ(d.at(6, 17, 37), "NOTE : As of this writing Toastmaster");
  EXPECT_EQ(d.at(7, 24, 39), "does not have a large capacity machine.");
  EXPECT_EQ(d.line(8), row_of("1", "cup", "class 1"));
  EXPECT_EQ(d.at(23, 13, kPageBreak.size()), kPageBreak);
}

TEST(ReadRecipe, ThirteenPlacedLinesBreakBeforeAnEmptyPage) {
  Loafdesk d;
  d.make("Welbilt (DAK)");
  std::string s = "13,0,1\r\n";
  for (int i = 1; i <= 13; ++i) s += ingredient("flour " + std::to_string(i), 2, "1", "cup");
  d.kitchen.put("FOUR.BRD", s);
  ASSERT_EQ(d.run("Y1\r1"), waiting);
  EXPECT_EQ(d.line(20), row_of("1", "cup", "flour 13"));
  EXPECT_EQ(d.at(23, 13, 6), "Press ");
  ASSERT_EQ(d.run("Y1\r1 "), waiting);
  EXPECT_EQ(d.at(4, 20, 21), "Recipe for : Fourteen");
  EXPECT_EQ(d.line(8), "");
  EXPECT_EQ(d.at(23, 25, kNextSlice.size()), kNextSlice);
}

TEST(ReadRecipe, EscAtAPageBreakEndsTheTask) {
  Loafdesk d;
  d.make("Panasonic");
  EXPECT_EQ(d.run("Y1\r3" + dos::key_esc), switched_to("ovenhall"));
  EXPECT_EQ(d.at(12, 20, 23), "Please hold on.........");
  EXPECT_EQ(d.at(14, 20, 32), "      ......loading Main Module.");
  EXPECT_EQ(d.error_line(), "");  // no error screen on the way
  EXPECT_EQ(d.line(8), "");       // the closing lines stand on a fresh backdrop
  EXPECT_FALSE(d.kitchen.has("RECSTAY.DAT"));
}

TEST(ReadRecipe, TheNotesPageAndItsKeys) {
  Loafdesk d;
  d.make("Panasonic");
  const std::string to_notes = "Y1\r3  ";
  ASSERT_EQ(d.run(to_notes + "x"), waiting);
  EXPECT_EQ(d.at(4, 20, 21), "Recipe for : Fourteen");
  EXPECT_EQ(d.at(5, 19, 46), std::string(46, '~'));
  EXPECT_EQ(d.at(8, 14, 14), "Recipe Notes :");
  EXPECT_EQ(d.at(9, 14, 5), kBackdropRow);
  EXPECT_EQ(d.at(10, 14, 24), "First note, with a comma");
  EXPECT_EQ(d.at(11, 14, 11), "Second note");
  EXPECT_EQ(d.at(12, 14, 5), kBackdropRow);
  EXPECT_EQ(d.at(23, 7, 15), " SPACE  - last ");
  expect_colours(d, 23, 7, 7, Colour::red, Colour::light_grey);
  expect_colours(d, 23, 14, 8, Colour::black, Colour::light_grey);
  EXPECT_EQ(d.at(23, 25, 17), " ESC  - Main menu");
  expect_colours(d, 23, 25, 5, Colour::red, Colour::light_grey);
  expect_colours(d, 23, 30, 12, Colour::black, Colour::light_grey);
  EXPECT_EQ(d.at(23, 45, 11), " P  - Print");
  expect_colours(d, 23, 45, 3, Colour::red, Colour::light_grey);
  expect_colours(d, 23, 48, 8, Colour::black, Colour::light_grey);
  EXPECT_EQ(d.at(23, 60, 13), " A  - another");
  expect_colours(d, 23, 60, 3, Colour::red, Colour::light_grey);
  expect_colours(d, 23, 63, 10, Colour::black, Colour::light_grey);

  EXPECT_EQ(d.run(to_notes + dos::key_esc), switched_to("ovenhall"));
  EXPECT_EQ(d.at(14, 20, 32), "      ......loading Main Module.");

  // A goes back to the machine question, then the chooser and the capacity.
  ASSERT_EQ(d.run(to_notes + "a"), waiting);
  EXPECT_EQ(d.at(12, 28, 17), "Panasonic format?");
  ASSERT_EQ(d.run(to_notes + "AY2\r"), waiting);
  EXPECT_EQ(d.at(10, 20, 22), "What Bread Capacity : ");
  ASSERT_EQ(d.run(to_notes + "AY2\r1"), waiting);
  EXPECT_EQ(d.at(4, 20, 17), "Recipe for : Trio");
}

TEST(ReadRecipe, PrintsTheRecipeAsShownThenAsksForAnother) {
  Loafdesk d;
  d.make("Panasonic");
  d.kitchen.put("CARD.FRM", "3,\"8.5 x 11 sheet\"\r\n");
  const std::string printed = "Y2\r1 p ";  // Trio for one pound, P, Space starts the sheet
  ASSERT_EQ(d.run(printed), waiting);
  EXPECT_EQ(d.kitchen.get("RECSTAY.DAT"),
            "\"Trio\",2,3,0,\"Panasonic\",0\r\n"
            "\"flour\",\"cups\",\"2\"\r\n\"water\",\"cup\",\"1\"\r\n\"yeast\",\"tsps\",\"2\"\r\n");
  EXPECT_NE(d.p.printed.find("Trio"), std::string::npos);
  EXPECT_EQ(d.at(12, 20, 44), "Would you care to view another recipe? (Y/N)");
  EXPECT_EQ(d.run(printed + "xn"), switched_to("ovenhall"));
  // Y starts a fresh run at the machine question; Esc at the printer's
  // prompt still leads to the question.
  ASSERT_EQ(d.run(printed + "Y"), waiting);
  EXPECT_EQ(d.at(12, 28, 17), "Panasonic format?");
  const size_t before = d.p.printed.size();
  ASSERT_EQ(d.run("Y2\r1 P" + dos::key_esc), waiting);
  EXPECT_EQ(d.p.printed.size(), before);
  EXPECT_EQ(d.at(12, 20, 44), "Would you care to view another recipe? (Y/N)");
}

TEST(ReadRecipe, RecipeWithoutNotesShowsTheHeadingAndHintsOnly) {
  Loafdesk d;
  d.make("Panasonic");
  ASSERT_EQ(d.run("Y2\r1 "), waiting);
  EXPECT_EQ(d.at(8, 14, 14), "Recipe Notes :");
  EXPECT_EQ(d.at(10, 14, 5), kBackdropRow);
  EXPECT_EQ(d.at(23, 7, 7), " SPACE ");
}

TEST(ReadRecipe, SpaceOnTheNotesPageReadsTheFileAgain) {
  // The delivered 1.25 pound cheddar loaf shown for a 2 pound machine:
  // scaled up once at each reading, in the "pan" order.
  Loafdesk d;
  d.kitchen.put_data("BREAD.NAM");
  d.make("Panasonic");
  const std::string first_page = "Y4\r4";
  ASSERT_EQ(d.run(first_page), waiting);
  const std::string expected[] = {
      row_of("3.5", "cups", "bread flour"),
      row_of("1.25", "tbsps", "sugar"),
      row_of("2", "tsps", "salt"),
      row_of("1", "pinch", "dry mustard"),
      row_of("1", "med", "onion, minced"),
      row_of("1.25", "tbsps", "butter"),
      row_of("1", "xlg", "egg"),
      row_of("1.33", "cups", "water"),
      row_of("5.16", "ozs", "sharp cheddar, shredded"),
      row_of(".3225", "oz", "active dry yeast"),
  };
  auto expect_first_page = [&] {
    EXPECT_EQ(d.at(4, 20, 32), "Recipe for : Cheddar Onion Bread");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d.line(8 + i), expected[i]) << "row " << 8 + i;
    EXPECT_EQ(d.line(18), "");
    EXPECT_EQ(d.at(23, 25, kNextSlice.size()), kNextSlice);
  };
  expect_first_page();
  const std::string on_disk = d.kitchen.get("CHED.BRD");
  ASSERT_EQ(d.run(first_page + "  "), waiting);
  expect_first_page();  // rescaled from the file's texts again, not twice
  EXPECT_EQ(d.kitchen.get("CHED.BRD"), on_disk);

  // What the file holds at the second reading is what the pages show.
  // Before the Space on the notes page is read.
  d.p.when_keys_left(
      1, [&] { d.kitchen.put("CHED.BRD", "1,0,2\r\n" + ingredient("rye flour", 2, "3", "cups")); });
  ASSERT_EQ(d.run(first_page + "  "), waiting);
  EXPECT_EQ(d.line(8), row_of("3", "cups", "rye flour"));
  EXPECT_EQ(d.line(9), "");
}

TEST(ReadRecipe, AnotherKeepsTheUnlistedMachineAnswers) {
  Loafdesk d;
  d.make("Breadman");  // a brand typed in the set-up program
  // Kept with Y at the start of the task, the empty answers give "dak".
  ASSERT_EQ(d.run("Y2\r1"), waiting);
  EXPECT_EQ(d.line(8), row_of("2", "tsps", "yeast"));
  EXPECT_EQ(d.line(9), row_of("2", "cups", "flour"));
  EXPECT_EQ(d.line(10), row_of("1", "cup", "water"));
  // Other, dry first with a dough cycle and a square pan: "pan".
  const std::string first_run = "N9d\ry\rs\r2\r1";
  ASSERT_EQ(d.run(first_run), waiting);
  EXPECT_EQ(d.line(8), row_of("2", "cups", "flour"));
  EXPECT_EQ(d.line(10), row_of("2", "tsps", "yeast"));
  // A, the stored brand kept with Y: the answers typed before still decide.
  ASSERT_EQ(d.run(first_run + " A"), waiting);
  EXPECT_EQ(d.at(12, 28, 16), "Breadman format?");
  ASSERT_EQ(d.run(first_run + " AY2\r1"), waiting);
  EXPECT_EQ(d.line(8), row_of("2", "cups", "flour"));
  EXPECT_EQ(d.line(9), row_of("1", "cup", "water"));
  EXPECT_EQ(d.line(10), row_of("2", "tsps", "yeast"));
}

TEST(ReadRecipe, AmountsAtTheirTabStops) {
  Loafdesk d;
  d.make("Welbilt (DAK)");
  d.kitchen.put("TRIO.BRD", "5,0,1\r\n" + ingredient("yeast", 1, "  .5 ", "tsp") +
                                ingredient("flour", 2, "1 1/2 c", " ") +
                                ingredient("rye flour", 2, "1.3333", "cups") +
                                ingredient("salt", 3, "1", "tsp") + ingredient("butter", 4, "", ""));
  ASSERT_EQ(d.run("Y2\r1"), waiting);
  EXPECT_EQ(d.line(8), row_of(".5", "tsp", "yeast"));  // shown without its blanks
  // Seven characters reach past column 29: the rest goes to the next row,
  // which the line takes up, so the next line comes below it.
  EXPECT_EQ(d.line(9), "1 1/2 c");
  EXPECT_EQ(d.at(10, 23, 6), kBackdropRow + std::string("\xb4"));
  EXPECT_EQ(d.at(10, 29, 12), "       flour");
  EXPECT_EQ(d.line(11), row_of("1.3333", "cups", "rye flour"));
  EXPECT_EQ(d.line(12), row_of("1", "tsp", "salt"));
  EXPECT_EQ(d.line(13), row_of("", "", "butter"));
}

TEST(ReadRecipe, LongNamesStayInsideTheScreen) {
  Loafdesk d;
  d.make("Welbilt (DAK)");
  // The longest recipe name the name field takes, an ingredient name
  // longer than its row holds, and one that fills it to column 80.
  const std::string recipe(49, 'r');
  const std::string flour = "bread flour, unbleached, from the mill down the road, sifted twice";
  const std::string rye = "rye flour, ground at the mill and sifted once";
  ASSERT_EQ(rye.size(), 45u);
  d.kitchen.put("BREAD.NAM", "1\r\n\"" + recipe + "\"\r\n");
  d.kitchen.put("RRRR.BRD", "3,0,1\r\n" + ingredient(flour, 2, "2", "cups") + ingredient(rye, 2, "1", "cup") +
                                ingredient("salt", 3, "1", "tsp"));
  ASSERT_EQ(d.run("Y1\r1"), waiting);
  EXPECT_EQ(d.at(4, 20, 61), "Recipe for : " + recipe.substr(0, 48));
  EXPECT_EQ(d.at(5, 1, 5), "\xb3\xb3\xb3\xb3\xb3");
  // The name goes on below itself from column 36, and the next line follows.
  EXPECT_EQ(d.at(8, 23, 58), row_of("2", "cups", flour.substr(0, 45)));
  EXPECT_EQ(d.at(9, 1, 5), "\xb3\xb3\xb3\xb3\xb3");
  EXPECT_EQ(d.at(9, 23, 13), std::string(13, '\xb4'));
  EXPECT_EQ(trimmed(d.at(9, 36, 45)), flour.substr(45));
  // A name that just fills its row takes no row below it.
  EXPECT_EQ(d.at(10, 23, 58), row_of("1", "cup", rye));
  EXPECT_EQ(d.p.video().at(10, 80), (dos::Cell{'e', Colour::black, Colour::light_grey}));
  EXPECT_EQ(d.line(11), row_of("1", "tsp", "salt"));
}

TEST(ReadRecipe, LongAmountsNeverRunIntoThePrompt) {
  Loafdesk d;
  d.make("Welbilt (DAK)");
  std::string s = "14,0,1\r\n";
  for (int i = 1; i <= 14; ++i) s += ingredient("flour " + std::to_string(i), 2, "1 1/2 cups", "");
  d.kitchen.put("TRIO.BRD", s);
  ASSERT_EQ(d.run("Y2\r1"), waiting);
  // Two rows a line: seven lines fill rows 8 to 21, then the page breaks.
  EXPECT_EQ(d.line(20), "1 1/2 cups");
  EXPECT_EQ(d.at(21, 36, 7), "flour 7");
  EXPECT_EQ(d.at(22, 23, 5), kBackdropRow);
  EXPECT_EQ(d.at(23, 13, 6), "Press ");
  ASSERT_EQ(d.run("Y2\r1 "), waiting);
  EXPECT_EQ(d.at(9, 36, 7), "flour 8");
}

TEST(ReadRecipe, FailuresEndOnTheErrorScreen) {
  std::string forty_one = "41,0,1\r\n";
  for (int i = 0; i < 41; ++i) forty_one += ingredient("flour", 2, "1", "cup");
  struct Case {
    const char* what;
    std::function<void(Kitchen&)> setup;
    const char* keys;
    int error;
  };
  const Case cases[] = {
      {"recipe file missing", [](Kitchen& k) { k.remove("FOUR.BRD"); }, "Y1\r3", dos::file_not_found},
      {"a stem the file layer refuses",
       [](Kitchen& k) { k.put("BREAD.NAM", "2\r\n\"R/ye\"\r\n\"../etc\"\r\n"); }, "Y1\r3",
       dos::bad_file_name},
      {"a stem that climbs out of the kitchen",
       [](Kitchen& k) { k.put("BREAD.NAM", "2\r\n\"R/ye\"\r\n\"../etc\"\r\n"); }, "Y2\r3",
       dos::bad_file_name},
      {"notes announced after missing lines",
       [](Kitchen& k) { k.put("FOUR.BRD", "3,1,1\r\n" + ingredient("flour", 2, "1", "cup")); }, "Y1\r3",
       dos::input_past_end},
      {"name list shorter than its count",
       [](Kitchen& k) { k.put("BREAD.NAM", "3\r\n\"Fourteen\"\r\n\"Trio\"\r\n"); }, "Y", dos::input_past_end},
      {"name list missing", [](Kitchen& k) { k.remove("BREAD.NAM"); }, "Y", dos::file_not_found},
      {"machine record missing", [](Kitchen& k) { k.remove("BMACH.INF"); }, "", dos::file_not_found},
      {"machine record short", [](Kitchen& k) { k.put("BMACH.INF", "\"Panasonic\",1.5\r\n"); }, "",
       dos::input_past_end},
      {"41 ingredients", [&](Kitchen& k) { k.put("FOUR.BRD", forty_one); }, "Y1\r3", dos::subscript_range},
      {"11 notes", [](Kitchen& k) { k.put("FOUR.BRD", "0,11,1\r\n"); }, "Y1\r3", dos::subscript_range},
      {"negative count", [](Kitchen& k) { k.put("FOUR.BRD", "-3,0,1\r\n"); }, "Y1\r3", dos::subscript_range},
      {"fractional count", [](Kitchen& k) { k.put("FOUR.BRD", "2.5,0,1\r\n"); }, "Y1\r3",
       dos::subscript_range},
      {"a billion ingredients", [](Kitchen& k) { k.put("FOUR.BRD", "1000000000,0,1\r\n"); }, "Y1\r3",
       dos::subscript_range},
      {"a fractional name count",
       [](Kitchen& k) { k.put("BREAD.NAM", "1.5\r\n\"Fourteen\"\r\n\"Trio\"\r\n"); }, "Y",
       dos::subscript_range},
  };
  for (const Case& c : cases) {
    Loafdesk d;
    d.make("Panasonic");
    c.setup(d.kitchen);
    const std::string names = d.kitchen.has("BREAD.NAM") ? d.kitchen.get("BREAD.NAM") : "";
    const std::string recipe = d.kitchen.has("FOUR.BRD") ? d.kitchen.get("FOUR.BRD") : "";
    EXPECT_EQ(d.run(c.keys), switched_to("ovenhall")) << c.what;
    EXPECT_EQ(d.error_line(), "The Error number is :  " + std::to_string(c.error) + " ") << c.what;
    EXPECT_EQ(d.file_line() == "    ..... FILE not found!", c.error == 53) << c.what;
    EXPECT_EQ(d.at(14, 20, 32), "      ......loading Main Module.") << c.what;
    // Nothing is written on the way.
    EXPECT_EQ(d.kitchen.has("BREAD.NAM") ? d.kitchen.get("BREAD.NAM") : "", names) << c.what;
    EXPECT_EQ(d.kitchen.has("FOUR.BRD") ? d.kitchen.get("FOUR.BRD") : "", recipe) << c.what;
    EXPECT_FALSE(d.kitchen.has("RECSTAY.DAT")) << c.what;
  }
}

TEST(ReadRecipe, PrintshopRecipeItemRunsTheSameTask) {
  for (const char* handoff : {"2,13\r\n", "4,13\r\n"}) {
    Loafdesk d;
    d.make("Panasonic");
    d.kitchen.put("CHECK.NUM", handoff);
    ASSERT_EQ(d.run(""), waiting);
    EXPECT_EQ(d.at(4, 35, 13), "Read a Recipe");
    EXPECT_EQ(d.at(12, 28, 17), "Panasonic format?");
    EXPECT_EQ(d.run("Y" + dos::key_esc), switched_to("ovenhall"));  // Esc in the chooser leaves the task
    EXPECT_EQ(d.error_line(), "");
  }
}
