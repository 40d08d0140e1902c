/*
 * Picks one of four fixed class orders by the format code and goes through all the recipe's lines
 * once for each slot, which keeps lines of one class in recipe order.
 */
#include "recipes/loading_order.h"

namespace crumb {

void fill_machine_order(std::string_view format_code, MachineOrder& machine_order) {
  // Each table names the classes 1 to 16 once before the 99; a class left out would never be
  // placed.
  static constexpr MachineOrder kDak = {1, 2, 7, 6, 8, 3, 5, 13, 15, 4, 11, 10, 12, 9, 14, 16, 99};
  static constexpr MachineOrder kPan = {2, 7, 6, 8, 3, 5, 13, 15, 4, 11, 10, 12, 9, 14, 16, 1, 99};
  static constexpr MachineOrder kToa = {1, 7, 6, 8, 3, 5, 13, 15, 4, 2, 11, 10, 12, 9, 14, 16, 99};
  static constexpr MachineOrder kHit = {9, 11, 13, 10, 4, 12, 5, 3, 7, 6, 2, 8, 15, 14, 16, 1, 99};
  machine_order = format_code == "pan"   ? kPan
                  : format_code == "toa" ? kToa
                  : format_code == "hit" ? kHit
                                         : kDak;
}

PrintLines order_ingredients(std::string_view format_code, std::span<const RecipeLineView> lines,
                             const std::function<bool(int)>& show_line) {
  MachineOrder order;
  fill_machine_order(format_code, order);
  PrintLines out;
  for (int slot = 0; slot < 16 && order[slot] != 99; ++slot) {
    for (size_t i = 0; i < lines.size(); ++i) {
      const RecipeLineView& line = lines[i];
      // Classes are singles compared exactly: 2.5 or 0 match no slot.
      if (line.ingredient_class != order[slot]) continue;
      // The answer is acted on only after the copy below, so the line at which the baker leaves is
      // still in the result.
      const bool go_on = show_line(static_cast<int>(i));
      if (out.placed_count < kPrintLineCapacity)
        out.lines[out.placed_count++] = {std::string(line.ingredient_name), std::string(line.measure),
                                         std::string(line.amount)};
      if (!go_on) return out;
    }
  }
  return out;
}

}  // namespace crumb
