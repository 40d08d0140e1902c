// The check-info task: the three records shown back on two pages, with
// their own wording and their two ways of centring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/baker_words.h"
#include "tests/setup/setup_fixture.h"

using crumb::test::Kitchen;
using crumb::test::person_record;
using crumb::test::Shown;
using crumb::test::switched_to;
using crumb::test::task_surround;
using crumb::test::waiting;
using dos::Colour;

namespace {

// The task on the records, up to the keys given.
const dos::Video& check_info(Kitchen& k, const std::string& person, const std::string& machine,
                             const std::string& keys) {
  // The records have to be in place before the task starts. The helper expects the task to be
  // still waiting at the end, so its callers must pass keys that do not finish it. The screen
  // returned belongs to k's platform and may be used only while k lives.
  k.put("PERSON.INF", person);
  k.put("BMACH.INF", machine);
  k.put("CARD.FRM", "3,\"8.5 x 11 sheet\"\r\n");
  k.platform().keys(keys);
  EXPECT_EQ(crumb::test::run_setup_task_code(k, "8"), waiting);
  return k.platform().video();
}

// The helper's defaults describe a 1.5 pound machine with a dough cycle, no raisin signal and a
// solid pan, as the last two cases of MachinePage show.
const std::string kPanasonic = crumb::test::machine_record("Panasonic");

}  // namespace

// The line with name and city is centred at 40 minus half its length, and the halves go up in
// these cases: "Bo  of : Rome" has 13 characters, 40 - 6.5 is 33.5, and it starts in column 34.
// Sixteen characters need no rounding: 40 - 8 is 32.
TEST(CheckInfo, BakerPage) {
  struct Case {
    std::string person;
    std::vector<Shown> row4;
    std::string baking;
    std::string hand;
  };
  // Among the answers tried, an empty one, "n" and "NO" read as no. "maybe" and the mixed-case
  // "No" read as yes.
  const std::string yes_bread = "and have experience making bread.";
  const std::string no_bread = "but have no experience making bread.";
  // With the seven characters of "  of : " between them these make 50 + 7 + 56 = 113, more than a
  // row of 80 can hold.
  const std::string long_name(50, 'n'), long_city(56, 'c');
  const Case cases[] = {
      // 17 characters: 31.5 gives column 32.
      {person_record("Ruth", "Duluth", "3", "Y", "R"),
       {{4, 32, "Ruth  of : Duluth"}},
       yes_bread,
       "right hand"},
      // 14 characters: column 33; an empty answer reads as no here.
      {person_record("Ann", "Kent", "3", "", "l"), {{4, 33, "Ann  of : Kent"}}, no_bread, "left hand"},
      // 13 characters: 33.5 gives column 34.
      {person_record("Bo", "Rome", "3", "maybe", "r"), {{4, 34, "Bo  of : Rome"}}, yes_bread, "right hand"},
      {person_record("Bella", "Oslo", "3", "No", "L"), {{4, 32, "Bella  of : Oslo"}}, yes_bread, "left hand"},
      {person_record("", "Oslo", "3", "NO", "left"),
       {{4, 20, "You have not entered any Personal Info."}},
       no_bread,
       ""},
      {person_record("Di", "Oslo", "3", "n", "x"), {{4, 34, "Di  of : Oslo"}}, no_bread, ""},
      // Too long to centre: from column 1, cut at 80.
      {person_record(long_name, long_city, "3", "y", "R"),
       {{4, 1, (long_name + "  of : " + long_city).substr(0, 80)}},
       yes_bread,
       "right hand"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.person);
    Kitchen k;
    const dos::Video& v = check_info(k, c.person, kPanasonic, "");
    EXPECT_EQ(v.at(1, 1), task_surround);
    std::vector<Shown> want = c.row4;
    // The hand is recognised from a single letter in either case; "left" and "x" give no hand, and
    // the sentence then stops after "your ". The page adds its own "s." to the card's name, so
    // "8.5 x 11 sheet" is shown as "8.5 x 11 sheets."
    for (Shown s : std::vector<Shown>{
             {6, 11, std::string(60, '~')},
             {7, 11, std::string(60, '~')},
             {9, 14, "You have a fair amount of experience in the kitchen"},
             {10, 14, c.baking},
             {12, 14, "You knead hardest with your " + c.hand},
             {14, 14, "Your recipes will be printed in the Panasonic"},
             {15, 14, "Bread Machine format on 8.5 x 11 sheets."},
             {22, 25, "Press "},
             {22, 31, " SPACE-BAR ", Colour::red},
             {22, 42, " for next Slice."},
         })
      want.push_back(s);
    crumb::test::expect_shown(v, want);
    crumb::test::expect_rows_end(v, want);
    // Row 5 stays free between the name line on row 4 and the "~" row on 6.
    EXPECT_TRUE(crumb::test::no_text_from(v, 5, 1));
  }
}

