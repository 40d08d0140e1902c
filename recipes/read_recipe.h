// The read task: a stored recipe shown in a chosen machine's loading order
// and capacity, page by page, then its notes.
#pragma once

#include "recipes/recipe_program.h"

namespace crumb {

// Machine, recipe and capacity, then the ingredient pages and the notes
// page. Returns when the baker leaves (Esc in the chooser, at a page break
// or on the notes page); every failure goes to the program's trap.
void read_recipe(RecipeProgram& program);

}  // namespace crumb
