// The enter task from the recipe program's start: its seven screens, the
// recipe file and the name list it writes, and the names it refuses.
#include "recipes/enter_recipe.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/program_run.h"
#include "tests/support/screen.h"
#include "tests/support/typed_answers.h"

using dos::Cell;
using dos::Colour;

using crumb::test::coloured;
using crumb::test::Ending;
using crumb::test::switched_to;
using crumb::test::typed_answers;
using crumb::test::waiting;

namespace {

// No answer in these tests contains this character, so run can take it as a marker in the key
// string instead of a key.
constexpr char kPauseRunsOut = '\x01';
// The first line counts the quoted names after it and must agree with them; a count above the
// names makes the program end on its error screen, as a later test shows.
constexpr char kList[] = "2\r\n\"Whole Wheat\"\r\n\"Rye\"\r\n";

// After the name: one ingredient, class 2, 1 cup, no notes, 1 pound.
std::string one_flour_recipe() {
  // The keys in turn: one name, an empty name to end the names, class 2, amount 1, measure 3, the
  // space that opens the notes, an empty note to end them, loaf size 1 and the closing space.
  return typed_answers({"flour", "", "2", "1", "3"}) + " " + typed_answers({""}) + "1 ";
}

// A kitchen with two listed recipes and their files, and the keys typed so far. A recipe file
// takes its stem from the first four characters of the name, so Whole Wheat is in WHOL.BRD and Rye
// in RYE.BRD; its first line holds the number of ingredients, the number of notes and the loaf
// size.
struct Entry : crumb::test::ProgramRun {
  explicit Entry(const std::string& list = kList) : ProgramRun(crumb::run_recipe_task) {
    kitchen.put("CHECK.NUM", "2,15\r\n");
    kitchen.put("BREAD.NAM", list);
    kitchen.put("WHOL.BRD", "0,0,1\r\n");
    kitchen.put("RYE.BRD", "0,0,2\r\n");
  }
  // Starts the program afresh on everything typed so far and these keys;
  // kPauseRunsOut stands for a poll that finds no key.
  Ending run(std::string_view keys) {
    // The keys add up over the calls, so a second call in the same test passes just the further
    // keys and the program gets the earlier ones again before them.
    typed += keys;
    // Without these resets the pictures and the pause time of an earlier call would mix with those
    // of this one.
    p.at_pause.clear();
    p.at_key.clear();
    p.paused_seconds = 0;
    // Added one character at a time, so that an empty poll falls exactly between the keys around
    // it.
    for (char c : typed) {
      if (c == kPauseRunsOut)
        p.idle();
      else
        p.keys(std::string(1, c));
    }
    return ProgramRun::run();
  }
  std::string typed;
};

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

}  // namespace

