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

}  // namespace crumb::test
