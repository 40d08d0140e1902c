/*
 * Converts between single-precision numbers and their decimal text. number_text does the
 * formatting, and the two functions after it only drop its leading blank or add one behind.
 * text_value goes the other way, copying the characters it accepts into a clean string for strtod.
 * No state is kept between calls.
 */
#include "common/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace crumb {

std::string number_text(float x) {
  std::string sign = std::signbit(x) && x != 0 ? "-" : " ";
  double mag = std::fabs(static_cast<double>(x));
  if (mag == 0) return " 0";
  if (std::isinf(mag)) return sign + "1.701412E+38";  // never produced by the suite
  if (std::isnan(mag)) return sign + "0";

  // The exact decimal expansion of the magnitude: glibc prints every digit.
  char buf[160];
  // A float has at most 112 significant decimal digits, so 120 places leave nothing rounded, and
  // the text of about 126 characters fits in buf.
  std::snprintf(buf, sizeof buf, "%.120e", mag);
  std::string all;  // significant digits
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') all.push_back(*p);
  int exp10 = std::atoi(p + 1);  // power of ten of the first digit

  // Seven digits, rounded on the eighth alone: 5 or more rounds up.
  std::string d = all.substr(0, 7);
  // The carry runs left over nines, turning 1234569 into 1234570; if all seven are nines, the
  // digits become 1 and zeros and the power of ten rises.
  if (all[7] >= '5') {
    int i = 6;
    while (i >= 0 && d[i] == '9') d[i--] = '0';
    if (i < 0) {
      d = "1000000";
      ++exp10;
    } else {
      ++d[i];
    }
  }
  while (d.size() > 1 && d.back() == '0') d.pop_back();
  const int n = static_cast<int>(d.size());
  // The value is now d times 10^e, with n + e digits before the point: 1.25 has d "125", e = -2
  // and one digit before it.
  const int e = exp10 - (n - 1);  // power of ten of the last kept digit

  std::string digits;
  // Fixed form allows seven places on either side of the point: 1000000 qualifies, 1E+07 has eight
  // before it, and .01234568 needs eight after it, so it becomes 1.234568E-02.
  if (e >= -7 && n + e <= 7) {
    if (e >= 0) {
      digits = d + std::string(static_cast<size_t>(e), '0');
    } else if (n + e >= 1) {
      digits = d.substr(0, static_cast<size_t>(n + e)) + "." + d.substr(static_cast<size_t>(n + e));
    } else {
      digits = "." + std::string(static_cast<size_t>(-(n + e)), '0') + d;
    }
  } else {
    digits = d.substr(0, 1);
    if (n > 1) digits += "." + d.substr(1);
    int x10 = n + e - 1;
    char eb[16];
    std::snprintf(eb, sizeof eb, "E%c%02d", x10 < 0 ? '-' : '+', x10 < 0 ? -x10 : x10);
    digits += eb;
  }
  return sign + digits;
}

std::string record_number_form(float x) {
  std::string t = number_text(x);
  return t[0] == ' ' ? t.substr(1) : t;
}

std::string printed_number(float x) { return number_text(x) + " "; }

double text_value(std::string_view text) {
  auto skippable = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  size_t i = 0;
  // Skips blanks before every character it looks at, so "1 000" reads as 1000. It does not step
  // past the character; callers advance i.
  auto next = [&]() -> int {
    while (i < text.size() && skippable(text[i])) ++i;
    return i < text.size() ? static_cast<unsigned char>(text[i]) : -1;
  };
  std::string clean;
  int c = next();
  if (c == '+' || c == '-') {
    clean.push_back(static_cast<char>(c));
    ++i;
  }
  bool point = false;
  int digits = 0;
  for (c = next(); c >= 0; c = next()) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    clean.push_back(static_cast<char>(c));
    ++i;
  }
  if (digits == 0) return 0;
  if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
    size_t save = i;
    // Both exponent letters become e because strtod does not know D: "1D3" gives 1000.
    std::string exp = "e";
    ++i;
    int s = next();
    if (s == '+' || s == '-') {
      exp.push_back(static_cast<char>(s));
      ++i;
    }
    int exp_digits = 0;
    for (int d = next(); d >= '0' && d <= '9'; d = next()) {
      exp.push_back(static_cast<char>(d));
      ++i;
      ++exp_digits;
    }
    if (exp_digits > 0)
      clean += exp;  // an exponent without digits is no exponent
    else
      i = save;
  }
  return std::strtod(clean.c_str(), nullptr);
}

}  // namespace crumb
