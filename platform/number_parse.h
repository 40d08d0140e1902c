// The line editor's test of a typed number.
#pragma once

#include <string_view>

namespace dos {

// True when the answer is an optional sign, digits with at most one point
// and an optional exponent (E or D), with blanks anywhere among them and
// around them; the empty answer is 0.
// A value beyond the single-precision range is refused.
bool parse_number_answer(std::string_view answer, float& value);

}  // namespace dos
