// The revise task from the recipe program's start: the walk over each
// ingredient, the added ingredients, the notes and the rewrite on Esc.
#include "recipes/revise_recipe.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/program_run.h"
#include "tests/support/records.h"
#include "tests/support/screen.h"
#include "tests/support/typed_answers.h"

using dos::Cell;
using dos::Colour;

using crumb::test::coloured;
using crumb::test::Ending;
using crumb::test::ingredient;
using crumb::test::switched_to;
using crumb::test::typed_answers;
using crumb::test::waiting;

namespace {

// Every answer of n ingredients' walk empty: amount, measure, name, class.
std::string kept_ingredients(int n) {
  // The walk asks four questions for an ingredient, so keeping one unchanged costs four Enters,
  // and kept_ingredients(4) is 16 keys. With a count too low, the keys that follow would be taken
  // as answers for the ingredients left over.
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "\r\r\r\r";
  return keys;
}

// Four ingredients (a class of 17, an empty measure, a one-blank measure)
// and two notes, one holding a comma, one a quote.
const std::string kPlain = "4,2,1.5\r\n" + ingredient("water", "9", "1", "cup") +
                           ingredient("odd one", "17", "", "") + ingredient("eggs", "12", "2", " ") +
                           ingredient("salt", "3", "1.5", "tsps") +
                           "\"Knead, then rest.\"\r\n\"Bake \"\"dark\"\"\"\r\n";

// The ingredients are named i1, i2 and so on, so a lost or reordered one shows up in a comparison.
// With a two-digit n the header, such as "38,0,1\r\n", is eight characters long, and the tests
// further down cut it off with substr(8).
std::string many(int n) {
  std::string s = std::to_string(n) + ",0,1\r\n";
  for (int i = 1; i <= n; ++i) s += ingredient("i" + std::to_string(i), "2", "1", "cup");
  return s;
}

// A Revision starts with its own set of files. The number typed first in a run picks a name by its
// place in BREAD.NAM, and the file is the first four letters of that name in capitals plus .BRD:
// "1\r" opens PLAI.BRD and "6\r" opens MOST.BRD. "Gone" is listed without a file, which the error
// test depends on.
struct Revision : crumb::test::ProgramRun {
  Revision() : ProgramRun(crumb::run_recipe_task) {
    kitchen.put("CHECK.NUM", "2,16\r\n");
    kitchen.put("BREAD.NAM",
                "6\r\n\"Plain\"\r\n\"Empty\"\r\n\"Gone\"\r\n\"Long\"\r\n\"Full\"\r\n\"Most\"\r\n");
    kitchen.put("PLAI.BRD", kPlain);
    kitchen.put("EMPT.BRD", "0,0,1\r\n");
    kitchen.put("LONG.BRD", "1,1,2\r\n" + ingredient("milk", "11", "1.3333", "cups") + "\"warm it\"\r\n");
    kitchen.put("FULL.BRD", many(40));
    kitchen.put("MOST.BRD", many(38));
  }
};

}  // namespace

TEST(ReviseRecipe, EveryEmptyAnswerRewritesTheSameFile) {
  Revision r;
  // Gone before Esc: the rewrite brings it back, byte for byte.
  r.p.when_keys_left(1, [&] { r.kitchen.remove("PLAI.BRD"); });
  // The keys are the recipe, 16 Enters, Space, N, two empty notes and Esc. As the file no longer
  // exists when Esc arrives, the rewrite has to come from what the task read earlier.
  EXPECT_EQ(r.run("1\r" + kept_ingredients(4) + " N" + typed_answers({"", ""}) + dos::key_esc),
            switched_to("ovenhall"));
  EXPECT_EQ(r.kitchen.get("PLAI.BRD"), kPlain);
  // The closing lines on the blue on brown backdrop.
  EXPECT_EQ(r.at(12, 20, 23), "Please hold on.........");
  EXPECT_EQ(r.p.video().at(1, 1), (Cell{179, Colour::blue, Colour::brown}));
}

