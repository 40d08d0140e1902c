// What an 80 x 25 xterm-like terminal shows after a stream of output, for
// comparing two programs' pictures: the sequences the suite and ncurses
// (TERM=xterm-256color) send, with the erase commands filling in the
// current background as such terminals do. A sequence it does not know
// ends it with status 3, so a comparison never passes on a guess.
//
// Usage: vt_screen FILE          the screen as text
//        vt_screen FILE_A FILE_B  "cells_differing N": cells whose glyph,
//                                 background or (for a glyph that shows)
//                                 foreground and blinking differ
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kRows = 25, kCols = 80;

struct Pen {
  int fg = -1, bg = -1;  // -1 the terminal's own; 0-255; 256 + rgb
  bool blink = false, bold = false, reverse = false;
};

struct Cell {
  std::string glyph = " ";
  Pen pen;
};

struct Terminal {
  std::vector<Cell> cells = std::vector<Cell>(kRows * kCols);
  int row = 0, col = 0;
  bool wrap_pending = false, autowrap = true;
  Pen pen;
  std::string last_glyph = " ";
  Cell& at(int r, int c) { return cells[static_cast<size_t>(r * kCols + c)]; }
};

[[noreturn]] void unknown(const std::string& what) {
  std::fprintf(stderr, "vt_screen: unknown sequence %s\n", what.c_str());
  std::exit(3);
}

void blank(Terminal& t, int r, int c) {
  Cell& cell = t.at(r, c);
  cell.glyph = " ";
  cell.pen = Pen{};
  cell.pen.bg = t.pen.bg;
}

void scroll_up(Terminal& t) {
  for (int r = 1; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) t.at(r - 1, c) = t.at(r, c);
  for (int c = 0; c < kCols; ++c) blank(t, kRows - 1, c);
}

void line_feed(Terminal& t) {
  t.wrap_pending = false;
  if (t.row + 1 < kRows)
    ++t.row;
  else
    scroll_up(t);
}

void put(Terminal& t, const std::string& glyph) {
  if (t.wrap_pending) {
    t.col = 0;
    line_feed(t);
  }
  Cell& cell = t.at(t.row, t.col);
  cell.glyph = glyph;
  cell.pen = t.pen;
  t.last_glyph = glyph;
  if (t.col + 1 < kCols)
    ++t.col;
  else if (t.autowrap)
    t.wrap_pending = true;
}

int param(const std::vector<int>& p, size_t i, int fallback) {
  return i < p.size() && p[i] > 0 ? p[i] : fallback;
}

void sgr(Terminal& t, const std::vector<int>& p) {
  if (p.empty()) t.pen = Pen{};
  for (size_t i = 0; i < p.size(); ++i) {
    const int n = p[i] < 0 ? 0 : p[i];
    if (n == 0) {
      t.pen = Pen{};
    } else if (n == 1) {
      t.pen.bold = true;
    } else if (n == 22) {
      t.pen.bold = false;
    } else if (n == 5) {
      t.pen.blink = true;
    } else if (n == 25) {
      t.pen.blink = false;
    } else if (n == 7) {
      t.pen.reverse = true;
    } else if (n == 27) {
      t.pen.reverse = false;
    } else if (n >= 30 && n <= 37) {
      t.pen.fg = n - 30;
    } else if (n >= 90 && n <= 97) {
      t.pen.fg = n - 90 + 8;
    } else if (n == 39) {
      t.pen.fg = -1;
    } else if (n >= 40 && n <= 47) {
      t.pen.bg = n - 40;
    } else if (n >= 100 && n <= 107) {
      t.pen.bg = n - 100 + 8;
    } else if (n == 49) {
      t.pen.bg = -1;
    } else if ((n == 38 || n == 48) && i + 2 < p.size() && p[i + 1] == 5) {
      (n == 38 ? t.pen.fg : t.pen.bg) = p[i + 2];
      i += 2;
    } else if ((n == 38 || n == 48) && i + 4 < p.size() && p[i + 1] == 2) {
      (n == 38 ? t.pen.fg : t.pen.bg) = 256 + (p[i + 2] << 16) + (p[i + 3] << 8) + p[i + 4];
      i += 4;
    } else {
      unknown("SGR " + std::to_string(n));
    }
  }
}

void mode(Terminal& t, bool dec, const std::vector<int>& p, bool set) {
  for (int n : p) {
    if (dec && n == 7) {
      t.autowrap = set;
    } else if (dec && n == 1049) {  // the other screen, blank
      for (Cell& c : t.cells) c = Cell{};
    } else if (dec && (n == 25 || n == 1 || n == 12 || n == 1000 || n == 1002 || n == 1006 || n == 2004)) {
      // cursor, keypad and mouse modes: nothing on the screen
    } else if (!dec && n == 4 && !set) {
      // replace mode, as it was
    } else {
      unknown(std::string("mode ") + (dec ? "?" : "") + std::to_string(n) + (set ? "h" : "l"));
    }
  }
}

