/*
 * Checks the tool that takes a recipe off the list: a window of ten names a page, an entry typed
 * with one or two keys, a confirmation screen, and then the recipe's file deleted and BREAD.NAM
 * written anew. Each test writes a name list into a kitchen, runs the tool with a string of keys
 * and compares the screens, the files left and the way the run ended. The kitchen outlives a run,
 * so a second run on the same Tool starts from the files the first one left. The last test fails
 * the tool inside the hub.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/hub_program.h"
#include "menu/hub_tools.h"
#include "tests/support/kitchen.h"
#include "tests/support/program_run.h"
#include "tests/support/records.h"
#include "tests/support/run_to_end.h"
#include "tests/support/screen.h"

using crumb::test::Kitchen;
using crumb::test::list_of;
using crumb::test::returned;
using crumb::test::run_to_end;
using crumb::test::waiting;
using dos::Cell;
using dos::Colour;

namespace {

// "N001 loaf", "N002 loaf", ...: every name a file of its own.
std::string loaf(int n) {
  // Padded with zeros to three digits, so 7 gives "N007 loaf". The first four characters name the
  // recipe's file, and the padding keeps them different from one loaf to the next. Only numbers up
  // to 999 fit, as the padding length 3 - digits.size() can't go below zero.
  std::string digits = std::to_string(n);
  return "N" + std::string(3 - digits.size(), '0') + digits + " loaf";
}

// Names 1 to count in order, so entry n of the list is loaf(n); a count of 0 gives a list without
// names.
std::string loaves(int count) {
  std::vector<std::string> names;
  for (int n = 1; n <= count; ++n) names.push_back(loaf(n));
  return list_of(names);
}

// Shown under a full page while names are still to come; here 0 turns the page.
constexpr char kMore[] = "Choose recipe number or <0> for more";
// Shown under a full page that ends the list. The six blanks bring it to the 36 characters of
// kMore, so a comparison also finds remains of the longer prompt behind it.
constexpr char kClosing[] = "Choose recipe number to delete      ";
// The same 36 columns left empty, as on a page that the list doesn't fill.
const std::string kNoPrompt(36, ' ');
// The window light grey on blue, its shadow black, on the cleared screen.
const std::vector<crumb::test::Paint> kWindowColours = {{' ', Colour::light_grey, Colour::black},
                                                        {'B', Colour::light_grey, Colour::blue},
                                                        {'_', Colour::black, Colour::black}};

struct Tool : crumb::test::ProgramRun {
  // The list is given as the file's raw text, so a test can also hand over a count that doesn't
  // fit the names.
  explicit Tool(const std::string& list) : ProgramRun(crumb::delete_recipe) {
    kitchen.put("BREAD.NAM", list);
  }
  // The confirmation screen's name and file lines.
  std::string confirming() const { return p.text(10, 20, 12) + "|" + p.text(12, 20, 20); }
};

}  // namespace

TEST(DeleteRecipe, SevenNamesOnOnePageWithTheEchoOnTheShadowRow) {
  // Seven names leave the page unfilled, so row 8 has no prompt and the typed 3 is echoed in
  // column 66 of row 23, below the window.
  Tool t(loaves(7));
  EXPECT_EQ(t.run("3"), waiting);
  EXPECT_EQ(crumb::test::screen_utf8(t.p), crumb::test::screen(R"(




       ╔═══════════════════════════════════════════════════════════════╗
       ║                        Delete a Recipe                        ║
       ║                        ~~~~~~~~~~~~~~~                        ║
       ║                                                               ║
       ║                                                               ║
       ║                                                               ║
       ║                 1 .  N001 loaf                                ║
       ║                 2 .  N002 loaf                                ║
       ║                 3 .  N003 loaf                                ║
       ║                 4 .  N004 loaf                                ║
       ║                 5 .  N005 loaf                                ║
       ║                 6 .  N006 loaf                                ║
       ║                 7 .  N007 loaf                                ║
       ║                                                               ║
       ║                                                               ║
       ║                                                               ║
       ║                                                               ║
       ╚════════════════════════════════════════════════ Esc to exit ══╝
                                                                 3


)"));
  // The echo in the window's colours on its shadow.
  EXPECT_EQ(crumb::test::colour_mask(t.p.video(), kWindowColours), crumb::test::screen(R"(




       BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      ___________________________________________________________B_____


)"));

  // The confirmation, after Enter.
  Tool c(loaves(7));
  // The echo on row 23 must be gone again, and "Esc to exit" gone from the lower border.
  EXPECT_EQ(c.run("3\r"), waiting);
  EXPECT_EQ(crumb::test::screen_utf8(c.p), crumb::test::screen(R"(




       ╔═══════════════════════════════════════════════════════════════╗
       ║                                                               ║
       ║                                                               ║
       ║                                                               ║
       ║                                                               ║
       ║           N003 loaf                                           ║
       ║                                                               ║
       ║           Filename - N003.BRD                                 ║
       ║                                                               ║
       ║           To delete file press <Y> or                         ║
       ║                                                               ║
       ║           press <ESC> to exit without deletion.               ║
       ║                                                               ║
       ║                                                               ║
       ║                                                               ║
       ║                                                               ║
       ║                                                               ║
       ╚═══════════════════════════════════════════════════════════════╝



)"));
  // The shadow row is whole again, also in column 66, where the echo had been blue.
  EXPECT_EQ(crumb::test::colour_mask(c.p.video(), kWindowColours), crumb::test::screen(R"(




       BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
      _________________________________________________________________


)"));
}

TEST(DeleteRecipe, OneOrTwoKeysChooseTheEntry) {
  struct Case {
    std::string keys;
    const char* confirming;  // nullptr: refused, the list still waits
  };
  // An entry is complete with its second key, whatever that is, and its value is then read as a
  // number and rounded. "03" needs no Enter, "3x" counts as 3, and "25" is refused by a list of
  // seven. Entry 0 passes here because this page has no prompt of its own.
  const Case cases[] = {
      {"3\r", "N003 loaf   |Filename - N003.BRD "},
      {"03", "N003 loaf   |Filename - N003.BRD "},
      {"3x", "N003 loaf   |Filename - N003.BRD "},
      {"3" + dos::key_esc, "N003 loaf   |Filename - N003.BRD "},  // Esc second completes the entry
      {"7\r", "N007 loaf   |Filename - N007.BRD "},
      {".9", "N001 loaf   |Filename - N001.BRD "},   // 0.9 rounds to 1
      {".5", "            |Filename - .BRD     "},   // a half goes to the even entry 0
      {"x\r", "            |Filename - .BRD     "},  // a letter first is 0
      {"0\r", "            |Filename - .BRD     "},
      {"5\b3\r", "N003 loaf   |Filename - N003.BRD "},  // Backspace drops the first key
      {"8\r", nullptr},
      {"25", nullptr},
      {"-1", nullptr},  // below 0 names no entry either
      {"99", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Tool t(loaves(7));
    // It is also the first key of each run, so the screens kept for the case's own keys start at
    // index 1.
    t.p.key(dos::key_down);  // types nothing
    // After a refused entry the next key begins a new one.
    EXPECT_EQ(t.run(c.keys + (c.confirming ? "" : "2\r")), waiting);
    if (c.confirming) {
      EXPECT_EQ(t.confirming(), c.confirming);
    } else {
      // Index 0 belongs to the cursor key and the next ones to the refused entry, so this is the
      // screen in front of the added 2. For "25" that is index 3.
      const dos::Video& refused = t.p.at_key[1 + c.keys.size()];
      EXPECT_EQ(dos::video_text(refused, 6, 33, 15), "Delete a Recipe");
      EXPECT_EQ(dos::video_text(refused, 23, 65, 6), std::string(6, ' '));  // the echo blanked
      EXPECT_EQ(t.confirming(), "N002 loaf   |Filename - N002.BRD ");
    }
    // Choosing alone changes nothing on the disk; that takes the Y.
    EXPECT_EQ(t.kitchen.get("BREAD.NAM"), loaves(7));
  }
}

TEST(DeleteRecipe, EchoesTheFirstKeyAndBlanksItOnBackspace) {
  // Twenty names, so the first page is full and has a prompt, and the echo belongs on row 8.
  Tool t(loaves(20));
  EXPECT_EQ(t.run("2\b"), waiting);
  ASSERT_EQ(t.p.at_key.size(), 2u);
  // The screen in front of the Backspace, with the 2 still showing.
  EXPECT_EQ(t.p.at_key[1].at(8, 66), (Cell{'2', Colour::light_grey, Colour::blue}));
  // Columns 25 to 65: the prompt's 36 and the five after it, up to the one in front of the echo.
  EXPECT_EQ(t.p.text(8, 25, 41), std::string(kMore) + "     ");  // the prompt stays
  EXPECT_EQ(t.p.text(8, 65, 6), std::string(6, ' '));
  EXPECT_EQ(t.p.video().at(8, 70), (Cell{' ', Colour::light_grey, Colour::blue}));
  EXPECT_EQ(t.p.text(8, 71, 2), " \xba");  // the border beyond the six blanks

  // On the shadow row the six blanks stand out: columns 65 to 70 and no more.
  Tool last(loaves(7));
  EXPECT_EQ(last.run("2\b"), waiting);
  // The shadow as it was before any key, to compare the cells on both sides of the echo field
  // with.
  const dos::Video& before = last.p.at_key[0];
  const dos::Video& v = last.p.video();
  for (int col = 64; col <= 71; ++col) {
    const Cell blank{' ', Colour::light_grey, Colour::blue};
    // Columns 65 to 70 have turned blue and stay so after the Backspace; 64 and 71 must still be
    // as they were. Black blanks and blue blanks read alike as text, so the cells are compared
    // whole.
    EXPECT_EQ(v.at(23, col), col == 64 || col == 71 ? before.at(23, col) : blank) << col;
  }
}

TEST(DeleteRecipe, PagesOfTenAndTheirPrompts) {
  struct Page {
    int first, last;  // entries listed; last < first for an empty page
    std::string prompt;
  };
  struct Case {
    int count;
    std::vector<Page> pages;
  };
  // A page that is exactly full is always followed by another one, even with no names left for it.
  // Ten names give a full page with the closing prompt and then an empty page, while 25 end on a
  // page of five and need none.
  const Case cases[] = {
      {0, {{1, 0, kNoPrompt}}},
      {7, {{1, 7, kNoPrompt}}},
      {10, {{1, 10, kClosing}, {1, 0, kNoPrompt}}},
      {20, {{1, 10, kMore}, {11, 20, kClosing}, {1, 0, kNoPrompt}}},
      {25, {{1, 10, kMore}, {11, 20, kMore}, {21, 25, kNoPrompt}}},
      {120,
       {{1, 10, kMore},
        {11, 20, kMore},
        {21, 30, kMore},
        {31, 40, kMore},
        {41, 50, kMore},
        {51, 60, kMore},
        {61, 70, kMore},
        {71, 80, kMore},
        {81, 90, kMore},
        {91, 100, kMore},
        {101, 110, kMore},
        {111, 120, kClosing},
        {1, 0, kNoPrompt}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Tool t(loaves(c.count));
    // 0 and Enter turn each page; x is the first key of an entry on the last.
    std::string keys;
    // One turn fewer than there are pages, so the x falls on the last of them.
    for (size_t i = 1; i < c.pages.size(); ++i) keys += "0\r";
    EXPECT_EQ(t.run(keys + "x"), waiting);
    for (size_t i = 0; i < c.pages.size(); ++i) {
      SCOPED_TRACE(i + 1);
      const Page& page = c.pages[i];
      // Each turn takes two keys, so the screen in front of the first key of page i is number 2 *
      // i.
      const dos::Video& v = t.p.at_key[2 * i];
      auto text = [&](int row, int col, int len) { return dos::video_text(v, row, col, len); };
      EXPECT_EQ(text(6, 33, 15), "Delete a Recipe");
      EXPECT_EQ(text(7, 33, 15), std::string(15, '~'));
      EXPECT_EQ(text(8, 25, 36), page.prompt);
      int row = 11;
      for (int n = page.first; n <= page.last; ++n, ++row) {
        // The number has a blank in front and isn't aligned, so from entry 10 on the names stand
        // further to the right. One more blank is compared after the name, to catch remains of a
        // longer one.
        const std::string entry = " " + std::to_string(n) + " .  " + loaf(n);
        EXPECT_EQ(text(row, 25, static_cast<int>(entry.size()) + 1), entry + " ") << row;
      }
      // The rows below the last entry are empty across the window's inner width, columns 9 to 71.
      // A page of ten uses rows 11 to 20 and leaves only row 21 to this check.
      for (; row <= 21; ++row) EXPECT_EQ(text(row, 9, 63), std::string(63, ' ')) << row;
      // The first key echoed on row 8 after a prompt, else on the shadow row.
      const dos::Video& echoed = i + 1 < c.pages.size() ? t.p.at_key[2 * i + 1] : t.p.video();
      EXPECT_EQ(echoed.at(page.prompt == kNoPrompt ? 23 : 8, 66).ch, i + 1 < c.pages.size() ? '0' : 'x');
    }
  }
}

TEST(DeleteRecipe, AFullLastPageTurnsToAnEmptyPageThatStillChooses) {
  Tool t(loaves(10));
  // The empty page lists nothing, yet 4 still means the fourth name of the whole list.
  EXPECT_EQ(t.run("0\r4\r"), waiting);
  EXPECT_EQ(t.confirming(), "N004 loaf   |Filename - N004.BRD ");
  Tool esc(loaves(10));
  EXPECT_EQ(esc.run("0\r" + dos::key_esc), returned);
  EXPECT_EQ(esc.kitchen.get("BREAD.NAM"), loaves(10));
}

TEST(DeleteRecipe, AfterAPagePromptZeroTurnsThePageAndTooLargeIsRefused) {
  Tool t(loaves(20));
  // Both keys of 25 are used up by the refusal, so x starts a new entry and doesn't join the old
  // one.
  EXPECT_EQ(t.run("25x\r"), waiting);  // 25 refused, then a letter: 0, the next page
  EXPECT_EQ(t.p.text(11, 25, 16), " 11 .  N011 loaf");
  EXPECT_EQ(t.p.text(8, 25, 36), kClosing);
  // A page prompt's own 0 never confirms; the page where the list ended does.
  Tool z(loaves(3));
  // The same keys on a page without a prompt: the 0 is taken as an entry and leads to the
  // confirmation, with no name in it.
  EXPECT_EQ(z.run("x\r"), waiting);
  EXPECT_EQ(z.confirming(), "            |Filename - .BRD     ");
}

TEST(DeleteRecipe, EntriesFromOneHundredOnAreListedButCannotBeChosen) {
  Tool t(loaves(120));
  std::string keys;
  // Eleven turns lead to the twelfth page, entries 111 to 120.
  for (int page = 1; page < 12; ++page) keys += "0\r";
  EXPECT_EQ(t.run(keys + "120"), waiting);  // "12" is the entry; the 0 is ignored
  // The 22 keys of the turns come first, so this is the screen in front of the 1. Entry 120 is
  // there on row 20, cut to the 16 characters read.
  const dos::Video& last_page = t.p.at_key[keys.size()];
  EXPECT_EQ(dos::video_text(last_page, 20, 25, 16), " 120 .  N120 loa");
  EXPECT_EQ(t.confirming(), "N012 loaf   |Filename - N012.BRD ");
}

TEST(DeleteRecipe, YDeletesTheFileAndRewritesTheList) {
  for (const char* yes : {"Y", "y"}) {
    SCOPED_TRACE(yes);
    Tool t(list_of({"Apple", "Bran", "Corn"}));
    // Apple, Bran and Corn keep their recipes under their first four letters. BRAN.BRD is in
    // capitals although the name is not, as the tool must find the file whatever its case.
    for (const char* f : {"Appl.BRD", "BRAN.BRD", "Corn.BRD"}) t.kitchen.put(f, "0,0,1\r\n");
    // On the confirmation n, Enter and Space come before the Y, so a key that deleted or left too
    // early would show in the ending or the files.
    EXPECT_EQ(t.run(std::string("2\r") + "n\r " + yes), returned);  // other keys are ignored
    EXPECT_FALSE(t.kitchen.has("BRAN.BRD"));
    EXPECT_TRUE(t.kitchen.has("Appl.BRD"));
    EXPECT_TRUE(t.kitchen.has("Corn.BRD"));
    // Written out byte for byte here: the new count, then each name in quotes on a line of its
    // own.
    EXPECT_EQ(t.kitchen.get("BREAD.NAM"), "2\r\n\"Apple\"\r\n\"Corn\"\r\n");
  }
}

TEST(DeleteRecipe, EscLeavesEverythingAsItWas) {
  // Esc once on the list and once on the confirmation, after an entry has been chosen.
  for (const std::string& keys : {dos::key_esc, "2\r" + dos::key_esc}) {
    SCOPED_TRACE(keys);
    Tool t(list_of({"Apple", "Bran"}));
    t.kitchen.put("Bran.BRD", "0,0,1\r\n");
    EXPECT_EQ(t.run(keys), returned);
    EXPECT_TRUE(t.kitchen.has("Bran.BRD"));
    EXPECT_EQ(t.kitchen.get("BREAD.NAM"), list_of({"Apple", "Bran"}));
  }
}

TEST(DeleteRecipe, AShortListKeepsItsCountAndWritesItsMissingNamesEmpty) {
  // The file says 4 and holds three names.
  Tool t(list_of({"Apple", "Bran", "Corn"}, 4));
  t.kitchen.put("Appl.BRD", "0,0,1\r\n");
  // The first run only looks at the list: the missing fourth name is shown as an entry without a
  // name.
  EXPECT_EQ(t.run(""), waiting);
  EXPECT_EQ(t.p.text(13, 25, 16), " 3 .  Corn      ");
  EXPECT_EQ(t.p.text(14, 25, 16), " 4 .            ");
  EXPECT_EQ(t.run("1\rY"), returned);
  EXPECT_FALSE(t.kitchen.has("Appl.BRD"));
  // The count goes down by one from the stated 4, not from the three names found, and the nameless
  // entry is written out as "".
  EXPECT_EQ(t.kitchen.get("BREAD.NAM"), "3\r\n\"Bran\"\r\n\"Corn\"\r\n\"\"\r\n");
}

TEST(DeleteRecipe, ANameSharingItsFileWithAnotherKeepsTheFile) {
  // Whole Wheat and whole rye both keep their recipe in WHOL.BRD.
  Tool t(list_of({"Rye", "Whole Wheat", "whole rye"}));
  // One file for two names, in capitals that match neither of them.
  t.kitchen.put("WHOL.BRD", "0,0,2\r\n");
  t.kitchen.put("Rye.BRD", "0,0,1\r\n");
  EXPECT_EQ(t.run("2\rY"), returned);
  // Screen 2 is the one in front of the Y, after the keys 2 and Enter.
  EXPECT_EQ(dos::video_text(t.p.at_key[2], 10, 20, 33), "Whole Wheat                      ");
  // The file name shown is built from the chosen name as it is spelt, not taken from the folder,
  // where it is WHOL.BRD.
  EXPECT_EQ(dos::video_text(t.p.at_key[2], 12, 20, 20), "Filename - Whol.BRD ");
  EXPECT_EQ(t.kitchen.get("BREAD.NAM"), list_of({"Rye", "whole rye"}));
  // Still there, as "whole rye" needs it. Only the list has changed.
  EXPECT_EQ(t.kitchen.get("WHOL.BRD"), "0,0,2\r\n");
  // The last name of the file takes it with it.
  EXPECT_EQ(t.run("2\rY"), returned);
  EXPECT_EQ(t.kitchen.get("BREAD.NAM"), list_of({"Rye"}));
  EXPECT_FALSE(t.kitchen.has("WHOL.BRD"));
  EXPECT_TRUE(t.kitchen.has("Rye.BRD"));
}

TEST(DeleteRecipe, ANameSharingItsFileAsTheFileLayerNamesItKeepsTheFile) {
  // "Rye Bread" keeps its recipe in RYE.BRD, as "Rye" does: the blank at
  // the end of the stem is no part of a file name.
  Tool t(list_of({"Rye", "Rye Bread", "Corn"}));
  t.kitchen.put("RYE.BRD", "0,0,1\r\n");
  // Comparing the first four characters as they stand, "Rye" against "Rye ", would take the two
  // for different files and delete the recipe that "Rye" still uses.
  EXPECT_EQ(t.run("2\rY"), returned);
  EXPECT_EQ(t.kitchen.get("BREAD.NAM"), list_of({"Rye", "Corn"}));
  EXPECT_EQ(t.kitchen.get("RYE.BRD"), "0,0,1\r\n");
}

TEST(DeleteRecipe, ANameWhoseFileIsMissingIsStillTakenOffTheList) {
  Tool t(list_of({"Apple", "Bran", "Corn"}));
  t.kitchen.put("Appl.BRD", "0,0,1\r\n");
  // Bran has no file. The deletion finds nothing, and that must not end the tool before the list
  // is written.
  EXPECT_EQ(t.run("2\rY"), returned);
  EXPECT_EQ(t.kitchen.get("BREAD.NAM"), list_of({"Apple", "Corn"}));
  EXPECT_TRUE(t.kitchen.has("Appl.BRD"));
  // A name whose file no file name can stand for has no file either.
  Tool odd(list_of({"St. Lucia", "Corn"}));
  // The first four characters are "St. ", with a dot inside the stem.
  EXPECT_EQ(odd.run("1\rY"), returned);
  EXPECT_EQ(odd.kitchen.get("BREAD.NAM"), list_of({"Corn"}));
}

TEST(DeleteRecipe, AnEmptyEntryIsNoRecipe) {
  // Entry 0, and an entry past the names a short list holds: 53, and
  // nothing deleted or written, even with a ".BRD" file in the kitchen.
  for (const char* keys : {"0\rY", "4\rY"}) {
    SCOPED_TRACE(keys);
    const std::string list = list_of({"Apple", "Bran", "Corn"}, 4);
    Tool t(list);
    // Without a name the file would be called just ".BRD". With such a file present, a tool that
    // went ahead would delete it instead of failing.
    t.kitchen.put(".BRD", "0,0,1\r\n");
    EXPECT_EQ(t.run(keys), crumb::test::failed_with(dos::file_not_found));
    EXPECT_EQ(t.kitchen.get("BREAD.NAM"), list);
    EXPECT_TRUE(t.kitchen.has(".BRD"));
  }
}

TEST(DeleteRecipe, ACountOfZeroOffersOnlyTheEmptyEntry) {
  Tool t("0\r\n");
  // With no names even 1 is too large and is refused, so the list stays on the screen.
  EXPECT_EQ(t.run("1\r"), waiting);
  EXPECT_EQ(t.p.text(6, 33, 15), "Delete a Recipe");
  EXPECT_EQ(t.p.text(11, 9, 63), std::string(63, ' '));
  EXPECT_EQ(t.run("0\r"), waiting);
  EXPECT_EQ(t.confirming(), "            |Filename - .BRD     ");
}

TEST(DeleteRecipe, MoreThanTwoHundredNamesOfferTheFirstTwoHundredAndKeepTheRest) {
  for (int count : {201, 205}) {
    SCOPED_TRACE(count);
    Tool t(loaves(count));
    std::string keys;
    // Nineteen turns lead to the twentieth page, entries 191 to 200.
    for (int page = 1; page < 20; ++page) keys += "0\r";
    EXPECT_EQ(t.run(keys), waiting);
    EXPECT_EQ(t.p.text(20, 25, 16), " 200 .  N200 loa");
    EXPECT_EQ(t.p.text(8, 25, 36), kNoPrompt);  // the list ends with entry 200
    // A second run, choosing on the first page. The first one only turned pages and left the file
    // alone.
    EXPECT_EQ(t.run("5\rY"), returned);
    std::vector<std::string> kept;
    for (int n = 1; n <= count; ++n)
      if (n != 5) kept.push_back(loaf(n));
    // The names past 200 never appear in the window but must come through the rewrite, in their
    // order; with 205 names, 204 are left.
    EXPECT_EQ(t.kitchen.get("BREAD.NAM"), list_of(kept));
  }
}

TEST(DeleteRecipe, AListItCannotReadFailsBeforeAnythingIsDrawn) {
  std::string past_200_short = loaves(203);
  // The list begins with its count, "203", which is replaced by "205". Two names are then missing
  // past entry 200, which fails, whereas a gap within the first 200 is filled with an empty name.
  past_200_short.replace(0, 3, "205");  // names missing beyond the table
  struct Case {
    std::string list;  // empty: no file
    int error;
  };
  const Case cases[] = {
      {"", dos::file_not_found},
      {"1\r\n", dos::input_past_end},
      {"-1\r\n", dos::subscript_range},
      {"2.5\r\n\"A\"\r\n\"B\"\r\n", dos::subscript_range},
      {past_200_short, dos::subscript_range},
  };
  for (const Case& c : cases) {
    // The last list is some two hundred lines long, so only its beginning goes into the message.
    SCOPED_TRACE(c.list.substr(0, 6));
    Tool t(c.list);
    // The Tool has already written an empty file, which is not the same case as no file.
    if (c.list.empty()) t.kitchen.remove("BREAD.NAM");
    // The keys would choose and delete entry 1 if the tool got as far as asking.
    EXPECT_EQ(t.run("1\rY"), crumb::test::failed_with(c.error));
    // The window's upper left corner would be here.
    EXPECT_EQ(t.p.text(5, 8, 1), " ");  // no window
    // For the missing file both sides are empty.
    EXPECT_EQ(t.kitchen.get("BREAD.NAM"), c.list);
  }
}

TEST(DeleteRecipe, FailuresGoToTheHubsErrorScreenAndTheRecipesMenu) {
  Kitchen k;
  k.put("CHECK.NUM", "2,0\r\n");
  auto& p = k.platform();
  p.keys("4");  // Recipes / Delete a Recipe, no "BREAD.NAM"
  p.idle();     // the pause runs out
  EXPECT_EQ(run_to_end(crumb::run_ovenhall, p), waiting);
  // The error screen was shown once, and it is kept as it was when its pause began.
  ASSERT_EQ(p.at_pause.size(), 1u);
  EXPECT_EQ(dos::video_text(p.at_pause[0], 14, 28, 25), "    ..... FILE not found!");
  // 201 is the ╔ of the tool's window, whose corner belongs at row 5, column 8.
  EXPECT_NE(p.at_pause[0].at(5, 8).ch, 201);  // nothing of the tool drawn
  // After the pause the hub is back on the menu that the 4 was typed in.
  EXPECT_EQ(p.text(10, 20, 18), "4. Delete a Recipe");
}
