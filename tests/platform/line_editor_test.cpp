/*
 * Types scripted keys into the platform's text, number and whole-line questions, its timed pause
 * and its screen, then reads the answers, the rows and the cursor back. The order of calls
 * matters: locate sets where a question starts and color what it is drawn in, and the keys must be
 * queued before the question that takes them.
 */
#include <gtest/gtest.h>

#include "tests/support/kitchen.h"

using dos::Colour;

using crumb::test::Kitchen;

TEST(LineEditor, TextIsTrimmedAndTypedInTheCurrentColours) {
  Kitchen k;
  auto& p = k.platform();
  p.color(Colour::blue, Colour::brown);
  p.locate(12, 55);
  // The prompt's blank takes column 55 and the two typed blanks 56 and 57, so the D stands in
  // column 58, whose colours are checked below. The answer drops the blanks, the screen keeps
  // them.
  p.keys("  Dx" + dos::key_backspace + "ry  \r");
  EXPECT_EQ(p.input_text(" "), "Dry");
  EXPECT_EQ(p.text(12, 55, 8), "   Dry  ");
  EXPECT_EQ(p.video().at(12, 58).fg, Colour::blue);
  EXPECT_EQ(p.video().at(12, 58).bg, Colour::brown);
  EXPECT_EQ(p.video().row, 13);
  EXPECT_EQ(p.video().col, 1);
}

TEST(LineEditor, CommaIsRefusedAndAskedAgainBelow) {
  Kitchen k;
  auto& p = k.platform();
  p.locate(5, 10);
  p.keys("a,b\rab\r");
  EXPECT_EQ(p.input_text("? "), "ab");
  EXPECT_EQ(p.text(5, 10, 5), "? a,b");
  EXPECT_EQ(p.text(6, 1, 15), "Redo from start");
  EXPECT_EQ(p.text(7, 1, 4), "? ab");
}

TEST(LineEditor, NumberAnswers) {
  struct Case {
    std::string typed;
    float value;  // after any refusals, the answer "7" is typed
    int refusals;
  };
  // Blanks inside a number are skipped, so "1 2" is 12 and "1 e 2" is 100. The expected values are
  // exact in binary and compare without a tolerance.
  const Case cases[] = {
      {dos::key_enter, 0, 0}, {".125\r", 0.125f, 0}, {" 2  \r", 2, 0},     {"-1.5\r", -1.5f, 0},
      {"1e2\r", 100, 0},      {"2x\r7\r", 7, 1},     {"1,5\r7\r", 7, 1},   {"abc\r7\r", 7, 1},
      {"1e99\r7\r", 7, 1},    {"1 2\r", 12, 0},      {" 1 .5\r", 1.5f, 0}, {"- 2 5\r", -25, 0},
      {"1 e 2\r", 100, 0},    {"12x\r7\r", 7, 1},    {"3 x\r7\r", 7, 1},   {"1/2\r7\r", 7, 1},
      {"1 e\r7\r", 7, 1},
  };
  for (const Case& c : cases) {
    Kitchen k;
    auto& p = k.platform();
    p.locate(1, 1);
    p.keys(c.typed);
    EXPECT_EQ(p.input_number(""), c.value) << c.typed;
    int redo = 0;
    for (int r = 1; r <= 25; ++r)
      if (p.row_text(r).starts_with("Redo from start")) ++redo;
    EXPECT_EQ(redo, c.refusals) << c.typed;
  }
}

TEST(LineEditor, WholeLineKeepsCommasAndNeverPassesColumn80) {
  Kitchen k;
  auto& p = k.platform();
  p.locate(3, 75);
  p.keys("a, b c,d ,e\r");
  EXPECT_EQ(p.input_line(""), "a, b ");  // columns 75-79 only
  EXPECT_EQ(p.text(4, 1, 1), " ");
  p.locate(10, 1);
  p.keys(" x, y \r");
  EXPECT_EQ(p.input_line(""), " x, y ");
}

TEST(TimedPause, AKeyEndsItAndStaysForTheNextPoll) {
  Kitchen k;
  auto& p = k.platform();
  p.keys("q");
  p.timed_pause(2);
  EXPECT_EQ(p.paused_seconds, 0);
  EXPECT_EQ(p.inkey(), "q");
  // With no key waiting, this pause runs its full two seconds.
  p.timed_pause(2);
  EXPECT_EQ(p.paused_seconds, 2);
}

TEST(Screen, ALineEndOnTheLastRowScrollsButAWrapThereDoesNot) {
  Kitchen k;
  auto& p = k.platform();
  p.color(Colour::black, Colour::light_grey);
  p.locate(24, 1);
  p.print("second to last");
  p.locate(25, 1);
  p.print(std::string(80, 'x'));  // fills row 25 and wraps to its column 1
  EXPECT_EQ(p.row_text(24).substr(0, 14), "second to last");
  EXPECT_EQ(p.video().row, 25);
  EXPECT_EQ(p.video().col, 1);
  p.color(Colour::red, Colour::blue);
  // This line end is what scrolls: the rows move up with their own colours, and the freed row 25
  // is filled in the current ones.
  p.new_line();
  EXPECT_EQ(p.row_text(23).substr(0, 14), "second to last");
  EXPECT_EQ(p.row_text(24), std::string(80, 'x'));
  EXPECT_EQ(p.row_text(25), std::string(80, ' '));
  EXPECT_EQ(p.video().at(25, 80).bg, Colour::blue);
  EXPECT_EQ(p.video().at(24, 1).bg, Colour::light_grey);
  EXPECT_EQ(p.video().row, 25);
  EXPECT_EQ(p.video().col, 1);
}

TEST(LineEditor, RefusalsOnTheLastRowsStayReadable) {
  Kitchen k;
  auto& p = k.platform();
  p.locate(24, 40);
  // The screen scrolls six times: once in the first refusal, twice in each of the next two, and
  // once at the last Enter, so the first question moves from row 24 to row 18.
  p.keys("L,R\rL,R\rL,R\rR\r");
  EXPECT_EQ(p.input_text(" "), "R");
  // Each refusal and the question after it moved up as the screen scrolled.
  EXPECT_EQ(p.row_text(18).substr(39, 4), " L,R");
  EXPECT_EQ(p.row_text(19).substr(0, 15), "Redo from start");
  EXPECT_EQ(p.row_text(20).substr(0, 4), " L,R");
  EXPECT_EQ(p.row_text(21).substr(0, 15), "Redo from start");
  EXPECT_EQ(p.row_text(22).substr(0, 4), " L,R");
  EXPECT_EQ(p.row_text(23).substr(0, 15), "Redo from start");
  EXPECT_EQ(p.row_text(24).substr(0, 3), " R ");
  EXPECT_EQ(p.row_text(25), std::string(80, ' '));
}