TEST(CheckInfo, MachinePage) {
  struct Case {
    std::string name;
    std::string machine;
    std::vector<Shown> title;  // rows 5 and 6
    std::string capacity;      // from column 30, after "Capacity :"
    std::string dough, raisin;
    std::string pan;  // from column 33, after "Bread pan :"
  };
  // The record's words are matched exactly as written in lower case: "Yes" and "YES" lead to the
  // DO NOT sentences, and "Solid" leaves the pan without a description.
  const std::string dough_yes = "You DO have a Dough (knead only) Cycle";
  const std::string dough_no = "You DO NOT have a Dough (knead only) Cycle";
  const std::string raisin_yes = "You DO have an Add Additional (raisins) signal";
  const std::string raisin_no = "You DO NOT have an Add Additional (raisins) signal";
  // From a column up to column 80 there are 81 - column cells, for example 57 from column 24, and
  // the text is cut to that. The columns come from the cases, so the task's own arithmetic is not
  // repeated here.
  auto title = [](const std::string& name, int column, int tildes, int tilde_column) {
    return std::vector<Shown>{{5, column, (name + "'s Bread Machine Information").substr(0, 81 - column)},
                              {6, tilde_column, std::string(tildes, '~').substr(0, 81 - tilde_column)}};
  };
  using crumb::test::machine_record;
  // The title is the name plus 28 characters, and the "~" row is two longer. For Bella that is 33
  // and 35; half of 35 with the fraction dropped is 17, so the row starts at 40 - 17 = 23. A
  // capacity of 3 matches none of the known sizes and leaves its text empty.
  const Case cases[] = {
      // Whole columns, the half dropped: 5 letters 40 - 16, 7 letters 40 - 17.
      {"Bella", machine_record("Panasonic", "1.5", "yes", "no", "solid"), title("Bella", 24, 35, 23),
       "  One and a half (1\xab) pound loaf", dough_yes, raisin_no, "Solid bottom "},
      {"Maximus", machine_record("Regal", "1", "no", "yes", "hole"), title("Maximus", 23, 37, 22),
       "  One (1) pound loaf", dough_no, raisin_yes, "Hole in bottom "},
      {"", machine_record("", "1.25", "Yes", "YES", "Solid"), title("", 26, 30, 25),
       "  One and a quarter (1\xac) pound loaf", dough_no, raisin_no, ""},
      {"Ann", machine_record("Bread Boss", "2", "yes", "yes", "hole"), title("Ann", 25, 33, 24),
       "  Two (2) pound loaf", dough_yes, raisin_yes, "Hole in bottom "},
      {"Cy", machine_record("Sanyo", "3", "yes", "yes", "hole"), title("Cy", 25, 32, 24), "", dough_yes,
       raisin_yes, "Hole in bottom "},
      // Too long to centre: the title from column 1 at 52 letters, the
      // "~" row from 50 on; both end at column 80.
      {std::string(50, 'n'), kPanasonic, title(std::string(50, 'n'), 1, 80, 1),
       "  One and a half (1\xab) pound loaf", dough_yes, raisin_no, "Solid bottom "},
      {std::string(52, 'n'), kPanasonic, title(std::string(52, 'n'), 1, 82, 1),
       "  One and a half (1\xab) pound loaf", dough_yes, raisin_no, "Solid bottom "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + c.machine);
    Kitchen k;
    // Esc does nothing on the first page; the Space after it turns to the second.
    const dos::Video& v =
        check_info(k, person_record(c.name, "Kent", "3", "y", "R"), c.machine, dos::key_esc + " ");
    EXPECT_EQ(v.at(1, 1), task_surround);
    // The make is the text between the first two quotes. In a record starting with "Regal" the
    // second quote is at index 6, so 6 - 1 = 5 characters are taken. An empty make gives none, and
    // the line reads " Bread Machine".
    const std::string make = c.machine.substr(1, c.machine.find('"', 1) - 1);
    std::vector<Shown> want = c.title;
    for (Shown s : std::vector<Shown>{
             {9, 20, make + " Bread Machine"},
             {11, 20, "Capacity :"},
             {11, 30, c.capacity},
             {13, 20, c.dough},
             {15, 20, c.raisin},
             {17, 20, "Bread pan :"},
             {17, 33, c.pan},
             {20, 9, " If any changes are necessary, do so in respective sub-section.", Colour::blue},
             {22, 29, "Press "},
             {22, 35, " ESC ", Colour::red},
             {22, 40, " for Main menu."},
         })
      want.push_back(s);
    crumb::test::expect_shown(v, want);
    crumb::test::expect_rows_end(v, want);
    EXPECT_TRUE(crumb::test::no_text_from(v, 4, 1));
  }
}

