// The recipe-format task: the medium menu, "CARD.FRM" written at the key,
// and the confirmation naming the machine's make.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/setup/setup_fixture.h"

using crumb::test::Kitchen;
using crumb::test::Shown;
using crumb::test::switched_to;
using crumb::test::task_surround;
using crumb::test::waiting;
using dos::Colour;

namespace {

// Every page of the task opens with its title.
std::vector<Shown> with_title(std::vector<Shown> texts) {
  // The helper puts the title and its tildes, rows 5 and 6, ahead of the page's own texts, so the
  // list stays in row order for expect_rows_end.
  return crumb::test::with_title("The Recipe Format", 32, std::move(texts));
}

}  // namespace

TEST(RecipeFormat, MenuOfThreeMedia) {
  Kitchen k;
  // The task needs this record even for the menu; without it the run ends on the error screen.
  k.put_data("BMACH.INF");
  k.platform().keys("04x\r");  // keys off the menu do nothing
  EXPECT_EQ(crumb::test::run_setup_task_code(k, "11"), waiting);
  const dos::Video& v = k.platform().video();
  EXPECT_EQ(v.at(1, 1), task_surround);
  // Number and label are separate entries because their colours differ. The four characters of "1.
  // " start at column 30, so the label follows at 34.
  const std::vector<Shown> want = with_title({
      {8, 20, "Your recipes will be printed in the format"},
      {9, 21, "of the Bread Machine you have entered in"},
      {10, 22, "the Bread Machine information section."},
      {12, 20, "The following will determine what medium"},
      {13, 20, " you plan to print your recipes on."},
      {16, 30, "1.  ", Colour::red},
      {16, 34, "3 X 5  cards"},
      {18, 30, "2.  ", Colour::red},
      {18, 34, "6 X 4 upright card"},
      {20, 30, "3.  ", Colour::red},
      {20, 34, "8\xab X 11 sheet"},
      {23, 30, "Choose format number"},
  });
  crumb::test::expect_shown(v, want);
  crumb::test::expect_rows_end(v, want);
  // Showing the menu and reading keys that choose nothing must not create the record.
  EXPECT_FALSE(k.has("CARD.FRM"));
}

// The three keys are run with different makes, so one pass covers both the record for each medium
// and the make's place in the confirmation.
TEST(RecipeFormat, KeyWritesTheRecordBeforeTheConfirmation) {
  struct Case {
    char key;
    const char* record;
    const char* make;  // in "BMACH.INF"
    std::string make_line;
    std::string medium_line;
  };
  // The record and the page word the medium differently: "3x5 card" in the file, "on 3x5 cards."
  // on the screen. An empty make leaves its line starting with the blank that would follow the
  // name.
  const Case cases[] = {
      {'1', "1,\"3x5 card\"\r\n", "Panasonic", "Panasonic Bread Machine format", "on 3x5 cards."},
      {'2', "2,\"6x4 card\"\r\n", "Bread Boss", "Bread Boss Bread Machine format", "on 6x4 cards."},
      {'3', "3,\"8.5 x 11 sheet\"\r\n", "", " Bread Machine format", "on 8.5 x 11 sheets."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Kitchen k;
    auto& p = k.platform();
    k.put("BMACH.INF", crumb::test::machine_record(c.make));
    // A record is already there, so the key has to replace it, not just create one.
    k.put_data("CARD.FRM");
    std::string at_confirmation;
    // Three keys are scripted. With two left, the menu key has been read but Enter and Space have
    // not, so the file is read before the confirmation is answered.
    p.when_keys_left(2, [&] { at_confirmation = k.get("CARD.FRM"); });
    p.keys(std::string(1, c.key) + "\r ");  // Enter does nothing there
    EXPECT_EQ(crumb::test::run_setup_task_code(k, "11"), switched_to("ovenhall"));
    EXPECT_EQ(at_confirmation, c.record);
    EXPECT_EQ(k.get("CARD.FRM"), c.record);
    const dos::Video& v = p.video();
    const std::vector<Shown> want = with_title({
        {10, 23, "Your recipes will be printed in the"},
        {12, 23, c.make_line},
        {14, 23, c.medium_line},
        {17, 19, "This information can be altered at any time"},
        {18, 19, "by re-entering information in this section."},
        {22, 25, "Press "},
        {22, 31, " SPACE-BAR ", Colour::red},
        {22, 42, " for Main menu"},
    });
    // The first check finds the texts and their colours; the second makes sure nothing from the
    // menu is left to the right of them.
    crumb::test::expect_shown(v, want);
    crumb::test::expect_rows_end(v, want);
  }
}
