// A printout: lines laid out as the 80-column printer puts them on paper,
// collected and sent to LPT1 in one piece or several.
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

// Bytes the printer acts on instead of putting them on paper.
struct PrinterCommand {
  std::string_view bytes;
};

struct Printout {
  std::string bytes;  // what has not been sent yet
  int held = 0;       // characters on the printed line so far

  // Pre: 1 <= column <= 80.
  void tab(int column);
  void text(std::string_view chars);
  void end_line();
  void empty_lines(int count);
  // A tab, a text and the line end.
  void line_at(int column, std::string_view line);
  // A command inside a line: it takes no column on paper.
  void command(PrinterCommand code);
  // A command as a line of its own (a started line is ended first).
  void command_line(PrinterCommand code);

 private:
  void put(char c);
};

// Sends what has been collected to LPT1 and empties it; the column count
// stays, so a printout may be sent in several pieces. Printer faults come
// from the platform as DosError.
void send_printout(dos::Platform& platform, Printout& out);

}  // namespace crumb
