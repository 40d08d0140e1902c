/*
 * Lays out the recipe sheet, both sides of the 3x5 card and the 6x4 card, and compares the bytes
 * with the expected text, blanks and line ends included. Small helpers give each layout a Printout
 * of its own, so nothing of an earlier one carries over. Several tests start from the oat bread
 * recipe and change one thing; others place text right at the edge of a column, where one more
 * character moves what follows to another line.
 */
#include "recipes/recipe_printouts.h"

#include <gtest/gtest.h>

#include "tests/recipes/print_fixture.h"

using namespace crumb;
using crumb::test::blanks;

namespace {

std::string sheet(const PrintHandoff& r) {
  Printout out;
  lay_out_recipe_sheet(out, r);
  return out.bytes;
}
std::string front_3x5(const PrintHandoff& r, const PersonalInfo& baker = test::ann()) {
  Printout out;
  lay_out_card_3x5_front(out, r, baker);
  return out.bytes;
}
std::string back_3x5(const PrintHandoff& r) {
  Printout out;
  lay_out_card_3x5_back(out, r);
  return out.bytes;
}
std::string card_6x4(const PrintHandoff& r, const PersonalInfo& baker = test::ann()) {
  Printout out;
  lay_out_card_6x4(out, r, baker);
  return out.bytes;
}

// The lines of a printout from the first ingredient row on.
std::string after(const std::string& printout, const std::string& head) {
  // A wrong header is reported but the rest is still returned, so both can fail in one run; a
  // printout shorter than head makes substr throw.
  EXPECT_EQ(printout.substr(0, head.size()), head);
  return printout.substr(head.size());
}

}  // namespace

TEST(RecipeSheet, OatBread) { EXPECT_EQ(sheet(test::oat_bread()), test::kOatSheet); }

TEST(RecipeSheet, EachCapacityNote) {
  const std::string title = blanks(23) + "Honey Oat Bread\r\n\r\n\r\n";
  const std::string first_line = "\r\n" + blanks(22) + "1.5   tsps   Dry yeast\r\n";
  const std::string note = blanks(17) + "NOTE : As of this writing Toastmaster\r\n" + blanks(17);
  struct Case {
    float capacity_note;
    std::string lines;
  };
  // Only 1 and 2 print a note. For 0 and 3 the first ingredient must follow straight on the title
  // block, so the comparison runs from the start of the sheet through that ingredient.
  const Case cases[] = {
      {0, ""},
      {1, note + "does not have a large capacity machine.\r\n\r\n\r\n"},
      {2, note + "does not have a small capacity machine.\r\n\r\n\r\n"},
      {3, ""},
  };
  for (const Case& c : cases) {
    PrintHandoff r = test::oat_bread();
    r.capacity_note = c.capacity_note;
    const std::string s = sheet(r);
    EXPECT_EQ(s.substr(0, title.size() + c.lines.size() + first_line.size()), title + c.lines + first_line)
        << c.capacity_note;
  }
}

TEST(RecipeSheet, WithoutNotesOrIngredients) {
  PrintHandoff r = test::oat_bread();
  r.notes.clear();
  // The first note starts at "Bake"; going back over the 11 characters before it ends the expected
  // text where the notes would begin.
  EXPECT_EQ(sheet(r), test::kOatSheet.substr(0, test::kOatSheet.find("Bake") - 11));
  r.lines.clear();
  EXPECT_EQ(sheet(r),
            blanks(23) + "Honey Oat Bread\r\n\r\n\r\n\r\n\r\n\r\n" + blanks(11) + "Recipe Notes :\r\n\r\n");
}

TEST(RecipeSheet, LongItemsMoveToTheirColumnsOnTheNextLine) {
  PrintHandoff r;
  r.recipe_name = "R";
  // The fields are name, measure, amount; on paper the amount starts at column 23, the measure at
  // 29 and the name at 36. An amount of six characters ends at column 28 and just fits; 1.42857
  // has seven once its blanks are trimmed, reaches column 29 and sends the measure to the next
  // line. A name of 45 ends at column 80, and the row's own line end then leaves an empty line.
  r.lines = {{"Walnuts", "pinches", "1.4285"},     // 6 and 7 characters still fit
             {"Raisins", "cups", " 1.42857 "},     // 7: the measure and name move down
             {std::string(45, 'n'), "tsp", "1"},   // the name fills the line to column 80
             {std::string(46, 'n'), "tsp", "1"}};  // does not fit after column 36: column 1
  const std::string s = sheet(r);
  const std::string rows = s.substr(s.find("\r\n\r\n\r\n\r\n") + 8);
  const std::string n45(45, 'n'), n46(46, 'n');
  // clang-format off
  EXPECT_EQ(rows.substr(0, rows.find("\r\n\r\n\r\n")),
            "                      1.4285pinchesWalnuts\r\n"
            "                      1.42857\r\n"
            "                            cups   Raisins\r\n"
            "                      1     tsp    " + n45 + "\r\n"
            "\r\n"
            "                      1     tsp    \r\n" +
            n46);
  // clang-format on
}

