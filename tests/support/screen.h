// The whole screen as UTF-8 text, for comparing with a screen written out in
// a test as a raw string literal: 25 lines, each ended by a newline, blanks
// at the end of a row left out (a row is always 80 cells, so nothing is
// lost). A literal may open on a line of its own: see screen(). Beside it,
// the screen's colours in the same form: see colour_mask().
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted_platform.h"

namespace crumb::test {

std::string screen_utf8(const dos::Video& video);
inline std::string screen_utf8(const dos::ScriptedPlatform& p) { return screen_utf8(p.video()); }

// Whether the len cells from (row, col) are all drawn in fg on bg; bg is
// taken modulo 8, as a cell keeps it.
bool coloured(const dos::Video& v, int row, int col, int len, int fg, int bg);

// A colour pair that a colour mask names by one character.
struct Paint {
  char mark;
  int fg;
  int bg;
};

// The whole screen's colours, written out the way screen_utf8 writes its
// text: each cell the mark of the legend's first pair that it is drawn in
// ('?' for a pair the legend does not name), 25 lines, each ended by a
// newline, blanks at the end of a row left out. A legend that marks the
// commonest pair with a blank keeps the mask as sparse as the text. Written
// in a test beside the text literal, in the same R"(...)" form.
std::string colour_mask(const dos::Video& video, const std::vector<Paint>& legend);
// The marks of the len cells from (row, col), every one kept.
std::string colour_run(const dos::Video& video, int row, int col, int len, const std::vector<Paint>& legend);

// A screen written as R"(<newline>row 1<newline>...row 25<newline>)": the
// text without the newline that opens it.
inline std::string screen(std::string_view literal) {
  if (!literal.empty() && literal.front() == '\n') literal.remove_prefix(1);
  return std::string(literal);
}

}  // namespace crumb::test
