// Video memory to VT sequences: only the cells that changed since the last
// frame, in one buffer for one write.
#pragma once

#include <string>

#include "platform/platform.h"

namespace dos {

enum class ColourDepth { ansi16, truecolor };

// ColourDepth for the terminal as its COLORTERM and TERM values describe it
// (either may be null): 24-bit where COLORTERM says so, unless TERM names a
// terminal that cannot take the codes (GNU screen drops them, whatever the
// outer terminal's COLORTERM said; the Linux console; vt100 ...).
ColourDepth colour_depth_for(const char* colorterm, const char* term = nullptr);

// What the terminal shows, as far as this program knows. Cells this program
// never drew are unknown, and so is everything after a foreign program (the
// command interpreter) had the screen.
struct ShownScreen {
  Cell cells[kRows][kCols];
  bool known[kRows][kCols] = {};
  int row = 0, col = 0;  // the terminal's cursor, 1-based; 0 when unknown
  int sgr_fg = -1;       // colours last set (0-15, 0-7, blink 0/1); -1 unknown
  int sgr_bg = -1;
  int sgr_blink = -1;
  int cursor_visible = -1;   // -1 unknown
  bool clear_first = false;  // the next frame clears and draws every written cell
};

// Everything unknown; with clear, the next frame starts by clearing the
// terminal (after the command interpreter, a resize, the size message).
void forget_shown(ShownScreen& shown, bool clear);

// What the terminal shows as bytes that travel to the next program, and
// back; false (shown untouched) for bytes that are not such a shown screen.
std::string shown_to_bytes(const ShownScreen& shown);
bool shown_from_bytes(std::string_view bytes, ShownScreen& shown);

// The bytes that bring the terminal from shown to video, and shown updated
// to match. Cells the program has not written are left alone. A frame equal
// to the last one gives no bytes at all.
// With erase_in_colour, a run of blanks of one background goes out as an
// erase (to the end of the row, or of so many cells), which the terminal
// fills with the background set, and the screen is cleared first in the
// background most of it takes where that is shorter than drawing only the
// cells that change; only for terminals that do so
// (terminal_erases_in_colour).
std::string frame_update(ShownScreen& shown, const Video& video, ColourDepth depth,
                         bool erase_in_colour = false);
// Whether the terminal TERM names fills what it erases with the background
// set (GNU screen, for one, fills it with its own default).
bool terminal_erases_in_colour(const char* term);

}  // namespace dos