TEST(CheckInfo, EachPageTakesOnlyItsKeyAndNothingIsWritten) {
  Kitchen k;
  auto& p = k.platform();
  const std::string person = person_record("Ann", "Kent", "3", "y", "R");
  // Esc on the first page and Space on the second do nothing.
  EXPECT_EQ(check_info(k, person, kPanasonic, dos::key_esc + "\r").at(22, 31).ch, ' ');
  // The first page is still up after Esc and Enter.
  EXPECT_EQ(p.text(22, 42, 16), " for next Slice.");
  Kitchen two;
  // Esc is ignored, the first Space turns the page, and the second Space and the Enter are ignored
  // in turn. The blank looked for is the first cell of the " ESC " label.
  EXPECT_EQ(check_info(two, person, kPanasonic, dos::key_esc + "  \r").at(22, 35).ch, ' ');
  EXPECT_EQ(two.platform().text(22, 40, 15), " for Main menu.");

  // This run is meant to finish, so it sets up its records itself instead of going through
  // check_info, which expects a waiting task.
  Kitchen done;
  done.put("PERSON.INF", person);
  done.put("BMACH.INF", kPanasonic);
  done.put("CARD.FRM", "1,\"3x5 card\"\r\n");
  done.platform().keys(" " + dos::key_esc);
  EXPECT_EQ(crumb::test::run_setup_task_code(done, "8"), switched_to("ovenhall"));
  EXPECT_EQ(done.get("PERSON.INF"), person);
  EXPECT_EQ(done.get("BMACH.INF"), kPanasonic);
  EXPECT_EQ(done.get("CARD.FRM"), "1,\"3x5 card\"\r\n");
  // Its last page stays for the hub.
  EXPECT_EQ(done.platform().text(22, 40, 15), " for Main menu.");
}

// The cases sit at the edges: 1 is still "a little" and 1.5 is not, 5 is already "more than
// enough", and 9.9 and 10 fall on either side of the last step. A negative number reads like 0.
TEST(CheckInfo, ExperiencePhraseIsTheReplyPagesToo) {
  struct Case {
    const char* years;
    const char* phrase;
  };
  const Case cases[] = {{"0", "a little"},          {"1", "a little"},           {"1.5", "a fair amount of"},
                        {"5", "more than enough"},  {"9.9", "more than enough"}, {"10", "a whole lot of"},
                        {"10.5", "a whole lot of"}, {"-2", "a little"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.years);
    // The phrase is checked on its own first, then on the page of each task, so a failure shows
    // whether the choice or the drawing is at fault.
    EXPECT_EQ(crumb::experience_phrase(std::stof(c.years)), c.phrase);
    Kitchen check;
    check_info(check, person_record("Ann", "Kent", c.years, "y", "R"), kPanasonic, "");
    const std::string shown = std::string("You have ") + c.phrase + " experience in the kitchen";
    EXPECT_EQ(check.platform().text(9, 14, static_cast<int>(shown.size())), shown);
    EXPECT_TRUE(crumb::test::no_text_from(check.platform().video(), 9, 14 + static_cast<int>(shown.size())));
    Kitchen reply;
    // This task asks for its values instead of reading records: name, city, years, bread and hand
    // are typed, and the Space after them leads to the reply.
    reply.platform().keys(std::string("Ann\rKent\r") + c.years + "\ry\rR\r ");
    EXPECT_EQ(crumb::test::run_setup_task_code(reply, "9"), waiting);
    const std::string line = std::string("I see you have ") + c.phrase + " experience in the kitchen,";
    EXPECT_EQ(reply.platform().text(10, 14, static_cast<int>(line.size())), line);
  }
  // An empty answer is 0.
  Kitchen empty;
  // The second of the two Enters in a row is the empty answer for the years.
  empty.platform().keys("Ann\rKent\r\ry\rR\r ");
  EXPECT_EQ(crumb::test::run_setup_task_code(empty, "9"), waiting);
  EXPECT_EQ(empty.platform().text(10, 14, 23), "I see you have a little");
}
