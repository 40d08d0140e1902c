// The suite's error screen for a missing file, on the terminal backend as
// a program of the suite draws it: the loaf backdrop, the error lines, then
// a wait for any key. The yardstick beside it draws the same picture with
// ncurses (curses_error_screen.cpp).
#include "common/error_screen.h"
#include "common/loaf_backdrop.h"
#include "platform/terminal/terminal_main.h"

namespace {

void show(dos::Platform& p) {
  crumb::draw_loaf_backdrop(p, {dos::Colour::light_red, dos::Colour::brown});
  crumb::show_error_screen(p, dos::file_not_found);
  (void)p.wait_key();
}

}  // namespace

int main() { return dos::run_as_program("suite_error_screen", show); }