TEST(ReviseRecipe, AmountMeasureAndNameScreen) {
  Revision r;
  // Keys that run out early end the run as waiting, with the screen of that moment left to look
  // at. The longer runs below start over from the recipe choice, so they repeat the earlier keys.
  ASSERT_EQ(r.run("1\r"), waiting);
  EXPECT_EQ(r.at(4, 33, 15), "Revise a Recipe");
  EXPECT_EQ(r.at(5, 33, 15), std::string(15, '~'));
  EXPECT_EQ(r.at(6, 25, 16), "Revising : Plain");
  // The amount at 25, the measure at 30, the name at 37; the amount in the
  // editing colours, its answer typed from column 25.
  EXPECT_EQ(r.at(8, 24, 18), " 1    cup    water");
  // The editing colours cover the blank in column 24 and the amount in 25. The 17 cells from 26 to
  // 42 hold the measure and the name, which are not being edited yet.
  EXPECT_TRUE(coloured(r.p.video(), 8, 24, 2, Colour::blue, Colour::bright_white));
  EXPECT_TRUE(coloured(r.p.video(), 8, 26, 17, Colour::black, Colour::light_grey));
  EXPECT_EQ(r.at(8, 42, 25), std::string(25, ' '));

  ASSERT_EQ(r.run("1\r\r"), waiting);
  EXPECT_EQ(r.at(15, 15, 27), "Of the following measure : ");
  EXPECT_EQ(r.at(16, 20, 12), "1.  teaspoon");
  EXPECT_EQ(r.at(20, 20, 9), "5.  pinch");
  EXPECT_EQ(r.at(16, 45, 7), "6.  can");
  EXPECT_EQ(r.at(20, 45, 15), "0.  Null prefix");
  // Enter on the amount moves the editing colours on to the measure, again with the blank in front
  // of it: columns 29 to 32.
  EXPECT_EQ(r.at(8, 29, 4), " cup");
  EXPECT_TRUE(coloured(r.p.video(), 8, 29, 4, Colour::blue, Colour::bright_white));

  // The list goes; the name is edited from column 37.
  ASSERT_EQ(r.run("1\r\r\r"), waiting);
  // Forty-five columns from 15 reach column 59, where "0.  Null prefix" ended, so the check spans
  // both columns of the list and its heading on row 15.
  for (int row = 14; row <= 20; ++row) EXPECT_EQ(r.at(row, 15, 45), std::string(45, ' ')) << row;
  EXPECT_EQ(r.at(8, 36, 6), " water");
  EXPECT_TRUE(coloured(r.p.video(), 8, 36, 6, Colour::blue, Colour::bright_white));
}

TEST(ReviseRecipe, ALongAmountPutsTheMeasureAndNameOnTheNextRow) {
  Revision r;
  ASSERT_EQ(r.run("4\r"), waiting);
  // 1.3333 takes columns 25 to 30 and so runs into column 30, where the measure would begin. The
  // measure and name move down a row but keep their columns, 30 and 37.
  EXPECT_EQ(r.at(8, 24, 8), " 1.3333 ");
  EXPECT_EQ(r.at(9, 30, 11), "cups   milk");
}

// A measure key picks singular or plural from the amount now held: key 3 gives "cups" for 2 but
// "cup" for 1. Without a key the stored text is left alone, so an amount changed to 2 still goes
// with "cup".
TEST(ReviseRecipe, TheMeasureKeepsItsFormUntilItsKeyIsTypedAgain) {
  struct Case {
    const char* amount;
    const char* measure;
    std::string line;
  };
  const Case cases[] = {
      {"2", "", ingredient("water", "9", "2", "cup")},    {"2", "3", ingredient("water", "9", "2", "cups")},
      {"2", "x", ingredient("water", "9", "2", "cup")},  // no key: kept
      {"", "3", ingredient("water", "9", "1", "cup")},   // the amount kept at 1
      {"1.5", "0", ingredient("water", "9", "1.5", " ")},
  };
  for (const Case& c : cases) {
    Revision r;
    // Only the first ingredient is answered. The other three are kept, then come Space, N, an
    // Enter for each of the two notes, and Esc.
    EXPECT_EQ(r.run("1\r" + typed_answers({c.amount, c.measure, "", ""}) + kept_ingredients(3) + " N\r\r" +
                    dos::key_esc),
              switched_to("ovenhall"));
    const std::string file = r.kitchen.get("PLAI.BRD");
    // The header is skipped by its line end, and just as many characters as the expected line has
    // are compared, so this looks at the first ingredient alone.
    EXPECT_EQ(file.substr(file.find("\r\n") + 2, c.line.size()), c.line) << c.amount << " " << c.measure;
  }
}

