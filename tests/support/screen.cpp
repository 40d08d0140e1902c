/*
 * Writes a screen's text and colours as plain strings of the same shape, row by row, so a test can
 * compare either with a literal. The colour functions all rest on colour_run.
 */
#include "tests/support/screen.h"

#include "platform/cp437.h"

namespace crumb::test {

namespace {
// A row as a screen literal holds it: its blanks at the end left out.
std::string trimmed_row(std::string row) {
  while (!row.empty() && row.back() == ' ') row.pop_back();
  return row;
}
}  // namespace

std::string screen_utf8(const dos::Video& video) {
  std::string out;
  for (const std::string& row : dos::video_rows(video)) out += dos::cp437_to_utf8(trimmed_row(row)) + "\n";
  return out;
}

std::string colour_run(const dos::Video& v, int row, int col, int len, const std::vector<Paint>& legend) {
  std::string marks;
  for (int c = col; c < col + len; ++c) {
    char mark = '?';
    for (const Paint& paint : legend)
      if (v.at(row, c).fg == paint.fg && v.at(row, c).bg == paint.bg % 8) {
        mark = paint.mark;
        break;
      }
    marks += mark;
  }
  return marks;
}

std::string colour_mask(const dos::Video& v, const std::vector<Paint>& legend) {
  std::string out;
  for (int r = 1; r <= dos::kRows; ++r) out += trimmed_row(colour_run(v, r, 1, dos::kCols, legend)) + "\n";
  return out;
}

bool coloured(const dos::Video& v, int row, int col, int len, int fg, int bg) {
  // A cell in another pair yields '?', which is found here; a run of no cells counts as coloured.
  return colour_run(v, row, col, len, {{'x', fg, bg}}).find_first_not_of('x') == std::string::npos;
}

}  // namespace crumb::test
