// The built-in texts of the document programs, compiled in, in their
// storage form. A run of pages holds, for each page, its row count as the
// text "16", the page's lines and the end mark "stop". A printed document
// holds its lines and the end mark "stop". The end mark is never shown or
// printed, and no line is the text "stop".
#pragma once

#include <span>
#include <string_view>

namespace crumb {

// The reader's 27 pages: the contents page, the 25 pages of the four
// chapters (9, 5, 7 and 4 pages) and the closing page.
std::span<const std::string_view> reader_pages_text();
// The product list's 7 pages: two product pages, the ordering page, then
// the question, align, printing and closing pages.
std::span<const std::string_view> product_pages_text();
// The bread-machine handbook laid out for paper: 728 lines.
std::span<const std::string_view> bread_machine_paper_text();
// The program help for paper: 580 lines.
std::span<const std::string_view> program_help_text();

}  // namespace crumb
