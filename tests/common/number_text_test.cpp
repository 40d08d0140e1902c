/*
 * Tables of values pin the conversion between numbers and text in both directions: number_text and
 * its two variants against exact strings, text_value against doubles. The expected strings keep a
 * blank where a minus sign would stand, drop the zero before a decimal point and hold at most
 * seven significant digits.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

using crumb::number_text;
using crumb::record_number_form;
using crumb::text_value;

TEST(NumberText, FixedAndExponentForms) {
  struct Case {
    float value;
    const char* text;
  };
  // Seven decimal places are the limit of the fixed form: 0.0000001 still prints as .0000001, but
  // 0.00000015 would need eight and becomes 1.5E-07.
  const Case cases[] = {
      {0.0f, " 0"},
      {2.0f, " 2"},
      {1.25f, " 1.25"},
      {0.5f, " .5"},
      {0.71f * 2, " 1.42"},
      {1.0f / 3, " .3333333"},
      {2.0f / 3, " .6666667"},
      {-1.5f, "-1.5"},
      {-0.5f, "-.5"},
      {0.0000001f, " .0000001"},
      {0.00000001f, " 1E-08"},
      {0.125f, " .125"},
      {0.001f, " .001"},
      {0.0000123f, " .0000123"},
      {200.0f, " 200"},
      {1000000.0f, " 1000000"},
      {9999999.0f, " 9999999"},
      {10000000.0f, " 1E+07"},
      {12345678.0f, " 1.234568E+07"},
      {12345675.0f, " 1.234568E+07"},  // the eighth digit 5 rounds up, not to even
      {12345665.0f, " 1.234567E+07"},
      {123.456f, " 123.456"},
      {0.00000015f, " 1.5E-07"},
      {5.0f, " 5"},
  };
  for (const Case& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

TEST(NumberText, RecordFormDropsOnlyTheBlank) {
  EXPECT_EQ(record_number_form(2), "2");
  EXPECT_EQ(record_number_form(0.5f), ".5");
  EXPECT_EQ(record_number_form(-1.5f), "-1.5");
  EXPECT_EQ(crumb::printed_number(5), " 5 ");
  EXPECT_EQ(crumb::printed_number(-2), "-2 ");
}

TEST(TextValue, Table) {
  struct Case {
    const char* text;
    double value;
  };
  // Blanks are skipped even between digits, so "1 1/2" reads as 11 and stops at the slash. An
  // exponent letter without digits adds nothing: "2e" is 2.
  const Case cases[] = {
      {".125", 0.125}, {"2.25", 2.25}, {" 1.42", 1.42}, {"1 1/2", 11},   {"1 2", 12},
      {" 1 .5", 1.5},  {"", 0},        {"1/2", 1},      {"3/4", 3},      {"abc", 0},
      {"-2", -2},      {"+3", 3},      {"1.2.3", 1.2},  {"1E2", 100},    {"1d2", 100},
      {"2e", 2},       {"\t7\r\n", 7}, {".", 0},        {"1e-2x", 0.01},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(text_value(c.text), c.value) << '"' << c.text << '"';
}
