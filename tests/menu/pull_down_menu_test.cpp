/*
 * Runs the pull-down menu on a scripted platform and checks the code it returns, the screen it
 * leaves and the times it waits for a key. The file CHECK.NUM names the pull-down to open, the
 * queued keys then move through it, and the call comes back on a pick or on Esc with the menu
 * still on the screen. A pick is coded as ten times the pull-down, counted from 0, plus the item,
 * counted from 1, so 42 is the second item of the fifth list. Most cases use a Kitchen of their
 * own, so that neither files nor keys pass from one to the next.
 */
#include "menu/pull_down_menu.h"

#include <gtest/gtest.h>

#include "menu/hub_program.h"
#include "tests/support/kitchen.h"
#include "tests/support/screen.h"

using crumb::test::Kitchen;
using dos::Cell;
using dos::Colour;
using dos::key_down;
using dos::key_end;
using dos::key_enter;
using dos::key_esc;
using dos::key_f1;
using dos::key_f10;
using dos::key_home;
using dos::key_left;
using dos::key_right;
using dos::key_up;

namespace {

// Sets just the bar's title and leaves the style's other fields at their defaults, under which the
// date and the clock are shown.
crumb::PullDownStyle hub_style(std::string_view first_name = "Maximilian") {
  crumb::PullDownStyle s;
  s.bar_title = crumb::hub_bar_title(first_name);
  return s;
}

// Opens the menu on the record's pull-down, plays the keys and returns the code.
int run_menu(Kitchen& k, const char* check_num, const std::vector<dos::Key>& keys,
             const crumb::PullDownStyle& style = hub_style()) {
  // A null record leaves the file out altogether, which is a different case from an empty file.
  // File and keys must both be in place before the call, because the menu runs to its end inside
  // it; the keys therefore have to finish with one that picks or cancels.
  if (check_num) k.put("CHECK.NUM", check_num);
  for (const dos::Key& key : keys) k.platform().key(key);
  return crumb::pull_down_menu(k.platform(), crumb::menu_table, style);
}

// Reads one screen cell, row first, both counted from 1. The cast is there because platform() is
// called on a const Kitchen; the Kitchens passed in are not const objects themselves, and the cell
// is returned as a copy.
Cell cell(const Kitchen& k, int r, int c) { return const_cast<Kitchen&>(k).platform().video().at(r, c); }

}  // namespace

