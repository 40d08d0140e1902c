// The order in which each make wants the ingredients put into the pan, and
// a recipe's ingredients walked in that order.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "recipes/print_handoff.h"

namespace crumb {

// Slots 1 to 16 (entries 0 to 15) hold the classes in loading order; the
// last slot holds the end mark 99.
using MachineOrder = std::array<float, 17>;

// "pan", "toa" and "hit" (exact text) select their orders; any other code,
// "dak" included, selects the "dak" order.
void fill_machine_order(std::string_view format_code, MachineOrder& machine_order);

// One ingredient as the recipe being shown holds it (after rescaling).
struct RecipeLineView {
  std::string_view ingredient_name;
  float ingredient_class = 0;
  std::string_view amount;
  std::string_view measure;
};

// Every placed ingredient gets a print line, so a printout never loses an
// ingredient the pages showed: the table holds as many as a recipe can.
inline constexpr int kPrintLineCapacity = 40;

struct PrintLines {
  std::array<PrintLine, kPrintLineCapacity> lines;  // entries 0 to placed_count - 1
  int placed_count = 0;
};

// Walks the order of the format class by class and, within a class, the
// lines in recipe order; calls show_line with the index (0-based) of each
// line it places and copies the line into the next print line. A line whose
// class is not one of 1 to 16 is never placed. show_line returns false to
// stop at once (the baker has left the recipe); what was placed until then
// stays in the result.
PrintLines order_ingredients(std::string_view format_code, std::span<const RecipeLineView> lines,
                             const std::function<bool(int)>& show_line);

}  // namespace crumb
