// The measurement converter's arithmetic and the form its result is shown in.
#pragma once

#include <string>

namespace crumb {

// The units by the key that chooses them.
enum class ConverterUnit : int { teaspoon = 1, tablespoon, cup, ounce, pint };

// The amount in the TO unit, by the pair's own single factor, in single
// precision.
float convert_amount(ConverterUnit from, ConverterUnit to, float amount);

// "###.#": one decimal, a half rounded away from zero, right-aligned in five
// characters; a value too wide for them is the percent sign and all its
// digits, and one with more whole digits than a single holds the percent
// sign and its exponent form.
std::string one_decimal_form(float value);

}  // namespace crumb
