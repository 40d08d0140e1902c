/*
 * Drives the bread machine document's reader with scripted keys and identifies each screen by
 * comparing it with the stored pages, so the checks can speak in page numbers. pages_seen serves
 * the runs that end waiting for a key; the other tests close the reader with Esc or 5 and look at
 * the screens the platform kept. Together they pin down what the reader has to remember: the page
 * it shows, and whether it is reading one chapter or all of them.
 */
#include "docs/document_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "docs/builtin_texts.h"
#include "tests/docs/shown_page.h"
#include "tests/support/hub_screen.h"
#include "tests/support/kitchen.h"
#include "tests/support/run_to_end.h"

using crumb::test::Kitchen;
using crumb::test::run_to_end;
using crumb::test::shown_page;
using crumb::test::switched_to;

namespace {

// The reader's pages: 0 the contents page, 1 to 25 the chapters' pages,
// 26 the closing page.
constexpr int kContents = 0, kClosing = 26;
// Chapter 2 thus covers pages 10 to 14 and chapter 4 pages 22 to 25; entry 0 stands for the
// contents page.
constexpr int kFirst[] = {0, 1, 10, 15, 22};  // chapter n opens on page kFirst[n]
// The text is split into pages once, on the first call, and the tests share the result.
const std::vector<crumb::TextPage>& pages() {
  static const std::vector<crumb::TextPage> p = crumb::text_pages(crumb::reader_pages_text());
  return p;
}

// Both ends are included: range(10, 14) gives five pages.
std::vector<int> range(int first, int last) {
  std::vector<int> r;
  for (int i = first; i <= last; ++i) r.push_back(i);
  return r;
}
// Lets the cases join page lists and key lists with +. The left list is taken by value, so neither
// operand changes.
template <typename T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The pages in the order the keys found them, then the page the reader
// still waits on.
std::vector<int> pages_seen(const std::vector<dos::Key>& keys) {
  Kitchen k;
  auto& p = k.platform();
  for (const dos::Key& key : keys) p.key(key);
  // The script must leave the reader open: running out of keys ends the run as waiting and leaves
  // that screen in at_dry, which is read below. So n keys give n + 1 pages; a script that closes
  // the reader does not belong here.
  EXPECT_EQ(run_to_end(crumb::read_bread_machine_document, p), crumb::test::waiting);
  std::vector<int> seen;
  for (const dos::Video& v : p.at_key) seen.push_back(shown_page(v, pages()));
  seen.push_back(shown_page(*p.at_dry, pages()));
  return seen;
}

std::vector<dos::Key> keys(std::initializer_list<dos::Key> first, int then_turns = 0) {
  std::vector<dos::Key> k(first);
  k.insert(k.end(), then_turns, "x");
  return k;
}

}  // namespace

