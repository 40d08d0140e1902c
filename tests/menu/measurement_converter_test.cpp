/*
 * Drives the converter from scripted keys and compares the screens it leaves, then checks the two
 * functions behind them, the unit factors and the one-decimal number form, by direct calls. In a
 * script the first digit picks the FROM unit, the second the TO unit, and what follows up to Enter
 * is the amount. A run ends as waiting when the program wants a key the script lacks, and as
 * returned when it finishes by itself. Rows are mostly compared over the panel's full width, so
 * characters left from an earlier drawing fail a test as surely as wrong ones.
 */
#include "menu/measurement_converter.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "menu/hub_tools.h"
#include "tests/support/program_run.h"
#include "tests/support/screen.h"

using crumb::ConverterUnit;
using crumb::test::returned;
using crumb::test::waiting;
using dos::Cell;
using dos::Colour;

namespace {

// Holds one run of the converter. The screen stays readable through p after run() comes back, and
// a case that must not see an earlier screen makes a new object.
struct Converter : crumb::test::ProgramRun {
  Converter() : ProgramRun(crumb::convert_measurements) {}
  // The black field of a row, blanks at its end kept.
  std::string field(int row) const { return p.text(row, 8, 66); }
};

// Builds the expected 66-character field, screen columns 8 to 73, with the text starting at a
// screen column: column 30 becomes offset 22. The column must be 8 or more, since a negative
// offset makes replace throw, and a text that runs past column 73 lengthens the row so that the
// comparison fails.
std::string at_col(int col, const std::string& text) {
  std::string row(66, ' ');
  row.replace(col - 8, text.size(), text);
  return row;
}

// The 42 characters read from column 12 end at the colon in column 53, so the whole prompt has to
// be there. The TO prompt is two characters shorter, hence the 40 below.
bool from_screen(const dos::Video& v) {
  return dos::video_text(v, 7, 12, 42) == "Choose measurement type converting  FROM :";
}
bool to_screen(const dos::Video& v) {
  return dos::video_text(v, 7, 12, 40) == "Choose measurement type converting  TO :";
}

}  // namespace

// Plays whole conversions and compares the result row. "5111" reads as pints to teaspoons, amount
// 11: 11 x 96 is 1056, whose form %1056.0 is two characters wider than the five-place field and
// pushes the unit's word two columns to the right.
TEST(MeasurementConverter, TheExamplesConvertAndShowOneDecimal) {
  struct Case {
    std::string keys;  // FROM key, TO key, the amount typed
    int col;
    std::string result;
  };
  const Case cases[] = {
      {"311", 30, " 48.0 teaspoon(s)"},       // 1 cup
      {"352", 32, "  1.0 pint(s)"},           // 2 cups
      {"243", 32, "  1.5 ounce(s)"},          // 3 tablespoons
      {"131", 33, "  0.0 cup(s)"},            // 1 teaspoon: 1/48 rounds down
      {"241.5", 32, "  0.8 ounce(s)"},        // 1.5 tablespoons: 0.75 rounds up
      {"112.25", 30, "  2.3 teaspoon(s)"},    // the same unit: the amount, rounded
      {"12", 30, "  0.0 tablespoon(s)"},      // an empty amount is 0
      {"35-2", 32, " -1.0 pint(s)"},          // the sign before the first digit
      {"5111", 30, "%1056.0 teaspoon(s)"},    // too wide for the field
      {"55-12.5", 32, "-12.5 pint(s)"},       // all five places
      {"51-1.5", 30, "%-144.0 teaspoon(s)"},  // -100 and below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Converter t;
    // The run stops at the question whether to convert again, because the script holds no answer
    // to it; the result is still on the screen then.
    EXPECT_EQ(t.run(c.keys + "\r"), waiting);
    EXPECT_EQ(t.field(14), at_col(c.col, c.result));  // the "?  " line covered whole
    EXPECT_EQ(t.field(19), at_col(15, "Would you like to perform another conversion ? (Y/N)"));
    EXPECT_EQ(t.p.video().at(14, c.col + 1).fg, Colour::light_grey);
    EXPECT_EQ(t.p.video().at(14, c.col + 1).bg, Colour::black);
  }
}

