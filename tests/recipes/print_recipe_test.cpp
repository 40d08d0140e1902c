/*
 * Runs print_recipe and view_another_recipe against a scripted platform: keys are queued first,
 * then the printed bytes, the screen cells and any error number are compared. The medium number in
 * CARD.FRM picks the path. Cards ask about the paper-out sensor before the start prompt, the sheet
 * goes straight to it, and the 3x5 card also waits to be turned. A script that runs out of keys
 * while a prompt is still open must go through run_to_end, which reports waiting.
 */
#include "recipes/print_recipe.h"

#include <gtest/gtest.h>

#include "recipes/print_handoff.h"
#include "tests/recipes/print_fixture.h"
#include "tests/support/kitchen.h"
#include "tests/support/run_to_end.h"

using dos::Colour;

using namespace crumb;

using crumb::test::run_to_end;

namespace {

// Indexed by medium number, so entry 0 is only a filler that lets kMedium[3] be the sheet.
const char* const kMedium[] = {"", "1,\"3x5 card\"\r\n", "2,\"6x4 card\"\r\n", "3,\"8.5 x 11 sheet\"\r\n"};

// A kitchen with the fixture handed over, a card format and a baker.
struct PrintKitchen {
  explicit PrintKitchen(int medium, bool with_baker = true) : program(k.platform()) {
    k.put("CARD.FRM", kMedium[medium]);
    // Leaving PERSON.INF out makes any read of the baker fail, which shows whether and when
    // print_recipe gets that far.
    if (with_baker) k.put("PERSON.INF", "\"Ann\",\"Dover\",12,\"N\",\"R\"\r\n");
    write_print_handoff(k.platform(), test::oat_bread());
  }
  dos::ScriptedPlatform& p() { return k.platform(); }
  // Must stay declared before program: members are built in this order, and program is constructed
  // from k.platform().
  test::Kitchen k;
  RecipeProgram program;
};

// Checks the characters first, then the colours cell by cell, since each part of a prompt has its
// own foreground on light grey.
void expect_text(const dos::ScriptedPlatform& p, int row, int col, Colour fg, const std::string& text) {
  EXPECT_EQ(p.text(row, col, static_cast<int>(text.size())), text) << row << "," << col;
  for (int i = 0; i < static_cast<int>(text.size()); ++i) {
    EXPECT_EQ(p.video().at(row, col + i).fg, fg) << row << "," << col + i;
    EXPECT_EQ(p.video().at(row, col + i).bg, Colour::light_grey) << row << "," << col + i;
  }
}

// Samples the top left cell only, as a sign that the backdrop was drawn in light red on brown.
void expect_backdrop(const dos::ScriptedPlatform& p) {
  EXPECT_EQ(p.video().at(1, 1), (dos::Cell{179, Colour::light_red, Colour::brown}));
}

// The literal is split because a hex escape takes every hex digit after it: written together, the
// 8 would become part of the escape.
const std::string kSensorOff =
    "\x1b"
    "8\r\n";

}  // namespace

TEST(PrintRecipe, SheetAfterTheStartPrompt) {
  PrintKitchen pk(3);
  pk.program.backdrop = {Colour::blue, Colour::yellow};  // set back to light red on brown on entry
  pk.p().keys("xY\r ");                                  // only Space starts
  print_recipe(pk.program);
  EXPECT_EQ(pk.p().printed, test::kOatSheet);
  // The start prompt stays on the screen while the sheet prints.
  expect_backdrop(pk.p());
  expect_text(pk.p(), 10, 25, Colour::black, "To begin printing...........");
  expect_text(pk.p(), 12, 25, Colour::black, ".........press ");
  expect_text(pk.p(), 12, 40, Colour::red, "SPACE-BAR ");
  expect_text(pk.p(), 18, 26, Colour::red, " ESC ");
  expect_text(pk.p(), 18, 31, Colour::black, " to return to Main menu");
  EXPECT_EQ(pk.program.person.first_name, "Ann");
  // Nothing left over means that x, Y and Enter were read and passed over before Space started the
  // sheet.
  EXPECT_EQ(pk.p().keys_left(), 0u);
}

