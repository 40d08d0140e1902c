#include "platform/terminal/vt_output.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "platform/terminal/glyph_encoding.h"

namespace dos {

namespace {

// DOS colour order (blue first) to ANSI order (red first).
constexpr int kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

struct Rgb {
  int r, g, b;
};
// The CGA palette: brown (6) is #AA5500, not dark yellow.
constexpr Rgb kCga[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

void append_int(std::string& out, int n) { out += std::to_string(n); }

void append_rgb(std::string& out, int selector, const Rgb& c) {
  append_int(out, selector);
  out += ";2;";
  append_int(out, c.r);
  out += ';';
  append_int(out, c.g);
  out += ';';
  append_int(out, c.b);
}

// One SGR with only the parts that differ from what is set.
void set_colours(std::string& out, ShownScreen& s, int fg, int bg, int blink, ColourDepth depth) {
  if (fg == s.sgr_fg && bg == s.sgr_bg && blink == s.sgr_blink) return;
  // From an unknown state: reset ("0"), then set everything.
  const bool reset = s.sgr_fg < 0 || s.sgr_bg < 0 || s.sgr_blink < 0;
  std::string params(reset ? 1 : 0, '0');
  if (reset) {
    s.sgr_blink = 0;
    s.sgr_fg = s.sgr_bg = -1;
  }
  auto add = [&](auto&& write) {
    if (!params.empty()) params += ';';
    write();
  };
  if (blink != s.sgr_blink) add([&] { params += blink ? "5" : "25"; });
  if (fg != s.sgr_fg)
    add([&] {
      if (depth == ColourDepth::truecolor)
        append_rgb(params, 38, kCga[fg]);
      else
        append_int(params, (fg < 8 ? 30 : 90) + kAnsiOf[fg % 8]);
    });
  if (bg != s.sgr_bg)
    add([&] {
      if (depth == ColourDepth::truecolor)
        append_rgb(params, 48, kCga[bg]);
      else
        append_int(params, 40 + kAnsiOf[bg]);
    });
  out += "\x1b[";
  out += params;
  out += 'm';
  s.sgr_fg = fg;
  s.sgr_bg = bg;
  s.sgr_blink = blink;
}

// A cell whose glyph cannot be seen (a blank, or a glyph in the colour of
// its background) goes out as a blank, and then only its background counts.
bool looks_blank(const Cell& c) { return c.ch == ' ' || c.fg % 16 == c.bg % 8; }

std::string_view glyph_of(const Cell& c) {
  return looks_blank(c) ? std::string_view(" ") : terminal_glyph(c.ch);
}

// Sets what the cell needs: for a blank only the background, keeping the
// foreground and blinking as they are where they are known.
void set_colours_for(std::string& out, ShownScreen& s, const Cell& c, ColourDepth depth) {
  const int fg = c.fg % 16, bg = c.bg % 8, blink = c.fg >= 16 ? 1 : 0;
  if (looks_blank(c) && s.sgr_fg >= 0 && s.sgr_blink >= 0) {
    set_colours(out, s, s.sgr_fg, bg, s.sgr_blink, depth);
  } else {
    set_colours(out, s, fg, bg, blink, depth);
  }
}

// Whether the cell, drawn now with the colours set, shows as it does.
bool same_with_colours_set(const ShownScreen& s, const Cell& c) {
  if (c.bg % 8 != s.sgr_bg) return false;
  return looks_blank(c) || (c.fg % 16 == s.sgr_fg && (c.fg >= 16 ? 1 : 0) == s.sgr_blink);
}

int digits(int n) { return n >= 10 ? 2 : 1; }

// Moves the cursor the cheapest way: a carriage return to column 1 (with a
// line feed, of the next row), the cells in between written again where
// they show as they are, a move forward, or a move to the row and column;
// never more bytes than needed. A line feed never scrolls: it goes at most
// to the last row, and the frames' terminal has no scrolling region.
void move_to(std::string& out, ShownScreen& s, const Video& video, int row, int col) {
  if (s.row == row && s.col == col) return;
  const int absolute = 4 + digits(row) + digits(col);
  // The cells between, written again where they show as they are; more
  // bytes than limit: not worth it.
  auto again_up_to = [&](size_t limit) {
    std::string again;
    for (int c = s.col; c < col; ++c) {
      const int r0 = row - 1, c0 = c - 1;
      if (!s.known[r0][c0] || !video.written[r0][c0] || !same_with_colours_set(s, s.cells[r0][c0]))
        return std::string();
      again += glyph_of(s.cells[r0][c0]);
      if (again.size() > limit) return std::string();
    }
    return again;
  };
  const bool same_row_forward = s.row == row && s.col > 0 && col > s.col;
  const int forward = same_row_forward ? 3 + digits(col - s.col) : absolute + 1;
  const std::string again =
      same_row_forward ? again_up_to(static_cast<size_t>(std::min(forward, absolute))) : std::string();
  if (s.row == row && col == 1) {
    out += '\r';
  } else if (s.row > 0 && row == s.row + 1 && col == 1) {
    out += "\r\n";
  } else if (!again.empty()) {
    out += again;
  } else if (forward < absolute) {
    out += "\x1b[";
    append_int(out, col - s.col);
    out += 'C';
  } else {
    out += "\x1b[";
    append_int(out, row);
    out += ';';
    append_int(out, col);
    out += 'H';
  }
  s.row = row;
  s.col = col;
}

}  // namespace

namespace {

// The shown screen travels as it lies in memory, behind a mark that names its
// form and size, between programs of one build.
constexpr char kShownMark[] = "crumbwell shown screen 1:";
static_assert(std::is_trivially_copyable_v<ShownScreen>);

}  // namespace

std::string shown_to_bytes(const ShownScreen& shown) {
  std::string out(kShownMark);
  out += std::to_string(sizeof shown);
  out += ':';
  out.append(reinterpret_cast<const char*>(&shown), sizeof shown);
  return out;
}

bool shown_from_bytes(std::string_view bytes, ShownScreen& shown) {
  const std::string head = std::string(kShownMark) + std::to_string(sizeof shown) + ":";
  if (bytes.size() != head.size() + sizeof shown || !bytes.starts_with(head)) return false;
  ShownScreen read;
  std::memcpy(&read, bytes.data() + head.size(), sizeof read);
  // Only a picture whose numbers make sense is taken.
  if (read.row < 0 || read.row > kRows || read.col < 0 || read.col > kCols) return false;
  shown = read;
  return true;
}

ColourDepth colour_depth_for(const char* colorterm, const char* term) {
  const bool says_truecolor =
      colorterm && (std::strcmp(colorterm, "truecolor") == 0 || std::strcmp(colorterm, "24bit") == 0);
  if (!says_truecolor) return ColourDepth::ansi16;
  const std::string_view t = term ? term : "";
  for (std::string_view cannot : {"screen", "linux", "vt", "dumb", "ansi", "cons"})
    if (t.starts_with(cannot) && t.find("direct") == std::string_view::npos) return ColourDepth::ansi16;
  return ColourDepth::truecolor;
}

void forget_shown(ShownScreen& shown, bool clear) {
  std::memset(shown.known, 0, sizeof shown.known);
  shown.row = shown.col = 0;
  shown.sgr_fg = shown.sgr_bg = shown.sgr_blink = -1;
  shown.cursor_visible = -1;
  shown.clear_first = clear;
}

bool terminal_erases_in_colour(const char* term) {
  const std::string_view t = term ? term : "";
  for (std::string_view name :
       {"xterm", "tmux", "linux", "rxvt", "alacritty", "kitty", "foot", "vte", "konsole"})
    if (t.starts_with(name)) return true;
  return false;
}

namespace {

// Erasing costs this much at the least; a shorter run of blanks is written.
constexpr int kShortestErase = 6;
// A clear of the screen in one background may pay only where at least this
// many blanks of it are still to draw.
constexpr int kBlanksWorthAClear = 500;

// Whether a cell shown looks as the cell to draw does: the same, or both
// blanks of one background.
bool shows_as(const Cell& shown, const Cell& cell) {
  return shown == cell || (looks_blank(shown) && looks_blank(cell) && shown.bg % 8 == cell.bg % 8);
}

// The background a clear of the screen could go in before a frame that
// draws every cell, most of them blanks of that background still to draw;
// -1 where a clear cannot pay, or would take cells the program leaves alone.
int background_worth_a_clear(const ShownScreen& s, const Video& video) {
  int blanks[8] = {};
  int total = 0;  // blanks still to draw, of any background
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      if (!video.written[r][c]) return -1;
      const Cell& cell = video.cells[r][c];
      if (looks_blank(cell) && !(s.known[r][c] && shows_as(s.cells[r][c], cell))) {
        ++blanks[cell.bg % 8];
        ++total;
      }
    }
    // Not even the rows left can make it pay (a frame of a few changes).
    if (total + (kRows - 1 - r) * kCols < kBlanksWorthAClear) return -1;
  }
  const int* most = std::max_element(std::begin(blanks), std::end(blanks));
  return *most >= kBlanksWorthAClear ? static_cast<int>(most - blanks) : -1;
}

// The length of the run of blanks of one background from cell c of row r on
// that the frame may erase: cells this program wrote, showing as blanks in
// the background of the first, drawn now or already so.
int blank_run(const Video& video, int r, int c) {
  const Cell& first = video.cells[r][c];
  if (!looks_blank(first)) return 0;
  int n = 0;
  while (c + n < kCols) {
    const Cell& cell = video.cells[r][c + n];
    if (!video.written[r][c + n] || !looks_blank(cell) || cell.bg % 8 != first.bg % 8) break;
    ++n;
  }
  return n;
}

// The frame drawn one way: after a clear of the screen in background
// clear_in, or (clear_in -1) over what is shown, cleared in the terminal's
// own colours first where nothing shown is known.
std::string draw_frame(ShownScreen& s, const Video& video, ColourDepth depth, bool erase_in_colour,
                       int clear_in) {
  std::string out;
  if (s.clear_first && clear_in < 0) {
    out += "\x1b[0m\x1b[2J\x1b[r";  // blank in the terminal's own colours, no scrolling region
    s.sgr_fg = s.sgr_bg = s.sgr_blink = -1;
  } else if (clear_in >= 0) {
    // Blank in the background most of the screen takes: its blanks are
    // drawn by the clear.
    if (s.clear_first) out += "\x1b[r";
    const int fg = s.sgr_fg >= 0 && s.sgr_blink >= 0 ? s.sgr_fg : Colour::light_grey;
    set_colours(out, s, fg, clear_in, s.sgr_blink >= 0 ? s.sgr_blink : 0, depth);
    out += "\x1b[2J";
    const Cell blank{' ', static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(clear_in)};
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c) {
        s.cells[r][c] = blank;
        s.known[r][c] = true;
      }
  }
  s.clear_first = false;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      if (!video.written[r][c]) continue;
      const Cell& cell = video.cells[r][c];
      if (s.known[r][c] && shows_as(s.cells[r][c], cell)) continue;
      move_to(out, s, video, r + 1, c + 1);
      set_colours_for(out, s, cell, depth);
      const int run = erase_in_colour ? blank_run(video, r, c) : 0;
      if (run >= kShortestErase) {
        // A run of blanks as one erase in the background set: to the end
        // of the row, or so many cells; the cursor stays where it is.
        if (c + run == kCols) {
          out += "\x1b[K";
        } else {
          out += "\x1b[";
          append_int(out, run);
          out += 'X';
        }
        for (int k = 0; k < run; ++k) {
          s.cells[r][c + k] = video.cells[r][c + k];
          s.known[r][c + k] = true;
        }
        c += run - 1;
        continue;
      }
      out += glyph_of(cell);
      s.cells[r][c] = cell;
      s.known[r][c] = true;
      // After column 80 the cursor stays on the row, on the last column or
      // (where the terminal wraps after all) waiting to wrap there: a
      // carriage return brings it to column 1 of the row either way, but
      // its column is not known.
      s.col = c + 1 < kCols ? c + 2 : 0;
    }
  }
  if (video.cursor_shown) {
    move_to(out, s, video, video.row, video.col);
    if (s.cursor_visible != 1) out += "\x1b[?25h";
    s.cursor_visible = 1;
  } else if (s.cursor_visible != 0) {
    out += "\x1b[?25l";
    s.cursor_visible = 0;
  }
  return out;
}

}  // namespace

std::string frame_update(ShownScreen& s, const Video& video, ColourDepth depth, bool erase_in_colour) {
  const int clear_in = erase_in_colour ? background_worth_a_clear(s, video) : -1;
  if (clear_in < 0) return draw_frame(s, video, depth, erase_in_colour, -1);
  // A clear pays only against the cells that really change: a frame over a
  // picture that already shows most of it is cheaper drawn over it. Both
  // ways are worked out and the shorter goes.
  ShownScreen cleared = s;
  std::string with_clear = draw_frame(cleared, video, depth, erase_in_colour, clear_in);
  std::string without = draw_frame(s, video, depth, erase_in_colour, -1);
  if (with_clear.size() >= without.size()) return without;
  s = cleared;
  return with_clear;
}

}  // namespace dos
