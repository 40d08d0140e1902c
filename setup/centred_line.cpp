#include "setup/centred_line.h"

#include <algorithm>

#include "common/screen_text.h"

namespace crumb {

void print_centred_line(dos::Platform& p, int row, int column, std::string_view text) {
  p.locate(row, std::max(column, 1));
  print_in_row(p, text);
}

}  // namespace crumb
