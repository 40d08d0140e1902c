#include "common/error_screen.h"

#include "common/number_text.h"
#include "common/screen_text.h"

namespace crumb {

void show_error_screen(dos::Platform& p, int error_number) {
  print_at(p, 12, 28, "An ERROR has occurred.....");
  if (error_number == 53) {
    print_at(p, 14, 28, "    ..... FILE not found!");
  }
  if (error_number > 20 && error_number < 30) {
    print_at(p, 14, 28, "  .....CHECK your Printer!");
  }
  print_at(p, 16, 28, "The Error number is : ");
  p.print(printed_number(static_cast<float>(error_number)));
}

}  // namespace crumb
