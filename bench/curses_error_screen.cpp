// The yardstick: the suite's error screen for a missing file (the loaf
// backdrop in its first colour pair and the three error lines) drawn with
// plain ncurses calls, then getch() until a key. It shares no code with the
// suite; the picture is the one suite_error_screen.cpp draws, as the
// terminal shows it. The crumb's lines are drawn light grey on light grey
// there, so here the crumb is blanks, as an ncurses program would draw it.
#include <curses.h>

#include <clocale>

namespace {

enum Part { surround, crust, crumb };

struct Run {
  Part part;
  int length;
};

// Rows 1 to 14 of the picture; rows 15 to 23 repeat the last one, rows 24
// and 25 are the surround's colour without its lines.
constexpr Run kRows[][5] = {
    {{surround, 80}},
    {{surround, 18}, {crust, 47}, {surround, 15}},
    {{surround, 15}, {crust, 5}, {crumb, 41}, {crust, 8}, {surround, 11}},
    {{surround, 9}, {crust, 8}, {crumb, 48}, {crust, 10}, {surround, 5}},
    {{surround, 8}, {crumb, 62}, {crust, 6}, {surround, 4}},
    {{surround, 7}, {crumb, 65}, {crust, 5}, {surround, 3}},
    {{surround, 6}, {crumb, 67}, {crust, 5}, {surround, 2}},
    {{surround, 5}, {crumb, 69}, {crust, 5}, {surround, 1}},
    {{surround, 5}, {crumb, 69}, {crust, 5}, {surround, 1}},
    {{surround, 6}, {crumb, 67}, {crust, 5}, {surround, 2}},
    {{surround, 7}, {crumb, 65}, {crust, 5}, {surround, 3}},
    {{surround, 8}, {crumb, 63}, {crust, 5}, {surround, 4}},
    {{surround, 7}, {crumb, 65}, {crust, 5}, {surround, 3}},
    {{surround, 6}, {crumb, 67}, {crust, 5}, {surround, 2}},
    {{surround, 5}, {crumb, 69}, {crust, 4}, {surround, 2}},
};

// Colour pair numbers; the surround is light red on brown (ncurses' yellow).
constexpr short kPairOf[] = {1, 2, 3};
constexpr wchar_t kGlyphOf[] = {L'\u2502', L'\u2591', L' '};  // vertical line, light shade, blank

void line(int row, int col, Part part, int length) {
  cchar_t c;
  const wchar_t glyph[2] = {kGlyphOf[part], L'\0'};
  setcchar(&c, glyph, A_NORMAL, kPairOf[part], nullptr);
  mvhline_set(row, col, &c, length);
}

void text(int row, int col, const char* s) {
  attrset(COLOR_PAIR(kPairOf[crumb]));
  mvaddstr(row, col, s);
}

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  keypad(stdscr, TRUE);
  curs_set(0);
  start_color();
  init_pair(kPairOf[surround], COLOR_RED + 8, COLOR_YELLOW);
  init_pair(kPairOf[crust], COLOR_YELLOW, COLOR_BLACK);
  init_pair(kPairOf[crumb], COLOR_BLACK, COLOR_WHITE);
  bkgdset(' ' | COLOR_PAIR(kPairOf[surround]));
  erase();
  for (int r = 0; r < 23; ++r) {
    int col = 0;
    for (const Run& run : kRows[r < 15 ? r : 14]) {
      if (run.length == 0) break;
      line(r, col, run.part, run.length);
      col += run.length;
    }
  }
  text(11, 27, "An ERROR has occurred.....");
  text(13, 27, "    ..... FILE not found!");
  text(15, 27, "The Error number is :  53 ");
  refresh();
  getch();
  endwin();
  return 0;
}
