/*
 * Integer arithmetic on pages numbered from 0; per_page must be above 0, since page_of and
 * page_count divide by it.
 */
#include "common/pager.h"

#include <algorithm>

namespace crumb {

int page_count(int count, int per_page) { return count <= per_page ? 1 : (count + per_page - 1) / per_page; }

PageLines page_lines(int count, int per_page, int page) {
  // Clamping both ends keeps a page past the last empty: page 3 of 25 lines at 10 a page gives 25
  // and 25.
  const int first = std::min(first_line(page, per_page), count);
  return {first, std::min(first + per_page, count)};
}

bool more_after(int count, int per_page, int page) { return count > first_line(page + 1, per_page); }

int page_of(int line, int per_page) { return line / per_page; }

int first_line(int page, int per_page) { return page * per_page; }

int next_page(int count, int per_page, int page) {
  return page + 1 < page_count(count, per_page) ? page + 1 : page;
}

int previous_page(int page) { return page > 0 ? page - 1 : 0; }

}  // namespace crumb
