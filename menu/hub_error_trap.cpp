#include "menu/hub_error_trap.h"

#include "common/number_text.h"
#include "menu/hub_windows.h"

namespace crumb {

void hub_error_trap(dos::Platform& p, int error_number) {
  draw_alert_box(p);
  p.locate(12, 28);
  p.print("An ERROR has occurred.....");
  if (error_number == 53) {
    p.locate(14, 28);
    p.print("    ..... FILE not found!");
  } else if (error_number > 20 && error_number < 30) {
    p.locate(14, 28);
    p.print("  .....CHECK your Printer!");
  } else {
    p.locate(16, 28);
    p.print("The Error number is : ");
    p.print(printed_number(static_cast<float>(error_number)));
  }
  p.timed_pause(2);
}

}  // namespace crumb