TEST(RecipeCards, HandPhrase) {
  // Only a single R or L in either case gives a phrase; nothing is trimmed, so a leading blank
  // already leads to the empty one.
  const std::pair<const char*, const char*> cases[] = {{"R", "right handed"},
                                                       {"r", "right handed"},
                                                       {"L", "left handed"},
                                                       {"l", "left handed"},
                                                       {"", ""},
                                                       {"x", ""},
                                                       {"RR", ""},
                                                       {" R", ""}};
  for (const auto& [typed, phrase] : cases) EXPECT_EQ(hand_phrase(typed), phrase) << typed;
  PersonalInfo baker = test::ann();
  baker.handedness = "?";
  // An empty phrase leaves the blanks on both sides of it, so two stand before "baker".
  EXPECT_NE(card_6x4(test::oat_bread(), baker).find("               (a  baker.)\r\n"), std::string::npos);
  baker.handedness = "l";
  EXPECT_NE(card_6x4(test::oat_bread(), baker).find("               (a left handed baker.)\r\n"),
            std::string::npos);
}

TEST(RecipeCards, Card3x5EvenCount) {
  EXPECT_EQ(front_3x5(test::oat_bread()), test::kOatCard3x5Front);
  EXPECT_EQ(back_3x5(test::oat_bread()), test::kOatCard3x5Back);
}

TEST(RecipeCards, Card3x5OddCountFillsTheLeftColumnFirst) {
  PrintHandoff r = test::oat_bread();
  // With a fifth ingredient, three go to the left column and two to the right: the first row pairs
  // the first with the fourth, and the third stands alone.
  r.lines.push_back({"Salt", " ", "1"});
  // clang-format off
  EXPECT_EQ(after(front_3x5(r), test::kOatCardHeader3x5),
            " 1.5  tsps   Dry yeast                 1.42oz     Butter\r\n"
            " 3    cups   Bread flour              1           Salt\r\n"
            " 2    tbsps  Honey\r\n");
  // clang-format on
  r.lines = {{"Salt", "tsp", "1"}};
  EXPECT_EQ(after(front_3x5(r), test::kOatCardHeader3x5), " 1    tsp    Salt\r\n");
  r.lines.clear();
  EXPECT_EQ(front_3x5(r), test::kOatCardHeader3x5);
}

// Left names start at column 14 and the right column at 39. A name of 25 characters ends at column
// 38 and leaves the right line on its row; one of 26 covers column 39, and the right line moves to
// the next row at the same column.
TEST(RecipeCards, Card3x5LeftNamePastColumn38PushesTheRightLine) {
  PrintHandoff r = test::oat_bread();
  r.lines = {{"Sunflower seeds (shelled)", "cup", "1"},   // 25 characters: up to column 38
             {"Unbleached bread flour mix", "cup", "2"},  // 26: reaches column 39
             {"Salt", "tsp", "1"},
             {"Honey", "tbsp", "3"}};
  // clang-format off
  EXPECT_EQ(after(front_3x5(r), test::kOatCardHeader3x5),
            " 1    cup    Sunflower seeds (shelled)1    tsp    Salt\r\n"
            " 2    cup    Unbleached bread flour mix\r\n"
            "                                      3    tbsp   Honey\r\n");
  // clang-format on
}

TEST(RecipeCards, Card3x5WithoutNotes) {
  PrintHandoff r = test::oat_bread();
  r.notes.clear();
  EXPECT_EQ(back_3x5(r), "\r\n\r\n\r\n Recipe Notes :\r\n\r\n" + test::kCardClosing);
}

TEST(RecipeCards, Card6x4) {
  EXPECT_EQ(card_6x4(test::oat_bread()), test::kOatCard6x4);
  PrintHandoff r = test::oat_bread();
  r.notes.clear();
  r.lines.resize(1);
  const std::string c = card_6x4(r);
  // Takes what follows the first \x0f and its line end, which is where the ingredient rows begin.
  EXPECT_EQ(c.substr(c.find("\x0f\r\n") + 3),
            blanks(19) + "1.5    tsps   Dry yeast\r\n\r\n\r\n Recipe Notes :\r\n\r\n" + test::kCardClosing);
}

// More than the 30 lines the screen pages were once matched with: every
// shown ingredient is printed.
TEST(RecipeSheet, FortyIngredientsAllPrinted) {
  PrintHandoff r;
  r.recipe_name = "Big";
  for (int i = 1; i <= 40; ++i) r.lines.push_back({"Item " + std::to_string(i), "tsp", "1"});
  const std::string s = sheet(r);
  // The line end in the searched text keeps "Item 1" from being found in "Item 10".
  for (int i = 1; i <= 40; ++i)
    EXPECT_NE(s.find(blanks(22) + "1     tsp    Item " + std::to_string(i) + "\r\n"), std::string::npos) << i;
}
