// A line centred on a name the baker typed.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace crumb {

// Prints the text from the column its centring gave; a name long enough to
// put that column left of the screen starts the line at column 1 instead,
// and the line ends at column 80 rather than running on into the next row.
void print_centred_line(dos::Platform& p, int row, int column, std::string_view text);

}  // namespace crumb
