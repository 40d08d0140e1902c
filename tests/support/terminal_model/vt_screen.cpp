/*
 * Turns a byte stream into the picture an 80 x 25 terminal would show, and compares such pictures.
 * play cuts the bytes into control characters, escape sequences and UTF-8 characters; csi acts on
 * a sequence or hands it to sgr or mode, and put writes a character at the cursor. They share the
 * cursor, the waiting wrap and the pen, so the order of the bytes decides the result. What they do
 * not recognise ends in an exception.
 */
#include "tests/support/terminal_model/vt_screen.h"

#include <algorithm>

namespace vt {

namespace {

// An omitted number, held as -1, and a 0 both take the fallback: "CSI ;5H" arrives as {-1, 5} and
// means row 1, column 5.
int param(const std::vector<int>& p, size_t i, int fallback) {
  return i < p.size() && p[i] > 0 ? p[i] : fallback;
}

[[noreturn]] void unknown(const std::string& what) { throw UnknownSequence("unknown sequence " + what); }

}  // namespace

void Screen::blank(int r, int c) {
  Cell& cell = at(r, c);
  cell.glyph = " ";
  cell.pen = Pen{};
  if (erase_ == Erase::in_colour) cell.pen.bg = pen.bg;
}

// The column stays as it is; a caller that wants the start of the next row sets col itself, as put
// does.
void Screen::line_feed() {
  wrap_pending = false;
  if (row + 1 < kRows) {
    ++row;
    return;
  }
  // The last row scrolls the screen up, the new row blank.
  std::move(cells_.begin() + kCols, cells_.end(), cells_.begin());
  for (int c = 0; c < kCols; ++c) blank(kRows - 1, c);
}

void Screen::put(const std::string& glyph) {
  // The wrap is carried out only when another glyph comes: 80 glyphs on the last row leave the
  // screen in place, the 81st scrolls it. With autowrap off no wrap is left waiting, and later
  // glyphs overwrite column 79.
  if (wrap_pending) {
    col = 0;
    line_feed();
  }
  Cell& cell = at(row, col);
  cell.glyph = glyph;
  cell.pen = pen;
  last_glyph_ = glyph;
  if (col + 1 < kCols)
    ++col;
  else if (autowrap)
    wrap_pending = true;
}

void Screen::sgr(const std::vector<int>& p) {
  if (p.empty()) pen = Pen{};
  for (size_t i = 0; i < p.size(); ++i) {
    // An omitted number counts as 0: {1, -1, 5} turns bold on, resets the pen, then turns blinking
    // on, leaving only blinking.
    const int n = p[i] < 0 ? 0 : p[i];
    if (n == 0) {
      pen = Pen{};
    } else if (n == 1) {
      pen.bold = true;
    } else if (n == 22) {
      pen.bold = false;
    } else if (n == 5) {
      pen.blink = true;
    } else if (n == 25) {
      pen.blink = false;
    } else if (n == 7) {
      pen.reverse = true;
    } else if (n == 27) {
      pen.reverse = false;
    } else if (n >= 30 && n <= 37) {
      pen.fg = n - 30;
    } else if (n >= 90 && n <= 97) {
      pen.fg = n - 90 + 8;
    } else if (n == 39) {
      pen.fg = -1;
    } else if (n >= 40 && n <= 47) {
      pen.bg = n - 40;
    } else if (n >= 100 && n <= 107) {
      pen.bg = n - 100 + 8;
    } else if (n == 49) {
      pen.bg = -1;
    } else if ((n == 38 || n == 48) && i + 2 < p.size() && p[i + 1] == 5) {
      (n == 38 ? pen.fg : pen.bg) = p[i + 2];
      // Skips the numbers just used; read again as codes, the 5 and 1 of 38;5;1 would turn on
      // blinking and bold.
      i += 2;
    } else if ((n == 38 || n == 48) && i + 4 < p.size() && p[i + 1] == 2) {
      // With the three parts held to 0-255 the sum cannot fall among the palette's numbers: 255,
      // 128, 0 gives 256 + 16711680 + 32768 = 16744704.
      for (size_t k = i + 2; k <= i + 4; ++k)
        if (p[k] < 0 || p[k] > 255) unknown("SGR colour " + std::to_string(p[k]));
      (n == 38 ? pen.fg : pen.bg) = 256 + (p[i + 2] << 16) + (p[i + 3] << 8) + p[i + 4];
      i += 4;
    } else {
      unknown("SGR " + std::to_string(n));
    }
  }
}

void Screen::mode(bool dec, const std::vector<int>& p, bool set) {
  for (int n : p) {
    if (dec && n == 7) {
      autowrap = set;
    } else if (dec && n == 25) {
      cursor_visible = set;
    } else if (dec && n == 1049) {  // the other screen, blank
      // Both h and l blank the cells, in the terminal's own colours whatever erase_ says; the
      // cursor and the pen stay.
      for (Cell& c : cells_) c = Cell{};
    } else if (dec && (n == 1 || n == 12 || n == 1000 || n == 1002 || n == 1006 || n == 2004)) {
      // keypad, cursor blinking and mouse modes: nothing on the screen
    } else if (!dec && n == 4 && !set) {
      // replace mode, as it was
    } else {
      unknown(std::string("mode ") + (dec ? "?" : "") + std::to_string(n) + (set ? "h" : "l"));
    }
  }
}

// One CSI sequence: its private mark, numbers and final byte.
void Screen::csi(char mark, const std::vector<int>& p, char final) {
  const bool dec = mark == '?';
  if (mark && !dec) {
    if (final == 'm' || final == 'c') return;  // modifier settings, queries
    unknown(std::string("CSI ") + mark + final);
  }
  // These finals drop a waiting wrap. Colours and modes leave it, so a colour change after column
  // 79 does not stop the next glyph from wrapping, and 'b' leaves it because put has to act on it.
  if (std::string_view("HfG`dABCDJKXr").find(final) != std::string_view::npos) wrap_pending = false;
  switch (final) {
    case 'H':
    case 'f':
      row = std::min(param(p, 0, 1), kRows) - 1;
      col = std::min(param(p, 1, 1), kCols) - 1;
      break;
    case 'G':
    case '`':
      col = std::min(param(p, 0, 1), kCols) - 1;
      break;
    case 'd':
      row = std::min(param(p, 0, 1), kRows) - 1;
      break;
    case 'A':
      row = std::max(0, row - param(p, 0, 1));
      break;
    case 'B':
      row = std::min(kRows - 1, row + param(p, 0, 1));
      break;
    case 'C':
      col = std::min(kCols - 1, col + param(p, 0, 1));
      break;
    case 'D':
      col = std::max(0, col - param(p, 0, 1));
      break;
    case 'J': {
      const int how = p.empty() ? 0 : p[0];
      if (how < 0 || how > 2) unknown("ED " + std::to_string(how));
      // The cursor's own cell is erased both ways: at row 2, column 5, how 0 takes cells 165 to
      // 1999 and how 1 takes 0 to 165. The cursor does not move.
      const int from = how == 0 ? row * kCols + col : 0;
      const int to = how == 1 ? row * kCols + col + 1 : kRows * kCols;
      for (int i = from; i < to; ++i) blank(i / kCols, i % kCols);
      break;
    }
    case 'K': {
      const int how = p.empty() ? 0 : p[0];
      if (how < 0 || how > 2) unknown("EL " + std::to_string(how));
      const int from = how == 0 ? col : 0, to = how == 1 ? col + 1 : kCols;
      for (int c = from; c < to; ++c) blank(row, c);
      break;
    }
    case 'X':
      for (int c = col; c < std::min(kCols, col + param(p, 0, 1)); ++c) blank(row, c);
      break;
    case 'b':
      // Repeats go through put, so they take the present pen, and wrap and scroll like glyphs sent
      // one by one.
      for (int i = 0; i < param(p, 0, 1); ++i) put(last_glyph_);
      break;
    case 'm':
      sgr(p);
      break;
    case 'h':
    case 'l':
      mode(dec, p, final == 'h');
      break;
    case 'r':  // scrolling region: the whole screen is all this model keeps; the cursor goes home
      if (param(p, 0, 1) != 1 || param(p, 1, kRows) != kRows) unknown("a scrolling region");
      row = col = 0;
      break;
    case 't':  // window operations
      break;
    default:
      unknown(std::string("CSI ") + final);
  }
}

void Screen::play(std::string_view more) {
  std::string bytes = std::move(pending_);
  bytes.append(more);
  pending_.clear();
  size_t i = 0;
  // Keeps the bytes from the start of the unfinished sequence. Nothing of it has been acted on
  // yet, so parsing it again from its first byte in the next call applies it once.
  auto wait_for_rest = [&] { pending_ = bytes.substr(i); };
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == 0x1b) {
      if (i + 1 >= bytes.size()) return wait_for_rest();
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
            // The cap keeps a long run of digits from overflowing int: at most 99999 * 10 + 9 is
            // computed.
            n = std::min((n < 0 ? 0 : n * 10) + (bytes[j] - '0'), 99999);
          }
          ++j;
        }
        if (n >= 0 || !p.empty()) p.push_back(n);
        if (j >= bytes.size()) return wait_for_rest();
        csi(mark, p, bytes[j]);
        i = j + 1;
      } else if (next == '(' || next == ')') {
        if (i + 2 >= bytes.size()) return wait_for_rest();
        if (bytes[i + 2] != 'B') unknown(std::string("charset ") + bytes[i + 2]);
        i += 3;
      } else if (next == '=' || next == '>') {
        i += 2;  // keypad modes
      } else {
        unknown(std::string("ESC ") + next);
      }
    } else if (b == '\r') {
      col = 0;
      wrap_pending = false;
      ++i;
    } else if (b == '\n') {
      line_feed();
      ++i;
    } else if (b == '\b') {
      col = std::max(0, col - 1);
      wrap_pending = false;
      ++i;
    } else if (b == '\a') {
      ++i;
    } else if (b < 0x20 || b == 0x7f) {
      unknown("control " + std::to_string(b));
    } else {
      const size_t len = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 1;
      if (i + len > bytes.size()) return wait_for_rest();
      put(bytes.substr(i, len));
      i += len;
    }
  }
}

// Only set colours can hide a glyph: -1 for both means the terminal's own foreground on its own
// background, which do not count as equal.
bool shows_glyph(const Cell& c) { return c.glyph != " " && !(c.pen.fg >= 0 && c.pen.fg == c.pen.bg); }

bool look_alike(const Cell& a, const Cell& b) {
  if (a.pen.bg != b.pen.bg || a.pen.reverse != b.pen.reverse) return false;
  const bool glyph = shows_glyph(a);
  if (glyph != shows_glyph(b)) return false;
  // Blanks that differ only in foreground, bold or blinking count as alike.
  if (!glyph) return true;
  return a.glyph == b.glyph && a.pen.fg == b.pen.fg && a.pen.blink == b.pen.blink && a.pen.bold == b.pen.bold;
}

int cells_differing(const Screen& a, const Screen& b) {
  int differing = 0;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) differing += look_alike(a.at(r, c), b.at(r, c)) ? 0 : 1;
  return differing;
}

}  // namespace vt
