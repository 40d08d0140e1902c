// Printed lines as the 80-column printer lays them out, collected into a
// printout and sent to LPT1 in one piece.
//
// The rules every printout of the suite follows:
// - a tab to column n pads the line with blanks up to n; a line that already
//   reaches n (holds n or more characters) is ended, and the next line is
//   padded to n instead;
// - a text that does not fit in what is left of a line that is not empty
//   (padding counts) first ends that line, and starts at column 1;
// - a line that reaches column 80 is ended by the printer itself, so a
//   line of exactly 80 characters is followed by an empty one when the
//   program ends it;
// - lines end with CR LF; a printer command sent as a line of its own is
//   its bytes and CR LF.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace crumb {

constexpr int kPrinterWidth = 80;

struct Printout {
  std::string bytes;  // what has not been sent yet
  int held = 0;       // characters on the printed line so far
};

// Pre: 1 <= column <= 80.
void print_tab(Printout& out, int column);
void print_text(Printout& out, std::string_view text);
// Printer codes inside a line: they take no column on paper.
void print_code(Printout& out, std::string_view code);
void end_line(Printout& out);
void print_empty_lines(Printout& out, int count);
// A tab, a text and the line end.
void print_line_at(Printout& out, int column, std::string_view text);
// A printer command as a line of its own (a started line is ended first).
void print_command_line(Printout& out, std::string_view code);

// Sends what has been collected to LPT1 and empties it; the column count
// stays, so a printout may be sent in several pieces. Printer faults come
// from the platform as DosError.
void send_printout(dos::Platform& platform, Printout& out);

}  // namespace crumb
