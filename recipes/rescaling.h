// Amounts of a recipe shown for a loaf of the other size group: table texts
// for teaspoons, tablespoons and cups, a factor for ounces and cans, one step
// for the size measures. Everything matches as exact, case-sensitive text.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "recipes/machine_choice.h"

namespace crumb {

struct ScaleRule {
  std::string_view measure_in;
  std::string_view amount_in;
  std::string_view measure_out;
  std::string_view amount_out;
};

// One measure family; the first matching row of a block wins.
using ScaleBlock = std::span<const ScaleRule>;

enum class ScaleDirection { none, down, up };

// Down: teaspoon, tablespoon, cup blocks. Up: cup, tablespoon, teaspoon.
std::span<const ScaleBlock> scale_down_rules();
std::span<const ScaleBlock> scale_up_rules();

// The singles nearest to 0.71 and 1.29, taken as doubles.
inline constexpr double kScaleDownFactor = static_cast<double>(0.71f);
inline constexpr double kScaleUpFactor = static_cast<double>(1.29f);

// A 1.5 or 2 pound recipe shown for the small group goes down, a 1 or 1.25
// pound recipe shown for the large group goes up; anything else stays.
ScaleDirection rescale_direction(CapacityGroup group, float loaf_size);

// Rescales one ingredient's amount and measure texts in place.
void rescale_amount(ScaleDirection direction, std::string& amount, std::string& measure);

}  // namespace crumb
