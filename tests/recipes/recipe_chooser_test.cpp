/*
 * Drives the recipe chooser with scripted keys against a BREAD.NAM held in a test kitchen, then
 * checks the screen, the cursor and the returned choice. A Chooser writes the list once, and each
 * run starts choose_recipe over from its first page, so a key string has to repeat the whole path,
 * page turns included. A run that uses up its keys gives no choice and leaves the screen where the
 * chooser waits, which is why screen checks follow an ASSERT_FALSE. Lists that cannot be read end
 * in an error and go through run_to_end directly.
 */
#include "recipes/recipe_chooser.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/program_run.h"
#include "tests/support/records.h"
#include "tests/support/run_to_end.h"

using dos::Colour;

using namespace crumb;
using crumb::test::name_list;

namespace {

struct Chooser : test::ProgramRun {
  // The lambda uses program and choice, which are built after the base, so it must not be called
  // before the constructor has finished.
  explicit Chooser(const std::string& list)
      : ProgramRun([this](dos::Platform&) { choice = choose_recipe(program); }) {
    kitchen.put("BREAD.NAM", list);
  }

  // Starts the chooser afresh on the keys; nothing when it is still waiting
  // for a key once they are used up (the screen then shows where it waits).
  std::optional<RecipeChoice> run(std::string_view keys) {
    // Cleared first, because a run that ends waiting does not assign choice and would otherwise
    // return the one from the run before.
    choice.reset();
    const test::Ending end = ProgramRun::run(keys);
    EXPECT_TRUE(end == test::waiting || end == test::returned) << testing::PrintToString(end);
    return choice;
  }

  RecipeProgram program{kitchen.platform()};
  std::optional<RecipeChoice> choice;
};

constexpr char kMore[] = "Choose recipe number or <0> for more";
// Padded with five blanks to the 36 characters of kMore, so a comparison over that width also
// shows that no tail of the longer prompt is left.
constexpr char kDisplay[] = "Choose recipe number to display     ";

}  // namespace

TEST(RecipeChooser, OnePageOfSevenNames) {
  Chooser c(name_list(7));
  ASSERT_FALSE(c.run(""));
  EXPECT_EQ(c.at(4, 31, 17), "Choose the Recipe");
  EXPECT_EQ(c.at(5, 31, 17), std::string(17, '~'));
  EXPECT_NE(c.at(5, 48, 1), "~");
  // Recipe n of the first page stands on row n + 10, so the seventh is on row 17 and row 18 must
  // still be backdrop.
  for (int n = 1; n <= 7; ++n)
    EXPECT_EQ(c.at(n + 10, 25, 12), " " + std::to_string(n) + " .  Loaf " + std::to_string(n));
  EXPECT_EQ(c.at(18, 25, 3), "\xb4\xb4\xb4");  // the backdrop below the list
  EXPECT_EQ(c.at(8, 25, 36), kDisplay);
  EXPECT_EQ(c.at(24, 32, 19), " ESC  for Main menu");
  const auto& v = c.p.video();
  EXPECT_EQ(v.at(11, 25), (dos::Cell{' ', Colour::red, Colour::light_grey}));
  EXPECT_EQ(v.at(11, 26), (dos::Cell{'1', Colour::red, Colour::light_grey}));
  EXPECT_EQ(v.at(11, 27), (dos::Cell{' ', Colour::red, Colour::light_grey}));
  EXPECT_EQ(v.at(11, 28), (dos::Cell{'.', Colour::black, Colour::light_grey}));
  EXPECT_EQ(v.at(11, 31), (dos::Cell{'L', Colour::black, Colour::light_grey}));
  EXPECT_EQ(v.at(8, 25), (dos::Cell{'C', Colour::black, Colour::light_grey}));
  EXPECT_EQ(v.at(24, 33), (dos::Cell{'E', Colour::bright_white, Colour::blue}));
  EXPECT_EQ(v.at(24, 38), (dos::Cell{'f', Colour::black, Colour::light_grey}));
  EXPECT_EQ(v.at(1, 1), (dos::Cell{179, Colour::light_red, Colour::brown}));
  EXPECT_EQ(v.row, 8);
  EXPECT_EQ(v.col, 66);

  auto choice = c.run(dos::key_esc);
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->choice_status, "ESC");
}