TEST(EnterRecipe, WritesTheRecipeFileAndThenTheListAfterTheClosingSpace) {
  Entry e;
  // A class of 17, 2.5 and an empty one stored as typed; a quote in a name
  // and in a note, a comma and leading blanks in a note, kept.
  const std::string keys = typed_answers({"Honey Oat", "water", "honey", "\"00\" flour", "salt", ""}) +
                           typed_answers({"9", "17", "2.5", ""}) +
                           typed_answers({"1.25", "3", "2", "2", "3", "3", ".5", "1"}) + " " +
                           typed_answers({"Mix well, then rest.", "  Bake on \"basic\" cycle", ""}) + "3";
  // Compared again in the hook below, to show that nothing is saved while the closing screen still
  // waits.
  const auto before = e.kitchen.files();
  // Stays false if the hook is not called, which would otherwise skip its checks without a
  // failure.
  bool checked = false;
  // The one key left is the closing space, so the hook sees the closing screen just before that
  // key is taken.
  e.p.when_keys_left(1, [&] {
    // The closing screen, and nothing written yet.
    EXPECT_EQ(e.at(9, 17, 22), "Recipe for : Honey Oat");
    EXPECT_EQ(e.at(12, 17, 50), "Your recipe has been entered.  To view this recipe");
    EXPECT_EQ(e.at(14, 17, 48), "use the READ RECIPE subsection of this category.");
    EXPECT_EQ(e.at(19, 25, 31), "Press  SPACE-BAR  for Main menu");
    // The 31 characters fall into three runs: 6 from column 25, the 11 of SPACE-BAR with a blank
    // on each side from column 31, and 14 from column 42.
    EXPECT_TRUE(coloured(e.p.video(), 19, 25, 6, Colour::black, Colour::light_grey));
    EXPECT_TRUE(coloured(e.p.video(), 19, 31, 11, Colour::blue, Colour::magenta));
    EXPECT_TRUE(coloured(e.p.video(), 19, 42, 14, Colour::black, Colour::light_grey));
    EXPECT_EQ(e.kitchen.files(), before);
    checked = true;
  });
  // The short pause runs out before the closing screen takes its key.
  EXPECT_EQ(e.run(keys + kPauseRunsOut + " "), switched_to("ovenhall"));
  EXPECT_TRUE(checked);
  // The first line says 4 ingredients, 2 notes and loaf size 1.5, which is key 3. Classes are
  // written as numbers, amounts as quoted text just as typed, and a quote inside a text is
  // doubled. The measure follows the amount: 1.25 gives cups, .5 gives tsp.
  EXPECT_EQ(e.kitchen.get("HONE.BRD"),
            "4,2,1.5\r\n"
            "\"water\",9,\"1.25\",\"cups\"\r\n"
            "\"honey\",17,\"2\",\"tbsps\"\r\n"
            "\"\"\"00\"\" flour\",2.5,\"3\",\"cups\"\r\n"
            "\"salt\",0,\".5\",\"tsp\"\r\n"
            "\"Mix well, then rest.\"\r\n"
            "\"  Bake on \"\"basic\"\" cycle\"\r\n");
  // The count goes from 2 to 3 and the new name is added at the end, the old names keeping their
  // order.
  EXPECT_EQ(e.kitchen.get("BREAD.NAM"), "3\r\n\"Whole Wheat\"\r\n\"Rye\"\r\n\"Honey Oat\"\r\n");
  // The quotes come back as typed.
  crumb::RecipeFile back;
  crumb::read_recipe_file(e.p, "Honey Oat", back);
  EXPECT_EQ(back.ingredients[2].ingredient_name, "\"00\" flour");
  EXPECT_EQ(back.notes[1], "  Bake on \"basic\" cycle");
  // The closing lines on the light red on brown backdrop.
  EXPECT_EQ(e.at(12, 20, 23), "Please hold on.........");
  EXPECT_EQ(e.p.video().at(1, 1), (Cell{179, Colour::light_red, Colour::brown}));
}

TEST(EnterRecipe, NameScreenAndAnEmptyNameLeavingWithoutWriting) {
  Entry e;
  const auto before = e.kitchen.files();
  EXPECT_EQ(e.run("\r"), switched_to("ovenhall"));
  EXPECT_EQ(e.kitchen.files(), before);
  // The screen when Enter was taken; the live screen has moved on by the end of the run.
  const dos::Video& v = e.p.at_key.back();
  EXPECT_EQ(dos::video_text(v, 5, 32, 17), "Enter Your Recipe");
  EXPECT_EQ(dos::video_text(v, 6, 32, 17), std::string(17, '~'));
  EXPECT_EQ(dos::video_text(v, 12, 15, 14), "Recipe Name : ");
  EXPECT_EQ(dos::video_text(v, 12, 30, 35), blanks(35));
  EXPECT_TRUE(coloured(v, 12, 30, 35, Colour::light_red, Colour::black));
  EXPECT_EQ(dos::video_text(v, 18, 22, 40), "Press <ENTER> without entering to return");
  EXPECT_TRUE(coloured(v, 18, 22, 40, Colour::black, Colour::light_grey));
  EXPECT_EQ(v.at(1, 1), (Cell{179, Colour::light_red, Colour::brown}));
  // The answer is typed from column 31, in the field's colours.
  Entry typed;
  // No Enter is typed, so the run stops inside the question and the live screen still shows the
  // unfinished answer.
  EXPECT_EQ(typed.run("Rye Loaf"), waiting);
  EXPECT_EQ(typed.at(12, 30, 9), " Rye Loaf");
  EXPECT_TRUE(coloured(typed.p.video(), 12, 31, 8, Colour::light_red, Colour::black));
}

