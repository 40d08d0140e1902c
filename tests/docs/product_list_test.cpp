/*
 * Walks the product list through its whole course: three list pages turned by a key, a question
 * answered with Y or N, and after Y a page that waits for Space before printing. Both answers end
 * on the closing page and in a switch to "ovenhall". Screens are turned into page numbers by
 * comparing them with the stored pages, and the paper is compared with the lines of the first
 * three.
 */
#include "docs/product_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docs/builtin_texts.h"
#include "tests/docs/shown_page.h"
#include "tests/support/hub_screen.h"
#include "tests/support/kitchen.h"
#include "tests/support/paper_lines.h"
#include "tests/support/run_to_end.h"

using crumb::test::Kitchen;
using crumb::test::run_to_end;
using crumb::test::shown_page;
using crumb::test::switched_to;

namespace {

// 0 to 2 the product and ordering pages, 3 question, 4 align, 5 printing,
// 6 closing.
constexpr int kQuestion = 3, kAlign = 4, kPrinting = 5, kClosing = 6;
const std::vector<crumb::TextPage>& pages() {
  static const std::vector<crumb::TextPage> p = crumb::text_pages(crumb::product_pages_text());
  return p;
}
const std::string kPlain(13, '\xcd');

std::vector<int> pages_at_keys(const dos::ScriptedPlatform& p) {
  std::vector<int> seen;
  for (const dos::Video& v : p.at_key) seen.push_back(shown_page(v, pages()));
  return seen;
}

}  // namespace

TEST(ProductList, HintsOnTheListPagesPlainBordersAfter) {
  Kitchen k;
  dos::ScriptedPlatform p(k.dir());
  crumb::test::fill_screen(p);
  const dos::Video hub = p.video();
  p.keys("abcY ");
  ASSERT_EQ(run_to_end(crumb::show_product_list, p), switched_to("ovenhall"));
  ASSERT_EQ(p.at_key.size(), 5u);
  ASSERT_TRUE(p.at_print.has_value());
  // The five keys are taken on pages 0 to 4, the screen kept at printing is page 5 and the final
  // one page 6, so index and page number agree in the loop.
  const std::vector<dos::Video> shown = {p.at_key[0], p.at_key[1], p.at_key[2], p.at_key[3],
                                         p.at_key[4], *p.at_print, p.video()};
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    const dos::Video& v = shown[i];
    EXPECT_EQ(shown_page(v, pages()), static_cast<int>(i));
    EXPECT_EQ(crumb::test::left_hint(v), i < 3 ? " press a key " : kPlain);
    EXPECT_EQ(crumb::test::right_hint(v), kPlain);
    // The left hint fills columns 11 to 23. Columns 8 to 10 and 24 to 72 are the rest of the
    // bottom border, so the whole row is covered.
    EXPECT_EQ(dos::video_text(v, 22, 8, 3), "\xc8\xcd\xcd");
    EXPECT_EQ(dos::video_text(v, 22, 24, 49), std::string(48, '\xcd') + "\xbc");
    EXPECT_EQ(crumb::test::changed_outside(hub, v, {{5, 8, 22, 72}, {6, 7, 23, 7}, {23, 7, 23, 71}}),
              std::vector<std::string>{});
  }
  // The last four pages hold 15 lines: the box's 16th inner row stays empty.
  EXPECT_EQ(dos::video_text(shown[kQuestion], 21, 9, 63), std::string(63, ' '));
}

TEST(ProductList, AnyKeyTurnsAListPageAndOnlyYOrNAnswers) {
  struct Case {
    const char* what;
    std::vector<dos::Key> keys;
    std::vector<int> pages;  // shown as each key was taken
    bool printed;
  };
  // Three keys of whatever kind pass the list pages, Esc included, and the question then stays
  // until an answer comes. After Y, neither Esc nor N leads back out: the page stays for four keys
  // until Space starts the printing.
  const Case cases[] = {
      {"Esc turns a page; N closes",
       {dos::key_esc, dos::key_esc, dos::key_esc, "N"},
       {0, 1, 2, kQuestion},
       false},
      {"n as well, after keys that are no answer",
       {"a", dos::key_down, "\r", dos::key_esc, "\r", " ", dos::key_down, "q", "n"},
       {0, 1, 2, kQuestion, kQuestion, kQuestion, kQuestion, kQuestion, kQuestion},
       false},
      {"y, then only Space prints",
       {"a", "b", "c", "y", dos::key_esc, "x", "\r", "N", " "},
       {0, 1, 2, kQuestion, kAlign, kAlign, kAlign, kAlign, kAlign},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kitchen k;
    auto& p = k.platform();
    for (const dos::Key& key : c.keys) p.key(key);
    EXPECT_EQ(run_to_end(crumb::show_product_list, p), switched_to("ovenhall"));
    EXPECT_EQ(p.keys_left(), 0u);
    EXPECT_EQ(pages_at_keys(p), c.pages);
    EXPECT_EQ(shown_page(p.video(), pages()), kClosing);  // and the hub without a key wait
    EXPECT_EQ(p.printed.empty(), !c.printed);
  }
}

TEST(ProductList, PrintsTheThreeListPagesFromColumn12) {
  Kitchen k;
  dos::ScriptedPlatform p(k.dir());
  p.keys("123y ");
  ASSERT_EQ(run_to_end(crumb::show_product_list, p), switched_to("ovenhall"));
  EXPECT_EQ(shown_page(*p.at_print, pages()), kPrinting);
  // Every line of the three pages, but never a page's row count or end mark.
  std::vector<std::string> expected;
  for (int page = 0; page < 3; ++page)
    for (std::string_view line : pages()[page].text_lines)
      expected.push_back(std::string(11, ' ') + std::string(line));
  // Three pages of 16 lines each; the fixed number would show lines lost in splitting the text,
  // which the comparison with the paper might not.
  EXPECT_EQ(expected.size(), 48u);
  EXPECT_EQ(crumb::test::paper_lines(p.printed), expected);
  EXPECT_TRUE(p.printed.ends_with("\r\n"));
  // The expected lines come from the split pages, so a row count or end mark taken for text there
  // could turn up on both sides of the comparison above. These checks do not depend on the
  // splitting.
  for (const std::string& line : crumb::test::paper_lines(p.printed)) {
    EXPECT_NE(line, std::string(11, ' ') + "16");
    EXPECT_NE(line, std::string(11, ' ') + "stop");
  }
}

TEST(ProductList, PrinterFaultOrMissingHubEndsWithThePlatformsReport) {
  Kitchen k;
  auto& p = k.platform();
  p.printer_fault = dos::device_fault;
  // Space is needed as well as Y: the fault shows on printing, and the run then stops with the
  // printing page still on the screen.
  p.keys("123Y ");
  EXPECT_EQ(run_to_end(crumb::show_product_list, p), crumb::test::failed_with(dos::device_fault));
  EXPECT_EQ(shown_page(p.video(), pages()), kPrinting);

  Kitchen k2;
  k2.remove("ovenhall");
  auto& q = k2.platform();
  // N goes to the closing page without printing, so the failing switch is the first thing that can
  // go wrong.
  q.keys("123N");
  EXPECT_EQ(run_to_end(crumb::show_product_list, q), crumb::test::failed_with(dos::file_not_found));
  EXPECT_EQ(shown_page(q.video(), pages()), kClosing);
}
