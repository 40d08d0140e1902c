/*
 * Checks the bytes that dos::frame_update produces by playing them into a model terminal and
 * comparing the result with video memory, cell by cell. FrameReplay keeps the two halves that must
 * agree: the terminal itself and the record of what it is believed to show. Its start, shell and
 * resize methods change both the way real events would, and frame() then sends one update and
 * words the differences. StressFrames drives it with pictures and events drawn from a caller's
 * choices, stopping at the first bad frame.
 */
#include "tests/support/terminal_model/frame_replay.h"

#include <cstdio>
#include <random>
#include <vector>

#include "platform/cp437.h"

namespace crumb::test {

// Both erase behaviours at both colour depths. The name and the erase field must agree: frame()
// asks by name whether erasing takes the current background, while the model terminal goes by the
// field.
const TerminalKind kTerminalKinds[4] = {
    {"xterm-256color", vt::Erase::in_colour, dos::ColourDepth::ansi16},
    {"xterm-256color", vt::Erase::in_colour, dos::ColourDepth::truecolor},
    {"screen", vt::Erase::in_default, dos::ColourDepth::ansi16},
    {"screen", vt::Erase::in_default, dos::ColourDepth::truecolor},
};

std::string describe(const TerminalKind& kind) {
  return std::string(kind.term) + (kind.depth == dos::ColourDepth::truecolor ? ", 24-bit" : ", 16 colours");
}

namespace {

// DOS colour order (blue first) to ANSI order (red first), and the CGA
// palette the 24-bit codes use.
constexpr int kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};
// Entry 6 is the CGA's brown, AA5500, rather than a dark yellow.
constexpr int kCga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                          0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// A pen colour is negative for the terminal's default, 0 to 255 for a palette number, and 256 plus
// the RGB value for a 24-bit colour, so 256 + 0xAA5500 reads "#AA5500".
std::string colour_text(int colour) {
  if (colour < 0) return "default";
  if (colour < 256) return std::to_string(colour);
  char rgb[16];
  std::snprintf(rgb, sizeof rgb, "#%06X", colour - 256);
  return rgb;
}

std::string cell_text(const vt::Cell& c) {
  std::string s = "'" + c.glyph + "' " + colour_text(c.pen.fg) + " on " + colour_text(c.pen.bg);
  if (c.pen.blink) s += " blinking";
  if (c.pen.bold) s += " bold";
  if (c.pen.reverse) s += " reversed";
  return s;
}

// The differences of one frame, the first few in words.
class Findings {
 public:
  void note(const std::string& what) {
    // Every difference is counted but only four are worded; six differences end in "; and 2 more".
    if (++count_ <= 4) text_ += (text_.empty() ? "" : "; ") + what;
  }
  std::string text() const {
    return count_ <= 4 ? text_ : text_ + "; and " + std::to_string(count_ - 4) + " more";
  }

 private:
  int count_ = 0;
  std::string text_;
};

std::string at_text(int r, int c) {
  return "row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1);
}

}  // namespace

// The look a DOS cell must have on the terminal. Foregrounds 16 to 31 are 0 to 15 blinking: in 16
// colours, 28 on 1 becomes 12 blinking, so ANSI 1 + 8 = 9, on ANSI 4. Bright colours are asked for
// by number, not by bold.
vt::Cell look_of(const dos::Cell& cell, dos::ColourDepth depth) {
  const int fg = cell.fg % 16, bg = cell.bg % 8;
  vt::Cell look;
  look.glyph = std::string(dos::cp437_glyph(cell.ch));
  const bool rgb = depth == dos::ColourDepth::truecolor;
  look.pen.fg = rgb ? 256 + kCga[fg] : kAnsiOf[fg % 8] + (fg >= 8 ? 8 : 0);
  look.pen.bg = rgb ? 256 + kCga[bg] : kAnsiOf[bg];
  look.pen.blink = cell.fg >= 16;
  return look;
}

FrameReplay::FrameReplay(const TerminalKind& kind) : kind_(kind), terminal_(kind.erase) {}

// As the terminal backend starts a program: the other screen opened by the
// first; no line wrap and the cursor hidden by each.
void FrameReplay::start_first() {
  terminal_.play("\x1b[?1049h\x1b[r\x1b[?7l\x1b[?25l");
  shown_ = dos::ShownScreen{};
  // A fresh record knows nothing of the cursor, but the bytes just played have hidden it.
  shown_.cursor_visible = 0;
}

