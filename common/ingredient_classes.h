// The sixteen ingredient classes by number, as the recipe screens and the
// worksheet list them; each lays the numbered lines out its own way.
#pragma once

#include <string_view>

namespace crumb {

// Entry n - 1 is class n.
inline constexpr std::string_view kIngredientClassNames[16] = {
    "Yeast",
    "Flour",
    "Salt",
    "Butter",
    "Dry (spice)",
    "Dry (food)",
    "Dry (milk)",
    "Dry ( sugar)",
    "Liquid (water)",
    "Liquid (oil)",
    "Liquid (thick)",
    "Liquid (thin)",
    "Chopped or grated (add start)",
    "Chopped or grated (add end)",
    "Whole (add start)",
    "Whole (add end)",
};

}  // namespace crumb