// Converts 7 of a unit into itself, so that one run shows the same word as the FROM and the TO
// unit.
TEST(MeasurementConverter, EachResultWordHasItsColumns) {
  struct Case {
    char key;
    std::string word;
    // The typed amount starts 4 columns before the word and the result 6 before it, five places
    // and a blank. The question's column follows no such fixed distance: it is 3 columns before
    // the word's for teaspoons but 4 for tablespoons, so it has its own entry.
    int word_col, typed_col, question_col, result_col;
  };
  const Case cases[] = {
      {'1', "teaspoon(s)", 36, 32, 33, 30}, {'2', "tablespoon(s)", 36, 32, 32, 30},
      {'3', "cup(s)", 39, 35, 36, 33},      {'4', "ounce(s)", 38, 34, 34, 32},
      {'5', "pint(s)", 38, 34, 35, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Converter t;
    EXPECT_EQ(t.run(std::string(2, c.key) + "7\r"), waiting);
    // Two unit keys, the 7 and Enter make four reads, each with its own kept screen. The size is
    // asserted first because index 2 is used next.
    ASSERT_EQ(t.p.at_key.size(), 4u);
    const dos::Video& asking = t.p.at_key[2];  // before the amount is typed
    EXPECT_EQ(dos::video_text(asking, 10, 8, 66), at_col(c.word_col, c.word));
    EXPECT_EQ(dos::video_text(asking, 12, 8, 66), at_col(35, "  equals"));
    EXPECT_EQ(dos::video_text(asking, 14, 8, 66), at_col(c.question_col, "?  " + c.word));
    EXPECT_EQ(asking.row, 10);
    EXPECT_EQ(asking.col, c.typed_col);  // the editor's blank stands before it
    EXPECT_TRUE(asking.cursor_shown);
    // The amount stands four columns left of the word.
    EXPECT_EQ(t.field(10), at_col(c.typed_col, "7   " + c.word));
    EXPECT_EQ(t.field(14), at_col(c.result_col, "  7.0 " + c.word));
  }
}

// Plays keys that are no choice on either screen and checks that the screen stays put until a
// digit from 1 to 5 comes.
TEST(MeasurementConverter, TheFromAndToScreensTakeOnlyOneToFive) {
  Converter t;
  for (const dos::Key& k :
       {dos::key_esc, dos::key_enter, dos::Key("0"), dos::Key("6"), dos::Key("a"), dos::key_f1})
    t.p.key(k);
  t.p.keys("4");
  for (const dos::Key& k : {dos::key_esc, dos::key_enter, dos::Key("0"), dos::Key("6")}) t.p.key(k);
  EXPECT_EQ(t.run(""), waiting);
  // Six refused keys and the 4 are read on the FROM screen, four more refused keys on the TO
  // screen: 7 + 4 = 11. The 4 itself counts as FROM, since a screen is kept as its key is read,
  // before the choice takes effect.
  ASSERT_EQ(t.p.at_key.size(), 11u);
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(from_screen(t.p.at_key[i])) << i;
  for (int i = 7; i < 11; ++i) EXPECT_TRUE(to_screen(t.p.at_key[i])) << i;
  EXPECT_TRUE(to_screen(t.p.video()));

  // The picture shows characters without colours, so the blue border and the black panel both
  // appear as blanks in it; the cell checks after it tell them apart.
  EXPECT_EQ(crumb::test::screen_utf8(t.p.at_key[0]), crumb::test::screen(R"(
║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║║
║║║║║                                                                      ║║║║║
║║║║║                                                                      ██║║║
║║║║║                                                                      ██║║║
║║║║║                                                                      ██║║║
║║║║║                                                                      ██║║║
║║║║║      Choose measurement type converting  FROM :                      ██║║║
║║║║║                                                                      ██║║║
║║║║║                                                                      ██║║║
║║║║║                                                                      ██║║║
║║║║║                            1.  Teaspoon                              ██║║║
║║║║║                            2.  Tablespoon                            ██║║║
║║║║║                            3.  Cup                                   ██║║║
║║║║║                            4.  Ounce                                 ██║║║
║║║║║                            5.  Pint                                  ██║║║
║║║║║                                                                      ██║║║
║║║║║                                                                      ██║║║
║║║║║                                                                      ██║║║
║║║║║                                                                      ██║║║
║║║║║                                                                      ██║║║
║║║║║                                                                      ██║║║
║║║║║                                                                        ║║║
║║║║║║║                                                                      ║║║


)"));
  const dos::Video& v = t.p.at_key[0];
  EXPECT_EQ(v.at(1, 80), (Cell{186, Colour::bright_white, Colour::light_grey}));
  EXPECT_EQ(v.at(2, 6).bg, Colour::blue);
  EXPECT_EQ(v.at(3, 7).bg, Colour::blue);
  EXPECT_EQ(v.at(3, 8), (Cell{' ', Colour::light_grey, Colour::black}));
  EXPECT_EQ(v.at(21, 74).bg, Colour::blue);
  // The shadow is black on black in both forms, yet its character differs: full blocks down the
  // right side to row 21, blanks from row 22 on. Comparing whole cells keeps that difference.
  EXPECT_EQ(v.at(21, 76), (Cell{219, Colour::black, Colour::black}));
  EXPECT_EQ(v.at(22, 75).bg, Colour::blue);
  EXPECT_EQ(v.at(22, 76), (Cell{' ', Colour::black, Colour::black}));
  EXPECT_EQ(v.at(23, 77), (Cell{' ', Colour::black, Colour::black}));
  EXPECT_EQ(v.at(24, 40), (Cell{' ', Colour::bright_white, Colour::light_grey}));
  EXPECT_EQ(v.at(7, 12), (Cell{'C', Colour::light_grey, Colour::black}));
  EXPECT_EQ(v.at(7, 48), (Cell{'F', dos::blinking(Colour::cyan), Colour::black}));
  EXPECT_EQ(v.at(7, 53), (Cell{':', Colour::light_grey, Colour::black}));
  EXPECT_EQ(v.at(11, 34), (Cell{'1', Colour::red, Colour::black}));
  EXPECT_EQ(v.at(11, 38), (Cell{'T', Colour::light_grey, Colour::black}));
  // The last screen is the TO prompt. Its word starts in the same column 48, but being two letters
  // shorter it brings the colon from column 53 to 51.
  EXPECT_EQ(t.p.video().at(7, 48), (Cell{'T', dos::blinking(Colour::cyan), Colour::black}));
  EXPECT_EQ(t.p.video().at(7, 51), (Cell{':', Colour::light_grey, Colour::black}));
}

// Answers the question after a result: Y in either case leads back to the FROM screen, N in either
// case ends the program.
TEST(MeasurementConverter, YStartsOverAndNEnds) {
  {
    Converter t;
    EXPECT_EQ(t.run("311\rx\r Y"), waiting);  // other keys do nothing
    EXPECT_TRUE(from_screen(t.p.video()));
    EXPECT_EQ(t.field(19), std::string(66, ' '));  // the panel drawn afresh
  }
  for (const char* again : {"Y", "y"})
    for (const char* leave : {"N", "n"}) {
      SCOPED_TRACE(std::string(again) + leave);
      Converter t;
      // The first result fills columns 30 to 46 and the second only 32 to 44. Without a fresh
      // panel the 4 of 48.0 would remain in column 31 and the end of "teaspoon(s)" in columns 45
      // and 46, and the full-row comparison would fail.
      EXPECT_EQ(t.run(std::string("311\r") + again + "352\r" + leave), returned);
      EXPECT_EQ(t.field(14), at_col(32, "  1.0 pint(s)"));  // nothing carried over
    }
}

// The amount 96 makes every expected value a whole number, down to 1 for teaspoons in pints. A
// single holds these exactly, so the results can be compared for equality without a tolerance.
TEST(ConvertAmount, EachPairAppliesItsOwnFactor) {
  // 96 of each unit, in every unit: rows FROM, columns TO.
  const float expected[5][5] = {
      {96, 32, 2, 16, 1},           // teaspoons
      {288, 96, 6, 48, 3},          // tablespoons
      {4608, 1536, 96, 768, 48},    // cups
      {576, 192, 12, 96, 6},        // ounces
      {9216, 4608, 192, 1536, 96},  // pints
  };
  // The units count from 1, as their keys do, while the table counts from 0; hence the casts of
  // from and to and the subtraction in the index.
  for (int from = 1; from <= 5; ++from)
    for (int to = 1; to <= 5; ++to)
      EXPECT_EQ(crumb::convert_amount(static_cast<ConverterUnit>(from), static_cast<ConverterUnit>(to), 96),
                expected[from - 1][to - 1])
          << from << " to " << to;
  // A single factor, not two: a third of a teaspoon in pints is the single
  // nearest the exact quotient.
  EXPECT_EQ(crumb::convert_amount(ConverterUnit::teaspoon, ConverterUnit::pint, 1.0f / 3), (1.0f / 3) / 96);
  EXPECT_EQ(crumb::convert_amount(ConverterUnit::cup, ConverterUnit::pint, 1), 0.5f);
}

TEST(OneDecimalForm, RoundsOnTheSinglesValueAndKeepsItsField) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {48, " 48.0"},
      {0.75f, "  0.8"},
      {1.0f / 48, "  0.0"},
      {0.25f, "  0.3"},  // halves away from zero
      {2.25f, "  2.3"},
      {-0.25f, " -0.3"},
      {-0.5f, " -0.5"},
      {-12.5f, "-12.5"},
      {0.35f, "  0.3"},  // the single lies below .35
      {0.15f, "  0.2"},  // and this one above .15
      {-0.04f, "  0.0"},
      {999.94f, "999.9"},
      {999.95f, "%1000.0"},
      {-99.95f, "-99.9"},  // the single lies above -99.95
      {-100, "%-100.0"},
      {1056, "%1056.0"},
      {9999999.0f, "%9999999.0"},
      {10000000.0f, "%1E+07"},  // eight whole digits: the number text
      {-10000000.0f, "%-1E+07"},
      {12345678.0f, "%1.234568E+07"},  // past the digits a single holds
      {-3e20f, "%-3E+20"},
      {INFINITY, "%3.402823E+38"},  // beyond the range: the largest single
      {-INFINITY, "%-3.402823E+38"},
  };
  for (const Case& c : cases) EXPECT_EQ(crumb::one_decimal_form(c.value), c.text) << c.value;
}

// The product of 3E+38 and 96 is past what a single can hold, so the largest single is shown in
// its place.
TEST(MeasurementConverter, AResultBeyondTheRangeStaysOnItsLine) {
  Converter t;
  EXPECT_EQ(t.run("513e38\r"), waiting);  // 3E+38 pints in teaspoons
  // The number text takes 13 characters, a blank and the word 12 more, so the result ends in
  // column 54; the last two of the 27 read check that blanks follow.
  EXPECT_EQ(t.p.text(14, 30, 27), "%3.402823E+38 teaspoon(s)  ");
}
