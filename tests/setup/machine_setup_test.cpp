// The machine set-up task: its six screens, their ways back, and the record
// written only on the last Y.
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
using dos::Cell;
using dos::Colour;

namespace {

// Every page of the task opens with its title.
std::vector<Shown> with_title(std::vector<Shown> texts) {
  return crumb::test::with_title("The Bread Machine Information", 25, std::move(texts));
}

// Runs the task on the keys, with the delivered machine record in place.
crumb::test::Ending run_machine(Kitchen& k, const std::string& keys) {
  // The record is put back before the task runs, so a test that looks at the file can tell the
  // delivered contents from newly written ones.
  k.put_data("BMACH.INF");
  k.platform().keys(keys);
  return crumb::test::run_setup_task_code(k, "10");
}

// The six answers are model, serial number, shop, purchase date, price and warranty date, each
// closed by Enter. None holds a comma, because such an answer would be refused and asked again.
const std::string kSixDetails = "BM-2\r0412\rCorner Hardware\r11/14/93\r$129.95\r11/14/94\r";

}  // namespace

TEST(MachineSetup, MakeScreenListsTheMakesWithRedLabels) {
  Kitchen k;
  EXPECT_EQ(run_machine(k, ""), waiting);
  const dos::Video& v = k.platform().video();
  EXPECT_EQ(v.at(1, 1), task_surround);
  std::vector<Shown> want = with_title({{9, 20, " Choose your machine from the following : "}});
  // The order matters, since a make's place in the list is the key that picks it: 2 is Panasonic,
  // 5 is Regal and 8 is Zojirushi in the tests below.
  const char* makes[] = {"Welbilt (DAK)", "Panasonic", "Toastmaster", "Hitachi", "Regal",
                         "Sanyo",         "Maxim",     "Zojirushi",   "Other"};
  // Key 1 stands on row 11 and key 9 on row 19. The red label is four characters long, so the make
  // begins at column 34.
  for (int key = 1; key <= 9; ++key) {
    want.push_back({10 + key, 30, std::to_string(key) + ".  ", Colour::red});
    want.push_back({10 + key, 34, makes[key - 1]});
  }
  want.push_back({21, 29, "Enter machine number"});
  crumb::test::expect_shown(v, want);
  crumb::test::expect_rows_end(v, want);
}

TEST(MachineSetup, BrandScreenForOther) {
  Kitchen k;
  EXPECT_EQ(run_machine(k, "0x9Bread Boss"), waiting);  // keys off the list do nothing
  const dos::Video& v = k.platform().video();
  // The brand is still being typed, as no Enter was sent. Typed letters replace the underscores of
  // the field: 10 for "Bread Boss" leave 19 of 29.
  const std::vector<Shown> want = with_title({{10, 25, " Enter the Brand name"},
                                              {11, 25, "    of your bread machine : "},
                                              {15, 25, " Bread Boss" + std::string(19, '_')}});
  crumb::test::expect_shown(v, want);
  crumb::test::expect_rows_end(v, want);
}

