#include "common/error_screen.h"

#include "common/number_text.h"

namespace crumb {

void show_error_screen(dos::Platform& p, int error_number) {
  p.locate(12, 28);
  p.print("An ERROR has occurred.....");
  if (error_number == 53) {
    p.locate(14, 28);
    p.print("    ..... FILE not found!");
  }
  if (error_number > 20 && error_number < 30) {
    p.locate(14, 28);
    p.print("  .....CHECK your Printer!");
  }
  p.locate(16, 28);
  p.print("The Error number is : ");
  p.print(printed_number(static_cast<float>(error_number)));
}

}  // namespace crumb
