/*
 * One table of list lengths and page sizes checks page_count, page_lines, more_after and page_of
 * against each other, then next_page and previous_page. Pages and lines count from 0, and a
 * PageLines range is half open: its end is one past the last line it holds. An empty list still
 * has one page.
 */
#include "common/pager.h"

#include <gtest/gtest.h>

using namespace crumb;

namespace {

struct PagerCase {
  const char* what;
  int count;
  int per_page;
  int pages;
  PageLines last_page;  // the lines the last page holds
};

const PagerCase kCases[] = {
    {"no lines", 0, 10, 1, {0, 0}},         {"exactly one page", 10, 10, 1, {0, 10}},
    {"one line over", 11, 10, 2, {10, 11}}, {"200 names by 10", 200, 10, 20, {190, 200}},
    {"40 rows by 13", 40, 13, 4, {39, 40}}, {"one line", 1, 13, 1, {0, 1}},
};

}  // namespace

TEST(Pager, PagesHoldEveryLineOnceInOrder) {
  for (const PagerCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const int pages = page_count(c.count, c.per_page);
    EXPECT_EQ(pages, c.pages);
    EXPECT_EQ(page_lines(c.count, c.per_page, pages - 1), c.last_page);
    // Each page must start where the one before it ended: 11 lines by 10 give 0 to 10, then 10 to
    // 11. Ending at count rules out gaps and repeats.
    int next_line = 0;
    for (int page = 0; page < pages; ++page) {
      const PageLines lines = page_lines(c.count, c.per_page, page);
      EXPECT_EQ(lines.first, next_line) << "page " << page;
      EXPECT_LE(lines.end - lines.first, c.per_page) << "page " << page;
      // Every page but the last is full, and only it has nothing after it.
      if (page + 1 < pages) {
        EXPECT_EQ(lines.end - lines.first, c.per_page) << "page " << page;
      }
      EXPECT_EQ(more_after(c.count, c.per_page, page), page + 1 < pages) << "page " << page;
      for (int line = lines.first; line < lines.end; ++line) EXPECT_EQ(page_of(line, c.per_page), page);
      next_line = lines.end;
    }
    EXPECT_EQ(next_line, c.count);
    // A page past the last holds nothing and has nothing after it.
    EXPECT_EQ(page_lines(c.count, c.per_page, pages), (PageLines{c.count, c.count}));
    EXPECT_FALSE(more_after(c.count, c.per_page, pages));
  }
}

TEST(Pager, NextAndPreviousStayAtTheEnds) {
  for (const PagerCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // With a single page last is 0, so the stepping loops do not run and only the two end checks
    // count.
    const int last = c.pages - 1;
    EXPECT_EQ(next_page(c.count, c.per_page, last), last);
    EXPECT_EQ(previous_page(0), 0);
    int page = 0;
    for (int step = 0; step < last; ++step) page = next_page(c.count, c.per_page, page);
    EXPECT_EQ(page, last);
    for (int step = 0; step < last; ++step) page = previous_page(page);
    EXPECT_EQ(page, 0);
  }
}

TEST(Pager, LinesAndTheirPages) {
  struct Case {
    int line, per_page, page, first_of_page;
  };
  const Case cases[] = {
      {0, 13, 0, 0}, {12, 13, 0, 0}, {13, 13, 1, 13}, {39, 13, 3, 39}, {9, 10, 0, 0}, {10, 10, 1, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(page_of(c.line, c.per_page), c.page) << c.line << " by " << c.per_page;
    EXPECT_EQ(first_line(c.page, c.per_page), c.first_of_page) << c.line << " by " << c.per_page;
  }
}
