// The hub's menu bar: six titles, their item lists and status texts, and the
// codes the menu returns for a pick.
#pragma once

#include <array>
#include <string_view>

namespace crumb {

enum MenuIndex : int {
  menu_info = 0,
  menu_setup = 1,
  menu_recipes = 2,
  menu_conversion = 3,
  menu_printshop = 4,
  menu_dos = 5,
};

// 10 x the menu index + the item's position in its list; -1 for Esc.
enum MenuCode : int {
  menu_cancelled = -1,
  item_program_help = 1,
  item_bread_machine = 2,
  item_more_programs = 3,
  item_check_info = 11,
  item_personal_info = 12,
  item_machine_setup = 13,
  item_recipe_format = 14,
  item_read_recipes = 21,
  item_enter_recipe = 22,
  item_revise_recipe = 23,
  item_delete_recipe = 24,
  item_conversion_tables = 31,
  item_convert_measurements = 32,
  item_print_recipe = 41,
  item_print_conversion_tables = 42,
  item_print_program_help = 43,
  item_print_bread_machine = 44,
  item_print_worksheet = 45,
  item_exit_to_dos = 51,
  item_shell_to_dos = 52,
};

// One column of the menu table. An empty title ends the bar, an empty item
// ends a list. Texts keep their blanks: the items' trailing blanks set the
// width of each pull-down.
struct MenuColumn {
  std::string_view title;
  std::array<std::string_view, 9> items;
  std::string_view status;
};
using MenuTable = std::array<MenuColumn, 7>;

extern const MenuTable menu_table;

}  // namespace crumb
