// The terminal output proven by replay: each frame the output layer writes
// for video memory is played through the terminal model, and what the
// model then shows is checked against video memory cell by cell (glyph,
// foreground, background, blinking) with the cursor's place and
// visibility.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/platform.h"
#include "platform/terminal/vt_output.h"
#include "tests/support/terminal_model/vt_screen.h"

namespace crumb::test {

// A terminal the frames go to: its TERM (which decides whether the layer
// erases) and how it really erases, and the colours it is sent.
struct TerminalKind {
  const char* term;
  vt::Erase erase;
  dos::ColourDepth depth;
};
// xterm and GNU screen, each in 16 colours and 24-bit.
extern const TerminalKind kTerminalKinds[4];
std::string describe(const TerminalKind& kind);

// How a cell of video memory looks on the terminal at that depth.
vt::Cell look_of(const dos::Cell& cell, dos::ColourDepth depth);

class FrameReplay {
 public:
  explicit FrameReplay(const TerminalKind& kind);

  // What the terminal shows: a test may set it to anything before a
  // program starts, a terminal the program knows nothing of.
  vt::Screen& terminal() { return terminal_; }
  // What the output layer knows of the terminal.
  dos::ShownScreen& shown() { return shown_; }

  // A program of the suite starting as the terminal backend starts one:
  // the first, started by hand, on the terminal's other screen; or one
  // started by a switch, with the shown screen the last one carried over.
  void start_first();
  void start_after_switch();
  // The terminal taken from the program: by the command interpreter (the
  // screen taken again after it), or by a resize.
  void shell(std::string_view what_it_wrote);
  void resize();

  // Sends the frame for video memory, plays it and checks it: "" where the
  // terminal shows every written cell as video memory holds it, every other
  // cell as it showed before (unless the frame had to clear a screen it
  // knew nothing of), and the cursor at video memory's place, visible only
  // while the line editor waits; else the first differences found.
  std::string frame(const dos::Video& video);

  const std::string& last_bytes() const { return last_bytes_; }
  std::size_t bytes_sent() const { return bytes_sent_; }

 private:
  TerminalKind kind_;
  vt::Screen terminal_;
  dos::ShownScreen shown_;
  std::string last_bytes_;
  std::size_t bytes_sent_ = 0;
};

// Sets the terminal to a state a program knows nothing of, one for each
// seed: any glyphs in any colours and attributes, the cursor anywhere,
// shown or hidden, line wrap on or off, a wrap waiting.
void scramble(vt::Screen& terminal, unsigned seed);

// Frames built to stress the output layer from a source of choices
// (choose(n) gives 0 to n-1, or -1 when it has no more): runs of blanks of
// several backgrounds, glyphs in the colour of their background, runs to
// columns 79 and 80, whole screens and windows, the cursor shown and
// hidden, shown screens carried over to the next program and terminals left in a
// state the program cannot know. Each frame is replayed on the kind of
// terminal; the first frame's differences are returned, "" when every
// frame showed as it should.
std::string replay_stress_frames(const TerminalKind& kind, const std::function<int(int)>& choose);

}  // namespace crumb::test
