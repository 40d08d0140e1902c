/*
 * Compares the whole box, frame and blank rows included, cell text by cell text.
 */
#include "tests/support/prompt_box.h"

#include <gtest/gtest.h>

namespace crumb::test {

void expect_prompt_box(const dos::Video& v, int col, std::vector<std::string> lines) {
  EXPECT_EQ(dos::video_text(v, 8, 10, 60), "\xc9" + std::string(58, '\xcd') + "\xbb");
  EXPECT_EQ(dos::video_text(v, 21, 10, 60), "\xc8" + std::string(58, '\xcd') + "\xbc");
  // Missing lines become empty, so their rows must be blank.
  lines.resize(3);
  for (int r = 9; r <= 20; ++r) {
    std::string inner(58, ' ');
    // Inner text starts at column 11, so col 11 is offset 0; row 14 takes lines[1].
    if (r == 12 || r == 14 || r == 16)
      inner.replace(col - 11, lines[(r - 12) / 2].size(), lines[(r - 12) / 2]);
    EXPECT_EQ(dos::video_text(v, r, 10, 60), "\xba" + inner + "\xba") << "row " << r;
  }
}

}  // namespace crumb::test
