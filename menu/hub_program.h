// The hub program: its state across passes and its main loop.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace crumb {

// Program-wide state of one run of the hub: what the next hand-off record
// holds. Both start at 0; each pass keeps what the previous passes left.
struct HubProgram {
  explicit HubProgram(dos::Platform& p) : platform(p) {}
  dos::Platform& platform;
  float menu_index = 0;
  float task_code = 0;
};

// The main loop: a pass per menu pick, each under the hub's error trap.
// Ends by a program switch or by Exit (which returns).
void run_ovenhall(dos::Platform& platform);

// " Yeastly The Crumbwell " + first name + " ! ", the name cut so that the
// title fits the bar's 75 columns.
std::string hub_bar_title(std::string_view first_name);
// The first name from "PERSON.INF"; empty when the file is missing or
// holds no name, so a damaged file never sends every pass into the error
// screen.
std::string read_first_name(dos::Platform& platform);

}  // namespace crumb