TEST(DocumentReader, ThePagesEachKeyLeadsTo) {
  struct Case {
    const char* what;
    std::vector<dos::Key> keys;
    std::vector<int> pages;
  };
  // The counts follow from one page per key: "2" and five turns are six keys and give seven pages,
  // 0, 10 to 14 and 0. A jump to 3 while reading all chapters goes on through chapter 4, pages 15
  // to 25. Back on the contents page that is forgotten, so a later "4" shows pages 22 to 25 and
  // returns.
  const Case cases[] = {
      {"a key without a meaning reads all chapters", keys({"x"}, 25),
       std::vector{0} + range(1, 25) + std::vector{0}},
      {"0 reads all chapters", keys({"0"}, 25), std::vector{0} + range(1, 25) + std::vector{0}},
      {"one chapter, then the contents", keys({"2"}, 5), std::vector{0} + range(10, 14) + std::vector{0}},
      {"3 during all chapters: 3, 4, contents", keys({"0", "x", "3"}, 11),
       std::vector{0, 1, 2} + range(15, 25) + std::vector{0}},
      {"4 during one chapter: 4, contents", keys({"1", "x", "4"}, 4),
       std::vector{0, 1, 2} + range(22, 25) + std::vector{0}},
      {"0 during one chapter starts all chapters", keys({"3", "x", "0"}, 25),
       std::vector{0, 15, 16} + range(1, 25) + std::vector{0}},
      {"the same chapter again from its start", keys({"2", "x", "x", "2"}), {0, 10, 11, 12, 10}},
      {"the contents after all chapters holds one chapter only", keys({"0"}, 25) + keys({"4"}, 4),
       std::vector{0} + range(1, 25) + std::vector{0} + range(22, 25) + std::vector{0}},
      {"keys that only turn the page",
       {"1", dos::key_enter, " ", "6", "7", "8", "9", "q", dos::key_up, dos::key_f1},
       range(0, 9) + std::vector{0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pages_seen(c.keys), c.pages);
  }
}

TEST(DocumentReader, BordersPlainOnContentsAndClosingHintsOnEveryChapterPage) {
  Kitchen k;
  auto& p = k.platform();
  p.keys("0");
  // "0" opens page 1 and 24 turns reach page 25, so the 26 screens kept at the keys are pages 0 to
  // 25 in order, and index and page number agree.
  p.keys(std::string(24, 'x'));
  p.key(dos::key_esc);  // on chapter 4, page 4
  ASSERT_EQ(run_to_end(crumb::read_bread_machine_document, p), switched_to("ovenhall"));
  ASSERT_EQ(p.at_key.size(), 26u);
  // Hex cd is the double horizontal line of code page 437; 13 of them fill a hint place that
  // carries no hint.
  const std::string plain(13, '\xcd');
  for (size_t i = 0; i < p.at_key.size(); ++i) {
    SCOPED_TRACE(i);
    const dos::Video& v = p.at_key[i];
    EXPECT_EQ(shown_page(v, pages()), static_cast<int>(i));
    EXPECT_EQ(crumb::test::left_hint(v), i == 0 ? plain : " press a key ");
    EXPECT_EQ(crumb::test::right_hint(v), i == 0 ? plain : " Esc to exit ");
  }
  EXPECT_EQ(shown_page(p.video(), pages()), kClosing);
  EXPECT_EQ(p.text(22, 8, 65), "\xc8" + std::string(63, '\xcd') + "\xbc");
  EXPECT_EQ(p.text(5, 8, 65), "\xc9" + std::string(63, '\xcd') + "\xbb");
}

TEST(DocumentReader, EscAndFiveCloseFromEveryPage) {
  for (const dos::Key& close : {dos::key_esc, dos::Key("5")}) {
    for (int page = kContents; page < kClosing; ++page) {
      SCOPED_TRACE(testing::Message() << testing::PrintToString(close) << " on page " << page);
      Kitchen k;
      auto& p = k.platform();
      // Page 1 takes the "0" alone, page 25 the "0" and 24 turns; the contents page is there
      // without a key.
      if (page > 0) p.keys("0" + std::string(page - 1, 'x'));
      p.key(close);
      EXPECT_EQ(run_to_end(crumb::read_bread_machine_document, p), switched_to("ovenhall"));
      EXPECT_EQ(shown_page(p.at_key.back(), pages()), page);
      // The closing page, and the hub at once: no key wait after it.
      EXPECT_EQ(shown_page(p.video(), pages()), kClosing);
      EXPECT_EQ(crumb::test::left_hint(p.video()), std::string(13, '\xcd'));
      EXPECT_FALSE(p.at_dry.has_value());
    }
  }
}

TEST(DocumentReader, ThousandsOfJumpsBehaveLikeTheFirst) {
  Kitchen k;
  auto& p = k.platform();
  const std::string jumps = "12340x3x";
  for (int i = 0; i < 500; ++i) p.keys(jumps);
  // After 4000 jumps and turns, one chapter from the contents page, as in a fresh run.
  p.keys("5");
  // The screens kept at each key are let go every hundred keys, the last
  // time just before the "5".
  std::function<void()> let_go = [&] {
    // 500 rounds of 8 keys and the "5" make 4001 keys, so this runs at 4001, 3901 and so on down
    // to 1 left. For the size check below to find one screen, the number of keys must stay one
    // above a multiple of 100. The function registers itself again by reference and so has to
    // outlive the run.
    const size_t left = p.keys_left();
    p.at_key.clear();
    if (left > 100) p.when_keys_left(left - 100, let_go);
  };
  p.when_keys_left(p.keys_left(), let_go);
  EXPECT_EQ(run_to_end(crumb::read_bread_machine_document, p), switched_to("ovenhall"));
  EXPECT_EQ(p.keys_left(), 0u);
  ASSERT_EQ(p.at_key.size(), 1u);
  // "12340x3x" from the contents page ends on chapter 3, page 2, every time.
  EXPECT_EQ(shown_page(p.at_key[0], pages()), kFirst[3] + 1);
  EXPECT_EQ(shown_page(p.video(), pages()), kClosing);
}

TEST(DocumentReader, OnlyTheBoxAndItsShadowCoverTheHubsScreen) {
  Kitchen k;
  auto& p = k.platform();
  crumb::test::fill_screen(p);
  const dos::Video hub = p.video();
  p.keys("x2");
  p.key(dos::key_esc);
  ASSERT_EQ(run_to_end(crumb::read_bread_machine_document, p), switched_to("ovenhall"));
  // The closing page appears after the last key and is therefore not in at_key; adding it puts it
  // through the same check.
  p.at_key.push_back(p.video());
  for (const dos::Video& v : p.at_key)
    EXPECT_EQ(crumb::test::changed_outside(hub, v, {{5, 8, 22, 72}, {6, 7, 23, 7}, {23, 7, 23, 71}}),
              std::vector<std::string>{});
}

TEST(DocumentReader, AFailedSwitchEndsWithThePlatformsReport) {
  Kitchen k;
  k.remove("ovenhall");
  auto& p = k.platform();
  // The closing page is drawn before the switch is tried, so it is what remains when the switch
  // fails.
  p.key(dos::key_esc);
  EXPECT_EQ(run_to_end(crumb::read_bread_machine_document, p), crumb::test::failed_with(dos::file_not_found));
  EXPECT_EQ(shown_page(p.video(), pages()), kClosing);
}
