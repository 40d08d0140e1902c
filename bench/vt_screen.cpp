// What an 80 x 25 xterm-like terminal shows after a stream of output, for
// comparing two programs' pictures (the terminal model of the tests): the
// sequences the suite and ncurses (TERM=xterm-256color) send, with the
// erase commands filling in the current background as such terminals do.
// A sequence it does not know ends it with status 3, so a comparison never
// passes on a guess.
//
// Usage: vt_screen FILE           the screen as text
//        vt_screen FILE_A FILE_B  "cells_differing N": cells whose glyph,
//                                 background or (for a glyph that shows)
//                                 foreground and blinking differ
//        vt_screen -c FILE        the screen cell by cell, one a line from
//                                 the top left: "FG BG BLINK GLYPH" (colours
//                                 in ANSI order, -1 the terminal's own), the
//                                 picture bench/curses_pictures.cpp draws
#include "tests/support/terminal_model/vt_screen.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string read_all(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "vt_screen: cannot read %s\n", path);
    std::exit(2);
  }
  return std::string(std::istreambuf_iterator<char>(in), {});
}

vt::Screen play(const char* path) {
  vt::Screen screen;
  try {
    screen.play(read_all(path));
  } catch (const vt::UnknownSequence& e) {
    std::fprintf(stderr, "vt_screen: %s in %s\n", e.what(), path);
    std::exit(3);
  }
  return screen;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "-c") {
    const vt::Screen t = play(argv[2]);
    for (int r = 0; r < vt::kRows; ++r)
      for (int c = 0; c < vt::kCols; ++c) {
        const vt::Cell& cell = t.at(r, c);
        if (cell.pen.bold || cell.pen.reverse || cell.pen.fg > 255 || cell.pen.bg > 255) {
          std::fprintf(stderr, "vt_screen: a cell in colours or attributes the list has no place for\n");
          return 3;
        }
        std::printf("%d %d %d %s\n", cell.pen.fg, cell.pen.bg, cell.pen.blink ? 1 : 0, cell.glyph.c_str());
      }
    return 0;
  }
  if (argc == 2) {
    const vt::Screen t = play(argv[1]);
    for (int r = 0; r < vt::kRows; ++r) {
      std::string line;
      for (int c = 0; c < vt::kCols; ++c) line += t.at(r, c).glyph;
      std::printf("%s\n", line.c_str());
    }
    return 0;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: vt_screen FILE [FILE_B] | vt_screen -c FILE\n");
    return 2;
  }
  std::printf("cells_differing %d\n", vt::cells_differing(play(argv[1]), play(argv[2])));
  return 0;
}