TEST(EnterRecipe, IngredientGridFillsTwoColumnsAndBlanksAfterTheTwentieth) {
  // After k names, those since the last blanking stand in the grid: ten a
  // column, rows 13 to 22, typed from columns 16 and 46.
  for (int k : {1, 10, 11, 19, 20, 21, 30, 31, 39}) {
    Entry e;
    std::string keys = typed_answers({"Grid"});
    for (int n = 1; n <= k; ++n) keys += typed_answers({"n" + std::to_string(n)});
    ASSERT_EQ(e.run(keys), waiting) << k;
    EXPECT_EQ(e.at(8, 15, 17), "Recipe for : Grid");
    EXPECT_EQ(e.at(10, 15, 32), "Enter ingredients - NOT amounts.");
    EXPECT_EQ(e.at(11, 15, 31), "Press null <ENTER> to continue.");
    // Integer division finds the first name since the last blanking: 19 names give 0 * 20 + 1 = 1,
    // 20 give 21, and 39 still give 21. With 11 names, slot 10 holds the eleventh at row 13,
    // column 45, and slot 11 is the empty field that waits.
    const int shown_from = k / 20 * 20 + 1;
    for (int slot = 0; slot < 20; ++slot) {
      const int row = 13 + slot % 10, col = slot < 10 ? 15 : 45;
      const int n = shown_from + slot;
      // Past the field that waits (black on red): the backdrop before the
      // first blanking, blanks after it.
      std::string want = n <= k ? " n" + std::to_string(n) : "";
      want.resize(23, ' ');
      if (n > k + 1 && k < 20) want = std::string(23, '\xb4');
      EXPECT_EQ(e.at(row, col, 23), want) << k << " names, name " << n;
      // Colours are checked for the fields up to the one that waits and, after a blanking, for the
      // blanks past it. Where the backdrop still shows, its characters alone are compared.
      if (n <= k + 1) {
        EXPECT_TRUE(coloured(e.p.video(), row, col, 23, Colour::black, Colour::light_red)) << k << " " << n;
      } else if (k >= 20) {
        EXPECT_TRUE(coloured(e.p.video(), row, col, 23, Colour::black, Colour::light_grey)) << k << " " << n;
      }
    }
  }
}

TEST(EnterRecipe, RefusalsOnTheGridsLastRowScrollTheScreenUp) {
  // The tenth name's field is on row 22; three refused answers there
  // scroll the screen, each refusal readable above the question again.
  Entry e;
  std::string keys = typed_answers({"Grid"});
  for (int n = 1; n <= 9; ++n) keys += typed_answers({"n" + std::to_string(n)});
  // From row 22 the first refusal fits on row 23, with the question again on row 24. The second
  // refusal scrolls once and the third twice, which puts the third answer on row 23, its refusal
  // on row 24 and the next question on row 25, where the prompt's blank leaves the cursor in
  // column 2.
  ASSERT_EQ(e.run(keys + "a,b\ra,b\ra,b\r"), waiting);
  EXPECT_EQ(e.at(22, 1, 15), "Redo from start");
  EXPECT_EQ(e.at(23, 1, 4), " a,b");
  EXPECT_EQ(e.at(24, 1, 16), "Redo from start ");
  EXPECT_EQ(e.p.video().row, 25);
  EXPECT_EQ(e.p.video().col, 2);
}

