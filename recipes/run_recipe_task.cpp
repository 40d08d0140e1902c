#include "common/error_screen.h"
#include "common/handoff.h"
#include "common/screen_text.h"
#include "recipes/read_recipe.h"
#include "recipes/recipe_program.h"

namespace crumb {

using dos::Colour;

void run_recipe_task(dos::Platform& platform) {
  RecipeProgram program(platform);
  program.backdrop = {Colour::light_red, Colour::brown};
  try {
    const HandoffRecord record = read_handoff(platform, "check.num");
    // Compared with 13, 15 and 16 in that order, each an exact equality of
    // the stored number. The tasks arrive one by one; until a task is built
    // its code is treated like any code that names no task.
    if (record.task_code == static_cast<float>(task_read_recipe)) {
      read_recipe(program);
      return_to_hub(program);
    }
    // A code that names no task goes to the error screen with 0 as if a
    // failure had happened; it is not yet the running handler, so a failed
    // switch from there still reaches the trap once.
    recipe_error_trap(program, dos::no_error);
  } catch (const dos::DosError& failure) {
    // Once here nothing resumes; a failure inside the trap leaves the program.
    recipe_error_trap(program, failure.number);
  }
}

void recipe_error_trap(RecipeProgram& program, int error_number) {
  dos::Platform& p = program.platform;
  draw_loaf_backdrop(p, program.backdrop);
  show_error_screen(p, error_number);
  p.timed_pause(2);
  return_to_hub(program);
}

void return_to_hub(RecipeProgram& program) {
  dos::Platform& p = program.platform;
  draw_loaf_backdrop(p, program.backdrop);
  print_at(p, 12, 20, "Please hold on.........");
  print_at(p, 14, 20, "      ......loading Main Module.");
  p.switch_program("ovenhall");
}

}  // namespace crumb