void FrameReplay::start_after_switch() {
  dos::ShownScreen next;
  // The record takes the trip through bytes that carries it from one program to the next. If it
  // cannot be read back, the new program starts knowing nothing of the screen.
  if (!dos::shown_from_bytes(dos::shown_to_bytes(shown_), next)) next = dos::ShownScreen{};
  shown_ = next;
  terminal_.play("\x1b[?7l\x1b[?25l");
  shown_.cursor_visible = 0;
}

void FrameReplay::shell(std::string_view what_it_wrote) {
  // Colours, wrap and cursor are put back before the shell's output is played, so long lines wrap
  // as they would for a user. The record is forgotten only afterwards, since that output may have
  // changed the picture.
  terminal_.play("\x1b[0m\x1b[?7h\x1b[?25h");
  terminal_.play(what_it_wrote);
  terminal_.play("\x1b[?1049h\x1b[?7l\x1b[?25l");
  dos::forget_shown(shown_, true);
  shown_.cursor_visible = 0;
}

void FrameReplay::resize() { dos::forget_shown(shown_, true); }

std::string FrameReplay::frame(const dos::Video& video) {
  // The copy is taken before the bytes are played, because cells the program never wrote must
  // still look as they did. They are exempt only when the record asked for a clear first.
  const vt::Screen before = terminal_;
  const bool may_clear = shown_.clear_first;
  last_bytes_ = dos::frame_update(shown_, video, kind_.depth, dos::terminal_erases_in_colour(kind_.term));
  bytes_sent_ += last_bytes_.size();
  try {
    terminal_.play(last_bytes_);
  } catch (const vt::UnknownSequence& e) {
    // A sequence the model does not know ends the check at once, since the cells after it would
    // mean nothing.
    return e.what();
  }
  Findings found;
  for (int r = 0; r < vt::kRows; ++r) {
    for (int c = 0; c < vt::kCols; ++c) {
      const vt::Cell& shows = terminal_.at(r, c);
      if (video.written[r][c]) {
        const vt::Cell want = look_of(video.cells[r][c], kind_.depth);
        if (!vt::look_alike(shows, want))
          found.note(at_text(r, c) + " shows " + cell_text(shows) + " for " + cell_text(want));
      } else if (!may_clear && !vt::look_alike(shows, before.at(r, c))) {
        found.note(at_text(r, c) + ", not written, shows " + cell_text(shows) + " where it showed " +
                   cell_text(before.at(r, c)));
      }
    }
  }
  // The position matters only while the cursor shows. Video counts from 1 and the terminal from 0,
  // so video row 25 is terminal row 24.
  if (video.cursor_shown != terminal_.cursor_visible)
    found.note(video.cursor_shown ? "the cursor is hidden while the line editor waits"
                                  : "the cursor shows while no line editor waits");
  else if (video.cursor_shown && (terminal_.row != video.row - 1 || terminal_.col != video.col - 1))
    found.note("the cursor stands at " + at_text(terminal_.row, terminal_.col) + ", not at " +
               at_text(video.row - 1, video.col - 1));
  return found.text();
}

// Puts the terminal in an arbitrary state, as if something else had drawn on it. The same seed
// gives the same state, so a failure can be repeated.
void scramble(vt::Screen& t, unsigned seed) {
  std::minstd_rand random(seed);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const char* glyphs[] = {" ", "x", "░", "█", "─"};
  auto any_pen = [&] {
    vt::Pen pen;
    // From -1, the default colour, to 16, one past the sixteen colours the programs use.
    pen.fg = pick(18) - 1;
    pen.bg = pick(3) == 0 ? 256 + pick(1 << 24) : pick(10) - 1;
    pen.blink = pick(4) == 0;
    pen.bold = pick(4) == 0;
    pen.reverse = pick(6) == 0;
    return pen;
  };
  // Braces evaluate their items from left to right, so the glyph is drawn before the pen whatever
  // the compiler, and a seed keeps its meaning.
  for (int r = 0; r < vt::kRows; ++r)
    for (int c = 0; c < vt::kCols; ++c) t.at(r, c) = vt::Cell{glyphs[pick(5)], any_pen()};
  t.pen = any_pen();
  t.row = pick(vt::kRows);
  t.col = pick(vt::kCols);
  t.autowrap = pick(2) == 0;
  // A wrap can be pending only with wrapping on and the cursor in the last column; any other
  // combination is a state no terminal reaches.
  t.wrap_pending = t.autowrap && t.col == vt::kCols - 1 && pick(2) == 0;
  t.cursor_visible = pick(2) == 0;
}

