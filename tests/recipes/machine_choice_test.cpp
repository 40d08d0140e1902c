/*
 * Checks how a bread machine's make and a baker's answers lead to a recipe format, and the screens
 * that ask for them. The decision tests call the rules directly with tables of expected results.
 * The screen tests queue keystrokes on a scripted platform, run the dialogue, and then read back
 * the choice, the unread keys and the painted cells. Stray keys are queued ahead of the valid
 * ones, so an empty queue at the end shows that they were read and passed over.
 */
#include "recipes/machine_choice.h"

#include <gtest/gtest.h>

#include "tests/support/kitchen.h"
#include "tests/support/records.h"

using dos::Colour;

using namespace crumb;
using crumb::test::error_of;

namespace {

// Unlike the black on light grey of the dialogue text, so a cell shows whether backdrop or text
// was painted last.
const BackdropColours kBackdrop{Colour::light_red, Colour::brown};

// Stores the machine record that choose_machine reads the current make from, so it must run before
// that call.
void put_make(test::Kitchen& k, const std::string& make) { k.put("BMACH.INF", test::machine_record(make)); }

// Every cell of the text at row, col in the given colours.
void expect_run(const dos::ScriptedPlatform& p, int row, int col, std::string_view text, Colour fg,
                Colour bg) {
  // The text is compared as a whole first, then the colours cell by cell. The ASSERT leaves this
  // helper at the first wrong cell, so a run reports one colour failure and the calling test goes
  // on.
  EXPECT_EQ(p.text(row, col, static_cast<int>(text.size())), text) << "row " << row << " col " << col;
  for (size_t i = 0; i < text.size(); ++i) {
    const dos::Cell& c = p.video().at(row, col + static_cast<int>(i));
    ASSERT_TRUE(c.fg == fg && c.bg == bg) << "row " << row << " col " << col + static_cast<int>(i) << " is "
                                          << int(c.fg) << " on " << int(c.bg);
  }
}

void expect_title(const dos::ScriptedPlatform& p) {
  expect_run(p, 4, 35, "Read a Recipe", Colour::black, Colour::light_grey);
  // Thirteen tildes, one under each character of the title.
  expect_run(p, 5, 35, std::string(13, '~'), Colour::black, Colour::light_grey);
  EXPECT_EQ(p.video().at(1, 1),
            (dos::Cell{179, Colour::light_red, Colour::brown}));  // the backdrop in the read task's colours
}

// By the rule for unlisted machines these answers give format_pan, while empty ones give
// format_dak. A test can therefore tell whether the answers were used, kept or replaced.
const OtherMachineAnswers kTyped{"d", "y", "s"};

}  // namespace

TEST(MachineFormat, ListedMakes) {
  // By the make the machine list's key gives, and by its name as a baker's
  // machine record holds it.
  struct Case {
    int key;
    const char* make;
    MachineFormat format;
    // The note expected when the baker wants a small loaf, then a large one. Hitachi, for example,
    // gets note_no_small for the small group and none for the large.
    CapacityNote small, large;
  };
  const Case cases[] = {
      {1, "Welbilt (DAK)", format_dak, note_none, note_none},
      {2, "Panasonic", format_pan, note_none, note_none},
      {3, "Toastmaster", format_toa, note_none, note_no_large},
      {4, "Hitachi", format_hit, note_no_small, note_none},
      {5, "Regal", format_hit, note_no_small, note_none},
      {6, "Sanyo", format_hit, note_none, note_no_large},
      {7, "Maxim", format_hit, note_none, note_no_large},
      {8, "Zojirushi", format_hit, note_no_small, note_none},
  };
  for (const Case& c : cases) {
    // Keys count from 1 and the table from 0, so key 4 reads entry 3.
    EXPECT_EQ(kMachineMakes[c.key - 1].make, c.make) << c.key;
    // The answers of an unlisted machine never matter for a listed make.
    for (const OtherMachineAnswers& a : {OtherMachineAnswers{}, kTyped}) {
      const MachineDecision s = decide_machine_format(c.make, group_small, a);
      const MachineDecision l = decide_machine_format(c.make, group_large, a);
      EXPECT_EQ(s.format, c.format) << c.make;
      EXPECT_EQ(l.format, c.format) << c.make;
      EXPECT_EQ(s.capacity_note, c.small) << c.make;
      EXPECT_EQ(l.capacity_note, c.large) << c.make;
    }
  }
  EXPECT_EQ(format_code(format_dak), "dak");
  EXPECT_EQ(format_code(format_pan), "pan");
  EXPECT_EQ(format_code(format_toa), "toa");
  EXPECT_EQ(format_code(format_hit), "hit");
  // Pins the number as well as the name, so reordering the enumerators fails here.
  EXPECT_EQ(int(format_hit), 4);
}

