#include "platform/number_parse.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace dos {

bool parse_number_answer(std::string_view answer, float& value) {
  size_t i = 0, n = answer.size();
  auto skip_blanks = [&] {
    while (i < n && answer[i] == ' ') ++i;
  };
  skip_blanks();
  if (i == n) {
    value = 0;
    return true;
  }
  std::string clean;
  if (answer[i] == '+' || answer[i] == '-') clean.push_back(answer[i++]);
  int digits = 0;
  bool point = false;
  while (i < n && ((answer[i] >= '0' && answer[i] <= '9') || (answer[i] == '.' && !point))) {
    if (answer[i] == '.') point = true; else ++digits;
    clean.push_back(answer[i++]);
  }
  if (digits == 0) return false;
  if (i < n && (answer[i] == 'e' || answer[i] == 'E' || answer[i] == 'd' || answer[i] == 'D')) {
    clean.push_back('e');
    ++i;
    if (i < n && (answer[i] == '+' || answer[i] == '-')) clean.push_back(answer[i++]);
    int exp_digits = 0;
    while (i < n && answer[i] >= '0' && answer[i] <= '9') {
      clean.push_back(answer[i++]);
      ++exp_digits;
    }
    if (exp_digits == 0) return false;
  }
  skip_blanks();
  if (i != n) return false;
  double v = std::strtod(clean.c_str(), nullptr);
  if (!std::isfinite(v) || std::fabs(v) > 3.4028234663852886e38) return false;
  value = static_cast<float>(v);
  return true;
}

}  // namespace dos