TEST(EnterRecipe, TheFortiethNameEndsTheNamesScreen) {
  Entry e;
  std::string keys = typed_answers({"Forty"});
  for (int n = 1; n <= 40; ++n) keys += typed_answers({"n" + std::to_string(n)});
  // No empty name follows the fortieth; it would be taken as the first ingredient's class.
  ASSERT_EQ(e.run(keys), waiting);
  // No 41st field: the class screen asks for the first name's class.
  EXPECT_EQ(e.at(8, 15, 24), "Categorize ingredient : ");
  EXPECT_EQ(e.at(10, 15, 30), " n1" + blanks(27));
  EXPECT_TRUE(coloured(e.p.video(), 10, 15, 30, Colour::brown, Colour::blue));

  // Typed after the names: 40 classes, then 40 pairs of amount and measure. The string added in
  // the run opens the notes, ends them with an empty line, picks loaf size 1 and leaves the
  // closing screen.
  std::string rest;
  for (int n = 1; n <= 40; ++n) rest += typed_answers({"1"});
  for (int n = 1; n <= 40; ++n) rest += typed_answers({"1", "1"});
  EXPECT_EQ(e.run(rest + " \r1 "), switched_to("ovenhall"));
  const std::string file = e.kitchen.get("FORT.BRD");
  EXPECT_EQ(file.substr(0, 8), "40,0,1\r\n");
  EXPECT_NE(file.find("\"n40\",1,\"1\",\"tsp\"\r\n"), std::string::npos);
}

TEST(EnterRecipe, NoIngredientsPassTheClassAndAmountScreensToTheNotes) {
  Entry e;
  bool on_notes = false;
  // The string spells out the nine keys still to come when the notes screen waits for its space.
  // Without ingredients there is no class or amount to type before it.
  e.p.when_keys_left(std::string(" note\r\r1 ").size(), [&] {
    on_notes = e.at(12, 15, 14) == "Recipe Notes :" &&
               e.at(15, 14, 42) == "In this space you will enter recipe notes.";
  });
  EXPECT_EQ(e.run(typed_answers({"Bare", ""}) + " " + typed_answers({"note", ""}) + "1 "),
            switched_to("ovenhall"));
  EXPECT_TRUE(on_notes);
  EXPECT_EQ(e.kitchen.get("BARE.BRD"), "0,1,1\r\n\"note\"\r\n");
}

TEST(EnterRecipe, ClassAndAmountScreens) {
  Entry e;
  // Each run in this test adds one step's answers and stops at the next question, so the checks
  // read the live screen.
  ASSERT_EQ(e.run(typed_answers({"Two", "flour", "salt", ""})), waiting);
  EXPECT_EQ(e.at(12, 15, 21), "This ingredient is : ");
  EXPECT_TRUE(coloured(e.p.video(), 12, 40, 4, Colour::brown, Colour::blue));
  EXPECT_EQ(e.at(14, 15, 9), "1.  Yeast");
  EXPECT_EQ(e.at(14, 40, 18), "9.  Liquid (water)");
  EXPECT_EQ(e.at(15, 39, 17), "10.  Liquid (oil)");
  EXPECT_EQ(e.at(18, 39, 34), "13.  Chopped or grated (add start)");
  EXPECT_EQ(e.at(21, 15, 16), "8.  Dry ( sugar)");
  EXPECT_EQ(e.at(21, 39, 20), "16.  Whole (add end)");

  ASSERT_EQ(e.run(typed_answers({"2", "3"})), waiting);
  EXPECT_EQ(e.at(8, 15, 37), "Enter amount then choose measure   : ");
  EXPECT_EQ(e.at(9, 15, 36), "(use : .125, .25, .33, .5, .66, .75)");
  EXPECT_EQ(e.at(10, 15, 30), " flour" + blanks(24));
  EXPECT_EQ(e.at(12, 15, 28), "The amount is            :  ");
  EXPECT_TRUE(coloured(e.p.video(), 12, 42, 25, Colour::brown, Colour::blue));

  ASSERT_EQ(e.run("1.5\r"), waiting);
  // The label changes once the amount is in. The amount stays in columns 43 to 45 with a blank
  // after it, and the columns from 47 are empty for the measure.
  EXPECT_EQ(e.at(12, 15, 32), "Of the following measure :  1.5 ");
  EXPECT_EQ(e.at(12, 47, 6), blanks(6));
  EXPECT_EQ(e.at(15, 15, 12), "1.  teaspoon");
  EXPECT_EQ(e.at(19, 15, 9), "5.  pinch");
  EXPECT_EQ(e.at(15, 40, 7), "6.  can");
  EXPECT_EQ(e.at(19, 40, 15), "0.  Null prefix");

  // The measure: the feedback line, the amount and measure blanked.
  ASSERT_EQ(e.run("3\r"), waiting);
  EXPECT_EQ(e.at(22, 15, 13), "Last entry : ");
  EXPECT_EQ(e.at(22, 28, 30), " 1\xab cups flour" + blanks(16));
  // The amount and measure answer blanked; the next amount asked.
  EXPECT_EQ(e.at(12, 15, 27), "The amount is            : ");
  EXPECT_EQ(e.at(12, 42, 17), blanks(17));
  EXPECT_EQ(e.at(10, 15, 30), " salt" + blanks(25));
}