TEST(ReviseRecipe, ClassScreenKeepsTheClassOnZero) {
  struct Case {
    const char* answer;
    const char* stored;
  };
  // "0" counts like an empty answer and keeps the 9, while 2.5 is stored with its fraction, as
  // typed.
  for (const Case& c :
       {Case{"", "9"}, Case{"0", "9"}, Case{"17", "17"}, Case{"2.5", "2.5"}, Case{"1", "1"}}) {
    Revision r;
    EXPECT_EQ(
        r.run("1\r" + typed_answers({"", "", "", c.answer}) + kept_ingredients(3) + " N\r\r" + dos::key_esc),
        switched_to("ovenhall"));
    const std::string file = r.kitchen.get("PLAI.BRD");
    const std::string line = ingredient("water", c.stored, "1", "cup");
    EXPECT_EQ(file.substr(file.find("\r\n") + 2, line.size()), line) << c.answer;
  }
  // The class screen: the name in blue on brown, the field in brown on blue.
  Revision r;
  // Amount and measure are kept and the name is retyped, so the class screen has to show the new
  // name and not the stored "water".
  ASSERT_EQ(r.run("1\r\r\rspring water\r"), waiting);
  EXPECT_EQ(r.at(8, 15, 24), "Categorize ingredient : ");
  // The name's band is 32 cells wide: one blank, the 12 characters of "spring water" and 19
  // blanks.
  EXPECT_EQ(r.at(10, 15, 32), " spring water" + std::string(19, ' '));
  EXPECT_TRUE(coloured(r.p.video(), 10, 15, 32, Colour::blue, Colour::brown));
  EXPECT_EQ(r.at(12, 15, 21), "This ingredient is : ");
  EXPECT_TRUE(coloured(r.p.video(), 12, 40, 4, Colour::brown, Colour::blue));
  EXPECT_EQ(r.at(14, 40, 18), "9.  Liquid (water)");
  EXPECT_EQ(r.at(21, 39, 20), "16.  Whole (add end)");
  // The walk's end: the Space prompt on the last class screen.
  ASSERT_EQ(r.run("1\r" + kept_ingredients(4) + "xN"), waiting);
  // The x and N left over after the last class answer do not move this prompt on. Its 32 cells
  // have three colour runs of 7, 11 and 14, checked below.
  EXPECT_EQ(r.at(23, 27, 32), " Press  SPACE-BAR  to continue. ");
  EXPECT_TRUE(coloured(r.p.video(), 23, 27, 7, Colour::brown, Colour::blue));
  EXPECT_TRUE(coloured(r.p.video(), 23, 34, 11, Colour::bright_white, Colour::blue));
  EXPECT_TRUE(coloured(r.p.video(), 23, 45, 14, Colour::black, Colour::light_grey));
}

TEST(ReviseRecipe, ChangedValuesAndNotesAreWrittenBack) {
  Revision r;
  // The second ingredient renamed, the first note kept (its comma with it),
  // the second retyped.
  EXPECT_EQ(r.run("1\r" + kept_ingredients(1) + typed_answers({".5", "2", "honey", "11"}) +
                  kept_ingredients(2) + " N" + typed_answers({"", "Bake light"}) + dos::key_esc),
            switched_to("ovenhall"));
  // The amount goes out as typed, ".5" without a leading zero, and key 2 with .5 gives the
  // singular "tbsp". The header is unchanged, since replacing an ingredient or a note alters
  // neither count.
  EXPECT_EQ(r.kitchen.get("PLAI.BRD"),
            "4,2,1.5\r\n" + ingredient("water", "9", "1", "cup") + ingredient("honey", "11", ".5", "tbsp") +
                ingredient("eggs", "12", "2", " ") + ingredient("salt", "3", "1.5", "tsps") +
                "\"Knead, then rest.\"\r\n\"Bake light\"\r\n");
}