TEST(PrintRecipe, OtherMediumNumbersPrintTheSheet) {
  for (const char* frm : {"0,\"\"\r\n", "4,\"x\"\r\n", "1.5,\"3x5 card\"\r\n"}) {
    PrintKitchen pk(3);
    // Replaces the format written by the constructor. The 1.5 case carries the 3x5 name, yet
    // neither the name nor rounding turns it into a card.
    pk.k.put("CARD.FRM", frm);
    pk.p().keys(" ");
    print_recipe(pk.program);
    EXPECT_EQ(pk.p().printed, test::kOatSheet) << frm;
  }
}

TEST(PrintRecipe, Card3x5WithTheSensorOff) {
  PrintKitchen pk(1);
  pk.p().keys("q y");  // q and Space are not answers
  pk.p().keys(" ");    // start
  // The keys cover the answer and the start but not the turn, so the task is left waiting there,
  // with the back of the card still unprinted.
  EXPECT_EQ(run_to_end([&](dos::Platform&) { print_recipe(pk.program); }, pk.p()), test::waiting);
  // The front has gone out; the card is to be turned.
  EXPECT_EQ(pk.p().printed, kSensorOff + test::kOatCard3x5Front);
  expect_backdrop(pk.p());
  expect_text(pk.p(), 12, 22, Colour::black, "When printing stops.......");
  expect_text(pk.p(), 14, 22, Colour::black, "Reverse card to print on back....");
  expect_text(pk.p(), 16, 22, Colour::black, "Press Space-bar when ready.");
}

TEST(PrintRecipe, Card3x5BackAfterSpaceOnly) {
  for (const char* answer : {"y", "Y", "n", "N"}) {
    PrintKitchen pk(1);
    pk.p().keys(answer);
    pk.p().keys(" " + dos::key_esc + "x ");  // start; Esc and x do not skip the turn
    print_recipe(pk.program);
    // Y in either case puts the sensor line ahead of the front; after N the output begins with the
    // card itself.
    const bool off = answer[0] == 'y' || answer[0] == 'Y';
    EXPECT_EQ(pk.p().printed, (off ? kSensorOff : "") + test::kOatCard3x5Front + test::kOatCard3x5Back)
        << answer;
    expect_backdrop(pk.p());
    expect_text(pk.p(), 12, 22, Colour::black, "Please hold on............");
    expect_text(pk.p(), 14, 22, Colour::black, "     .......Printing in progress  ");
  }
}

TEST(PrintRecipe, Card6x4) {
  PrintKitchen pk(2);
  // N answers the sensor question and Space starts. No third key is needed, as this card is not
  // turned.
  pk.p().keys("n ");
  print_recipe(pk.program);
  EXPECT_EQ(pk.p().printed, test::kOatCard6x4);
  expect_text(pk.p(), 10, 25, Colour::black, "To begin printing...........");
}

TEST(PrintRecipe, PaperOutQuestion) {
  PrintKitchen pk(2);
  // Esc answers the sensor question itself, so the start prompt is never reached and the question
  // is still on the screen afterwards.
  pk.p().key(dos::key_esc);
  print_recipe(pk.program);
  EXPECT_EQ(pk.p().printed, "");
  expect_backdrop(pk.p());
  expect_text(pk.p(), 10, 25, Colour::black, "For printing ease on a small card");
  expect_text(pk.p(), 12, 18, Colour::black, "do you want to ");
  expect_text(pk.p(), 12, 33, Colour::red, "DISABLE ");
  expect_text(pk.p(), 12, 41, Colour::black, "Paper-Out sensor? (Y/N)");
  expect_text(pk.p(), 18, 26, Colour::red, " ESC ");
  expect_text(pk.p(), 18, 31, Colour::black, " to return to Main menu");
}

// Esc at the start prompt prints nothing and reads no baker; after Y only
// the sensor line has gone out.
TEST(PrintRecipe, EscAtTheStartPrompt) {
  struct Case {
    int medium;
    std::string keys;
    std::string printed;
  };
  const Case cases[] = {{3, dos::key_esc, ""},
                        {1, "n" + dos::key_esc, ""},
                        {1, "y" + dos::key_esc, kSensorOff},
                        {2, "Y" + dos::key_esc, kSensorOff}};
  for (const Case& c : cases) {
    // No baker file here: if print_recipe read it before Space, the call would throw instead of
    // returning.
    PrintKitchen pk(c.medium, false);
    pk.p().keys(c.keys);
    print_recipe(pk.program);
    EXPECT_EQ(pk.p().printed, c.printed) << c.keys;
    expect_text(pk.p(), 10, 25, Colour::black, "To begin printing...........");
  }
}

