#include "common/error_screen.h"

#include "common/number_text.h"
#include "common/screen_text.h"

namespace crumb {

ErrorLine error_line_for(int error_number) {
  if (error_number == dos::file_not_found) return ErrorLine::file_not_found;
  if (error_number > 20 && error_number < 30) return ErrorLine::check_printer;
  return ErrorLine::none;
}

void show_error_screen(dos::Platform& p, int error_number) {
  print_at(p, 12, 28, "An ERROR has occurred.....");
  switch (error_line_for(error_number)) {
    case ErrorLine::file_not_found:
      print_at(p, 14, 28, "    ..... FILE not found!");
      break;
    case ErrorLine::check_printer:
      print_at(p, 14, 28, "  .....CHECK your Printer!");
      break;
    case ErrorLine::none:
      break;
  }
  print_at(p, 16, 28, "The Error number is : ");
  p.print(printed_number(static_cast<float>(error_number)));
}

}  // namespace crumb
