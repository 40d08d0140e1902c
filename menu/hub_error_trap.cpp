#include "menu/hub_error_trap.h"

#include "common/error_screen.h"
#include "common/number_text.h"
#include "common/screen_text.h"
#include "menu/hub_windows.h"

namespace crumb {

void hub_error_trap(dos::Platform& p, int error_number) {
  draw_alert_box(p);
  print_at(p, 12, 28, "An ERROR has occurred.....");
  switch (error_line_for(error_number)) {
    case ErrorLine::file_not_found:
      print_at(p, 14, 28, "    ..... FILE not found!");
      break;
    case ErrorLine::check_printer:
      print_at(p, 14, 28, "  .....CHECK your Printer!");
      break;
    case ErrorLine::none:
      print_at(p, 16, 28, "The Error number is : ");
      p.print(printed_number(static_cast<float>(error_number)));
      break;
  }
  p.timed_pause(2);
}

}  // namespace crumb
