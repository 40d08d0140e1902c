/*
 * Centres a line about column 40: 15 characters give 32.5, rounded to 32, and a start below 1 is
 * raised to 1.
 */
#include "setup/centred_line.h"

#include <algorithm>

#include "common/basic_round.h"
#include "common/screen_text.h"

namespace crumb {

int centred_column(size_t length) { return basic_round(40 - static_cast<double>(length) / 2); }

void print_centred_line(dos::Platform& p, int row, int column, std::string_view text) {
  p.locate(row, std::max(column, 1));
  print_in_row(p, text);
}

}  // namespace crumb