TEST(ReviseRecipe, NotesScreenShowsTheNotesThenTheEscLine) {
  Revision r;
  ASSERT_EQ(r.run("1\r" + kept_ingredients(4) + " N"), waiting);
  EXPECT_EQ(r.at(10, 14, 18), " Knead, then rest.");
  EXPECT_TRUE(coloured(r.p.video(), 10, 15, 17, Colour::blue, Colour::bright_white));
  // The quotes doubled in the file are shown once. The \xb4 behind the text is the backdrop, which
  // proves that the note ends there.
  EXPECT_EQ(r.at(11, 15, 12), "Bake \"dark\"\xb4");
  EXPECT_TRUE(coloured(r.p.video(), 11, 15, 11, Colour::black, Colour::light_grey));
  // Two Enters keep both notes. The x and Enter after them do not leave the Esc line.
  ASSERT_EQ(r.run("1\r" + kept_ingredients(4) + " N\r\rx\r"), waiting);
  EXPECT_EQ(r.at(23, 24, 25), "Press  ESC  for Main menu");
  EXPECT_TRUE(coloured(r.p.video(), 23, 24, 6, Colour::blue, Colour::bright_white));
  EXPECT_TRUE(coloured(r.p.video(), 23, 30, 5, Colour::bright_white, Colour::blue));
  EXPECT_TRUE(coloured(r.p.video(), 23, 35, 14, Colour::black, Colour::light_grey));
}

TEST(ReviseRecipe, NoIngredientsAndNoNotes) {
  Revision r;
  // The Space prompt over the chooser's page, in its black on light grey.
  ASSERT_EQ(r.run("2\r"), waiting);
  EXPECT_EQ(r.at(4, 31, 17), "Choose the Recipe");
  EXPECT_EQ(r.at(23, 27, 32), " Press  SPACE-BAR  to continue. ");
  EXPECT_TRUE(coloured(r.p.video(), 23, 27, 7, Colour::black, Colour::light_grey));
  // No notes: the screen head and the Esc line alone.
  ASSERT_EQ(r.run("2\r N"), waiting);
  EXPECT_EQ(r.at(6, 25, 16), "Revising : Empty");
  // \xb4 is the backdrop's fill, so finding it in columns 15 to 34 means that no note was drawn.
  for (int row = 8; row <= 20; ++row) EXPECT_EQ(r.at(row, 15, 20), std::string(20, '\xb4')) << row;
  EXPECT_EQ(r.at(23, 24, 25), "Press  ESC  for Main menu");
  EXPECT_TRUE(coloured(r.p.video(), 23, 24, 6, Colour::black, Colour::light_grey));
  // The rewrite runs here too: a file with both counts at zero comes out as its header alone.
  EXPECT_EQ(r.run("2\r N" + dos::key_esc), switched_to("ovenhall"));
  EXPECT_EQ(r.kitchen.get("EMPT.BRD"), "0,0,1\r\n");
}

TEST(ReviseRecipe, AddedIngredientsFollowTheOthersUpToForty) {
  Revision r;
  // The add screens for the first added ingredient.
  ASSERT_EQ(r.run("6\r" + kept_ingredients(38) + " xY"), waiting);
  // The x before the Y is ignored by the question about adding ingredients; the Y opens this
  // screen.
  EXPECT_EQ(r.at(8, 15, 35), "Enter your additional ingredient(s)");
  EXPECT_EQ(r.at(9, 15, 34), "(use .125, .25, .33, .5, .66, .75)");
  EXPECT_EQ(r.at(11, 14, 40), " Amount        Measure        Ingredient");
  EXPECT_TRUE(coloured(r.p.video(), 13, 15, 4, Colour::bright_white, Colour::blue));
  // The measure list stands at columns 15 and 40 here, five to the left of its place in the walk.
  ASSERT_EQ(r.run("6\r" + kept_ingredients(38) + " Y2\r"), waiting);
  EXPECT_EQ(r.at(15, 15, 27), "Of the following measure : ");
  EXPECT_EQ(r.at(16, 15, 12), "1.  teaspoon");
  EXPECT_EQ(r.at(16, 40, 7), "6.  can");
  // Key 1 with an amount of 2 gives the plural "tsps", by the same rule as in the walk.
  ASSERT_EQ(r.run("6\r" + kept_ingredients(38) + " Y2\r1\r"), waiting);
  EXPECT_EQ(r.at(13, 29, 4), "tsps");
  EXPECT_TRUE(coloured(r.p.video(), 13, 42, 21, Colour::bright_white, Colour::blue));
  // With the yeast the recipe holds 39, so there is room for one more and the question comes up.
  ASSERT_EQ(r.run("6\r" + kept_ingredients(38) + " Y" + typed_answers({"2", "1", "yeast", "1"})), waiting);
  EXPECT_EQ(r.at(23, 24, 31), " Additional ingredients? (Y/N) ");
  EXPECT_TRUE(coloured(r.p.video(), 23, 24, 31, Colour::magenta, Colour::green));
  EXPECT_EQ(r.at(10, 15, 30), " yeast" + std::string(24, ' '));
  EXPECT_TRUE(coloured(r.p.video(), 10, 15, 30, Colour::brown, Colour::blue));

  // The fortieth, left empty, ends the offer: the notes follow at once.
  EXPECT_EQ(r.run("6\r" + kept_ingredients(38) + " Y" + typed_answers({"2", "1", "yeast", "1"}) + "y" +
                  typed_answers({"", "", "", ""}) + dos::key_esc),
            switched_to("ovenhall"));
  // 38 + 1 + 1 makes the new count of 40. The addition left empty still takes a place, as empty
  // texts with the class 0.
  EXPECT_EQ(r.kitchen.get("MOST.BRD"), "40,0,1\r\n" + many(38).substr(8) +
                                           ingredient("yeast", "1", "2", "tsps") +
                                           ingredient("", "0", "", ""));

  // A recipe of thirty-nine is still asked; its one addition is the fortieth.
  Revision most;
  most.kitchen.put("MOST.BRD", many(39));
  ASSERT_EQ(most.run("6\r" + kept_ingredients(39) + " "), waiting);
  EXPECT_EQ(most.at(12, 20, 44), "Would you like to add addtional ingredients?");
  // Esc follows the class answer directly, because the fortieth ingredient closes the offer
  // without another question.
  EXPECT_EQ(
      most.run("6\r" + kept_ingredients(39) + " Y" + typed_answers({"1", "3", "salt", "3"}) + dos::key_esc),
      switched_to("ovenhall"));
  EXPECT_EQ(most.kitchen.get("MOST.BRD"),
            "40,0,1\r\n" + many(39).substr(8) + ingredient("salt", "3", "1", "cup"));

  // A recipe of forty is offered none.
  Revision full;
  // There is no N between the Space and Esc, so the question about adding must not appear for a
  // full recipe.
  EXPECT_EQ(full.run("5\r" + kept_ingredients(40) + " " + dos::key_esc), switched_to("ovenhall"));
  EXPECT_EQ(full.kitchen.get("FULL.BRD"), many(40));
}

