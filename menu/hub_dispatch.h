// What a menu pick does once the menu has closed.
#pragma once

#include "menu/hub_program.h"

namespace crumb {

enum class PassEnd { next_pass, end_program };

// Runs the entry of the picked code: the hand-off record from what the hub
// holds, the loading box where the entry has one, then its program switch
// (which does not return) or its tool. Esc and a code without an entry
// write nothing and end the pass.
PassEnd dispatch_pick(HubProgram& hub, int code);

}  // namespace crumb