TEST(MachineFormat, AnyOtherMakeFollowsTheAnswersWithoutANote) {
  // Case or blanks differ from a list text: not a listed make.
  for (const char* make : {"OTHER", "zojirushi", "SANYO", "Welbilt (dak)", " Maxim", "Bread Boss", ""}) {
    for (CapacityGroup g : {group_small, group_large}) {
      const MachineDecision empty = decide_machine_format(make, g, {});
      EXPECT_EQ(empty.format, format_dak) << make;
      EXPECT_EQ(empty.capacity_note, note_none) << make;
      // D, Y and S together give format_pan. The capacity group makes no difference for an
      // unlisted make.
      EXPECT_EQ(decide_machine_format(make, g, kTyped).format, format_pan) << make;
    }
  }
}

TEST(MachineFormat, OtherMachineRule) {
  // Each answer counts only as exactly its one letter, in either case.
  const std::vector<std::string> dry[2] = {{"D", "d"}, {"W", "w", "Dry", "", " D", "DD"}};
  const std::vector<std::string> dough[3] = {{"Y", "y"}, {"N", "n"}, {"", "yes", "O", "YN"}};
  const std::vector<std::string> pan[3] = {{"S", "s"}, {"R", "r"}, {"", "O", "Square", "SR"}};
  // Rows: D with Y, N, other; not D with any. Columns: S, R, other.
  const MachineFormat want[4][3] = {
      {format_pan, format_dak, format_dak},
      {format_pan, format_pan, format_dak},
      {format_hit, format_hit, format_dak},
      {format_hit, format_hit, format_dak},
  };
  // Runs the 512 combinations of 8 spellings for each of the three answers. Once the first answer
  // is not D, the dough answer no longer picks the row.
  for (int d = 0; d < 2; ++d)
    for (int y = 0; y < 3; ++y)
      for (int s = 0; s < 3; ++s)
        for (const std::string& a : dry[d])
          for (const std::string& b : dough[y])
            for (const std::string& c : pan[s])
              EXPECT_EQ(other_machine_rule({a, b, c}), want[d == 0 ? y : 3][s]) << a << "|" << b << "|" << c;
}

TEST(MachineChoice, StoredMakeKeptWithY) {
  for (const char* yes : {"Y", "y"}) {
    test::Kitchen k;
    auto& p = k.platform();
    put_make(k, "Bread Boss");
    // None of these keys, nor the arrow after them, answers the question; the dialogue must wait
    // for Y or N.
    p.keys("x5\r ");
    p.key(dos::key_up);
    p.keys(yes);
    // The make starts empty, so "Bread Boss" afterwards can have come only from the stored record.
    MachineChoice choice{"", kTyped, group_large};
    choose_machine(p, kBackdrop, choice);
    EXPECT_EQ(p.keys_left(), 0u);
    EXPECT_EQ(choice.make, "Bread Boss");
    EXPECT_EQ(choice.answers.pan_shape, "s");  // kept from before
    expect_title(p);
    expect_run(p, 10, 28, "Do you want the recipe in the ", Colour::black, Colour::light_grey);
    expect_run(p, 12, 28, "Bread Boss format?", Colour::black, Colour::light_grey);
    expect_run(p, 20, 39, "(Y/N)", Colour::red, Colour::light_grey);
  }
}

TEST(MachineChoice, MachineRecordMissingOrShort) {
  test::Kitchen k;
  auto& p = k.platform();
  MachineChoice choice;
  EXPECT_EQ(error_of([&] { choose_machine(p, kBackdrop, choice); }), dos::file_not_found);
  // Ten fields are too few for the reader, which runs into the end of the file. This record must
  // be stored after the missing-file check above, as both use the same kitchen.
  k.put("BMACH.INF",
        "\"Sanyo\",1.5,\"yes\",\"no\",\"solid\",\"BM-2\",\"0042\",\"Kent\",\"1/5/93\",\"99.95\"\r\n");
  EXPECT_EQ(error_of([&] { choose_machine(p, kBackdrop, choice); }), dos::input_past_end);
}

