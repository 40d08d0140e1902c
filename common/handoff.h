// The hand-off record "CHECK.NUM": which pull-down the last choice came
// from, and which task the started program is to run.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace crumb {

enum TaskCode : int {
  task_none = 0,
  task_show_info = 8,
  task_personal_info = 9,
  task_machine_setup = 10,
  task_recipe_format = 11,
  task_read_recipe = 13,
  task_enter_recipe = 15,
  task_revise_recipe = 16,
};

struct HandoffRecord {
  float menu_index = 0;
  float task_code = 0;
};

// The record's file under the two spellings the programs give it: the hub
// writes and reads "CHECK.NUM", the task programs read "check.num". The
// file layer ignores case, so both open the one file.
inline constexpr std::string_view kHandoffFile = "CHECK.NUM";
inline constexpr std::string_view kHandoffFileInTasks = "check.num";

HandoffRecord read_handoff(dos::Platform& platform, std::string_view spelled = kHandoffFile);
void write_handoff(dos::Platform& platform, const HandoffRecord& record);

}  // namespace crumb
