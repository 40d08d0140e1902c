// The yardstick for a change of screen: pictures drawn with plain ncurses
// calls, the first at the start and each next one at a key, then a key to
// end. Every cell of a picture is put into the window and ncurses sends
// what differs from the last picture, as an ncurses program drawing the
// same change would. It shares no code with the suite.
//
// Usage: curses_pictures PICTURE...  each a picture as "vt_screen -c"
//                                    lists it: 2000 lines "FG BG BLINK GLYPH"
#include <curses.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kRows = 25, kCols = 80;

struct Cell {
  int fg = -1, bg = -1;
  bool blink = false;
  wchar_t glyph = L' ';
};

std::vector<Cell> read_picture(const char* path) {
  std::ifstream in(path);
  std::vector<Cell> cells;
  std::string line;
  while (std::getline(in, line)) {
    Cell c;
    int blink = 0, used = 0;
    if (std::sscanf(line.c_str(), "%d %d %d %n", &c.fg, &c.bg, &blink, &used) < 3 || used == 0) break;
    c.blink = blink != 0;
    std::mbstate_t state{};
    const std::string glyph = line.substr(static_cast<size_t>(used));
    if (glyph.empty() || std::mbrtowc(&c.glyph, glyph.data(), glyph.size(), &state) == 0) c.glyph = L' ';
    // A cell that shows no glyph is a blank in the colours of the cell
    // before it, as a program draws a window's blanks in the window's pair.
    if ((c.glyph == L' ' || (c.fg >= 0 && c.fg == c.bg)) && !cells.empty()) {
      c.glyph = L' ';
      c.fg = cells.back().fg;
      c.blink = cells.back().blink;
    }
    cells.push_back(c);
  }
  if (cells.size() != static_cast<size_t>(kRows * kCols)) {
    std::fprintf(stderr, "curses_pictures: %s is not a picture of %d cells\n", path, kRows * kCols);
    std::exit(2);
  }
  return cells;
}

// A colour pair for each pair of colours, made as it is first needed.
short pair_for(int fg, int bg) {
  static std::map<std::pair<int, int>, short> pairs;
  auto [at, made] = pairs.try_emplace({fg, bg}, static_cast<short>(pairs.size() + 1));
  if (made) init_pair(at->second, static_cast<short>(fg), static_cast<short>(bg));
  return at->second;
}

void draw(const std::vector<Cell>& cells) {
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      const Cell& cell = cells[static_cast<size_t>(r * kCols + c)];
      const wchar_t glyph[2] = {cell.glyph, L'\0'};
      cchar_t cc;
      setcchar(&cc, glyph, cell.blink ? A_BLINK : A_NORMAL, pair_for(cell.fg, cell.bg), nullptr);
      mvadd_wch(r, c, &cc);  // the last cell of the screen too: the cursor cannot go on, no harm
    }
  refresh();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: curses_pictures PICTURE...\n");
    return 2;
  }
  std::setlocale(LC_ALL, "");  // the glyphs are read in it
  std::vector<std::vector<Cell>> pictures;
  for (int i = 1; i < argc; ++i) pictures.push_back(read_picture(argv[i]));
  initscr();
  raw();
  noecho();
  keypad(stdscr, TRUE);
  curs_set(0);
  start_color();
  use_default_colors();
  for (size_t i = 0; i < pictures.size(); ++i) {
    if (i > 0) getch();
    draw(pictures[i]);
  }
  getch();
  endwin();
  return 0;
}
