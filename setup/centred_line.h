// A line centred on a name the baker typed.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/platform.h"

namespace crumb {

// The column that centres a line of the length on the screen, worked out
// in halves and rounded to the even column.
int centred_column(size_t length);

// Prints the text from the column its centring gave; a name long enough to
// put that column left of the screen starts the line at column 1 instead,
// and the line ends at column 80 rather than running on into the next row.
void print_centred_line(dos::Platform& p, int row, int column, std::string_view text);

}  // namespace crumb