TEST(PrintRecipe, MissingFiles) {
  {  // no card format: before any screen
    PrintKitchen pk(3);
    pk.k.remove("CARD.FRM");
    EXPECT_EQ(test::error_of([&] { print_recipe(pk.program); }), dos::file_not_found);
    // A default cell in the corner shows that the error came before the backdrop was drawn.
    EXPECT_EQ(pk.p().video().at(1, 1), dos::Cell{});
  }
  for (int medium : {1, 2, 3}) {  // no baker: after Space, for every medium
    PrintKitchen pk(medium, false);
    // The sheet needs Space alone, while both cards need the sensor question answered first.
    pk.p().keys(medium == 3 ? " " : "n ");
    EXPECT_EQ(test::error_of([&] { print_recipe(pk.program); }), dos::file_not_found) << medium;
    // Still empty after the error, so the baker is read before the first byte goes to the printer.
    EXPECT_EQ(pk.p().printed, "");
  }
}

TEST(PrintRecipe, PrinterFaultsEndOnTheErrorScreen) {
  struct Case {
    int medium;
    const char* keys;
    int fault;
  };
  // The third case has no Space because the sensor line goes out right after Y, so the fault
  // already strikes there. In the others the first output comes after the start key.
  const Case cases[] = {{3, " ", dos::out_of_paper},
                        {2, "n ", dos::device_timeout},
                        {1, "y", dos::device_fault},
                        {1, "n ", dos::out_of_paper}};
  for (const Case& c : cases) {
    test::Kitchen k;
    auto& p = k.platform();
    k.put("CARD.FRM", kMedium[c.medium]);
    k.put("PERSON.INF", "\"Ann\",\"Dover\",12,\"N\",\"R\"\r\n");
    write_print_handoff(p, test::oat_bread());
    RecipeProgram program(p);
    p.keys(c.keys);
    p.printer_fault = c.fault;
    // Hands the caught error number to recipe_error_trap, which shows the error screen and then
    // switches to ovenhall; run_to_end reports that switch as the ending.
    const auto task = [&](dos::Platform&) {
      try {
        print_recipe(program);
      } catch (const dos::DosError& e) {
        recipe_error_trap(program, e.number);
      }
    };
    EXPECT_EQ(run_to_end(task, p), test::switched_to("ovenhall")) << c.keys;
    EXPECT_EQ(p.printed, "");
    ASSERT_EQ(p.at_pause.size(), 1u);
    // The rows of the saved screen count from 0, so index 11 with offset 27 is row 12, column 28.
    // The live screen checked further down has already moved on to the loading lines.
    const auto at_pause = dos::video_rows(p.at_pause[0]);
    EXPECT_EQ(at_pause[11].substr(27, 26), "An ERROR has occurred.....");
    EXPECT_EQ(at_pause[13].substr(27, 26), "  .....CHECK your Printer!");
    EXPECT_EQ(at_pause[15].substr(27, 26), "The Error number is :  " + std::to_string(c.fault) + " ");
    EXPECT_EQ(p.text(12, 20, 23), "Please hold on.........");
    EXPECT_EQ(p.text(14, 20, 32), "      ......loading Main Module.");
    EXPECT_EQ(p.video().at(1, 1), (dos::Cell{179, Colour::light_red, Colour::brown}));
  }
}

TEST(ViewAnotherRecipe, YesAndNo) {
  struct Case {
    std::string keys;
    bool again;
  };
  // Only Y and N in either case count as answers: x, Esc and Space are passed over, so Esc does
  // not stand for no here.
  const Case cases[] = {{"xY", true}, {"y", true}, {dos::key_esc + " n", false}, {"N", false}};
  for (const Case& c : cases) {
    test::Kitchen k;
    RecipeProgram program(k.platform());
    k.platform().keys(c.keys);
    EXPECT_EQ(view_another_recipe(program), c.again) << c.keys;
    expect_backdrop(k.platform());
    expect_text(k.platform(), 12, 20, Colour::black, "Would you care to view another recipe? (Y/N)");
    if (c.again) {
      expect_text(k.platform(), 20, 20, Colour::black, "         Loading  Files......");
    } else {
      // Column 29 is where the word Loading would begin, nine blanks after column 20. After N
      // those seven cells must still show the backdrop.
      EXPECT_EQ(k.platform().text(20, 29, 7), std::string(7, '\xb4'));
    }
  }
}
