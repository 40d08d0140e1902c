// The hub's own tools: what a pick runs inside the hub once its hand-off
// record is written (and its loading box shown, where it has one). Each
// returns to the main loop when done; the dispatch table names every one.
#pragma once

#include "platform/platform.h"

namespace crumb {

// The blue farewell window; every "*.tmp" of the kitchen is deleted, then
// Esc alone leaves a cleared screen. The program ends after it.
void exit_to_dos(dos::Platform& platform);
// A cleared screen with its top line, then the command interpreter until
// the user leaves it.
void shell_to_dos(dos::Platform& platform);
// The blank recipe entry worksheet on LPT1 after a Space at the prompt box;
// Esc there prints nothing. A printer fault goes to the hub's error trap.
void print_recipe_worksheet(dos::Platform& platform);

// The names of "BREAD.NAM" in pages of ten; the one chosen by number and
// confirmed with Y is taken off the list, its recipe file with it.
void delete_recipe(dos::Platform& platform);
// The three conversion charts, paged with Space and Tab.
void show_conversion_charts(dos::Platform& platform);
// The same charts on LPT1 after a Space, or nothing after Esc.
void print_conversion_charts(dos::Platform& platform);
// An amount converted between teaspoons, tablespoons, cups, ounces and
// pints, again and again until N.
void convert_measurements(dos::Platform& platform);

}  // namespace crumb
