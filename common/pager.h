// Pages of lines: `count` lines shown `per_page` lines a page. Pages and
// lines are numbered from 0; a page past the last holds no lines.
#pragma once

namespace crumb {

// The lines a page holds: first to end, end not included.
struct PageLines {
  int first = 0;
  int end = 0;
  bool operator==(const PageLines&) const = default;
};

// The pages a screen shows the lines on; a list without lines still shows
// one, empty page.
int page_count(int count, int per_page);

PageLines page_lines(int count, int per_page, int page);

// Whether lines follow the page.
bool more_after(int count, int per_page, int page);

// The page that holds the line, and the first line of a page.
int page_of(int line, int per_page);
int first_line(int page, int per_page);

// The page after and the page before; the last and the first page stay.
int next_page(int count, int per_page, int page);
int previous_page(int page);

}  // namespace crumb
