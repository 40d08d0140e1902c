// The double-lined box the printing programs ask and report in.
#pragma once

#include <string>
#include <vector>

#include "platform/scripted_platform.h"

namespace crumb::test {

// The box's frame on rows 8 and 21, columns 10 to 69, and its inner rows 9
// to 20: rows 12, 14 and 16 hold the given lines from the column, every
// other inner row is blank.
void expect_prompt_box(const dos::Video& v, int col, std::vector<std::string> lines);

}  // namespace crumb::test