// One CSI sequence: its private mark, numbers and final byte.
void csi(Terminal& t, char mark, const std::vector<int>& p, char final) {
  const bool dec = mark == '?';
  if (mark && !dec) {
    if (final == 'm' || final == 'c') return;  // modifier settings, queries
    unknown(std::string("CSI ") + mark + final);
  }
  if (std::string_view("HfG`dABCDJKXr").find(final) != std::string_view::npos) t.wrap_pending = false;
  switch (final) {
    case 'H':
    case 'f':
      t.row = std::min(param(p, 0, 1), kRows) - 1;
      t.col = std::min(param(p, 1, 1), kCols) - 1;
      break;
    case 'G':
    case '`':
      t.col = std::min(param(p, 0, 1), kCols) - 1;
      break;
    case 'd':
      t.row = std::min(param(p, 0, 1), kRows) - 1;
      break;
    case 'A':
      t.row = std::max(0, t.row - param(p, 0, 1));
      break;
    case 'B':
      t.row = std::min(kRows - 1, t.row + param(p, 0, 1));
      break;
    case 'C':
      t.col = std::min(kCols - 1, t.col + param(p, 0, 1));
      break;
    case 'D':
      t.col = std::max(0, t.col - param(p, 0, 1));
      break;
    case 'J': {
      const int how = p.empty() ? 0 : p[0];
      const int from = how == 0 ? t.row * kCols + t.col : 0;
      const int to = how == 1 ? t.row * kCols + t.col + 1 : kRows * kCols;
      if (how < 0 || how > 2) unknown("ED");
      for (int i = from; i < to; ++i) blank(t, i / kCols, i % kCols);
      break;
    }
    case 'K': {
      const int how = p.empty() ? 0 : p[0];
      const int from = how == 0 ? t.col : 0, to = how == 1 ? t.col + 1 : kCols;
      for (int c = from; c < to; ++c) blank(t, t.row, c);
      break;
    }
    case 'X':
      for (int c = t.col; c < std::min(kCols, t.col + param(p, 0, 1)); ++c) blank(t, t.row, c);
      break;
    case 'b':
      for (int i = 0; i < param(p, 0, 1); ++i) put(t, t.last_glyph);
      break;
    case 'm':
      sgr(t, p);
      break;
    case 'h':
    case 'l':
      mode(t, dec, p, final == 'h');
      break;
    case 'r':  // scrolling region: the whole screen is all either program uses
      t.row = t.col = 0;
      break;
    case 't':  // window operations
      break;
    default:
      unknown(std::string("CSI ") + final);
  }
}

Terminal play(const std::string& bytes) {
  Terminal t;
  size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == 0x1b) {
      if (i + 1 >= bytes.size()) break;
      const char next = bytes[i + 1];
      if (next == '[') {
        size_t j = i + 2;
        char mark = 0;
        if (j < bytes.size() && (bytes[j] == '?' || bytes[j] == '>' || bytes[j] == '=')) mark = bytes[j++];
        std::vector<int> p;
        int n = -1;
        while (j < bytes.size() && ((bytes[j] >= '0' && bytes[j] <= '9') || bytes[j] == ';')) {
          if (bytes[j] == ';') {
            p.push_back(n);
            n = -1;
          } else {
            n = (n < 0 ? 0 : n * 10) + (bytes[j] - '0');
          }
          ++j;
        }
        if (n >= 0 || !p.empty()) p.push_back(n);
        if (j >= bytes.size()) break;
        csi(t, mark, p, bytes[j]);
        i = j + 1;
      } else if (next == '(' || next == ')') {
        if (i + 2 < bytes.size() && bytes[i + 2] != 'B') unknown(std::string("charset ") + bytes[i + 2]);
        i += 3;
      } else if (next == '=' || next == '>') {
        i += 2;  // keypad modes
      } else {
        unknown(std::string("ESC ") + next);
      }
    } else if (b == '\r') {
      t.col = 0;
      t.wrap_pending = false;
      ++i;
    } else if (b == '\n') {
      line_feed(t);
      ++i;
    } else if (b == '\b') {
      t.col = std::max(0, t.col - 1);
      t.wrap_pending = false;
      ++i;
    } else if (b == '\a') {
      ++i;
    } else if (b < 0x20 || b == 0x7f) {
      unknown("control " + std::to_string(b));
    } else {
      const size_t len = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 1;
      put(t, bytes.substr(i, len));
      i += len;
    }
  }
  return t;
}

std::string read_all(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "vt_screen: cannot read %s\n", path);
    std::exit(2);
  }
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool same(const Cell& a, const Cell& b) {
  if (a.glyph != b.glyph || a.pen.bg != b.pen.bg || a.pen.reverse != b.pen.reverse) return false;
  if (a.glyph == " ") return true;
  return a.pen.fg == b.pen.fg && a.pen.blink == b.pen.blink && a.pen.bold == b.pen.bold;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) {
    Terminal t = play(read_all(argv[1]));
    for (int r = 0; r < kRows; ++r) {
      std::string line;
      for (int c = 0; c < kCols; ++c) line += t.at(r, c).glyph;
      std::printf("%s\n", line.c_str());
    }
    return 0;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: vt_screen FILE [FILE_B]\n");
    return 2;
  }
  Terminal a = play(read_all(argv[1])), b = play(read_all(argv[2]));
  int differing = 0;
  for (size_t i = 0; i < a.cells.size(); ++i) differing += same(a.cells[i], b.cells[i]) ? 0 : 1;
  std::printf("cells_differing %d\n", differing);
  return 0;
}
