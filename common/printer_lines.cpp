/*
 * Collects printer output in bytes while held tracks the column, so that line ends fall where the
 * paper needs them.
 */
#include "common/printer_lines.h"

namespace crumb {

void Printout::put(char c) {
  bytes.push_back(c);
  if (++held == kPrinterWidth) end_line();  // the printer's own line end
}

// Column n needs n - 1 characters before it. A column above 80 would loop forever, because put
// resets held at 80.
void Printout::tab(int column) {
  if (held >= column) end_line();
  while (held < column - 1) put(' ');
}

void Printout::text(std::string_view chars) {
  if (held > 0 && static_cast<int>(chars.size()) > kPrinterWidth - held) end_line();
  for (char c : chars) put(c);
}

void Printout::end_line() {
  bytes += "\r\n";
  held = 0;
}

void Printout::empty_lines(int count) {
  for (int i = 0; i < count; ++i) end_line();
}

void Printout::line_at(int column, std::string_view line) {
  tab(column);
  text(line);
  end_line();
}

void Printout::command(PrinterCommand code) { bytes += code.bytes; }

void Printout::command_line(PrinterCommand code) {
  if (held > 0) end_line();
  command(code);
  end_line();
}

void send_printout(dos::Platform& platform, Printout& out) {
  if (out.bytes.empty()) return;
  std::string bytes;
  // Emptied before sending, so a fault in lpt_write does not leave the same bytes to be sent
  // again.
  bytes.swap(out.bytes);
  platform.lpt_write(bytes);
}

}  // namespace crumb
