#include "menu/hub_error_trap.h"

#include "common/number_text.h"
#include "common/screen_text.h"
#include "menu/hub_windows.h"

namespace crumb {

void hub_error_trap(dos::Platform& p, int error_number) {
  draw_alert_box(p);
  print_at(p, 12, 28, "An ERROR has occurred.....");
  if (error_number == 53) {
    print_at(p, 14, 28, "    ..... FILE not found!");
  } else if (error_number > 20 && error_number < 30) {
    print_at(p, 14, 28, "  .....CHECK your Printer!");
  } else {
    print_at(p, 16, 28, "The Error number is : ");
    p.print(printed_number(static_cast<float>(error_number)));
  }
  p.timed_pause(2);
}

}  // namespace crumb
