/*
 * Runs the recipe task and its error trap on a test kitchen and looks at two screens: the error
 * screen, caught in at_pause, and the closing lines still on the video when the program ends.
 * CHECK.NUM supplies the task code; a missing or empty file, or a code that names no task, leads
 * to the trap. The trap shows the error, pauses, draws the closing lines and switches to ovenhall,
 * and the program ends with an error if that switch fails.
 */
#include <gtest/gtest.h>

#include "recipes/recipe_program.h"
#include "tests/support/error_screen.h"
#include "tests/support/kitchen.h"
#include "tests/support/run_to_end.h"

using dos::Colour;

using crumb::test::kCheckPrinterLine;
using crumb::test::kErrorLine;
using crumb::test::kFileNotFoundLine;
using crumb::test::Kitchen;

using crumb::test::run_to_end;
using crumb::test::switched_to;

namespace {

std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

TEST(RecipeStart, ErrorScreenForEachFailure) {
  struct Case {
    const char* check_num;  // nullptr: the file is missing
    const char* row14;      // "" when row 14 keeps the backdrop
    const char* number;
  };
  // A missing CHECK.NUM gives 53 and an empty one 62; codes that can be read but name no recipe
  // task arrive as error 0.
  const Case cases[] = {
      {nullptr, kFileNotFoundLine.c_str(), " 53 "},
      {"", "", " 62 "},
      {"0,0\r\n", "", " 0 "},
      {"1,14\r\n", "", " 0 "},
      {"2,12.5\r\n", "", " 0 "},
  };
  for (const Case& c : cases) {
    Kitchen k;
    auto& p = k.platform();
    if (c.check_num) k.put("CHECK.NUM", c.check_num);
    EXPECT_EQ(run_to_end(crumb::run_recipe_task, p), switched_to("ovenhall"));
    ASSERT_EQ(p.at_pause.size(), 1u);
    // The captured rows count from 0, so at_pause[13].substr(27) is row 14 from column 28, whereas
    // p.text counts from 1.
    const auto at_pause = dos::video_rows(p.at_pause[0]);
    EXPECT_EQ(at_pause[11].substr(27, 26), kErrorLine);
    if (*c.row14) {
      EXPECT_EQ(at_pause[13].substr(27, 25), c.row14);
    } else {
      EXPECT_EQ(at_pause[13].substr(27, 26), std::string(26, '\xb4'));
    }
    EXPECT_EQ(at_pause[15].substr(27, 22 + std::string(c.number).size()),
              std::string("The Error number is : ") + c.number);
    // The closing lines on a fresh backdrop, light red on brown.
    EXPECT_EQ(p.text(12, 20, 23), "Please hold on.........");
    EXPECT_EQ(p.text(14, 20, 32), "      ......loading Main Module.");
    EXPECT_EQ(p.text(16, 28, 10), std::string(10, '\xb4'));
    EXPECT_EQ(p.video().at(1, 1), (dos::Cell{179, Colour::light_red, Colour::brown}));
    EXPECT_EQ(p.video().at(12, 20), (dos::Cell{'P', Colour::black, Colour::light_grey}));
  }
}

TEST(RecipeStart, Row14ByErrorNumber) {
  // The file line for 53 alone, the printer line for 21 to 29, else the
  // backdrop.
  struct Case {
    int number;
    std::string row14;
  };
  // 21 and 29 are the ends of the printer range, and 20 and 30 lie just outside it.
  const Case cases[] = {{dos::file_not_found, kFileNotFoundLine},
                        {20, ""},
                        {21, kCheckPrinterLine},
                        {dos::out_of_paper, kCheckPrinterLine},
                        {29, kCheckPrinterLine},
                        {30, ""},
                        {dos::subscript_range, ""},
                        {dos::bad_file_name, ""}};
  for (const Case& c : cases) {
    Kitchen k;
    auto& p = k.platform();
    crumb::RecipeProgram program(p);
    EXPECT_EQ(run_to_end([&](dos::Platform&) { crumb::recipe_error_trap(program, c.number); }, p),
              switched_to("ovenhall"));
    ASSERT_EQ(p.at_pause.size(), 1u);
    const auto at_pause = dos::video_rows(p.at_pause[0]);
    const std::string want14 = c.row14.empty() ? std::string(26, '\xb4') : c.row14;
    EXPECT_EQ(at_pause[13].substr(27, want14.size()), want14) << c.number;
    // Two blanks follow the colon, one from the label and one in the sign's place of the number.
    const std::string number_line = "The Error number is :  " + std::to_string(c.number) + " ";
    EXPECT_EQ(at_pause[15].substr(27, number_line.size()), number_line) << c.number;
  }
}

TEST(RecipeStart, KeyDuringThePauseEndsItAndStays) {
  Kitchen k;
  auto& p = k.platform();
  k.put("CHECK.NUM", "0,0\r\n");
  p.keys("x");
  EXPECT_EQ(run_to_end(crumb::run_recipe_task, p), switched_to("ovenhall"));
  // The key ends the pause at once but is not taken from the queue, so whatever runs next can
  // still read it.
  EXPECT_EQ(p.paused_seconds, 0);
  EXPECT_EQ(p.inkey(), "x");
}

TEST(RecipeStart, NoHubToReturnToEndsWithTheError) {
  Kitchen k(false);
  auto& p = k.platform();
  k.put("CHECK.NUM", "2,0\r\n");
  EXPECT_EQ(run_to_end(crumb::run_recipe_task, p), crumb::test::failed_with(dos::file_not_found));
  // The error screen of the code naming no task (0) is the running trap:
  // the failed switch after its closing lines ends the program at once.
  ASSERT_EQ(p.at_pause.size(), 1u);
  EXPECT_EQ(crumb::test::error_number_shown(p.at_pause[0]), dos::no_error);
  // Row 14 belongs to the first error, 0; the file error that ends the program is not drawn, since
  // the trap does not start a second time.
  EXPECT_NE(trimmed(dos::video_rows(p.at_pause[0])[13].substr(27, 25)), kFileNotFoundLine);
  EXPECT_EQ(p.text(14, 20, 32), "      ......loading Main Module.");
}
