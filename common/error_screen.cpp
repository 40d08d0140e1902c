/*
 * Picks at most one explanatory line for an error number and prints it on row 14, between the
 * fixed heading and the number.
 */
#include "common/error_screen.h"

#include "common/number_text.h"
#include "common/screen_text.h"

namespace crumb {

ErrorLine error_line_for(int error_number) {
  if (error_number == dos::file_not_found) return ErrorLine::file_not_found;
  if (error_number > 20 && error_number < 30) return ErrorLine::check_printer;
  return ErrorLine::none;
}

void print_error_lines(dos::Platform& p, int error_number, NumberLine number_line) {
  print_at(p, 12, 28, "An ERROR has occurred.....");
  const ErrorLine extra = error_line_for(error_number);
  if (extra == ErrorLine::file_not_found) print_at(p, 14, 28, "    ..... FILE not found!");
  if (extra == ErrorLine::check_printer) print_at(p, 14, 28, "  .....CHECK your Printer!");
  // With NumberLine::alone the number gives way to an explanation: 25 shows just the printer line,
  // while 5 has no line of its own and so still shows its number.
  if (number_line == NumberLine::always || extra == ErrorLine::none) {
    print_at(p, 16, 28, "The Error number is : ");
    p.print(printed_number(static_cast<float>(error_number)));
  }
}

void show_error_screen(dos::Platform& p, int error_number) {
  print_error_lines(p, error_number, NumberLine::always);
}

}  // namespace crumb
