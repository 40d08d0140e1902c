#include "menu/measurement_converter.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "common/basic_round.h"
#include "common/number_text.h"
#include "common/screen_text.h"
#include "menu/hub_tools.h"
#include "menu/hub_windows.h"

namespace crumb {

using dos::Colour;

namespace {

struct UnitWords {
  std::string_view menu_word;
  std::string_view result_word;
};

// By key "1" to "5".
constexpr UnitWords kUnitWords[] = {
    {"Teaspoon", "teaspoon(s)"}, {"Tablespoon", "tablespoon(s)"}, {"Cup", "cup(s)"}, {"Ounce", "ounce(s)"},
    {"Pint", "pint(s)"},
};

// Each pair's own factor: above 0 multiplies, below 0 divides by its size.
// A pair never goes through teaspoons, so 1 cup to pints is exactly .5.
constexpr int kFactor[5][5] = {
    {1, -3, -48, -6, -96},  // from teaspoon
    {3, 1, -16, -2, -32},   // from tablespoon
    {48, 16, 1, 8, -2},     // from cup
    {6, 2, -8, 1, -16},     // from ounce
    {96, 48, 2, 16, 1},     // from pint
};

constexpr char kBlock = '\xdb';  // 219

const UnitWords& words(ConverterUnit unit) { return kUnitWords[static_cast<int>(unit) - 1]; }

// Every screen of the tool: a black field in a blue frame with a black
// shadow, on a field of double bars. Leaves light grey on black set.
void draw_converter_panel(dos::Platform& p) {
  draw_double_bar_field(p);
  p.color(Colour::bright_white, Colour::light_blue);
  print_at(p, 2, 6, std::string(70, ' '));
  for (int row = 3; row <= 21; ++row) {
    p.color(Colour::bright_white, Colour::light_blue);
    print_at(p, row, 6, "  ");
    p.color(Colour::light_grey, Colour::dark_grey);
    p.print(std::string(66, ' '));
    p.color(Colour::bright_white, Colour::light_blue);
    p.print("  ");
    p.color(Colour::black, Colour::black);
    p.print(std::string(2, kBlock));
  }
  p.color(Colour::bright_white, Colour::light_blue);
  print_at(p, 22, 6, std::string(70, ' '));
  p.color(Colour::black, Colour::black);
  p.print("  ");
  print_at(p, 23, 8, std::string(70, ' '));
  p.color(Colour::light_grey, Colour::dark_grey);
}

// The FROM or TO screen; only the keys 1 to 5 answer it.
ConverterUnit choose_unit(dos::Platform& p, std::string_view direction) {
  draw_converter_panel(p);
  print_at(p, 7, 12, "Choose measurement type converting ");
  p.color(dos::blinking(Colour::cyan), Colour::dark_grey);
  p.print(direction);
  p.color(Colour::light_grey, Colour::dark_grey);
  p.print(":");
  for (int key = 1; key <= 5; ++key) {
    p.color(Colour::red, Colour::dark_grey);
    print_at(p, 10 + key, 34, std::to_string(key) + ".  ");
    p.color(Colour::light_grey, Colour::dark_grey);
    p.print(kUnitWords[key - 1].menu_word);
  }
  return static_cast<ConverterUnit>(offered_key(p, "12345")[0] - '0');
}

// A column worked out from a word's length, halves to the even one.
int column_for(double col) { return basic_round(col); }

// One conversion: the units, the amount, the result and the question.
// Returns whether the user wants another.
bool convert_once(dos::Platform& p) {
  const ConverterUnit from = choose_unit(p, " FROM ");
  const ConverterUnit to = choose_unit(p, " TO ");
  const std::string_view from_word = words(from).result_word, to_word = words(to).result_word;
  const double f = static_cast<double>(from_word.size()), t = static_cast<double>(to_word.size());
  draw_converter_panel(p);
  print_at(p, 10, column_for((80 - f) / 2 + 2), from_word);
  print_at(p, 12, 35, "  equals    ");
  print_at(p, 14, column_for((77 - t) / 2), "?  " + std::string(to_word));
  // The digits typed stand four columns left of the word: the editor's
  // one-blank prompt goes just before them.
  p.locate(10, column_for((80 - f) / 2 - 2) - 1);
  const float amount = p.input_number(" ");
  const float result = convert_amount(from, to, amount);
  print_at(p, 14, column_for((72 - t) / 2), one_decimal_form(result) + " " + std::string(to_word));
  print_at(p, 19, 15, "Would you like to perform another conversion ? (Y/N)");
  return is_yes(offered_key(p, "YyNn"));
}

}  // namespace

float convert_amount(ConverterUnit from, ConverterUnit to, float amount) {
  const int factor = kFactor[static_cast<int>(from) - 1][static_cast<int>(to) - 1];
  return factor > 0 ? amount * static_cast<float>(factor) : amount / static_cast<float>(-factor);
}

std::string one_decimal_form(float value) {
  // Beyond the single range the largest single stands in, so the line stays
  // on the screen.
  if (std::isinf(value)) value = std::copysign(FLT_MAX, value);
  // A single times ten is exact as a double, so a half on the single's own
  // value rounds away from zero.
  const double tenths = std::round(static_cast<double>(value) * 10);
  if (std::fabs(tenths) >= 1e8) {
    // More whole digits than a single holds: its number text, after the
    // percent sign of a result too wide for the field.
    return "%" + record_number_form(value);
  }
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.1f", tenths / 10);
  std::string text = digits;
  if (text == "-0.0") text = "0.0";  // a value rounding to nothing has no sign
  if (text.size() > 5) return "%" + text;
  return std::string(5 - text.size(), ' ') + text;
}

void convert_measurements(dos::Platform& p) {
  while (convert_once(p)) {
  }
}

}  // namespace crumb
