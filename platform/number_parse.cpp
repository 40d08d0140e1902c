/*
 * Checks a typed number and converts it in one pass: accepted characters are copied without blanks
 * into a clean string, which strtod then reads. value is left untouched on refusal.
 */
#include "platform/number_parse.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace dos {

// Blanks never end a number: they are passed over anywhere in it, so "1 2"
// is 12 and " 1 .5" is 1.5; only other text after the number refuses it.
bool parse_number_answer(std::string_view answer, float& value) {
  size_t i = 0, n = answer.size();
  // Leaves i on the character it returns, or gives -1 at the end, so answer[i++] is valid after
  // any other result.
  auto next = [&]() -> int {
    while (i < n && answer[i] == ' ') ++i;
    return i < n ? static_cast<unsigned char>(answer[i]) : -1;
  };
  if (next() < 0) {
    value = 0;
    return true;
  }
  std::string clean;
  if (answer[i] == '+' || answer[i] == '-') clean.push_back(answer[i++]);
  int digits = 0;
  bool point = false;
  for (int c = next(); c >= 0 && ((c >= '0' && c <= '9') || (c == '.' && !point)); c = next()) {
    if (c == '.')
      point = true;
    else
      ++digits;
    clean.push_back(answer[i++]);
  }
  // Refuses "." and "-", while "5." and ".5" pass.
  if (digits == 0) return false;
  if (int c = next(); c == 'e' || c == 'E' || c == 'd' || c == 'D') {
    // strtod knows no D exponent, so "1D3" is passed as "1e3", 1000.
    clean.push_back('e');
    ++i;
    if (int s = next(); s == '+' || s == '-') clean.push_back(answer[i++]);
    int exp_digits = 0;
    for (int d = next(); d >= '0' && d <= '9'; d = next()) {
      clean.push_back(answer[i++]);
      ++exp_digits;
    }
    if (exp_digits == 0) return false;
  }
  if (next() >= 0) return false;
  double v = std::strtod(clean.c_str(), nullptr);
  // Tested as a double, before narrowing: "1E39" is refused here.
  if (!std::isfinite(v) || std::fabs(v) > 3.4028234663852886e38) return false;
  value = static_cast<float>(v);
  return true;
}

}  // namespace dos