TEST(MachineSetup, FeatureScreenAsksFourKeysEchoingEach) {
  Kitchen k;
  auto& p = k.platform();
  // The literals are one string, split by question. 2 is the make; 5 and x are refused before 3 is
  // taken as the capacity; q is refused before Y; N answers the raisins. The question about the
  // pan is left waiting.
  EXPECT_EQ(run_machine(k,
                        "2"
                        "5x3"
                        "qY"
                        "N"),
            waiting);
  const dos::Video& v = p.video();
  // An answered question shows its key in column 65, and the two blanks before it have replaced
  // the "? " that stood at 63.
  const std::vector<Shown> want = with_title({
      {7, 20, " The following information is found in "},
      {8, 20, "      your instruction manual."},
      {10, 20, "Capacity : "},
      {11, 25, "1. ", Colour::red},
      {11, 28, "One (1) pound loaf"},
      {12, 25, "2. ", Colour::red},
      {12, 28, "One and a quarter (1\xac) pound loaf"},
      {13, 25, "3. ", Colour::red},
      {13, 28, "One and a half (1\xab) pound loaf"},
      {14, 25, "4. ", Colour::red},
      {14, 28, "Two (2) pound loaf"},
      {14, 63, "  3"},
      {16, 20, "Dough (knead only) Cycle ("},
      {16, 46, "Y/N", Colour::red},
      {16, 49, ") "},
      {16, 63, "  Y"},
      {18, 20, "Add additional (raisins) signal ("},
      {18, 53, "Y/N", Colour::red},
      {18, 56, ") "},
      {18, 63, "  N"},
      {20, 20, "Bread pan :"},
      {21, 25, "("},
      {21, 26, "S", Colour::red},
      {21, 27, ")olid without hole"},
      {22, 25, "("},
      {22, 26, "H", Colour::red},
      {22, 27, ")ole w/ removeable blade "},
      {22, 63, "? ", dos::blinking(Colour::red)},
  });
  crumb::test::expect_shown(v, want);
  crumb::test::expect_rows_end(v, want);
  // The question waiting: its "? " blinking red, the cursor behind it.
  EXPECT_EQ(v.col, 65);
  // The cursor's column 65 is 63 plus the two cells of "? ". The drawing colour is black again, so
  // the blinking red does not spread to what is written next.
  EXPECT_EQ(v.fg, Colour::black);
  // While the first question waited, only its "? " stood.
  const dos::Video& asked = p.at_key[1];
  // at_key[0] is the screen at the choice of make, and at_key[1] the one at the first feature
  // question, before any answer. The \xb4 cells are untouched backdrop, so the later questions get
  // their "? " only when their turn comes.
  EXPECT_EQ(dos::video_text(asked, 14, 63, 3), "? \xb4");
  EXPECT_EQ(dos::video_text(asked, 16, 63, 3), "\xb4\xb4\xb4");
}