// Compares the full screen twice, once for its characters and once for its colours. The second
// pass is needed because a highlighted blank, a shadow and a plain blank look the same as text.
TEST(MenuScreen, InfoOpenAsLaidOut) {
  Kitchen k;
  ASSERT_EQ(run_menu(k, "0,0\r\n", {key_esc}), crumb::menu_cancelled);
  EXPECT_EQ(crumb::test::screen_utf8(k.platform()), crumb::test::screen(R"(
╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
╣╣┌►Dec 03,26◄──────── Yeastly The Crumbwell Maximilian ! ──────────►12:05 Pm◄┐╣
╣ │                                                                           │╣
╣ │   Info   Set-up    Recipes   Conversion    Printshop   DOS                │╣
╣ └───────────────────────────────────────────────────────────────────────────┘╣
╣  ┌┘     └───────────────┐                                                   ╣╣
╣╣ │1. Program Help       │╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
╣╣ │2. The Bread Machine  │╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
╣╣ │3. More Programs      │╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
╣╣ └──────────────────────┘╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
╣╣                        ╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣ (Yeastly) The Crumbwell v1.2 ╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣╣
                  Display Help/Information about The Crumbwell
)"));

  // The ground, the bar and the list red on light grey; the bar's title and
  // the suite's line black; the current title and item light cyan on red;
  // the bar's and the list's shadows black; the status line light grey on
  // red.
  EXPECT_EQ(crumb::test::colour_mask(k.platform().video(), {{' ', Colour::red, Colour::light_grey},
                                                            {'k', Colour::black, Colour::light_grey},
                                                            {'C', Colour::light_cyan, Colour::red},
                                                            {'_', Colour::black, Colour::black},
                                                            {'s', Colour::light_grey, Colour::red}}),
            crumb::test::screen(R"(

                      kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
 _
 _  CCCCCCC
 _
 __                        ___________________________________________________
  _ CCCCCCCCCCCCCCCCCCCCC
  _
  _
  _
  ________________________










                      kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk


ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss
)"));
}

// Opens the six pull-downs in turn and checks the title, box, shadow, items and status line
// against the table. The titles adjoin without a gap: Info takes columns 5 to 11 and Set-up starts
// at 12. The boxes do not follow one offset from their titles, 1 column to the left for Info and 3
// for the others, so both sides are listed.
TEST(MenuScreen, EachTitleItsListAndStatus) {
  struct Case {
    int menu;
    int title_col;
    const char* title;
    int left, right;  // the list's box
    // The status text is centred in 80 columns, an odd blank going to the right: 17 characters
    // leave 63 blanks, 31 of them before the text, so it starts in column 32.
    int status_col;
    const char* status;
  };
  const Case cases[] = {
      {0, 5, "  Info ", 4, 27, 19, "Display Help/Information about The Crumbwell"},
      {1, 12, "  Set-up  ", 9, 31, 21, "Set-up, check, change or add information"},
      {2, 22, "  Recipes  ", 19, 42, 21, "Enter or read recipes for The Crumbwell"},
      {3, 33, " Conversion  ", 30, 56, 32, "Conversion charts"},
      {4, 46, "  Printshop  ", 43, 66, 16, "Printout any information contained within program"},
      {5, 59, " DOS  ", 56, 74, 22, "EXIT program or execute a DOS function"},
  };
  // Each menu's items, trailing blanks included.
  const std::vector<std::string> items_of[] = {
      {"Program Help      ", "The Bread Machine ", "More Programs     "},
      {"Check Info       ", "Personal Info    ", "Machine Set-up   ", "Recipe format    "},
      {"Read recipe files ", "Enter a Recipe    ", "Revise a Recipe   ", "Delete a Recipe   "},
      {"Conversion tables    ", "Convert measurements "},
      {"Recipe            ", "Conversion tables ", "Program Help      ", "The Bread Machine ",
       "Recipe Worksheet  "},
      {"EXIT to DOS  ", "SHELL to DOS "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    const std::string record = std::to_string(c.menu) + ",0\r\n";
    Kitchen k;
    // Esc leaves the list as it was opened, with item 1 highlighted, which the checks below rely
    // on.
    run_menu(k, record.c_str(), {key_esc});
    auto& p = k.platform();
    const int len = static_cast<int>(std::string_view(c.title).size());
    const std::vector<std::string>& items = items_of[c.menu];
    const int count = static_cast<int>(items.size());
    EXPECT_EQ(p.text(4, c.title_col, len), c.title);
    EXPECT_EQ(cell(k, 4, c.title_col),
              (Cell{static_cast<uint8_t>(c.title[0]), Colour::light_cyan, Colour::red}));
    EXPECT_EQ(cell(k, 4, c.title_col + len - 1).fg, Colour::light_cyan);
    // The tab: ┘ under the title's first column, └ under its last, lines
    // from the corners to them, blanks between them; the bar's shadow
    // either side of the box.
    EXPECT_EQ(cell(k, 6, c.left).ch, 218);
    EXPECT_EQ(cell(k, 6, c.title_col).ch, 217);
    EXPECT_EQ(cell(k, 6, c.title_col + len - 1).ch, 192);
    EXPECT_EQ(cell(k, 6, c.right).ch, 191);
    // For Info the title starts right after the box's corner, so this loop has no column to check
    // there; for the other lists it covers two.
    for (int col = c.left + 1; col < c.title_col; ++col)
      EXPECT_EQ(cell(k, 6, col), (Cell{196, Colour::red, Colour::light_grey})) << col;
    for (int col = c.title_col + 1; col < c.title_col + len - 1; ++col)
      EXPECT_EQ(cell(k, 6, col), (Cell{' ', Colour::red, Colour::light_grey})) << col;
    for (int col = c.title_col + len; col < c.right; ++col)
      EXPECT_EQ(cell(k, 6, col), (Cell{196, Colour::red, Colour::light_grey})) << col;
    EXPECT_EQ(cell(k, 6, 2), (Cell{' ', Colour::black, Colour::black}));
    EXPECT_EQ(cell(k, 6, c.left - 1), (Cell{' ', Colour::black, Colour::black}));
    EXPECT_EQ(cell(k, 6, c.right + 1), (Cell{' ', Colour::black, Colour::black}));
    // The bar's shadow ends at column 78, one short of the bar's right side, so the ground pattern
    // shows again here.
    EXPECT_EQ(cell(k, 6, 79), (Cell{185, Colour::red, Colour::light_grey}));
    for (int i = 1; i <= count; ++i) {
      SCOPED_TRACE(items[i - 1]);
      const std::string number = std::to_string(i) + ". ";
      const int item_len = static_cast<int>(items[i - 1].size());
      EXPECT_EQ(cell(k, 6 + i, c.left - 1), (Cell{' ', Colour::black, Colour::black}));
      EXPECT_EQ(cell(k, 6 + i, c.left).ch, 179);
      // The item and blanks up to the right side.
      EXPECT_EQ(p.text(6 + i, c.left + 1, c.right - c.left - 1),
                number + items[i - 1] + std::string(c.right - c.left - 4 - item_len, ' '));
      EXPECT_EQ(cell(k, 6 + i, c.right).ch, 179);
      // Its digit highlights it, 3 + its own length (trailing blanks
      // included), and picks it.
      Kitchen pick;
      // A digit ends the menu at once, so each item needs a new Kitchen; the screen left behind
      // still shows the picked item highlighted.
      EXPECT_EQ(run_menu(pick, record.c_str(), {std::to_string(i)}), 10 * c.menu + i);
      // For an Info item of 18 characters the highlight runs from column 5 to 25. Column 26, the
      // one blank before the box's side, has to keep the list's colours.
      const int from = c.left + 1, to = c.left + 3 + item_len;
      EXPECT_EQ(cell(pick, 6 + i, from),
                (Cell{static_cast<uint8_t>('0' + i), Colour::light_cyan, Colour::red}));
      EXPECT_EQ(cell(pick, 6 + i, to),
                (Cell{static_cast<uint8_t>(items[i - 1].back()), Colour::light_cyan, Colour::red}));
      EXPECT_EQ(cell(pick, 6 + i, to + 1), (Cell{' ', Colour::red, Colour::light_grey}));
      // Item 1 is highlighted when the list opens, so picking another must set it back. When item
      // 1 itself is picked there is nothing to set back.
      if (i > 1) {
        EXPECT_EQ(cell(pick, 7, from), (Cell{'1', Colour::red, Colour::light_grey}));
      }
    }
    EXPECT_EQ(cell(k, 7 + count, c.left).ch, 192);
    EXPECT_EQ(cell(k, 7 + count, c.right).ch, 217);
    // The list's shadow lies one row down and one column to the left: it starts beside the box and
    // stops a column short of its right side, where the pattern must still stand.
    EXPECT_EQ(p.text(8 + count, c.left - 1, c.right - c.left + 1), std::string(c.right - c.left + 1, ' '));
    EXPECT_EQ(cell(k, 8 + count, c.right).ch, 185);
    EXPECT_EQ(cell(k, 9 + count, c.left).ch, 185);
    const int slen = static_cast<int>(std::string_view(c.status).size());
    EXPECT_EQ(p.text(25, c.status_col, slen), c.status);
    EXPECT_EQ(p.text(25, 1, c.status_col - 1), std::string(c.status_col - 1, ' '));
    // What remains of the 80 columns after the text must be blank. For Info that is 81 - 19 - 44 =
    // 18, the same as before the text.
    EXPECT_EQ(p.row_text(25).substr(static_cast<size_t>(c.status_col - 1 + slen)),
              std::string(static_cast<size_t>(81 - c.status_col - slen), ' '));
    EXPECT_EQ(cell(k, 25, 80), (Cell{' ', Colour::light_grey, Colour::red}));
    // The 0 key and a digit above the count pick nothing.
    Kitchen digits;
    // The digit one above the count is tried for the list's own length, 4 for the three items of
    // Info and 6 for the five of Printshop. Enter then returns item 1, which shows that neither
    // digit moved the highlight.
    EXPECT_EQ(run_menu(digits, record.c_str(), {"0", std::to_string(count + 1), key_enter}), 10 * c.menu + 1);
  }
}

// The border has 75 places between its corners, columns 4 to 78. The title takes its length from
// these and the rest is halved, an odd line going to the right: 75 - 36 = 39 gives 19 and 20.
TEST(MenuScreen, BarTitleCentredInTheTopBorder) {
  struct Case {
    std::string title;
    int left_lines, right_lines;
  };
  const Case cases[] = {
      {std::string(36, 'T'), 19, 20},  // starts at column 23
      {std::string(35, 'T'), 20, 20},
      {std::string(75, 'T'), 0, 0},
      {"", 37, 38},
  };
  for (const Case& c : cases) {
    Kitchen k;
    crumb::PullDownStyle s;
    // The date and the clock are drawn over the same border row and would hide the lines being
    // counted.
    s.show_clock = s.show_date = false;
    s.bar_title = c.title;
    run_menu(k, "0,0\r\n", {key_esc}, s);
    const std::string row = k.platform().row_text(2);
    // Column 3 holds the left corner and column 79 the right one, so the 77 characters from offset
    // 2 are the whole border, compared as raw code page 437 bytes.
    EXPECT_EQ(row.substr(2, 77), "\xda" + std::string(c.left_lines, '\xc4') + c.title +
                                     std::string(c.right_lines, '\xc4') + "\xbf")
        << c.title.size();
    if (!c.title.empty()) {
      EXPECT_EQ(cell(k, 2, 4 + c.left_lines), (Cell{'T', Colour::black, Colour::light_grey}));
    }
  }
  // With the date and clock on, they cover the ends of a title that reaches them.
  Kitchen k;
  crumb::PullDownStyle s;
  s.bar_title = std::string(75, 'T');
  run_menu(k, "0,0\r\n", {key_esc}, s);
  // The literal is split after \x10 because a hex escape takes in all hex digits that follow, and
  // the D of Dec is one. The date covers columns 4 to 14, so the title's first visible T is in
  // column 15.
  EXPECT_EQ(k.platform().text(2, 3, 13),
            "\xda\x10"
            "Dec 03,26\x11T");
  // The clock's ten characters cover columns 69 to 78; the title shows up to 68, and the corner
  // and the ground pattern follow the clock.
  EXPECT_EQ(k.platform().text(2, 68, 13),
            "T\x10"
            "12:05 Pm\x11"
            "\xbf\xb9");
}

// The fixed words take 23 characters before the name and 3 after it, which leaves 75 - 26 = 49 for
// the name. A longer one is cut there, so the closing mark is kept and the title still fits
// between the corners.
TEST(MenuScreen, HubTitleHoldsTheFirstNameAndFitsTheBar) {
  EXPECT_EQ(crumb::hub_bar_title("Ann"), " Yeastly The Crumbwell Ann ! ");
  EXPECT_EQ(crumb::hub_bar_title(""), " Yeastly The Crumbwell  ! ");
  EXPECT_EQ(crumb::hub_bar_title(std::string(49, 'n')).size(), 75u);
  EXPECT_EQ(crumb::hub_bar_title(std::string(60, 'n')),
            " Yeastly The Crumbwell " + std::string(49, 'n') + " ! ");
}

// Both forms keep a fixed width, ten characters for the clock and eleven for the date, so a new
// one covers the old one entirely. An hour below 10 gets a leading blank, while minutes, days and
// the two-digit year get a zero. Hours 0 and 12 both read 12, with Am and Pm telling them apart.
TEST(MenuClock, DateAndClockForms) {
  struct Case {
    int hour, minute;
    const char* clock;
  };
  const Case cases[] = {
      {12, 5,
       "\x10"
       "12:05 Pm\x11"},
      {0, 40,
       "\x10"
       "12:40 Am\x11"},
      {13, 7, "\x10 1:07 Pm\x11"},
      {9, 30, "\x10 9:30 Am\x11"},
      {11, 59,
       "\x10"
       "11:59 Am\x11"},
      {23, 0,
       "\x10"
       "11:00 Pm\x11"},
      {10, 0,
       "\x10"
       "10:00 Am\x11"},
  };
  for (const Case& c : cases) {
    dos::DateTime t{2026, 12, 3, c.hour, c.minute, 0};
    EXPECT_EQ(crumb::menu_clock_text(t), c.clock) << c.hour << ":" << c.minute;
  }
  EXPECT_EQ(crumb::menu_date_text({2026, 12, 3, 0, 0, 0}),
            "\x10"
            "Dec 03,26\x11");
  EXPECT_EQ(crumb::menu_date_text({2000, 1, 9, 0, 0, 0}),
            "\x10"
            "Jan 09,00\x11");
  EXPECT_EQ(crumb::menu_date_text({2031, 5, 28, 0, 0, 0}),
            "\x10"
            "May 28,31\x11");
}

// Lets four waits pass without a key while the clock moves on, then compares the screens kept at
// successive clock readings.
TEST(MenuClock, EveryPollRedrawsTheClockAndNothingElse) {
  Kitchen k;
  k.put("CHECK.NUM", "2,0\r\n");
  auto& p = k.platform();
  p.turn_clock({{2026, 12, 3, 12, 59, 0},
                {2026, 12, 3, 12, 59, 30},
                {2026, 12, 3, 13, 0, 0},
                {2026, 12, 4, 13, 0, 0}});
  p.idle(4);
  p.key(key_esc);
  EXPECT_EQ(crumb::pull_down_menu(p, crumb::menu_table, hub_style()), crumb::menu_cancelled);
  // The first screen was kept before any reading had been drawn, so screen n shows reading n - 1:
  // screens 1 and 2 both carry 12:59, and the hour turns between 2 and 3.
  ASSERT_EQ(p.at_clock.size(), 5u);
  // Between polls only the cells of the clock or date that turned change.
  auto changed = [&](size_t a, size_t b) {
    std::vector<int> cols;
    // Row and column are packed into one number, row x 100 + column, which is unambiguous as
    // columns end at 80. So 270 is row 2, column 70, the first digit of the hour; the colon in 72
    // does not change and is missing from the list.
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c)
        if (!(p.at_clock[a].at(r, c) == p.at_clock[b].at(r, c))) cols.push_back(r * 100 + c);
    return cols;
  };
  EXPECT_EQ(changed(1, 2), std::vector<int>{});                      // 12:59 again
  EXPECT_EQ(changed(2, 3), (std::vector<int>{270, 271, 273, 274}));  // 12:59 Pm to  1:00 Pm
  EXPECT_EQ(changed(3, 4), (std::vector<int>{210}));                 // Dec 03 to Dec 04
  EXPECT_EQ(p.text(2, 69, 10), "\x10 1:00 Pm\x11");
  EXPECT_EQ(p.text(2, 4, 11),
            "\x10"
            "Dec 04,26\x11");
}

// The wait for a key ends as the next minute starts, so the clock turns on
// time; never a wait of nothing.
TEST(MenuClock, TheWaitForAKeyEndsAtTheNextMinute) {
  Kitchen k;
  k.put("CHECK.NUM", "2,0\r\n");
  auto& p = k.platform();
  struct Case {
    int second, millisecond, wait_ms;
  };
  // The wait is 60000 less the milliseconds already gone in the minute: 30.250 s leaves 29750. A
  // second of 60 would make it negative, -500 for the last case, so 1 is the least; a wait of 0 is
  // a mere peek for a key.
  constexpr Case kCases[] = {{0, 0, 60000}, {30, 250, 29750}, {59, 0, 1000}, {59, 999, 1}, {60, 500, 1}};
  std::vector<dos::DateTime> times;
  for (const Case& c : kCases) times.push_back({2026, 12, 3, 12, 59, c.second, c.millisecond});
  p.turn_clock(times);
  // Each wait needs its own clock reading. All waits but the last pass idle and Esc answers the
  // last one, so there are as many waits as cases.
  p.idle(static_cast<int>(std::size(kCases)) - 1);
  p.key(key_esc);
  EXPECT_EQ(crumb::pull_down_menu(p, crumb::menu_table, hub_style()), crumb::menu_cancelled);
  ASSERT_EQ(p.key_waits.size(), std::size(kCases));
  for (size_t i = 0; i < std::size(kCases); ++i)
    EXPECT_EQ(p.key_waits[i], kCases[i].wait_ms) << kCases[i].second << "." << kCases[i].millisecond;
}

// Plays key sequences and compares the code returned. A digit picks at once, while a letter only
// opens the pull-down whose title begins with it and needs Enter to pick: from Info, "d" opens DOS
// on item 1 and "2" then returns 52.
TEST(MenuKeys, KeyLoop) {
  using enum crumb::MenuCode;
  struct Case {
    const char* check_num;
    std::vector<dos::Key> keys;
    int code;
  };
  const Case cases[] = {
      {"0,0\r\n", {key_enter}, item_program_help},
      {"5,0\r\n", {key_right, key_enter}, item_program_help},         // past the last title to the first
      {"0,0\r\n", {key_left, key_enter}, item_exit_to_dos},           // below the first to the last
      {"4,0\r\n", {key_up, key_enter}, item_print_worksheet},         // above item 1 to the last
      {"4,0\r\n", {key_up, key_down, key_enter}, item_print_recipe},  // below the last to item 1
      {"2,0\r\n", {key_down, key_down, key_enter}, item_revise_recipe},
      // a new pull-down starts at item 1
      {"2,0\r\n", {key_down, key_down, key_right, key_enter}, item_conversion_tables},
      {"0,0\r\n", {"3"}, item_more_programs},                 // a digit picks at once
      {"0,0\r\n", {"5", "0", key_enter}, item_program_help},  // above the count, and 0, ignored
      {"1,0\r\n", {"4"}, item_recipe_format},
      {"2,0\r\n", {key_right, "2"}, item_convert_measurements},
      {"0,0\r\n", {"p", key_enter}, item_print_recipe},
      {"0,0\r\n", {"P", key_enter}, item_print_recipe},
      {"0,0\r\n", {"x", "!", " ", key_enter}, item_program_help},  // no title has the key
      {"0,0\r\n", {key_f1, key_f10, key_home, key_end, key_enter}, item_program_help},
      {"5,0\r\n", {key_down, key_enter}, item_shell_to_dos},
      {"3,0\r\n", {key_down, key_esc}, menu_cancelled},
      {"2,0\r\n", {"c", key_enter}, item_conversion_tables},
      // its own key, found from the first title: item 1 again
      {"2,0\r\n", {key_down, "r", key_enter}, item_read_recipes},
      {"5,0\r\n", {"i", key_enter}, item_program_help},
      {"0,0\r\n", {"d", "2"}, item_shell_to_dos},
      {"0,0\r\n", {"s", "r", "c", "p", "d", "i", key_enter}, item_program_help},
      {"4,0\r\n", {key_down, key_down, key_down, key_down, key_enter}, item_print_worksheet},
  };
  for (const Case& c : cases) {
    Kitchen k;
    EXPECT_EQ(run_menu(k, c.check_num, c.keys), c.code) << c.check_num << " -> " << c.code;
    // No key may be left over. A menu that returned too early could still give the expected code,
    // and this count would show it.
    EXPECT_EQ(k.platform().keys_left(), 0u);
  }
}

// The key is the title's first letter after its leading blanks, in either case. From Rye, "r"
// passes Spelt and stops at rice, code 21; a second "r" goes on through the three empty entries
// and round to Rye, code 1. The empty titles must match no key.
TEST(MenuKeys, ALetterFindsTheFirstTitleAfterTheCurrentOne) {
  // Two titles share the key R (one written in lower case): the search
  // starts after the current title and goes round to the first.
  crumb::MenuTable table{};
  table[0] = {"  Rye ", {"Loaf "}, "Rye"};
  table[1] = {"  Spelt ", {"Loaf "}, "Spelt"};
  table[2] = {" rice ", {"Loaf "}, "Rice"};
  struct Case {
    const char* check_num;
    std::vector<dos::Key> keys;
    int code;
  };
  const Case cases[] = {
      {"0,0\r\n", {"r", key_enter}, 21}, {"1,0\r\n", {"R", key_enter}, 21},
      {"2,0\r\n", {"r", key_enter}, 1},  {"0,0\r\n", {"r", "r", key_enter}, 1},
      {"2,0\r\n", {"s", key_enter}, 11},
  };
  for (const Case& c : cases) {
    Kitchen k;
    // The steps of run_menu are repeated here because that helper is tied to the hub's own table.
    k.put("CHECK.NUM", c.check_num);
    for (const dos::Key& key : c.keys) k.platform().key(key);
    EXPECT_EQ(crumb::pull_down_menu(k.platform(), table, hub_style()), c.code)
        << c.check_num << " -> " << c.code;
  }
}

// Checks both halves of a move, the new place taking the highlight and the old one losing it, for
// the items first and then for the titles.
TEST(MenuKeys, ArrowsMoveTheHighlights) {
  Kitchen k;
  run_menu(k, "4,0\r\n", {key_up, key_esc});
  // Item 5 highlighted, item 1 back in the list's colours.
  EXPECT_EQ(cell(k, 11, 44), (Cell{'5', Colour::light_cyan, Colour::red}));
  EXPECT_EQ(cell(k, 11, 64),
            (Cell{' ', Colour::light_cyan, Colour::red}));  // 3 + 18 characters: columns 44 to 64
  EXPECT_EQ(cell(k, 11, 65), (Cell{' ', Colour::red, Colour::light_grey}));
  EXPECT_EQ(cell(k, 7, 44), (Cell{'1', Colour::red, Colour::light_grey}));
  // The status line follows the title.
  Kitchen k2;
  run_menu(k2, "2,0\r\n", {key_right, key_esc});
  // The Recipes text covered columns 21 to 59 and the new one covers only 32 to 48, so remains
  // could stand on either side; hence the blanks are compared before and after it.
  EXPECT_EQ(k2.platform().text(25, 1, 48), std::string(31, ' ') + "Conversion charts");
  EXPECT_EQ(k2.platform().row_text(25).substr(48), std::string(32, ' '));  // nothing left of the longer text
  EXPECT_EQ(cell(k2, 4, 22),
            (Cell{' ', Colour::red, Colour::light_grey}));  // Recipes back in the bar's colours
  EXPECT_EQ(cell(k2, 4, 33), (Cell{' ', Colour::light_cyan, Colour::red}));
}

// Going from a taller list to a shorter one further right leaves much of the old area uncovered,
// and it must be restored by what lay there: pattern below the bar, shadow in row 6.
TEST(MenuKeys, OpeningAnotherListErasesTheLastOne) {
  Kitchen k;
  run_menu(k, "2,0\r\n", {key_right, key_esc});
  auto& p = k.platform();
  // The Recipes list (rows 7 to 12, columns 18 to 42) is fill pattern where
  // the Conversion list (rows 6 to 10, columns 29 to 56) does not cover it.
  for (int r = 7; r <= 12; ++r)
    for (int c = 18; c <= 42; ++c) {
      // These cells belong to the new list, its shadow in column 29 and row 10 included. Below row
      // 10 the old list reached further down, so there the full width is checked.
      if (r <= 10 && c >= 29) continue;
      EXPECT_EQ(cell(k, r, c), (Cell{185, Colour::red, Colour::light_grey})) << r << "," << c;
    }
  EXPECT_EQ(p.text(6, 2, 28), std::string(28, ' '));
  EXPECT_EQ(cell(k, 6, 19),
            (Cell{' ', Colour::black, Colour::black}));  // the bar's shadow again, not the old tab
  EXPECT_EQ(cell(k, 6, 30).ch, 218);
}

// The first of the record's two numbers selects the pull-down; the second must be present, but 16
// does as well as 0. A fraction is rounded, halves to the even number: 2.5 opens 2 and 3.5 opens
// 4. The range is judged after rounding, so 5.5 becomes 6 and falls back to the first pull-down,
// as do negative or huge numbers, a lone number, an empty file and no file.
TEST(MenuOpening, TheRecordNamesThePullDown) {
  struct Case {
    const char* check_num;  // nullptr: no file
    int menu;
  };
  const Case cases[] = {
      {"3,0\r\n", 3}, {"5,16\r\n", 5}, {"2.5,0\r\n", 2}, {"3.5,0\r\n", 4},
      {"6,0\r\n", 0}, {"-1,0\r\n", 0}, {"5.5,0\r\n", 0}, {"1E+30,0\r\n", 0},
      {"4\r\n", 0},   {"", 0},         {nullptr, 0},
  };
  for (const Case& c : cases) {
    Kitchen k;
    // Enter picks item 1 of whatever list was opened, so the code tells which one it was: 31 for
    // pull-down 3, and 1 for the fallback.
    EXPECT_EQ(run_menu(k, c.check_num, {key_enter}), 10 * c.menu + 1)
        << (c.check_num ? c.check_num : "(none)");
  }
}
