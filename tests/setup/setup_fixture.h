// Running the set-up program on a task in a scripted kitchen, and reading
// its pages back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_platform.h"
#include "setup/setup_program.h"
#include "tests/support/kitchen.h"
#include "tests/support/records.h"
#include "tests/support/run_to_end.h"

namespace crumb::test {

// The hand-off record for the task (from the Set-up pull-down), then the
// program from its start to its end.
inline Ending run_setup_task_code(Kitchen& k, const std::string& task_code) {
  k.put("CHECK.NUM", "1," + task_code + "\r\n");
  return run_to_end(run_setup_task, k.platform());
}

// A text the page shows at a position, in the colours it is drawn in.
struct Shown {
  int row;
  int column;
  std::string text;
  int fg = dos::Colour::black;
};

// The texts of a task's page after its title: the title on row 5 from the
// column, underlined with tildes on row 6.
inline std::vector<Shown> with_title(const std::string& title, int column, std::vector<Shown> texts) {
  const std::vector<Shown> heading = {{5, column, title}, {6, column, std::string(title.size(), '~')}};
  texts.insert(texts.begin(), heading.begin(), heading.end());
  return texts;
}

// Each text at its position, every character in its foreground on light
// grey.
inline void expect_shown(const dos::Video& v, const std::vector<Shown>& texts) {
  for (const Shown& s : texts) {
    SCOPED_TRACE(testing::Message() << "row " << s.row << ", column " << s.column << ": " << s.text);
    EXPECT_EQ(dos::video_text(v, s.row, s.column, static_cast<int>(s.text.size())), s.text);
    for (size_t i = 0; i < s.text.size(); ++i) {
      const dos::Cell& c = v.at(s.row, s.column + static_cast<int>(i));
      EXPECT_EQ(c.fg, s.fg) << "at column " << s.column + i;
      EXPECT_EQ(c.bg, dos::Colour::light_grey) << "at column " << s.column + i;
    }
  }
}

// The surround's top-left corner: which colour pair the backdrop was drawn in.
inline dos::Cell surround(int bg) { return {179, dos::Colour::light_red, static_cast<std::uint8_t>(bg)}; }
inline const dos::Cell task_surround = surround(dos::Colour::magenta);
inline const dos::Cell start_surround = surround(dos::Colour::brown);

// The rest of a row from the column: blank or backdrop only, no text.
inline bool no_text_from(const dos::Video& v, int row, int column) {
  for (int c = column; c <= dos::kCols; ++c) {
    const std::uint8_t ch = v.at(row, c).ch;
    if (ch != ' ' && ch != 179 && ch != 176 && ch != 180) return false;
  }
  return true;
}

// Nothing follows the last of the texts on each of their rows.
inline void expect_rows_end(const dos::Video& v, const std::vector<Shown>& texts) {
  for (size_t i = 0; i < texts.size(); ++i) {
    const Shown& s = texts[i];
    if (i + 1 < texts.size() && texts[i + 1].row == s.row) continue;
    EXPECT_TRUE(no_text_from(v, s.row, s.column + static_cast<int>(s.text.size()))) << "row " << s.row;
  }
}

}  // namespace crumb::test