namespace {

// Video memory as the frames build it, from the choices.
class StressFrames {
 public:
  // choose(n) gives a number from 0 to n - 1, or a negative one when the choices have run out.
  // Only a reference is kept, so the function must outlive this object.
  StressFrames(const TerminalKind& kind, const std::function<int(int)>& choose)
      : replay_(kind), choose_(choose) {}

  std::string run() {
    // A few backgrounds, so that runs of blanks of different ones meet.
    for (int& bg : backgrounds_) bg = pick(8);
    scramble(replay_.terminal(), static_cast<unsigned>(pick(1 << 16)));
    // The terminal is already scrambled here. The second start plays no bytes at all, so the
    // scrambled wrap mode, pen and cursor stay in force for the first frame.
    switch (pick(3)) {
      case 0:
        replay_.start_first();
        break;
      case 1:
        // Nothing known, not even whether the cursor shows.
        replay_.shown() = dos::ShownScreen{};
        break;
      default:
        replay_.start_first();
        replay_.resize();
    }
    for (;;) {
      // Of 16 values, seven paint, one moves the cursor, two disturb the session and six just send
      // a frame, so several paintings can pile up in one update. This asks choose_ directly
      // because pick() would hide the end of the choices.
      const int op = choose_(16);
      if (op < 0) break;
      if (op <= 4) {
        paint_run();
      } else if (op == 5) {
        paint_window();
      } else if (op == 6) {
        paint_screen();
      } else if (op == 7) {
        video_.cursor_shown = pick(2) == 0;
        video_.row = 1 + pick(dos::kRows);
        video_.col = pick(3) == 0 ? dos::kCols - pick(2) : 1 + pick(dos::kCols);
      } else if (op == 8) {
        if (std::string found = frame(); !found.empty()) return found;
        replay_.start_after_switch();
        // The new program has written nothing yet, so its first frame must leave the former
        // program's picture standing wherever it does not draw.
        video_ = dos::Video{};
        ++program_;
      } else if (op == 9) {
        if (std::string found = frame(); !found.empty()) return found;
        // Sent frames no longer describe the screen after this; both branches below forget the
        // record, so the next frame has to draw without relying on it.
        scramble(replay_.terminal(), static_cast<unsigned>(pick(1 << 16)));
        if (pick(2) == 0)
          replay_.shell("$ exit\r\n");
        else
          replay_.resize();  // a resize leaves the screen as it is, known or not
      } else {
        if (std::string found = frame(); !found.empty()) return found;
      }
    }
    // Whatever was painted after the last frame is still checked.
    return frame();
  }

 private:
  // Once the choices have run out this gives 0, so a painting under way finishes in a valid shape
  // before run() sees the end.
  int pick(int n) {
    const int c = choose_(n);
    return c < 0 ? 0 : c;
  }

  int background() { return backgrounds_[pick(3)]; }

  // A cell drawn: a blank, a glyph that shows, or a glyph in the colour of
  // its background (blinking or not).
  dos::Cell any_cell(int kind, int bg) {
    const std::uint8_t glyphs[] = {'A', 'z', 0xB3, 0xC4, 0xDB, 0xB0, 0x10, 0x00, 0xFF};
    // Drawn even for a blank, which does not use it. Codes 0x00 and 0xFF look blank without being
    // a space.
    const auto ch = glyphs[pick(9)];
    switch (kind) {
      case 0:
        return {' ', static_cast<std::uint8_t>(pick(32)), static_cast<std::uint8_t>(bg)};
      case 1:
        return {ch, static_cast<std::uint8_t>(pick(32)), static_cast<std::uint8_t>(bg)};
      default:
        // The background is 0 to 7, so adding 16 keeps the colour and only makes it blink: 4 on 4
        // or 20 on 4.
        return {ch, static_cast<std::uint8_t>(bg + (pick(2) ? 16 : 0)), static_cast<std::uint8_t>(bg)};
    }
  }

