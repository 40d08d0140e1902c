#include "tests/support/screen.h"

#include "platform/cp437.h"

namespace crumb::test {

std::string screen_utf8(const dos::Video& video) {
  std::string out;
  for (std::string row : dos::video_rows(video)) {
    while (!row.empty() && row.back() == ' ') row.pop_back();
    out += dos::cp437_to_utf8(row) + "\n";
  }
  return out;
}

bool coloured(const dos::Video& v, int row, int col, int len, int fg, int bg) {
  for (int c = col; c < col + len; ++c)
    if (v.at(row, c).fg != fg || v.at(row, c).bg != bg % 8) return false;
  return true;
}

}  // namespace crumb::test
