/*
 * Connects the recipe program to the shared task frame: run_recipe_task creates the program state
 * and hands it over with the table of three tasks, from which the frame runs the one named by the
 * hand-off record.
 */
#include "common/task_program.h"
#include "recipes/enter_recipe.h"
#include "recipes/read_recipe.h"
#include "recipes/recipe_program.h"
#include "recipes/revise_recipe.h"

namespace crumb {

namespace {

constexpr ClosingLine kClosingLines[] = {
    {12, 20, "Please hold on........."},
    {14, 20, "      ......loading Main Module."},
};

constexpr TaskEntry<RecipeProgram> kTasks[] = {
    {task_read_recipe, read_recipe},
    {task_enter_recipe, enter_recipe},
    {task_revise_recipe, revise_recipe},
};

TaskProgramFrame frame_of(RecipeProgram& program) {
  return {program.platform, program.backdrop, kClosingLines};
}

}  // namespace

void run_recipe_task(dos::Platform& platform) {
  RecipeProgram program(platform);  // on its first backdrop, light red on brown
  run_task_program(program, frame_of(program), kTasks);
}

void recipe_error_trap(RecipeProgram& program, int error_number) {
  // The frame is built anew here, so it carries the backdrop the running task has set.
  frame_error_trap(frame_of(program), error_number);
}

}  // namespace crumb
