// The hub's own tools: what a pick runs inside the hub once its hand-off
// record is written (and its loading box shown, where it has one). Each
// returns to the main loop when done; the dispatch table names each.
#pragma once

#include "platform/platform.h"

namespace crumb {

// The blue farewell window; every "*.tmp" of the kitchen is deleted, then
// Esc alone leaves a cleared screen. The program ends after it.
void exit_to_dos(dos::Platform& platform);
// A cleared screen with its top line, then the command interpreter until
// the user leaves it.
void shell_to_dos(dos::Platform& platform);

}  // namespace crumb
