/*
 * Paints the alert box before the error lines, then pauses so they can be read.
 */
#include "menu/hub_error_trap.h"

#include "common/error_screen.h"
#include "menu/hub_windows.h"

namespace crumb {

void hub_error_trap(dos::Platform& p, int error_number) {
  draw_alert_box(p);
  print_error_lines(p, error_number, NumberLine::alone);
  p.timed_pause(2);
}

}  // namespace crumb
