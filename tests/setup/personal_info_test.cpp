// The personal-information task: the plain form, the record written before
// the reply page, the reply page's sentences and its block bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/setup/setup_fixture.h"
#include "tests/support/screen.h"
#include "tests/support/typed_answers.h"

using crumb::test::Kitchen;
using crumb::test::Shown;
using crumb::test::switched_to;
using crumb::test::task_surround;
using crumb::test::typed_answers;
using crumb::test::waiting;
using dos::Cell;
using dos::Colour;

namespace {

// The form filled in, its Space, and the reply page up to its Space.
crumb::test::Ending fill_in(Kitchen& k, const std::vector<std::string>& typed,
                            const std::string& after = " ") {
  // The default tail is one Space, which takes the form's prompt and leaves the run waiting on the
  // reply page. A tail of two Spaces takes that page as well, so the run ends in the switch to
  // "ovenhall".
  k.platform().keys(typed_answers(typed) + after);
  return crumb::test::run_setup_task_code(k, "9");
}

const Cell kField{' ', Colour::black, Colour::brown};

}  // namespace

// "Ann" is typed without Enter, so the run stops inside the first field. The whole form on the
// screen therefore has to be drawn before the first answer is read, and no record may exist yet.
TEST(PersonalInfo, PlainFormWithItsFieldsInBlackOnBrown) {
  Kitchen k;
  auto& p = k.platform();
  p.keys("Ann");
  EXPECT_EQ(crumb::test::run_setup_task_code(k, "9"), waiting);
  EXPECT_EQ(crumb::test::screen_utf8(p), crumb::test::screen(R"(



                            Welcome to The Crumbwell!

          We'll enter some personal data for later use in the program.
          ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
          ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~



              First name :   Ann

              City :

              Kitchen experience :        years

              Do you bake breads w/o machinery? (Y/N) :

              Are you Left handed or right handed? (L/R) :





)"));
  const dos::Video& v = p.video();
  // The form has no backdrop: its corner is a plain blank, where the reply page shows the task
  // surround.
  EXPECT_EQ(v.at(1, 1), (Cell{' ', Colour::black, Colour::light_grey}));
  EXPECT_EQ(v.at(4, 29), (Cell{'W', Colour::black, Colour::light_grey}));
  // The last cell before the first field, which starts at column 28, so brown must not spill to
  // the left.
  EXPECT_EQ(v.at(12, 27), (Cell{' ', Colour::black, Colour::light_grey}));
  // Each field: its first and last cell in black on brown, light grey after.
  struct Field {
    // Columns count from 1 and both ends are inside the field.
    int row, first, last;
  };
  // The brown strip is wider than the answer's start: in row 12 it begins at 28, the prompt's
  // blank is at 29 and the text starts at 30. In row 16 it runs on to 48, so the word "years" at
  // 43 to 47 lies inside the field.
  for (const Field f : {Field{12, 28, 67}, {14, 22, 61}, {16, 36, 48}, {18, 57, 61}, {20, 60, 64}}) {
    SCOPED_TRACE(f.row);
    EXPECT_EQ(v.at(f.row, f.first).bg, Colour::brown);
    EXPECT_EQ(v.at(f.row, f.last).bg, Colour::brown);
    EXPECT_EQ(v.at(f.row, f.last + 1).bg, Colour::light_grey);
  }
  EXPECT_EQ(v.at(12, 29), kField);  // the editor's prompt
  EXPECT_EQ(v.at(12, 30), (Cell{'A', Colour::black, Colour::brown}));
  EXPECT_EQ(v.at(16, 43), (Cell{'y', Colour::black, Colour::brown}));
  EXPECT_EQ(v.at(4, 1).bg, Colour::light_grey);
  EXPECT_FALSE(k.has("PERSON.INF"));
}

// Texts go into the record in quotes and the years as a bare number. Blanks around an answer are
// dropped, letter case is kept, an empty number becomes 0 and 0.25 is written as .25. A refused
// try leaves no trace in the record.
TEST(PersonalInfo, RecordHoldsTheAnswersAsTyped) {
  struct Case {
    std::vector<std::string> typed;  // each line one try at the field
    std::string record;
  };
  const Case cases[] = {
      {{"Ann", "Dover", "3", "no", "R"}, "\"Ann\",\"Dover\",3,\"no\",\"R\"\r\n"},
      {{"", "", "", "", ""}, "\"\",\"\",0,\"\",\"\"\r\n"},
      {{"  Bea  ", "Kent ", " 1.5 ", "Yes", "left"}, "\"Bea\",\"Kent\",1.5,\"Yes\",\"left\"\r\n"},
      // A comma in a text and a word for the years are refused and asked again.
      {{"Smith, Ann", "Ann", "Dover", "ten", "10", "y,n", "y", "L"}, "\"Ann\",\"Dover\",10,\"y\",\"L\"\r\n"},
      {{"Cy", "Reno", "2 years", "0.25", "N", "l"}, "\"Cy\",\"Reno\",.25,\"N\",\"l\"\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    Kitchen k;
    auto& p = k.platform();
    // The record stands before the form's own Space is taken.
    std::string at_form_space;
    // With two keys left, both Spaces are still unread, so the hook reads the file while the form
    // is waiting at its prompt. Reading it just at the end could not tell this from a record
    // written after the reply page.
    p.when_keys_left(2, [&] { at_form_space = k.get("PERSON.INF"); });
    EXPECT_EQ(fill_in(k, c.typed, "  "), switched_to("ovenhall"));
    EXPECT_EQ(at_form_space, c.record);
    EXPECT_EQ(k.get("PERSON.INF"), c.record);
  }
}

// The second try does not go back into the brown field. "ten" stays at row 16, the message takes
// row 17, and the answer is asked for at the left edge of row 18, with the prompt's blank in
// column 1 and the cursor in column 2.
TEST(PersonalInfo, RefusedAnswerIsAskedAgainBelowIt) {
  Kitchen k;
  auto& p = k.platform();
  p.keys("Ann\rDover\rten\r");
  EXPECT_EQ(crumb::test::run_setup_task_code(k, "9"), waiting);
  EXPECT_EQ(p.text(16, 38, 3), "ten");
  EXPECT_EQ(p.text(17, 1, 15), "Redo from start");
  EXPECT_EQ(p.text(18, 1, 1), " ");
  EXPECT_EQ(p.video().row, 18);
  EXPECT_EQ(p.video().col, 2);
}

TEST(PersonalInfo, FormPromptTakesOnlySpace) {
  Kitchen k;
  auto& p = k.platform();
  // Both extra keys are read at the prompt, and the run must still be waiting there with the form
  // on the screen.
  p.keys(typed_answers({"Ann", "Dover", "3", "no", "R"}) + "x\r");
  EXPECT_EQ(crumb::test::run_setup_task_code(k, "9"), waiting);
  crumb::test::expect_shown(
      p.video(), {{22, 24, " Press "}, {22, 31, " SPACE-BAR ", Colour::red}, {22, 42, " for next slice."}});
  EXPECT_EQ(p.video().at(1, 1).ch, ' ');  // still the form
}

// Each case checks the whole reply page, since the sentences depend on the answers separately: the
// name and city choose rows 4 and 6, the years row 10, the bread answer row 12 and the hand row
// 16.
TEST(PersonalInfo, ReplyPageTalksBackFromTheAnswers) {
  struct Case {
    std::vector<std::string> typed;
    std::vector<Shown> rows;  // rows 4 and 6, or 4 alone
    std::string experience;   // row 10
    std::string baking;       // row 12
    std::string hand;         // row 16
  };
  const std::string he = "I see you have ";
  const std::string hk = " experience in the kitchen,";
  const std::string yes_bread = "and have experience making bread.";
  const std::string no_bread = "but have no experience making bread.";
  const std::string conv = "We will now convert this to a ";
  // Centred lines start at column 40 less half their length, with a half rounded to the even
  // column. The line for a missing name has its own place: 40 characters at column 21. For the
  // bread answer, "no", "NO" and "n" give the line without experience, while "No" and an empty
  // answer give the other. A hand is named for a single letter in either case; "left" or "RIGHT"
  // leaves a gap of two blanks in the sentence.
  const Case cases[] = {
      // 13 characters: 33.5 gives column 34; 51: 14.5 gives 14.
      {{"Ann", "Dover", "3", "no", "R"},
       {{4, 34, "Thank you Ann"}, {6, 14, "Think of the humidity in Dover..... it's important!"}},
       "a fair amount of",
       no_bread,
       "right handed"},
      // 15 characters: 32.5 gives column 32; an empty city, 46: column 17.
      {{"Bella", "", "12", "NO", "l"},
       {{4, 32, "Thank you Bella"}, {6, 17, "Think of the humidity in ..... it's important!"}},
       "a whole lot of",
       no_bread,
       "left handed"},
      {{"", "Dover", "", "", "left"},
       {{4, 21, "You have not entered your Personal Info."}},
       "a little",
       yes_bread,
       ""},
      {{"Di", "Oslo", "1", "No", "L"},
       {{4, 34, "Thank you Di"}, {6, 15, "Think of the humidity in Oslo..... it's important!"}},
       "a little",
       yes_bread,
       "left handed"},
      {{"Di", "Oslo", "5", "Yes", "r"},
       {{4, 34, "Thank you Di"}, {6, 15, "Think of the humidity in Oslo..... it's important!"}},
       "more than enough",
       yes_bread,
       "right handed"},
      {{"Di", "Oslo", "5", "n", "RIGHT"},
       {{4, 34, "Thank you Di"}, {6, 15, "Think of the humidity in Oslo..... it's important!"}},
       "more than enough",
       no_bread,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed[0] + "/" + c.typed[3] + "/" + c.typed[4]);
    Kitchen k;
    auto& p = k.platform();
    EXPECT_EQ(fill_in(k, c.typed), waiting);
    const dos::Video& v = p.video();
    EXPECT_EQ(v.at(1, 1), task_surround);
    // Entries of one row must stay next to each other and run from left to right, because
    // expect_rows_end takes the last of such a group as the end of the row. Row 22 is split in
    // three as its middle part is red.
    std::vector<Shown> want = c.rows;
    want.push_back({7, 11, std::string(60, '~')});
    want.push_back({8, 11, std::string(60, '~')});
    want.push_back({10, 14, he + c.experience + hk});
    want.push_back({12, 14, c.baking});
    want.push_back({16, 14, conv + c.hand + " program....."});
    want.push_back({18, 14, "..... please hold on! "});
    want.push_back({22, 25, "Press "});
    want.push_back({22, 31, " SPACE-BAR ", Colour::red});
    want.push_back({22, 42, " for Main menu."});
    crumb::test::expect_shown(v, want);
    crumb::test::expect_rows_end(v, want);
    // Without a name the city line is left out too, even though this case did enter a city.
    if (c.rows.size() == 1) {
      EXPECT_TRUE(crumb::test::no_text_from(v, 6, 1));
    }
  }
}

TEST(PersonalInfo, LongNameOrCityStartsItsLineAtColumnOneAndEndsAtEighty) {
  // The longest answers the editor takes: it never types into column 80.
  const std::string name(60, 'n');
  // The digits at the end show where the city is cut: 56 characters keep the 50 letters and
  // "012345".
  const std::string city = std::string(50, 'c') + "0123456789";
  Kitchen k;
  auto& p = k.platform();
  EXPECT_EQ(fill_in(k, {name, city, "3", "y", "R"}), waiting);
  // The name starts at column 30 and the last column typed into is 79, which leaves 50 characters.
  // The city starts at column 24 and so keeps 56. Both run past the brown part of their fields.
  const std::string kept_name(50, 'n');
  const std::string kept_city = city.substr(0, 56);
  EXPECT_EQ(k.get("PERSON.INF"), "\"" + kept_name + "\",\"" + kept_city + "\",3,\"y\",\"R\"\r\n");
  EXPECT_TRUE(p.at_pause.size() > 0);
  EXPECT_EQ(p.video().at(1, 1), task_surround);
  // 60 characters: column 10. 102 characters: from column 1, cut at 80.
  crumb::test::expect_shown(
      p.video(), {{4, 10, "Thank you " + kept_name},
                  {6, 1, ("Think of the humidity in " + kept_city + "..... it's important!").substr(0, 80)}});
  EXPECT_EQ(p.text(7, 1, 1), "\xb3");  // nothing ran on into the next row
  EXPECT_EQ(p.text(10, 14, 15), "I see you have ");
}

TEST(PersonalInfo, BlockBarGoesOutFrameByFrameOverAboutASecond) {
  Kitchen k;
  auto& p = k.platform();
  std::vector<std::string> presented;  // row 22 from column 31, as each frame went out
  // A frame is noted when it differs from the one before, so repeated output of an unchanged bar
  // counts once. The full bar still appears twice, because the frames with a gap come between.
  p.in_present = [&] {
    const std::string bar = p.text(22, 31, 24);
    if (presented.empty() || presented.back() != bar) presented.push_back(bar);
  };
  EXPECT_EQ(fill_in(k, {"Ann", "Dover", "3", "no", "R"}), waiting);

  // Block, blank: what the frames hold at columns 31 to 54.
  const std::string B(1, '\xdb');
  auto blocks = [&](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += B;
    return s;
  };
  // Each string covers 24 columns. The head moves on by 7 columns a frame with three blanks ahead
  // of it: the first pass lays 7, 14 and then 21 blocks over the backdrop, and the second shows as
  // a gap at column 38, then 45, until the bar is full again.
  const std::string grown7 = blocks(7) + "   " + std::string(14, '\xb4');
  const std::string grown14 = blocks(14) + "   " + std::string(7, '\xb4');
  const std::string full = blocks(21) + "   ";
  const std::string gap_at_38 = blocks(7) + "   " + blocks(11) + "   ";
  const std::string gap_at_45 = blocks(14) + "   " + blocks(4) + "   ";
  // The loop below indexes six pauses, so a shorter run has to stop here.
  ASSERT_GE(p.at_pause.size(), 6u);
  const std::vector<std::string> first_frames = {grown7, grown14, full, gap_at_38, gap_at_45, full};
  for (size_t i = 0; i < first_frames.size(); ++i)
    EXPECT_EQ(dos::video_text(p.at_pause[i], 22, 31, 24), first_frames[i]) << i;
  EXPECT_EQ(dos::video_text(p.at_pause.back(), 22, 31, 24), full);
  // Each frame reached the terminal before its pause, the first one too.
  const auto first = std::find(presented.begin(), presented.end(), grown7);
  // Guards the range built from `first` below. If the first frame never went out, find returns the
  // end, the distance is 0 and the test stops here.
  ASSERT_GE(presented.end() - first, static_cast<std::ptrdiff_t>(first_frames.size()));
  EXPECT_EQ(std::vector<std::string>(first, first + first_frames.size()), first_frames);
  EXPECT_NEAR(p.paused_seconds, 1.0, 0.1);

  // The colours: blue, green, cyan, red and magenta blocks; the blanks ahead
  // of the head light grey.
  const dos::Video& frame = p.at_pause[2];
  struct Band {
    int first, last;
    Colour fg;
  };
  // The third pause holds the full bar. The bands are 3, 5, 5, 5 and 3 columns wide, together the
  // 21 blocks from column 31 to 51.
  for (const Band b : {Band{31, 33, Colour::blue},
                       {34, 38, Colour::green},
                       {39, 43, Colour::cyan},
                       {44, 48, Colour::red},
                       {49, 51, Colour::magenta}})
    for (int col = b.first; col <= b.last; ++col)
      EXPECT_EQ(frame.at(22, col), (Cell{219, static_cast<std::uint8_t>(b.fg), Colour::light_grey})) << col;
  for (int col = 52; col <= 54; ++col) EXPECT_EQ(frame.at(22, col).bg, Colour::light_grey);
  // The closing hint covers the bar.
  EXPECT_TRUE(crumb::test::no_text_from(p.video(), 22, 57));
}

// The second Space is already waiting when the bar starts. It cuts the pauses to nothing but is
// not used up by that, so the same key then answers the page's prompt.
TEST(PersonalInfo, KeyPressedDuringTheBarIsKeptForThePage) {
  Kitchen k;
  auto& p = k.platform();
  EXPECT_EQ(fill_in(k, {"Ann", "Dover", "3", "no", "R"}, "  "), switched_to("ovenhall"));
  // The Space ended the waits and then the page.
  EXPECT_EQ(p.paused_seconds, 0);
  EXPECT_EQ(p.keys_left(), 0u);
  // The page is still drawn to its end, with the hint in place, when the bar is cut short.
  EXPECT_EQ(p.text(22, 31, 11), " SPACE-BAR ");

  Kitchen other;
  auto& q = other.platform();
  // A key that is not Space does not leave the page: after "x" and Enter the run is still waiting
  // at the hint.
  EXPECT_EQ(fill_in(other, {"Ann", "Dover", "3", "no", "R"}, " x\r"), waiting);
  EXPECT_EQ(q.text(22, 42, 15), " for Main menu.");
}

TEST(PersonalInfo, RefusalsOnTheLastRowsScrollTheFormUp) {
  Kitchen k;
  auto& p = k.platform();
  // The hand is asked at row 20 and each refusal takes two rows, so the tries stand at rows 20, 22
  // and 24. The third message fills row 25, and asking again scrolls the screen up by one: the try
  // moves to row 23, the message to 24, and the cursor waits in row 25.
  p.keys(typed_answers({"Ann", "Dover", "3", "no"}) + "L,R\rL,R\rL,R\r");
  EXPECT_EQ(crumb::test::run_setup_task_code(k, "9"), waiting);
  // The third refusal stands whole above the question asked again.
  EXPECT_EQ(p.text(23, 1, 4), " L,R");
  EXPECT_EQ(p.text(24, 1, 16), "Redo from start ");
  EXPECT_EQ(p.text(25, 1, 2), "  ");
  EXPECT_EQ(p.video().row, 25);
  EXPECT_EQ(p.video().col, 2);
}