TEST(RecipeChooser, PagesOfTenAndTheirPrompts) {
  {
    // Ten names fill rows 11 to 20 exactly; with none left over, the prompt must not offer another
    // page.
    Chooser c(name_list(10));
    ASSERT_FALSE(c.run(""));
    EXPECT_EQ(c.at(20, 25, 14), " 10 .  Loaf 10");
    EXPECT_EQ(c.at(8, 25, 36), kDisplay);
  }
  {
    Chooser c(name_list(15));
    ASSERT_FALSE(c.run(""));
    EXPECT_EQ(c.at(8, 25, 36), kMore);
    ASSERT_FALSE(c.run("0\r"));
    EXPECT_EQ(c.at(4, 31, 17), "Choose the Recipe");
    EXPECT_EQ(c.at(5, 31, 17), std::string(17, '~'));
    for (int n = 11; n <= 15; ++n)
      EXPECT_EQ(c.at(n, 25, 14), " " + std::to_string(n) + " .  Loaf " + std::to_string(n));
    EXPECT_EQ(c.at(16, 25, 3), "\xb4\xb4\xb4");
    EXPECT_EQ(c.at(8, 25, 36), kDisplay);
    EXPECT_EQ(c.at(8, 66, 1), "\xb4");  // the entry is gone with the old page
    // Past the end: pages without names, never back to the first.
    ASSERT_FALSE(c.run("0\r0\r"));
    EXPECT_EQ(c.at(11, 25, 3), "\xb4\xb4\xb4");
    EXPECT_EQ(c.at(8, 25, 36), kDisplay);
    // The number is checked against the whole list, not the page in view: recipe 1 can be chosen
    // from a page that shows no names.
    auto choice = c.run("0\r0\r0\r1\r");
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->chosen_number, 1);
  }
  {
    Chooser c(name_list(25));
    ASSERT_FALSE(c.run("0\r"));
    EXPECT_EQ(c.at(20, 25, 14), " 20 .  Loaf 20");
    EXPECT_EQ(c.at(8, 25, 36), kMore);
    ASSERT_FALSE(c.run("0\rx\r"));  // a letter as the first key is 0 too
    EXPECT_EQ(c.at(15, 25, 14), " 25 .  Loaf 25");
    EXPECT_EQ(c.at(8, 25, 36), kDisplay);
    auto choice = c.run("0\r" + dos::key_esc);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->choice_status, "ESC");
  }
}

TEST(RecipeChooser, EntriesAndTheNamesTheyChoose) {
  struct Case {
    const char* keys;
    float chosen;
    const char* name;
  };
  // chosen_number keeps the value as typed; the name lookup rounds it, halves to the even number,
  // so 1.5 and 2.5 both give Loaf 2 and 0.6 gives Loaf 1. A blank inside an entry drops out, so "1
  // 2" is 12. In the last case the first key 1 stays while ",2" is refused and asked for again;
  // the 3 then makes 13.
  const Case cases[] = {
      {"12\r", 12, "Loaf 12"},   {"7\r", 7, "Loaf 7"},        {"1.5\r", 1.5f, "Loaf 2"},
      {"2.5\r", 2.5f, "Loaf 2"}, {"1 2\r", 12, "Loaf 12"},    {"0.6\r", 0.6f, "Loaf 1"},
      {"15\r", 15, "Loaf 15"},   {"1,2\r3\r", 13, "Loaf 13"},  // a comma is refused by the line editor
  };
  for (const Case& k : cases) {
    Chooser c(name_list(15));
    auto choice = c.run(k.keys);
    ASSERT_TRUE(choice) << k.keys;
    EXPECT_EQ(choice->choice_status, "") << k.keys;
    EXPECT_EQ(choice->chosen_number, k.chosen) << k.keys;
    EXPECT_EQ(chosen_recipe_name(c.program, choice->chosen_number), k.name) << k.keys;
  }
}

TEST(RecipeChooser, TheFirstKeyIsShownAndTheRestTypedAfterIt) {
  Chooser c(name_list(15));
  ASSERT_FALSE(c.run("1"));
  EXPECT_EQ(c.at(8, 66, 2), "1 ");
  EXPECT_EQ(c.p.video().at(8, 66), (dos::Cell{'1', Colour::black, Colour::light_grey}));
  // The first key stands at column 66 and the rest starts at column 68, so the entry 12 shows with
  // a gap.
  ASSERT_FALSE(c.run("12"));
  EXPECT_EQ(c.at(8, 66, 3), "1 2");
}

// With five recipes, 5.4 is refused although it would round to 5, so the upper limit applies to
// the value as typed. At the lower end 0.4 and .5, which round to 0, are refused, while 0.6 passes
// as recipe 1 in EntriesAndTheNamesTheyChoose.
TEST(RecipeChooser, RefusedEntriesStartAgainFromTheFirstKey) {
  // Each refused value redraws the page and waits for a new first key, so
  // the baker can type another number or leave with Esc.
  for (const char* refused :
       {"7\r", "6\r", "5.4\r", "-1\r", "-0.6\r", "0.4\r", ".5\r", "-1E+30\r", "1E+30\r"}) {
    Chooser c(name_list(5));
    ASSERT_FALSE(c.run(refused)) << refused;
    EXPECT_EQ(c.at(8, 25, 36), kDisplay) << refused;
    EXPECT_EQ(c.at(8, 66, 3), "\xb4\xb4\xb4") << refused;
    EXPECT_EQ(c.at(11, 25, 12), " 1 .  Loaf 1") << refused;
    EXPECT_EQ(c.p.video().col, 66);
    auto choice = c.run(refused + dos::key_esc);
    ASSERT_TRUE(choice) << refused;
    EXPECT_EQ(choice->choice_status, "ESC");
  }
  Chooser c(name_list(15));
  ASSERT_FALSE(c.run("0\r16\r"));
  EXPECT_EQ(c.at(11, 25, 14), " 11 .  Loaf 11");  // refused on the second page, it stays there
  auto choice = c.run("0\r16\r3\r");
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->chosen_number, 3);
}