TEST(EnterRecipe, FeedbackLineShowsHalvesQuartersAndThreeQuarters) {
  struct Case {
    const char* amount;
    const char* key;
    std::string line;
  };
  // The typed text decides, not its value: .5 becomes the half character \xab, while 0.5 stays as
  // typed. Three quarters are spelled out with a blank after the whole number, so 1.75 reads 1
  // 3/4; .125, .33 and 100.5 are left as they are.
  const Case cases[] = {
      {".5", "3", " \xab cup flour"},
      {"1.5", "3", " 1\xab cups flour"},
      {"12.5", "3", " 12\xab cups flour"},
      {"2.25", "3", " 2\xac cups flour"},
      {".25", "1", " \xac tsp flour"},
      {".75", "3", " 3/4 cup flour"},
      {"1.75", "3", " 1 3/4 cups flour"},
      {"10.75", "2", " 10 3/4 tbsps flour"},
      {".125", "1", " .125 tsp flour"},
      {".33", "3", " .33 cup flour"},
      {"2", "2", " 2 tbsps flour"},
      {"0.5", "3", " 0.5 cup flour"},
      {"100.5", "3", " 100.5 cups flour"},
      {"0.25", "3", " 0.25 cup flour"},
      {"2", "x", " 2  flour"},   // no measure stored
      {"2", "0", " 2   flour"},  // the measure is one blank
  };
  for (const Case& c : cases) {
    Entry e;
    // The second ingredient keeps the program on the amount screen, where the feedback on the
    // first stays visible while the next amount is asked.
    ASSERT_EQ(e.run(typed_answers({"Feed", "flour", "salt", "", "2", "3", c.amount, c.key})), waiting);
    std::string want = c.line;
    want.resize(30, ' ');
    EXPECT_EQ(e.at(22, 28, 30), want) << c.amount;
    EXPECT_TRUE(coloured(e.p.video(), 22, 28, 30, Colour::brown, Colour::blue)) << c.amount;
  }
}

