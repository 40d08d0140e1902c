#include "common/handoff.h"
#include "common/record_file.h"
#include "menu/hub_error_trap.h"
#include "menu/hub_program.h"
#include "menu/hub_tools.h"
#include "menu/hub_windows.h"
#include "menu/menu_table.h"
#include "menu/pull_down_menu.h"

namespace crumb {

namespace {

using HubTool = void (*)(dos::Platform&);
enum class Action { switch_program, tool, exit_to_dos, shell_to_dos };
constexpr int kUnchanged = -1;

struct DispatchEntry {
  int code;
  int menu_index;
  int task_code;  // kUnchanged: the record keeps what the hub holds
  bool loading_box;
  Action action;
  const char* program = nullptr;  // the file a switch starts
  HubTool tool = nullptr;         // a local tool; none yet: the code has no entry
};

// Searched in this order for the picked code. A tool entry names its
// procedure as the last field: {item_delete_recipe, ..., Action::tool,
// nullptr, delete_recipe}.
constexpr DispatchEntry kDispatch[] = {
    {item_program_help, menu_info, kUnchanged, true, Action::switch_program, "ovenlore.pgm"},
    {item_bread_machine, menu_info, kUnchanged, true, Action::switch_program, "panfacts.pgm"},
    {item_more_programs, menu_info, kUnchanged, true, Action::switch_program, "bakelist.pgm"},
    {item_check_info, menu_setup, task_show_info, false, Action::switch_program, "setbench.sec"},
    {item_personal_info, menu_setup, task_personal_info, false, Action::switch_program, "setbench.sec"},
    {item_machine_setup, menu_setup, task_machine_setup, false, Action::switch_program, "setbench.sec"},
    {item_recipe_format, menu_setup, task_recipe_format, false, Action::switch_program, "setbench.sec"},
    {item_read_recipes, menu_recipes, task_read_recipe, true, Action::switch_program, "loafdesk.sec"},
    {item_enter_recipe, menu_recipes, task_enter_recipe, false, Action::switch_program, "loafdesk.sec"},
    {item_revise_recipe, menu_recipes, task_revise_recipe, false, Action::switch_program, "loafdesk.sec"},
    {item_delete_recipe, menu_recipes, kUnchanged, false, Action::tool},
    {item_conversion_tables, menu_conversion, kUnchanged, false, Action::tool},
    {item_convert_measurements, menu_conversion, kUnchanged, false, Action::tool},
    {item_print_recipe, menu_printshop, task_read_recipe, true, Action::switch_program, "loafdesk.sec"},
    {item_print_conversion_tables, menu_printshop, kUnchanged, false, Action::tool},
    {item_print_program_help, menu_printshop, kUnchanged, true, Action::switch_program, "guidepan.pgm"},
    {item_print_bread_machine, menu_printshop, kUnchanged, true, Action::switch_program, "crumbtxt.pgm"},
    {item_print_worksheet, menu_printshop, kUnchanged, true, Action::tool},
    {item_exit_to_dos, menu_info, kUnchanged, false, Action::exit_to_dos},  // the next start opens Info
    {item_shell_to_dos, menu_dos, kUnchanged, false, Action::shell_to_dos},
};

const DispatchEntry* find_entry(int code) {
  for (const DispatchEntry& e : kDispatch)
    if (e.code == code) return e.action == Action::tool && !e.tool ? nullptr : &e;
  return nullptr;
}

// One pass: the menu, then the pick. Returns false when Exit ends the program.
bool run_pass(HubProgram& hub) {
  dos::Platform& p = hub.platform;
  const PullDownStyle style{.bar_title = hub_bar_title(read_first_name(p))};
  const int code = pull_down_menu(p, menu_table, style);
  if (code == menu_cancelled) return true;
  const DispatchEntry* entry = find_entry(code);
  if (!entry) return true;

  hub.menu_index = static_cast<float>(entry->menu_index);
  if (entry->task_code != kUnchanged) hub.task_code = static_cast<float>(entry->task_code);
  write_handoff(p, {hub.menu_index, hub.task_code});
  if (entry->loading_box) show_loading_box(p);
  switch (entry->action) {
    case Action::switch_program:
      p.switch_program(entry->program);
    case Action::tool:
      entry->tool(p);
      return true;
    case Action::exit_to_dos:
      exit_to_dos(p);
      return false;
    case Action::shell_to_dos:
      shell_to_dos(p);
      return true;
  }
  return true;
}

}  // namespace

std::string hub_bar_title(std::string_view first_name) {
  constexpr std::string_view kFront = " Yeastly The Crumbwell ", kBack = " ! ";
  constexpr size_t kLongestName = 75 - kFront.size() - kBack.size();
  return std::string(kFront) + std::string(first_name.substr(0, kLongestName)) + std::string(kBack);
}

std::string read_first_name(dos::Platform& p) {
  try {
    RecordFile f = open_for_input(p, "PERSON.INF");
    std::string name = read_text(f);
    close_file(p, f);
    return name;
  } catch (const dos::DosError&) {
    return "";
  }
}

void run_ovenhall(dos::Platform& p) {
  HubProgram hub(p);
  for (;;) {
    try {
      if (!run_pass(hub)) return;
    } catch (const dos::DosError& failure) {
      // A failure inside the trap itself leaves the program.
      hub_error_trap(p, failure.number);
    }
  }
}

}  // namespace crumb
