/*
 * Cuts stored text into pages, which are views of the storage and not copies, and draws a page in
 * a box. text_pages takes off a row count, then text_document finds where the lines end.
 */
#include "docs/text_page.h"

#include <algorithm>

#include "common/boxes.h"
#include "common/number_text.h"

namespace crumb {

std::vector<TextPage> text_pages(TextLines stored) {
  std::vector<TextPage> pages;
  while (!stored.empty()) {
    const int rows = static_cast<int>(text_value(stored.front()));
    stored = stored.subspan(1);
    const TextDocument lines = text_document(stored);
    pages.push_back({rows, lines});
    // The extra 1 steps over the end mark; when the mark is missing, min keeps the step within the
    // span.
    stored = stored.subspan(std::min(stored.size(), lines.size() + 1));
  }
  return pages;
}

TextDocument text_document(TextLines stored) {
  const auto mark = std::find(stored.begin(), stored.end(), kEndMark);
  return stored.first(static_cast<size_t>(mark - stored.begin()));
}

void show_text_page(dos::Platform& p, const TextPage& page, int page_top, std::string_view left_hint,
                    std::string_view right_hint) {
  constexpr int kLeft = 8, kRight = 72, kLeftHint = 11, kRightHint = 57, kTextCol = 10;
  // With page_top 5 and 16 rows, the bottom border is row 22 and the text starts on row 6.
  const int bottom = page_top + page.row_count + 1;
  draw_shadowed_box(p, page_top, kLeft, bottom, kRight, BoxLines::double_line, dos::Colour::blue,
                    dos::Colour::cyan, 1);
  p.locate(bottom, kLeftHint);
  p.print(left_hint);
  p.locate(bottom, kRightHint);
  p.print(right_hint);
  int row = page_top;
  for (std::string_view line : page.text_lines) {
    p.locate(++row, kTextCol);
    p.print(line);
  }
}

}  // namespace crumb
