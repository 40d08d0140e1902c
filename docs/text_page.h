// Pages and documents of built-in text, taken from their storage form, and
// the boxed page the reader and the product list show them in.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace crumb {

using TextLines = std::span<const std::string_view>;

// One page: the box's inner rows and the lines shown in them, in order.
struct TextPage {
  int row_count = 0;
  TextLines text_lines;
};

// The lines of a printed document, without its end mark.
using TextDocument = TextLines;

inline constexpr std::string_view kEndMark = "stop";

// The pages of a run in storage form: for each page its row count, its
// lines and the end mark. A run cut short ends with the last whole item.
std::vector<TextPage> text_pages(TextLines stored);
// The lines of a stored document up to its end mark (all of them when the
// mark is missing).
TextDocument text_document(TextLines stored);

// The 13 characters a bottom border holds where a page shows a hint.
inline constexpr std::string_view kPressAKey = " press a key ";
inline constexpr std::string_view kEscToExit = " Esc to exit ";
inline constexpr std::string_view kNoHint = "\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xcd";

// The page in a double-line box from row page_top, columns 8 to 72, blue on
// cyan, with a black shadow down its left side and along the row below;
// the hints at columns 11 and 57 of the bottom border and each line from
// column 10, as stored. Nothing else on the screen changes. Reads no key;
// leaves the colours at blue on cyan.
void show_text_page(dos::Platform& platform, const TextPage& page, int page_top, std::string_view left_hint,
                    std::string_view right_hint);

}  // namespace crumb