  void put(int r, int c, const dos::Cell& cell) {
    video_.cells[r][c] = cell;
    video_.written[r][c] = true;
  }

  // A run along a row: often to column 79 or 80, of one kind of cell or
  // of a mixture, in one background or changing along it.
  void paint_run() {
    const int r = pick(dos::kRows);
    int c = pick(4) == 0 ? dos::kCols - 12 + pick(12) : pick(dos::kCols);
    int end;  // one past the last column, 0-based
    switch (pick(4)) {
      case 0:
        end = dos::kCols - 1;  // up to column 79
        break;
      case 1:
        end = dos::kCols;
        break;
      default:
        end = std::min(dos::kCols, c + 1 + pick(30));
    }
    // A start at or past the end is pulled back so that at least one cell is drawn: c = 79 with
    // end = 79 becomes 78.
    if (end <= c) c = end - 1;
    const int kind = pick(4);
    int bg = background();
    const bool changing = pick(3) == 0;
    for (; c < end; ++c) {
      if (changing && pick(6) == 0) bg = background();
      put(r, c, any_cell(kind == 3 ? pick(3) : kind, bg));
    }
  }

  // A box with a border, a line of text and a shadow, as the tools draw.
  void paint_window() {
    // Leaving two rows and columns free makes the box at least 3 by 3: top is 22 at most, so
    // bottom can be 24.
    const int top = pick(dos::kRows - 2), left = pick(dos::kCols - 2);
    const int bottom = std::min(dos::kRows - 1, top + 2 + pick(20));
    const int right = std::min(dos::kCols - 1, left + 2 + pick(70));
    const int bg = background(), fg = pick(16);
    for (int r = top; r <= bottom; ++r)
      for (int c = left; c <= right; ++c) {
        const bool edge = r == top || r == bottom || c == left || c == right;
        put(r, c,
            {static_cast<std::uint8_t>(edge ? 0xCD : ' '), static_cast<std::uint8_t>(fg),
             static_cast<std::uint8_t>(bg)});
      }
    // Text stays one blank inside the border and is 18 letters at most; a box three columns wide
    // gets none.
    for (int c = left + 2; c < right - 1 && c < left + 20; ++c)
      put(top + 1, c,
          {static_cast<std::uint8_t>('a' + c % 26), static_cast<std::uint8_t>(fg),
           static_cast<std::uint8_t>(bg)});
    // The shadow lies one column to the right, cut at the screen's edge, and is left out when the
    // box ends on the last row.
    if (bottom + 1 < dos::kRows)
      for (int c = left + 1; c <= std::min(dos::kCols - 1, right + 1); ++c) put(bottom + 1, c, {' ', 0, 0});
  }

  // The whole screen in one background, as cls leaves it; some rows of
  // another pattern over it.
  void paint_screen() {
    const int bg = background(), fg = pick(32);
    for (int r = 0; r < dos::kRows; ++r)
      for (int c = 0; c < dos::kCols; ++c)
        put(r, c, {' ', static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg)});
    const int band = pick(3);
    if (band == 0) return;
    // One choice seeds the whole pattern, where a choice for each cell would use up the caller's
    // supply.
    std::minstd_rand random(static_cast<unsigned>(pick(1 << 16)));
    const std::uint8_t glyphs[] = {0xB3, 0xB0, 'x', ' '};
    for (int r = 0; r < dos::kRows; ++r)
      for (int c = 0; c < dos::kCols; ++c)
        if ((r + c / 8) % (band + 1) == 0)
          put(r, c,
              {glyphs[random() % 4], static_cast<std::uint8_t>(random() % 32),
               static_cast<std::uint8_t>(backgrounds_[random() % 3])});
  }

  std::string frame() {
    ++frames_;
    const std::string found = replay_.frame(video_);
    if (found.empty()) return "";
    return "frame " + std::to_string(frames_) + " (program " + std::to_string(program_) + "), " + found;
  }

  FrameReplay replay_;
  const std::function<int(int)>& choose_;
  dos::Video video_;
  int backgrounds_[3] = {};
  int frames_ = 0, program_ = 1;
};

}  // namespace

// Empty when every frame came out right, otherwise the first bad frame's number, its program and
// the differences.
std::string replay_stress_frames(const TerminalKind& kind, const std::function<int(int)>& choose) {
  return StressFrames(kind, choose).run();
}

}  // namespace crumb::test