TEST(MachineChoice, MakeListSetsTheMake) {
  for (int key = 1; key <= 8; ++key) {
    test::Kitchen k;
    auto& p = k.platform();
    put_make(k, "Sanyo");
    // The x is passed over at the question, n opens the list, and 0, a and Enter are passed over
    // there before the digit picks a make.
    p.keys("xn0a\r");
    p.keys(std::to_string(key));
    MachineChoice choice{"", kTyped, group_small};
    choose_machine(p, kBackdrop, choice);
    EXPECT_EQ(p.keys_left(), 0u);
    EXPECT_EQ(choice.make, kMachineMakes[key - 1].make);
    EXPECT_EQ(choice.answers.dry_or_wet_first, "d");  // only key 9 replaces the answers
    // The screen is the same whichever key is pressed, so it is examined once.
    if (key > 1) continue;
    expect_title(p);
    expect_run(p, 8, 19, "Choose the machine format from the following :", Colour::black, Colour::light_grey);
    // Each make the program offers, by its key, and nothing after its name.
    for (int i = 1; i <= 9; ++i) {
      const std::string_view name = kMachineMakes[i - 1].list_text;
      expect_run(p, 10 + i, 32, std::to_string(i) + ".  ", Colour::red, Colour::light_grey);
      expect_run(p, 10 + i, 36, name, Colour::black, Colour::light_grey);
      // Character 180 is the backdrop's fill here; finding it right after the name shows that
      // nothing else was written there.
      EXPECT_EQ(p.video().at(10 + i, 36 + static_cast<int>(name.size())).ch, 180) << i;
    }
    // Rows 10 and 20 border the nine entries on rows 11 to 19 and must still show backdrop.
    EXPECT_EQ(p.text(10, 32, 3), std::string(3, '\xb4'));
    EXPECT_EQ(p.text(20, 32, 3), std::string(3, '\xb4'));
    expect_run(p, 21, 32, "Enter machine number", Colour::black, Colour::light_grey);
    EXPECT_EQ(p.text(10, 28, 10), std::string(10, '\xb4'));  // the question is gone
  }
}

TEST(MachineChoice, UnlistedMachineAsksThreeQuestions) {
  test::Kitchen k;
  auto& p = k.platform();
  put_make(k, "Sanyo");
  // N declines the stored make, 9 picks the unlisted machine, and three answers follow, each ended
  // by Enter. The blanks around y are typed on purpose.
  p.keys("N9Dry\r  y \rs\r");
  MachineChoice choice{"", kTyped, group_small};
  choose_machine(p, kBackdrop, choice);
  EXPECT_EQ(p.keys_left(), 0u);
  EXPECT_EQ(choice.make, "OTHER");
  EXPECT_EQ(choice.answers.dry_or_wet_first, "Dry");
  // The blanks typed around the letter are gone from the stored answer; left in, they would keep
  // it from matching Y.
  EXPECT_EQ(choice.answers.has_dough_cycle, "y");
  EXPECT_EQ(choice.answers.pan_shape, "s");
  // "Dry" is kept whole and so does not count as D. With S for the pan that gives format_hit, not
  // the format_pan a plain "d" would give.
  EXPECT_EQ(decide_machine_format(choice.make, group_large, choice.answers).format, format_hit);

  expect_title(p);
  expect_run(p, 8, 25, " You have choosen OTHER", Colour::black, Colour::light_grey);
  expect_run(p, 9, 25, " so we need a bit of information.", Colour::black, Colour::light_grey);
  // Each question is checked in pieces because expect_run takes one colour pair per run, and the
  // key letters are blue.
  expect_run(p, 11, 15, "Does the machine require the", Colour::black, Colour::light_grey);
  expect_run(p, 12, 15, "     ", Colour::black, Colour::light_grey);
  expect_run(p, 12, 20, " D", Colour::blue, Colour::light_grey);
  expect_run(p, 12, 22, "ry or ", Colour::black, Colour::light_grey);
  expect_run(p, 12, 28, " W", Colour::blue, Colour::light_grey);
  expect_run(p, 12, 30, "et ingredients first?", Colour::black, Colour::light_grey);
  expect_run(p, 14, 15, "Does the machine have a", Colour::black, Colour::light_grey);
  expect_run(p, 15, 15, "     Dough (knead only) cycle?", Colour::black, Colour::light_grey);
  expect_run(p, 15, 45, " (Y/N)", Colour::blue, Colour::light_grey);
  expect_run(p, 17, 15, "Is the cooking pan", Colour::black, Colour::light_grey);
  expect_run(p, 18, 15, "      R", Colour::blue, Colour::light_grey);
  expect_run(p, 18, 22, "ound or ", Colour::black, Colour::light_grey);
  expect_run(p, 18, 30, " S", Colour::blue, Colour::light_grey);
  expect_run(p, 18, 32, "quare?", Colour::black, Colour::light_grey);
  // Answers typed from column 56 in blue on brown, over three painted blanks.
  expect_run(p, 12, 55, " Dry", Colour::blue, Colour::brown);
  // The two blanks typed before y fill columns 56 and 57, so the letter lands at 58, beyond the
  // painted blanks, and still takes the typing colours.
  expect_run(p, 15, 55, "   y", Colour::blue, Colour::brown);
  expect_run(p, 18, 55, " s ", Colour::blue, Colour::brown);
  // One typed letter leaves column 58 untouched: the painted field covers columns 55 to 57.
  EXPECT_EQ(p.video().at(18, 58).bg, Colour::light_grey);
  // The typing colours must not leak into whatever is printed next.
  EXPECT_EQ(p.video().fg, Colour::black);
  EXPECT_EQ(p.video().bg, Colour::light_grey);
}