TEST(ReviseRecipe, EscInTheChooserWritesNothing) {
  Revision r;
  // The whole set of files is compared, so a file added or removed would fail the test just as a
  // changed one would.
  const auto before = r.kitchen.files();
  EXPECT_EQ(r.run(dos::key_esc), switched_to("ovenhall"));
  EXPECT_EQ(r.kitchen.files(), before);
  EXPECT_EQ(r.p.video().at(1, 1), (Cell{179, Colour::blue, Colour::brown}));
}

TEST(ReviseRecipe, AListedNameWithoutItsFileIsError53) {
  Revision r;
  const auto before = r.kitchen.files();
  EXPECT_EQ(r.run("3\r"), switched_to("ovenhall"));
  EXPECT_EQ(r.kitchen.files(), before);
  // The message is read from the screen kept at the pause. The ASSERT stops the test before
  // at_pause[0] if there was no pause.
  ASSERT_EQ(r.p.at_pause.size(), 1u);
  const dos::Video& v = r.p.at_pause[0];
  EXPECT_EQ(dos::video_text(v, 14, 28, 25), "    ..... FILE not found!");
  EXPECT_EQ(dos::video_text(v, 16, 28, 26), "The Error number is :  53 ");
  EXPECT_EQ(v.at(1, 1), (Cell{179, Colour::blue, Colour::brown}));
}

TEST(ReviseRecipe, AShortFileIsWrittenBackWhole) {
  Revision r;
  // Five announced, three held, no notes: the two unread come back empty.
  r.kitchen.put("PLAI.BRD", "5,0,1\r\n" + ingredient("a", "1", "1", "tsp") +
                                ingredient("b", "2", "2", "cups") + ingredient("c", "3", "1", "tsp"));
  // The walk goes by the count in the header, so five ingredients need answers although the file
  // holds three.
  EXPECT_EQ(r.run("1\r" + kept_ingredients(5) + " N" + dos::key_esc), switched_to("ovenhall"));
  EXPECT_EQ(r.kitchen.get("PLAI.BRD"),
            "5,0,1\r\n" + ingredient("a", "1", "1", "tsp") + ingredient("b", "2", "2", "cups") +
                ingredient("c", "3", "1", "tsp") + ingredient("", "0", "", "") + ingredient("", "0", "", ""));
}
