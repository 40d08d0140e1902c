// Which built-in page a screen shows in the boxed page at row 5.
#pragma once

#include <string>
#include <vector>

#include "docs/text_page.h"
#include "platform/scripted_platform.h"

namespace crumb::test {

// The page whose lines fill the box's inner rows exactly, or -1.
inline int shown_page(const dos::Video& v, const std::vector<TextPage>& pages) {
  for (size_t i = 0; i < pages.size(); ++i) {
    bool same = true;
    for (int k = 0; k < pages[i].row_count && same; ++k) {
      std::string inner = " ";
      if (k < static_cast<int>(pages[i].text_lines.size())) inner += pages[i].text_lines[k];
      inner.resize(63, ' ');
      same = dos::video_text(v, 6 + k, 9, 63) == inner;
    }
    if (same) return static_cast<int>(i);
  }
  return -1;
}

// The bottom border's two hint places, columns 11 and 57 of row 22.
inline std::string left_hint(const dos::Video& v) { return dos::video_text(v, 22, 11, 13); }
inline std::string right_hint(const dos::Video& v) { return dos::video_text(v, 22, 57, 13); }

}  // namespace crumb::test