TEST(EnterRecipe, MeasureKeysStoreSingularOrPluralByTheAmount) {
  struct Case {
    const char* amount;
    const char* key;
    const char* stored;
  };
  // The plural starts above 1: 1 gives tsp and 1.5 gives cups. An empty amount, abc and 1/2 take
  // the singular and are still stored as typed. The answers x, 12 and an empty one store an empty
  // measure, which differs from the single blank of 0.
  const Case cases[] = {
      {"1.5", "3", "cups"}, {".5", "3", "cup"},  {"1", "1", "tsp"},       {"2", "1", "tsps"},
      {"2", "2", "tbsps"},  {"3", "4", "ozs"},   {"1.5", "5", "pinches"}, {"2", "6", "cans"},
      {"2", "7", "xlg"},    {"2", "8", "lg"},    {"2", "9", "sm"},        {"2", "0", " "},
      {"2", "x", ""},       {"2", "12", ""},     {"2", "", ""},           {"", "3", "cup"},
      {"abc", "3", "cup"},  {"1/2", "3", "cup"},
  };
  // One recipe takes the whole table, an ingredient for each case. The table has to stay below 40
  // cases, because the fortieth name ends the names by itself and the empty name would then answer
  // the first class.
  std::string keys = typed_answers({"Keys"});
  for (size_t i = 0; i < std::size(cases); ++i) keys += typed_answers({"m" + std::to_string(i)});
  keys += typed_answers({""});
  for (size_t i = 0; i < std::size(cases); ++i) keys += typed_answers({"2"});
  for (const Case& c : cases) keys += typed_answers({c.amount, c.key});
  Entry e;
  ASSERT_EQ(e.run(keys + " \r2 "), switched_to("ovenhall"));
  std::string want = std::to_string(std::size(cases)) + ",0,1.25\r\n";
  for (size_t i = 0; i < std::size(cases); ++i)
    want += "\"m" + std::to_string(i) + "\",2,\"" + cases[i].amount + "\",\"" + cases[i].stored + "\"\r\n";
  EXPECT_EQ(e.kitchen.get("KEYS.BRD"), want);
}

TEST(EnterRecipe, TenNoteLinesFillTheAreaAndTheLoafSizeFollows) {
  Entry e;
  std::string keys = typed_answers({"Notes", ""}) + " ";
  for (int j = 1; j <= 10; ++j) keys += typed_answers({"note " + std::to_string(j) + ", as typed"});
  bool checked = false;
  e.p.when_keys_left(1, [&] {
    // Before the tenth line's Enter: ten lines on rows 14 to 23.
    for (int j = 1; j <= 10; ++j)
      EXPECT_EQ(e.at(13 + j, 13, 20), "  note " + std::to_string(j) + ", as typed" + (j < 10 ? "  " : " "));
    EXPECT_TRUE(coloured(e.p.video(), 23, 13, 57, Colour::light_red, Colour::magenta));
    checked = true;
  });
  // No empty line is typed after the tenth, yet the loaf size is asked: the tenth Enter ends the
  // notes.
  ASSERT_EQ(e.run(keys), waiting);
  EXPECT_TRUE(checked);
  EXPECT_EQ(e.at(10, 20, 43), "In order to adjust this recipe for various ");
  ASSERT_EQ(e.run("2 "), switched_to("ovenhall"));
  std::string want = "0,10,1.25\r\n";
  for (int j = 1; j <= 10; ++j) want += "\"note " + std::to_string(j) + ", as typed\"\r\n";
  EXPECT_EQ(e.kitchen.get("NOTE.BRD"), want);
}

TEST(EnterRecipe, NotesScreenWaitsForSpaceBeforeTheLines) {
  Entry e;
  // Neither x nor Enter leaves the instructions; the screen stays as it was.
  ASSERT_EQ(e.run(typed_answers({"Wait", ""}) + "x\r"), waiting);
  EXPECT_EQ(e.at(8, 22, 39), "In the space provided below, enter any ");
  EXPECT_EQ(e.at(9, 22, 38), "instructions or notes for this recipe.");
  EXPECT_EQ(e.at(10, 22, 36), "(Press <ENTER> \x11\xc4\xd9 after each line.)");
  EXPECT_EQ(e.at(13, 15, 14), std::string(14, '~'));
  EXPECT_EQ(e.at(17, 14, 30), "DO NOT type beyond boundaries.");
  EXPECT_EQ(e.at(18, 14, 36), "DO NOT go beyond the ten line limit.");
  EXPECT_EQ(e.at(21, 14, 52), "Press <SPACE-BAR> when you are ready to enter notes.");
  EXPECT_TRUE(coloured(e.p.video(), 21, 14, 6, Colour::light_red, Colour::magenta));
  EXPECT_TRUE(coloured(e.p.video(), 21, 20, 11, Colour::blue, Colour::magenta));
  // Space: the instructions go, the first line is typed from column 15.
  ASSERT_EQ(e.run(" first"), waiting);
  EXPECT_EQ(e.at(15, 14, 42), blanks(42));
  EXPECT_EQ(e.at(14, 13, 8), "  first ");
}

