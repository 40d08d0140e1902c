#include "common/printer_lines.h"

namespace crumb {

namespace {

void line_end(Printout& out) {
  out.bytes += "\r\n";
  out.held = 0;
}

void put_char(Printout& out, char c) {
  out.bytes.push_back(c);
  if (++out.held == kPrinterWidth) line_end(out);  // the printer's own line end
}

}  // namespace

void print_tab(Printout& out, int column) {
  if (out.held >= column) line_end(out);
  while (out.held < column - 1) put_char(out, ' ');
}

void print_text(Printout& out, std::string_view text) {
  if (out.held > 0 && static_cast<int>(text.size()) > kPrinterWidth - out.held) line_end(out);
  for (char c : text) put_char(out, c);
}

void print_code(Printout& out, std::string_view code) { out.bytes += code; }

void end_line(Printout& out) { line_end(out); }

void print_empty_lines(Printout& out, int count) {
  for (int i = 0; i < count; ++i) line_end(out);
}

void print_line_at(Printout& out, int column, std::string_view text) {
  print_tab(out, column);
  print_text(out, text);
  line_end(out);
}

void print_command_line(Printout& out, std::string_view code) {
  if (out.held > 0) line_end(out);
  print_code(out, code);
  line_end(out);
}

void send_printout(dos::Platform& platform, Printout& out) {
  if (out.bytes.empty()) return;
  std::string bytes;
  bytes.swap(out.bytes);
  platform.lpt_write(bytes);
}

}  // namespace crumb