TEST(RecipeChooser, ArrowKeysTypeNothing) {
  Chooser c(name_list(5));
  c.p.key(dos::key_down);
  auto choice = c.run("4\r");
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->chosen_number, 4);
}

TEST(RecipeChooser, AnEmptyListOffersOnlyEsc) {
  Chooser c("0\r\n");
  ASSERT_FALSE(c.run("1\r"));
  EXPECT_EQ(c.at(11, 25, 3), "\xb4\xb4\xb4");
  EXPECT_EQ(c.at(8, 25, 36), kDisplay);
  auto choice = c.run("1\r0\r" + dos::key_esc);
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->choice_status, "ESC");
}

TEST(RecipeChooser, AListPastTwoHundredOffersItsFirstTwoHundred) {
  for (const std::string& list : {name_list(201), name_list(250), name_list(0, 250, "1E+09")}) {
    SCOPED_TRACE(list.substr(0, list.find('\r')));
    Chooser c(list);
    std::string to_page_20;
    // Page 1 is on screen at the start, so nineteen entries of 0 lead to page 20, which holds
    // recipes 191 to 200.
    for (int page = 2; page <= 20; ++page) to_page_20 += "0\r";
    ASSERT_FALSE(c.run(to_page_20));
    EXPECT_EQ(c.at(11, 25, 16), " 191 .  Loaf 191");
    EXPECT_EQ(c.at(20, 25, 16), " 200 .  Loaf 200");
    EXPECT_EQ(c.at(8, 25, 36), kDisplay);
    ASSERT_FALSE(c.run(to_page_20 + "201\r"));
    EXPECT_EQ(c.at(20, 25, 16), " 200 .  Loaf 200");
    auto choice = c.run(to_page_20 + "201\r200\r");
    ASSERT_TRUE(choice);
    EXPECT_EQ(chosen_recipe_name(c.program, choice->chosen_number), "Loaf 200");
  }
}

TEST(RecipeChooser, FailuresOfTheList) {
  struct Case {
    const char* list;  // nullptr: no "BREAD.NAM"
    int error;
  };
  // 300 is not refused for its size: the first 200 names are wanted, and the file ends after one.
  // A negative or fractional count is refused as a subscript.
  const Case cases[] = {
      {nullptr, dos::file_not_found},
      {"4\r\n\"One\"\r\n\"Two\"\r\n\"Three\"\r\n", dos::input_past_end},
      {"-1\r\n", dos::subscript_range},
      {"2.5\r\n\"One\"\r\n\"Two\"\r\n\"Three\"\r\n", dos::subscript_range},
      {"300\r\n\"One\"\r\n", dos::input_past_end},
  };
  for (const Case& k : cases) {
    Chooser c("");
    if (k.list)
      c.kitchen.put("BREAD.NAM", k.list);
    else
      c.kitchen.remove("BREAD.NAM");
    c.p.keys("1\r");
    // Chooser::run accepts only the endings waiting and returned, so a case that must fail calls
    // run_to_end itself.
    EXPECT_EQ(test::run_to_end([&](dos::Platform&) { choose_recipe(c.program); }, c.p),
              test::failed_with(k.error));
    EXPECT_NE(c.at(4, 31, 17), "Choose the Recipe");  // nothing of the list was shown
  }
}

// The width of the number moves the name: " 101 .  " takes eight characters from column 25, so the
// name starts at column 33 and has 48 columns up to 80. After a number of one or two digits all 49
// characters would still fit, so the case needs three digits.
TEST(RecipeChooser, ALongNameEndsAtTheRowsEnd) {
  // The longest name the name field takes (49 characters), as recipe 101.
  const std::string name(49, 'n');
  std::string list = name_list(101, 100);
  list += "\"" + name + "\"\r\n";
  Chooser c(list);
  std::string ten_pages;
  for (int i = 0; i < 10; ++i) ten_pages += "0\r";
  ASSERT_FALSE(c.run(ten_pages));
  EXPECT_EQ(c.at(11, 25, 56), " 101 .  " + name.substr(0, 48));
  EXPECT_EQ(c.at(12, 1, 5), "\xb3\xb3\xb3\xb3\xb3");  // nothing ran on into the next row
}