TEST(EnterRecipe, LoafSizeTakesOnlyTheFourKeysAndPausesBriefly) {
  const float sizes[] = {1, 1.25f, 1.5f, 2};
  for (int key = 1; key <= 4; ++key) {
    Entry e;
    // The first space and Enter pass the notes; then 0, a blank, 5, a and Enter are refused before
    // the valid key.
    ASSERT_EQ(e.run(typed_answers({"Size", ""}) + " \r0 5a\r" + std::to_string(key)), waiting);
    // The key alone on its screen, for a pause of a few tens of
    // milliseconds that the closing screen follows.
    ASSERT_FALSE(e.p.at_pause.empty());
    const dos::Video& paused = e.p.at_pause.back();
    EXPECT_EQ(dos::video_text(paused, 22, 28, 21), "Choose capacity above");
    EXPECT_EQ(dos::video_text(paused, 22, 52, 3), " " + std::to_string(key) + " ");
    EXPECT_TRUE(coloured(paused, 22, 52, 3, Colour::blue, Colour::brown));
    EXPECT_EQ(dos::video_text(paused, 17, 28, 32), "2.  One and a quarter (1\xac) pound");
    EXPECT_EQ(dos::video_text(paused, 18, 28, 29), "3.  One and a half (1\xab) pound");
    // With no key queued the pause is not cut short, so its time is counted.
    EXPECT_GT(e.p.paused_seconds, 0.0);
    EXPECT_LT(e.p.paused_seconds, 0.1);
    EXPECT_EQ(e.at(12, 17, 29), "Your recipe has been entered.");
    ASSERT_EQ(e.run(" "), switched_to("ovenhall"));
    crumb::RecipeFile back;
    crumb::read_recipe_file(e.p, "Size", back);
    // The sizes 1, 1.25, 1.5 and 2 are exact in binary, so the comparison after writing and
    // reading needs no tolerance.
    EXPECT_EQ(back.loaf_size, sizes[key - 1]) << key;
  }
}

