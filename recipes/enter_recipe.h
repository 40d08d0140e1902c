// The enter task: one new recipe through seven screens, in a fixed order,
// stored when the baker leaves the last one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "recipes/recipe_program.h"

namespace crumb {

// Name, ingredient names, classes, amounts and measures, notes, loaf size,
// the closing screen; then the recipe file and, after it, the name list.
// Returns at once, writing nothing, when the baker gives no name.
void enter_recipe(RecipeProgram& program);

// Why a new name cannot be taken, in one line for the name screen, or
// nothing when it can: the list is full, the platform cannot name its file,
// or a listed recipe already keeps its recipe in that file.
std::optional<std::string> name_refusal(const RecipeNameList& list, std::string_view name);

// The amount as the feedback line shows it: a trailing .5, .25 or .75 after
// nothing, one digit or two as the half glyph, the quarter glyph or 3/4;
// any other amount as typed.
std::string shown_amount(std::string_view amount);

}  // namespace crumb