TEST(MachineSetup, ConfirmationOfMakeCapacityAndFeatures) {
  struct Case {
    std::string keys;
    std::string make_line;
    std::string capacity;
    std::string dough, raisin, pan;
  };
  const std::string dough_yes = "You DO have a Dough (knead only) Cycle";
  const std::string dough_no = "You DO NOT have a Dough (knead only) Cycle";
  const std::string raisin_yes = "You DO have an Add Additional (raisins) signal";
  const std::string raisin_no = "You DO NOT have an Add Additional (raisins) signal";
  // Each set of keys is the make, then capacity, dough, raisins and pan: "8" and "4yns" mean
  // Zojirushi, two pounds, yes, no, solid. Letters count in either case. A brand left empty gives
  // " Bread Machine", and the blanks typed around "Bread Boss" are dropped.
  const Case cases[] = {
      {"8"
       "4yns",
       "Zojirushi Bread Machine", "   Two (2) pound loaf", dough_yes, raisin_no, "(S)olid bottom"},
      {"1"
       "2NYH",
       "Welbilt (DAK) Bread Machine", "   One and a quarter (1\xac) pound loaf", dough_no, raisin_yes,
       "(H)ole in bottom"},
      {"9\r"
       "3Yyh",
       " Bread Machine", "   One and a half (1\xab) pound loaf", dough_yes, raisin_yes, "(H)ole in bottom"},
      {"9 Bread Boss \r"
       "1nnS",
       "Bread Boss Bread Machine", "   One (1) pound loaf", dough_no, raisin_no, "(S)olid bottom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.make_line);
    Kitchen k;
    // The last feature key leads straight to this screen without an Enter, and the run stops at
    // its Y/N question.
    EXPECT_EQ(run_machine(k, c.keys), waiting);
    const dos::Video& v = k.platform().video();
    const std::vector<Shown> want = with_title({
        {8, 20, " The following is the information you "},
        {9, 20, "           have entered."},
        {12, 20, c.make_line},
        {14, 20, "Capacity :"},
        {14, 30, c.capacity},
        {16, 20, c.dough},
        {18, 20, c.raisin},
        {20, 20, "Bread pan :"},
        {20, 33, c.pan},
        {23, 20, "Is the above information correct ("},
        {23, 54, "Y/N", Colour::red},
        {23, 57, ") ?"},
    });
    crumb::test::expect_shown(v, want);
    crumb::test::expect_rows_end(v, want);
  }
}

TEST(MachineSetup, DetailScreenTakesSixTextsInRed) {
  Kitchen k;
  auto& p = k.platform();
  // The keys go make, features, the y that confirms them, then two of the six details. The labels
  // are all drawn at once, but a red " ? " appears only when its field is reached, so rows 16 to
  // 18 have none yet.
  EXPECT_EQ(run_machine(k,
                        "2"
                        "3yys"
                        "y"
                        "BM-2\r0412\r"),
            waiting);
  const dos::Video& v = p.video();
  const std::vector<Shown> want = with_title({
      {8, 20, " The following information is found in "},
      {9, 20, "      your instruction manual."},
      {11, 25, "Panasonic Bread Machine"},
      {13, 25, "Model            : "},
      {13, 45, " ? BM-2", Colour::red},
      {14, 25, "Serial number    : "},
      {14, 45, " ? 0412", Colour::red},
      {15, 25, "Purchased at     : "},
      {15, 45, " ? ", Colour::red},
      {16, 25, "Purchase date    : "},
      {17, 25, "Purchase price   : "},
      {18, 25, "Warranty expires : "},
  });
  crumb::test::expect_shown(v, want);
  crumb::test::expect_rows_end(v, want);
  EXPECT_EQ(v.row, 15);
  // The prompt at column 45 is three cells wide, which puts the cursor at 48.
  EXPECT_EQ(v.col, 48);
}

TEST(MachineSetup, DetailWithACommaIsAskedAgain) {
  Kitchen k;
  auto& p = k.platform();
  // The fourth detail is the one with the comma. The three before it are accepted as usual.
  EXPECT_EQ(run_machine(k,
                        "2"
                        "3yys"
                        "y"
                        "BM-2\r0412\rCorner\rNov 14, 1993\r"),
            waiting);
  // The refused answer stays where it was typed. The message and the new prompt go to column 1 of
  // the next two rows, outside the columns of the form, and the prompt keeps its red.
  EXPECT_EQ(p.text(16, 45, 15), " ? Nov 14, 1993");
  EXPECT_EQ(p.text(17, 1, 15), "Redo from start");
  EXPECT_EQ(p.text(18, 1, 3), " ? ");
  EXPECT_EQ(p.video().at(18, 2), (Cell{'?', Colour::red, Colour::light_grey}));
}

TEST(MachineSetup, DetailConfirmationThenTheRecord) {
  Kitchen k;
  auto& p = k.platform();
  // The adjacent literals are joined first and kSixDetails is then added to the result. The sixth
  // detail's Enter brings up this screen.
  EXPECT_EQ(run_machine(k,
                        "2"
                        "3yys"
                        "y" +
                            kSixDetails),
            waiting);
  const dos::Video& v = p.video();
  const std::vector<Shown> want = with_title({
      {8, 25, "Panasonic Bread Machine"},
      {10, 25, "Model            : BM-2"},
      {12, 25, "Serial number    : 0412"},
      {14, 25, "Purchased at     : Corner Hardware"},
      {16, 25, "Purchase date    : 11/14/93"},
      {18, 25, "Purchase price   : $129.95"},
      {20, 25, "Warranty expires : 11/14/94"},
      {22, 25, "Is this information correct ("},
      {22, 54, "Y/N", Colour::red},
      {22, 57, ") ?"},
  });
  crumb::test::expect_shown(v, want);
  crumb::test::expect_rows_end(v, want);
}

TEST(MachineSetup, RecordWrittenWholeOnTheLastYesOnly) {
  struct Case {
    std::string keys;  // up to the last key, screen F's Y
    std::string record;
  };
  // The price and the serial number are quoted like the other details, which keeps "$129.95" and
  // the leading zero of "0412" as typed.
  const std::string details =
      "\"BM-2\",\"0412\",\"Corner Hardware\",\"11/14/93\",\"$129.95\",\"11/14/94\"\r\n";
  // The capacity is the one value without quotes and is written in pounds, not as the key pressed:
  // key 3 becomes 1.5 and key 2 becomes 1.25. The feature words are in lower case whatever the
  // case of the key, and skipped texts are written as "".
  const Case cases[] = {
      {"2"
       "3yys"
       "y" +
           kSixDetails,
       "\"Panasonic\",1.5,\"yes\",\"yes\",\"solid\"," + details},
      {"8"
       "4NnH"
       "Y" +
           kSixDetails,
       "\"Zojirushi\",2,\"no\",\"no\",\"hole\"," + details},
      {"9\r"
       "2YNS"
       "y"
       "\r\r\r\r\r\r",
       "\"\",1.25,\"yes\",\"no\",\"solid\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"},
      // Back from D to A: a new make, the brand asked again, new features.
      {"9Bread Boss\r"
       "1yys"
       "n"
       "9Crumb King\r"
       "2nnh"
       "y" +
           kSixDetails,
       "\"Crumb King\",1.25,\"no\",\"no\",\"hole\"," + details},
      // Back from F to E: the make and features kept, only the details again.
      {"5"
       "1yns"
       "y"
       "a\rb\rc\rd\re\rf\r"
       "N" +
           kSixDetails,
       "\"Regal\",1,\"yes\",\"no\",\"solid\"," + details},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    Kitchen k;
    auto& p = k.platform();
    k.put_data("BMACH.INF");
    // This copy is taken before the run, so it stays as the measure of an unchanged file.
    const std::string delivered = k.get("BMACH.INF");
    std::string before_last_key;
    // The hook runs when only the final y is left, after the other screens have been answered. It
    // captures by reference, which works because it is called during run_machine, while these
    // variables still exist.
    p.when_keys_left(1, [&] { before_last_key = k.get("BMACH.INF"); });
    EXPECT_EQ(run_machine(k, c.keys + "y"), switched_to("ovenhall"));
    // Nothing may have been written by then, not even after an N has sent the task back to an
    // earlier screen.
    EXPECT_EQ(before_last_key, delivered);
    EXPECT_EQ(k.get("BMACH.INF"), c.record);
    // Screen F stays for the hub.
    EXPECT_EQ(p.text(22, 25, 29), "Is this information correct (");
  }
}

TEST(MachineSetup, WaysBackDrawTheirScreensAfresh) {
  // N on D: screen A again, nothing of the first round left.
  Kitchen a;
  // The n answers the first confirmation, after a brand and four features have been entered.
  EXPECT_EQ(run_machine(a,
                        "9Bread Boss\r"
                        "1yys"
                        "n"),
            waiting);
  const dos::Video& make_screen = a.platform().video();
  EXPECT_EQ(dos::video_text(make_screen, 9, 20, 42), " Choose your machine from the following : ");
  // These places held text on the earlier screens: the second capacity line ran past column 45 on
  // row 12, and the confirmation's question stood on row 23. Leftovers would show there.
  EXPECT_TRUE(crumb::test::no_text_from(make_screen, 12, 45));
  EXPECT_TRUE(crumb::test::no_text_from(make_screen, 23, 1));

  // N on F: screen E with the make kept and the six fields empty.
  Kitchen e;
  // All six details are entered before the N, so any letter from a to f that survived would be
  // found by the checks below.
  EXPECT_EQ(run_machine(e,
                        "5"
                        "1yns"
                        "y"
                        "a\rb\rc\rd\re\rf\r"
                        "N"),
            waiting);
  const dos::Video& detail_screen = e.platform().video();
  EXPECT_EQ(dos::video_text(detail_screen, 11, 25, 19), "Regal Bread Machine");
  // Backdrop on both sides of " ? " shows that the first field is waiting and the "a" typed before
  // is gone.
  EXPECT_EQ(dos::video_text(detail_screen, 13, 44, 5), "\xb4 ? \xb4");
  // The other five fields have neither their old answers nor a prompt yet.
  for (int row = 14; row <= 18; ++row) EXPECT_TRUE(crumb::test::no_text_from(detail_screen, row, 44)) << row;
}
