// An 80 x 25 xterm-like terminal as a model: what it shows after a stream
// of output, cell by cell, with its cursor. The tests replay the output
// layer's frames through it and the benchmarks compare two programs'
// pictures with it. A sequence it does not know is an error, so a
// comparison never passes on a guess.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

constexpr int kRows = 25, kCols = 80;

struct Pen {
  int fg = -1, bg = -1;  // -1 the terminal's own; 0-255 (ANSI order); 256 + 0xRRGGBB
  bool blink = false, bold = false, reverse = false;
  bool operator==(const Pen&) const = default;
};

struct Cell {
  std::string glyph = " ";  // UTF-8
  Pen pen;
  bool operator==(const Cell&) const = default;
};

// What an erase (of the screen, the row or so many cells) fills the cells
// with: the background set, as xterm and tmux do, or the terminal's own
// colours, as GNU screen does.
enum class Erase { in_colour, in_default };

struct UnknownSequence : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Screen {
 public:
  explicit Screen(Erase erase = Erase::in_colour) : erase_(erase) {}

  // Plays bytes as the terminal takes them; a sequence cut off at the end
  // waits for the rest in the next call. Throws UnknownSequence.
  void play(std::string_view bytes);

  Cell& at(int row, int col) { return cells_[static_cast<size_t>(row * kCols + col)]; }  // 0-based
  const Cell& at(int row, int col) const { return cells_[static_cast<size_t>(row * kCols + col)]; }

  // The cursor, 0-based; after a glyph on the last column with line wrap
  // on, the next glyph goes to the next row first.
  int row = 0, col = 0;
  bool wrap_pending = false;
  bool autowrap = true;
  bool cursor_visible = true;
  Pen pen;

 private:
  void blank(int r, int c);
  void line_feed();
  void put(const std::string& glyph);
  void sgr(const std::vector<int>& p);
  void mode(bool dec, const std::vector<int>& p, bool set);
  void csi(char mark, const std::vector<int>& p, char final);

  Erase erase_;
  std::vector<Cell> cells_ = std::vector<Cell>(kRows * kCols);
  std::string last_glyph_ = " ";
  std::string pending_;  // the start of a sequence still to come whole
};

// Whether a cell shows a glyph: not a blank, and not in the colour of its
// background.
bool shows_glyph(const Cell& c);
// Whether two cells look the same: the background, and for a glyph that
// shows, the glyph, its foreground and its blinking.
bool look_alike(const Cell& a, const Cell& b);
int cells_differing(const Screen& a, const Screen& b);

}  // namespace vt