TEST(MachineChoice, CapacityScreen) {
  // The one and one and a quarter pound loaves are the small group, the one and a half and two
  // pound loaves the large.
  const CapacityGroup groups[4] = {group_small, group_small, group_large, group_large};
  for (int key = 1; key <= 4; ++key) {
    test::Kitchen k;
    auto& p = k.platform();
    p.keys("059x\r");
    p.key(dos::key_down);
    p.keys(std::to_string(key));
    EXPECT_EQ(choose_capacity(p, kBackdrop), groups[key - 1]);
    EXPECT_EQ(p.keys_left(), 0u);
    expect_run(p, 14, 65, std::to_string(key), Colour::black, Colour::light_grey);
    if (key > 1) continue;
    expect_title(p);
    expect_run(p, 10, 20, "What Bread Capacity : ", Colour::black, Colour::light_grey);
    // The bytes ac and ab are the quarter and half signs of the DOS character set, code page 437.
    const char* sizes[4] = {"One (1) pound loaf", "One and a quarter (1\xac) pound loaf",
                            "One and a half (1\xab) pound loaf", "Two (2) pound loaf"};
    for (int i = 1; i <= 4; ++i) {
      expect_run(p, 10 + i, 25, std::to_string(i) + ". ", Colour::red, Colour::light_grey);
      expect_run(p, 10 + i, 28, sizes[i - 1], Colour::black, Colour::light_grey);
    }
    expect_run(p, 14, 63, "? ", Colour::black, Colour::light_grey);
    // The chosen digit is echoed at column 65, which leaves the cursor at 66.
    EXPECT_EQ(p.video().row, 14);
    EXPECT_EQ(p.video().col, 66);
  }
}

TEST(MachineChoice, CapacityNoteLines) {
  test::Kitchen k;
  auto& p = k.platform();
  draw_loaf_backdrop(p, kBackdrop);
  // Taken after the backdrop is drawn, so the comparison shows that note_none paints nothing on
  // either row.
  const std::string before6 = p.row_text(6), before7 = p.row_text(7);
  show_capacity_note(p, "Sanyo", note_none);
  EXPECT_EQ(p.row_text(6), before6);
  EXPECT_EQ(p.row_text(7), before7);
  show_capacity_note(p, "Sanyo", note_no_large);
  expect_run(p, 6, 17, "NOTE : As of this writing Sanyo", Colour::black, Colour::light_grey);
  expect_run(p, 7, 24, "does not have a large capacity machine.", Colour::black, Colour::light_grey);
  // Drawn over the Sanyo note without clearing. The longer name covers the old one, and "small" is
  // as long as "large", so nothing of the first note remains.
  show_capacity_note(p, "Hitachi", note_no_small);
  expect_run(p, 6, 17, "NOTE : As of this writing Hitachi", Colour::black, Colour::light_grey);
  expect_run(p, 7, 24, "does not have a small capacity machine.", Colour::black, Colour::light_grey);
}
