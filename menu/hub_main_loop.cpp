#include "common/record_file.h"
#include "menu/hub_dispatch.h"
#include "menu/hub_error_trap.h"
#include "menu/hub_program.h"
#include "menu/menu_table.h"
#include "menu/pull_down_menu.h"

namespace crumb {

namespace {

// One pass: the menu, then the pick. Returns false when Exit ends the program.
bool run_pass(HubProgram& hub) {
  dos::Platform& p = hub.platform;
  const PullDownStyle style{.bar_title = hub_bar_title(read_first_name(p))};
  return dispatch_pick(hub, pull_down_menu(p, menu_table, style)) == PassEnd::next_pass;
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
