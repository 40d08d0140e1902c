// The recipe program: one task per start, named by the hand-off record.
#pragma once

#include "common/loaf_backdrop.h"
#include "common/setup_records.h"
#include "platform/platform.h"
#include "recipes/loading_order.h"
#include "recipes/recipe_files.h"

namespace crumb {

// Program-wide state of one run of the recipe program; a started program
// begins with all of it zero or empty.
struct RecipeProgram {
  explicit RecipeProgram(dos::Platform& p) : platform(p) {}
  dos::Platform& platform;
  BackdropColours backdrop{dos::Colour::light_red, dos::Colour::brown};

  // ---- the recipe databank: the name list and the recipe tables ----------
  // The chooser fills recipe_names (entries 1 to 200) from "BREAD.NAM"; the
  // tasks take the chosen recipe's name from it.
  RecipeNameList name_list;
  // The recipe tables: each reading overwrites the entries it reads.
  RecipeFile recipe;
  // The shown recipe in loading order, refilled at every showing.
  PrintLines print_lines;
  // ---- end of the recipe databank -----------------------------------------

  // ---- printing a shown recipe ----
  // The baker as print_recipe last read "PERSON.INF"; the cards name them.
  PersonalInfo person;
};

// The program's start: backdrop light red on brown, then the task frame
// (common/task_program.h) with its three tasks: reading, entering and
// revising a recipe.
// A second failure inside the trap leaves as a DosError for the platform's
// report.
[[noreturn]] void run_recipe_task(dos::Platform& platform);

// The error screen: backdrop, error lines, a two-second pause, the way home.
[[noreturn]] void recipe_error_trap(RecipeProgram& program, int error_number);

}  // namespace crumb
