// The set-up program: one task per start, named by the hand-off record; the
// baker, the machine and the card format it prints recipes on.
#pragma once

#include "common/loaf_backdrop.h"
#include "platform/platform.h"

namespace crumb {

// Program-wide state of one run of the set-up program.
struct SetupProgram {
  explicit SetupProgram(dos::Platform& p) : platform(p) {}
  dos::Platform& platform;
  // Light red on brown until a task draws its first page; light red on
  // magenta from then on, so the error screen tells the two apart.
  BackdropColours backdrop{dos::Colour::light_red, dos::Colour::brown};
};

// The program's start: the task frame (common/task_program.h) over the four
// set-up tasks, with no closing lines: a finished task's last page stays
// until the hub draws. A second failure inside the trap leaves as a
// DosError for the platform's report.
[[noreturn]] void run_setup_task(dos::Platform& platform);

// The tasks. Each returns when its last page's key is pressed; every
// failure goes to the program's trap.
void show_check_info(SetupProgram& program);
void enter_personal_info(SetupProgram& program);
void enter_machine_info(SetupProgram& program);
void choose_recipe_format(SetupProgram& program);

// The colour pair of every task page, set before the page's backdrop.
void draw_task_backdrop(SetupProgram& program);

}  // namespace crumb
