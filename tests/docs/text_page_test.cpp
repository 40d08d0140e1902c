/*
 * Checks how stored text becomes pages and how a page becomes a box on the screen. The first test
 * splits small hand-made lists, including ones without their end mark; the second draws a page
 * twice, once on a fresh screen to compare it with a picture and once over a filled one to see
 * what it leaves alone. The picture covers the characters, so colours and shadow are checked cell
 * by cell.
 */
#include "docs/text_page.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/hub_screen.h"
#include "tests/support/kitchen.h"
#include "tests/support/screen.h"

using crumb::TextPage;
using crumb::test::Area;
using crumb::test::Kitchen;
using dos::Cell;
using dos::Colour;

TEST(TextPages, TakenFromTheStorageForm) {
  // In the storage form a page is its row count, its lines and "stop". The second page here has no
  // lines and must still count as a page, and the blanks around "b" belong to the text.
  constexpr std::string_view stored[] = {"16", "a", "", "  b  ", "stop", "16", "stop", "16", "c", "stop"};
  const std::vector<TextPage> pages = crumb::text_pages(stored);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].row_count, 16);
  EXPECT_EQ(std::vector<std::string_view>(pages[0].text_lines.begin(), pages[0].text_lines.end()),
            (std::vector<std::string_view>{"a", "", "  b  "}));
  EXPECT_TRUE(pages[1].text_lines.empty());
  ASSERT_EQ(pages[2].text_lines.size(), 1u);
  EXPECT_EQ(pages[2].text_lines[0], "c");

  // A document is its lines up to the end mark; a mark missing ends nothing early.
  constexpr std::string_view document[] = {"one", "two", "stop"};
  EXPECT_EQ(crumb::text_document(document).size(), 2u);
  EXPECT_EQ(crumb::text_document(std::span(document).first(2)).size(), 2u);
  // A run cut short keeps its whole pages and the lines it holds.
  constexpr std::string_view cut[] = {"16", "a", "stop", "16", "b"};
  // "b" has no "stop" after it, yet it makes a second page with one line.
  ASSERT_EQ(crumb::text_pages(cut).size(), 2u);
  EXPECT_EQ(crumb::text_pages(cut)[1].text_lines.size(), 1u);
}

TEST(TextPage, BoxShadowHintsAndLinesOverWhatWasThere) {
  std::vector<std::string_view> lines(16, "");
  lines[0] = "                    A HEADING";
  lines[3] = "Mix, knead, rise.";
  // An inner row is 63 wide, columns 9 to 71, and begins with a blank, which leaves 62 for the
  // text. The string needs a name because lines holds views: a temporary would be gone before the
  // page is drawn.
  const std::string longest(62, 'x');  // ends at column 71, inside the box
  lines[15] = longest;
  const TextPage page{16, lines};

  Kitchen k;
  auto& p = k.platform();
  // With the top border on row 5, the 16 rows take 6 to 21 and the bottom border falls on row 22.
  crumb::show_text_page(p, page, 5, crumb::kPressAKey, crumb::kEscToExit);
  EXPECT_EQ(crumb::test::screen_utf8(p), crumb::test::screen(R"(




       ╔═══════════════════════════════════════════════════════════════╗
       ║                     A HEADING                                 ║
       ║                                                               ║
       ║                                                               ║
       ║ Mix, knead, rise.                                             ║
       ║                                                               ║
       ║                                                               ║
       ║                                                               ║
       ║                                                               ║
       ║                                                               ║
       ║                                                               ║
       ║                                                               ║
       ║                                                               ║
       ║                                                               ║
       ║                                                               ║
       ║                                                               ║
       ║ xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx║
       ╚══ press a key ═════════════════════════════════ Esc to exit ══╝



)"));
  const dos::Video& v = p.video();
  EXPECT_EQ(v.at(5, 8), (Cell{201, Colour::blue, Colour::cyan}));
  // The blank that opens each hint has the border's colours, so a hint replaces border characters
  // without a colour change.
  EXPECT_EQ(v.at(22, 11), (Cell{' ', Colour::blue, Colour::cyan}));
  EXPECT_EQ(v.at(22, 57), (Cell{' ', Colour::blue, Colour::cyan}));
  // Row 9 is 5 + 1 + 3, the row of lines[3], and column 10 is the first one after the leading
  // blank.
  EXPECT_EQ(v.at(9, 10), (Cell{'M', Colour::blue, Colour::cyan}));
  // The shadow lies to the left and below: it starts one row under the top border and ends one
  // column short of the right border. As blanks in black on black, it shows up in the cells but
  // not in the picture.
  for (int r = 6; r <= 22; ++r) EXPECT_EQ(v.at(r, 7), (Cell{' ', Colour::black, Colour::black})) << r;
  for (int c = 7; c <= 71; ++c) EXPECT_EQ(v.at(23, c), (Cell{' ', Colour::black, Colour::black})) << c;
  EXPECT_EQ(v.fg, Colour::blue);
  EXPECT_EQ(v.bg, Colour::cyan);

  // Over a full screen: only the box and its shadow change.
  Kitchen k2;
  auto& q = k2.platform();
  // On a fresh screen, a blank written outside the box could look like no change at all.
  crumb::test::fill_screen(q);
  const dos::Video before = q.video();
  crumb::show_text_page(q, page, 5, crumb::kNoHint, crumb::kNoHint);
  EXPECT_EQ(crumb::test::changed_outside(before, q.video(), {{5, 8, 22, 72}, {6, 7, 23, 7}, {23, 7, 23, 71}}),
            std::vector<std::string>{});
  // Without hints the bottom border must run unbroken from corner to corner.
  EXPECT_EQ(q.text(22, 8, 65), "\xc8" + std::string(63, '\xcd') + "\xbc");
  EXPECT_EQ(q.video().at(5, 7), before.at(5, 7));      // no shadow beside the top border
  EXPECT_EQ(q.video().at(23, 72), before.at(23, 72));  // nor on the right
}
