// The revise task: a stored recipe walked field by field, ingredients added
// at its end, its notes retyped, the file written back.
#pragma once

#include "recipes/recipe_program.h"

namespace crumb {

// The chooser, then each ingredient's amount, measure, name and class (an
// empty answer, or a class of 0, keeps the old value), more ingredients up
// to the table's 40, each note line; Esc on the notes screen rewrites the
// recipe file. Esc in the chooser returns without reading or writing.
void revise_recipe(RecipeProgram& program);

}  // namespace crumb