TEST(EnterRecipe, NamesWhoseFileIsTakenOrImpossibleAreRefusedAndAskedAgain) {
  // These 200 names share the stem LOAF and New Loaf does not, so its refusal comes from the
  // length of the list and not from a taken file.
  std::string full = "200\r\n";
  for (int n = 1; n <= 200; ++n) full += "\"Loaf " + std::to_string(n) + "\"\r\n";
  struct Case {
    std::string list;
    const char* name;
    std::string refusal;
  };
  // The first four characters make the file name, compared without regard to case: Whole Rye and
  // WHOLE wheat both lead to WHOL.BRD. The point in St. and the quote in "Best" cannot stand in a
  // stem.
  const Case cases[] = {
      {kList, "Whole Rye", "Same recipe file (WHOL.BRD) as : Whole Wheat"},
      {kList, "WHOLE wheat", "Same recipe file (WHOL.BRD) as : Whole Wheat"},
      {kList, "Rye", "Same recipe file (RYE.BRD) as : Rye"},
      // A stem's trailing blank is no part of a file name.
      {kList, "Rye Bread", "Same recipe file (RYE.BRD) as : Rye"},
      {kList, "St. Lucia", "No recipe file can be named St. .BRD"},
      {kList, "\"Best\" Loaf", "No recipe file can be named \"Bes.BRD"},
      {full, "New Loaf", "The list already holds 200 recipes."},
  };
  for (const Case& c : cases) {
    Entry e(c.list);
    const auto before = e.kitchen.files();
    // The empty name after the refused one leaves the program, so no recipe is begun.
    EXPECT_EQ(e.run(typed_answers({c.name, ""})), switched_to("ovenhall")) << c.name;
    EXPECT_EQ(e.kitchen.files(), before) << c.name;
    // Asked again: the refusal in one line, the field empty.
    const dos::Video& v = e.p.at_key.back();
    std::string want = c.refusal;
    want.resize(60, ' ');
    EXPECT_EQ(dos::video_text(v, 15, 15, 60).substr(0, c.refusal.size()), c.refusal) << c.name;
    EXPECT_TRUE(coloured(v, 15, 15, static_cast<int>(c.refusal.size()), Colour::black, Colour::light_grey));
    EXPECT_EQ(dos::video_text(v, 12, 30, 35), blanks(35)) << c.name;
    EXPECT_EQ(dos::video_text(v, 12, 15, 14), "Recipe Name : ");
  }
  // A refused name, then one the list takes.
  Entry e;
  ASSERT_EQ(e.run(typed_answers({"Rye", "Harvest"})), waiting);
  EXPECT_EQ(e.at(8, 15, 20), "Recipe for : Harvest");
  EXPECT_EQ(e.run(one_flour_recipe()), switched_to("ovenhall"));
  EXPECT_EQ(e.kitchen.get("HARV.BRD"), "1,0,1\r\n\"flour\",2,\"1\",\"cup\"\r\n");
  EXPECT_EQ(e.kitchen.get("BREAD.NAM"), "3\r\n\"Whole Wheat\"\r\n\"Rye\"\r\n\"Harvest\"\r\n");
}

TEST(EnterRecipe, ANameListThatCannotBeReadEndsOnTheErrorScreen) {
  struct Case {
    const char* list;  // nullptr: no list
    int error;
  };
  // The first list is missing; the second promises 3 names and holds 2, so reading it runs past
  // its end.
  for (const Case& c :
       {Case{nullptr, dos::file_not_found}, Case{"3\r\n\"A\"\r\n\"B\"\r\n", dos::input_past_end}}) {
    Entry e;
    if (c.list)
      e.kitchen.put("BREAD.NAM", c.list);
    else
      e.kitchen.remove("BREAD.NAM");
    const auto before = e.kitchen.files();
    EXPECT_EQ(e.run(typed_answers({"Loaf"})), switched_to("ovenhall"));
    EXPECT_EQ(e.kitchen.files(), before);
    ASSERT_EQ(e.p.at_pause.size(), 1u);
    EXPECT_EQ(dos::video_text(e.p.at_pause[0], 16, 28, 25),
              "The Error number is :  " + std::to_string(c.error));
  }
}

TEST(EnterRecipe, ARecipeFileThatCannotBeWrittenLeavesTheListAsItWas) {
  Entry e;
  // A directory where the recipe file would go: its replacement fails.
  std::filesystem::create_directory(e.kitchen.dir() + "/OATS.BRD");
  const std::string list = e.kitchen.get("BREAD.NAM");
  EXPECT_EQ(e.run(typed_answers({"Oats"}) + one_flour_recipe()), switched_to("ovenhall"));
  // back() is undefined on an empty vector, hence the ASSERT. The last picture is taken because
  // the pause after the loaf size comes before the error screen's.
  ASSERT_FALSE(e.p.at_pause.empty());
  EXPECT_EQ(dos::video_text(e.p.at_pause.back(), 12, 28, 26), "An ERROR has occurred.....");
  // The recipe file is written before the list, so a failure there does not leave a listed name
  // without its file.
  EXPECT_EQ(e.kitchen.get("BREAD.NAM"), list);
}
