/*
 * Turns the code returned by the menu into a switch to another program or a call to one of the
 * hub's own tools. A constant table gives each code its menu index, task code, loading-box choice
 * and action. dispatch_pick looks the code up, stores both numbers in the HubProgram, which
 * outlives the pass, and writes them to the hand-off record before it acts. Its result tells the
 * main loop whether to start another pass.
 */
#include "menu/hub_dispatch.h"

#include "common/handoff.h"
#include "menu/hub_tools.h"
#include "menu/hub_windows.h"
#include "menu/menu_table.h"

namespace crumb {

namespace {

using HubTool = void (*)(dos::Platform&);

// A switch to another program file, or a tool run inside the hub.
struct Action {
  // Each table entry sets either program or tool; where program is null, dispatch_pick calls tool
  // without testing it.
  const char* program = nullptr;
  HubTool tool = nullptr;
  PassEnd then = PassEnd::next_pass;
};
constexpr Action start(const char* program) { return {.program = program}; }
constexpr Action run(HubTool tool) { return {.tool = tool}; }
constexpr Action run_then_end(HubTool tool) { return {.tool = tool, .then = PassEnd::end_program}; }

constexpr int kUnchanged = -1;  // the record keeps the task code the hub holds
enum class LoadingBox : bool { no, yes };

struct DispatchEntry {
  MenuCode code;
  MenuIndex menu_index;
  int task_code;  // set only by the entries that start a task program
  LoadingBox loading_box;
  Action action;
};

using enum LoadingBox;

// Searched in this order for the picked code: code, menu index, task code,
// loading box, action.
constexpr DispatchEntry kDispatch[] = {
    {item_program_help, menu_info, kUnchanged, yes, start("ovenlore.pgm")},
    {item_bread_machine, menu_info, kUnchanged, yes, start("panfacts.pgm")},
    {item_more_programs, menu_info, kUnchanged, yes, start("bakelist.pgm")},
    {item_check_info, menu_setup, task_show_info, no, start("setbench.sec")},
    {item_personal_info, menu_setup, task_personal_info, no, start("setbench.sec")},
    {item_machine_setup, menu_setup, task_machine_setup, no, start("setbench.sec")},
    {item_recipe_format, menu_setup, task_recipe_format, no, start("setbench.sec")},
    {item_read_recipes, menu_recipes, task_read_recipe, yes, start("loafdesk.sec")},
    {item_enter_recipe, menu_recipes, task_enter_recipe, no, start("loafdesk.sec")},
    {item_revise_recipe, menu_recipes, task_revise_recipe, no, start("loafdesk.sec")},
    {item_delete_recipe, menu_recipes, kUnchanged, no, run(delete_recipe)},
    {item_conversion_tables, menu_conversion, kUnchanged, no, run(show_conversion_charts)},
    {item_convert_measurements, menu_conversion, kUnchanged, no, run(convert_measurements)},
    {item_print_recipe, menu_printshop, task_read_recipe, yes, start("loafdesk.sec")},
    {item_print_conversion_tables, menu_printshop, kUnchanged, no, run(print_conversion_charts)},
    {item_print_program_help, menu_printshop, kUnchanged, yes, start("guidepan.pgm")},
    {item_print_bread_machine, menu_printshop, kUnchanged, yes, start("crumbtxt.pgm")},
    {item_print_worksheet, menu_printshop, kUnchanged, yes, run(print_recipe_worksheet)},
    {item_exit_to_dos, menu_info, kUnchanged, no, run_then_end(exit_to_dos)},  // the next start opens Info
    {item_shell_to_dos, menu_dos, kUnchanged, no, run(shell_to_dos)},
};

// The codes in the table are distinct, so at most one entry matches; menu_cancelled (-1) matches
// none and gives null.
const DispatchEntry* find_entry(int code) {
  for (const DispatchEntry& e : kDispatch)
    if (e.code == code) return &e;
  return nullptr;
}

}  // namespace

PassEnd dispatch_pick(HubProgram& hub, int code) {
  const DispatchEntry* entry = find_entry(code);
  if (!entry) return PassEnd::next_pass;
  dos::Platform& p = hub.platform;
  // Code 24, for example, stores 2 here, and opening_menu takes the index from the record to
  // reopen Recipes on the next pass.
  hub.menu_index = static_cast<float>(entry->menu_index);
  // The hub keeps the new code too: if a DosError returns control to the main loop, a later
  // kUnchanged pick writes it again.
  if (entry->task_code != kUnchanged) hub.task_code = static_cast<float>(entry->task_code);
  write_handoff(p, {hub.menu_index, hub.task_code});
  if (entry->loading_box == yes) show_loading_box(p);
  // The switch does not return, so the tool call below is reached only when program is null.
  if (entry->action.program) p.switch_program(entry->action.program);
  entry->action.tool(p);
  return entry->action.then;
}

}  // namespace crumb
