// The screen on which the baker picks one stored recipe by its number in
// the name list, ten names a page.
#pragma once

#include <string>

#include "recipes/recipe_program.h"

namespace crumb {

struct RecipeChoice {
  // The value entered; it always rounds to a listed entry, 1 to the count.
  float chosen_number = 0;
  std::string choice_status;  // "ESC" when the baker left the screen
};

// Reads "BREAD.NAM" into the program's recipe_names (53 missing, 62 short)
// and pages through it until the baker enters a number or leaves with Esc.
// A list counting more than 200 names offers its first 200.
RecipeChoice choose_recipe(RecipeProgram& program);

// The entry of recipe_names that a chosen number names: the nearest whole
// number, halves to the even one.
const std::string& chosen_recipe_name(const RecipeProgram& program, float chosen_number);

}  // namespace crumb
