// Numbers as the suite writes and reads them: on screen, on paper, in files.
#pragma once

#include <string>
#include <string_view>

namespace crumb {

// The text of a single: a blank (or minus) in the sign position, then seven
// significant digits at most, in fixed form (2, 1.25, .5) or exponent form
// (1E+07, 1.5E-07).
std::string number_text(float x);
// number_text without its leading blank: how a number stands in a record.
std::string record_number_form(float x);
// The value of a text: blanks anywhere skipped, a sign, digits with one
// point, an optional E or D exponent; the number ends at the first character
// that cannot continue it ("1/2" is 1); no digits is 0.
double text_value(std::string_view text);
// A number printed on screen or paper: number_text and one blank after it.
std::string printed_number(float x);

}  // namespace crumb
