#include "common/task_program.h"
#include "setup/setup_program.h"

namespace crumb {

using dos::Colour;

namespace {

constexpr TaskEntry<SetupProgram> kTasks[] = {
    {task_show_info, show_check_info},
    {task_personal_info, enter_personal_info},
    {task_machine_setup, enter_machine_info},
    {task_recipe_format, choose_recipe_format},
};

// No closing lines: the switch leaves the screen as it stands.
TaskProgramFrame frame_of(SetupProgram& program) { return {program.platform, program.backdrop, {}}; }

}  // namespace

void run_setup_task(dos::Platform& platform) {
  SetupProgram program(platform);  // on its first backdrop, light red on brown
  run_task_program(program, frame_of(program), kTasks);
}

void draw_task_backdrop(SetupProgram& program) {
  program.backdrop = {Colour::light_red, Colour::magenta};
  draw_loaf_backdrop(program.platform, program.backdrop);
}

}  // namespace crumb
