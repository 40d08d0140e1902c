// Printing the recipe the read task has just handed over in "RECSTAY.DAT",
// on the medium "CARD.FRM" names, and the question that follows.
#pragma once

#include "recipes/recipe_program.h"

namespace crumb {

// The card questions, the start prompt, "PERSON.INF" and the printout.
// Returns when it has printed or the user has left with Esc; every failure (a
// missing file, a printer fault) leaves as DosError for the program's trap.
void print_recipe(RecipeProgram& program);

// The 3x5 card, front, turn, back.
void print_card_3x5(RecipeProgram& program);
// The 6x4 card; the start prompt stays on the screen while it prints.
void print_card_6x4(RecipeProgram& program);
// The full sheet; the start prompt stays on the screen while it prints.
void print_recipe_sheet(RecipeProgram& program);

// "Would you care to view another recipe? (Y/N)" on a fresh backdrop. True
// for Y, after "Loading  Files......" is shown: the read task starts again
// as a fresh run. False for N: the read task ends.
bool view_another_recipe(RecipeProgram& program);

}  // namespace crumb
