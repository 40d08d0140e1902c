#include "menu/pull_down_menu.h"

#include <algorithm>

#include "common/basic_round.h"
#include "common/handoff.h"
#include "common/number_text.h"
#include "platform/box_glyphs.h"

namespace crumb {

namespace {

using dos::Colour;

constexpr const dos::BoxGlyphs& kLines = dos::kSingleLines;  // the bar and the pull-downs
constexpr int kBarWidth = 75;                                // inside the bar's box, columns 4 to 78

std::string two_digits(int n) {
  return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

// The working state of one call.
struct Menu {
  dos::Platform& p;
  const MenuTable& table;
  const PullDownStyle& style;
  int t = 0;
  Colour fg = Colour::black, bg = Colour::black, hi = Colour::black;
  int title_count = 0;
  char title_keys[7] = {};
  int current = 0, previous = 0;
  int item = 1, last_item = 1;
  // The pull-down on the screen, kept to erase it; before the first one
  // the erase paints seven fill characters that change nothing visible.
  int list_left = 2, list_count = 0, list_width = 0;

  const MenuColumn& column(int m) const { return table[static_cast<size_t>(m)]; }
  std::string_view item_text(int i) const { return column(current).items[static_cast<size_t>(i - 1)]; }

  int title_column(int m) const {
    int c = 5;
    for (int i = 0; i < m; ++i) c += static_cast<int>(column(i).title.size());
    return c;
  }

  void fill_row(int row, int col, int count) {
    p.locate(row, col);
    p.print_char(style.fill_char, count);
  }
  void black_blanks(int row, int col, int count) {
    p.locate(row, col);
    p.color(Colour::black, Colour::black);
    p.print_char(' ', count);
    p.color(fg, bg);
  }

  void draw_screen();
  void draw_pull_down();
  void highlight_menu_item();
  void highlight_menu_title();
  dos::DateTime show_date_and_clock();
  void open_menu(int m);
  int run_keys();
};

void Menu::draw_screen() {
  p.color(fg, bg);
  for (int r = 1; r <= dos::kRows; ++r) fill_row(r, 1, dos::kCols);
  p.locate(22, 23);
  p.color(Colour::black, Colour::light_grey);
  p.print(" (Yeastly) The Crumbwell v1.2 ");
  p.locate(25, 1);
  p.color(bg, fg);
  p.print_char(' ', dos::kCols);
  p.color(fg, bg);

  while (title_count < static_cast<int>(table.size()) && !column(title_count).title.empty()) {
    std::string_view title = column(title_count).title;
    size_t first = title.find_first_not_of(' ');
    char key = first == std::string_view::npos ? '\0' : title[first];
    title_keys[title_count++] = (key >= 'a' && key <= 'z') ? static_cast<char>(key - 'a' + 'A') : key;
  }

  const std::string_view title = std::string_view(style.bar_title).substr(0, kBarWidth);
  const int length = static_cast<int>(title.size());
  const int l = (kBarWidth - length) / 2;
  p.locate(t + 1, 3);
  p.print_char(kLines.top_left);
  p.print_char(kLines.horizontal, l);
  p.color(Colour::black, Colour::light_grey);
  p.print(title);
  p.color(fg, bg);
  if ((kBarWidth - length) % 2 == 1) p.print_char(kLines.horizontal);
  p.print_char(kLines.horizontal, l);
  p.print_char(kLines.top_right);

  for (int r = t + 2; r <= t + 3; ++r) {
    black_blanks(r, 2, 1);
    p.print_char(kLines.vertical);
    p.print_char(' ', kBarWidth);
    p.print_char(kLines.vertical);
  }
  p.locate(t + 3, 5);
  for (int m = 0; m < title_count; ++m) p.print(column(m).title);
  black_blanks(t + 4, 2, 1);
  p.print_char(kLines.bottom_left);
  p.print_char(kLines.horizontal, kBarWidth);
  p.print_char(kLines.bottom_right);
}

void Menu::draw_pull_down() {
  p.color(fg, bg);
  for (int r = t + 6; r <= t + 7 + list_count; ++r) fill_row(r, list_left - 1, list_width + 7);
  fill_row(t + 5, 1, 1);
  black_blanks(t + 5, 2, 77);
  fill_row(t + 5, 79, 2);

  int count = 0, width = 0;
  for (std::string_view text : column(current).items) {
    if (text.empty()) break;
    ++count;
    width = std::max(width, static_cast<int>(text.size()));
  }
  list_count = count;
  list_width = width;
  if (count == 0) return;

  const int c = title_column(current);
  const int e = c + static_cast<int>(column(current).title.size()) - 1;
  int x = c + width > 77 ? 72 - width : c - 3;
  x = std::max(x, 4);
  list_left = x;

  // The top border opens under the title like a tab.
  p.locate(t + 5, x);
  p.print_char(kLines.top_left);
  p.print_char(kLines.horizontal, c - 1 - x);
  p.print_char(kLines.bottom_right);
  p.print_char(' ', e - 1 - c);
  p.print_char(kLines.bottom_left);
  p.print_char(kLines.horizontal, std::max(0, x + width + 4 - e));
  p.print_char(kLines.top_right);

  for (int i = 1; i <= count; ++i) {
    black_blanks(t + 5 + i, x - 1, 1);
    p.print_char(kLines.vertical);
    std::string line = std::to_string(i) + ". " + std::string(item_text(i));
    line.resize(static_cast<size_t>(width + 4), ' ');
    p.print(line);
    p.print_char(kLines.vertical);
  }
  black_blanks(t + 6 + count, x - 1, 1);
  p.print_char(kLines.bottom_left);
  p.print_char(kLines.horizontal, width + 4);
  p.print_char(kLines.bottom_right);
  black_blanks(t + 7 + count, x - 1, width + 6);
  highlight_menu_item();
}

void Menu::highlight_menu_item() {
  p.color(fg, bg);
  if (list_count == 0) return;
  if (item > list_count) item = 1;
  if (item < 1) item = list_count;
  p.locate(t + 5 + last_item, list_left + 1);
  p.print(std::to_string(last_item) + ". " + std::string(item_text(last_item)));
  p.locate(t + 5 + item, list_left + 1);
  p.color(hi, fg);
  p.print(std::to_string(item) + ". " + std::string(item_text(item)));
  last_item = item;
  p.color(fg, bg);
}

void Menu::highlight_menu_title() {
  p.color(fg, bg);
  p.locate(t + 3, title_column(previous));
  p.print(column(previous).title);
  p.locate(t + 3, title_column(current));
  p.color(hi, fg);
  p.print(column(current).title);

  const std::string_view status = column(current).status;
  const int s = std::max(0, (dos::kCols - static_cast<int>(status.size())) / 2);
  p.locate(25, 1);
  p.color(bg, fg);
  p.print_char(' ', s);
  p.print(status.substr(0, dos::kCols));
  p.print_char(' ', s);
  p.color(fg, bg);
}

dos::DateTime Menu::show_date_and_clock() {
  const dos::DateTime now = p.now();
  if (style.show_date) {
    p.locate(t + 1, 4);
    p.print(menu_date_text(now));
  }
  if (style.show_clock) {
    p.locate(t + 1, 69);
    p.print(menu_clock_text(now));
  }
  return now;
}

void Menu::open_menu(int m) {
  previous = current;
  current = m;
  item = last_item = 1;
  draw_pull_down();
  highlight_menu_title();
}

// From the reading to the start of the next minute, at least 1 ms.
int ms_to_next_minute(const dos::DateTime& now) {
  const int ms = (59 - now.second) * 1000 + (1000 - now.millisecond);
  return ms < 1 ? 1 : ms;
}

int Menu::run_keys() {
  for (;;) {
    // The date and clock go out with the screen in front of the wait, which
    // sleeps until a key or the next minute (a clock set forward or back is
    // caught at that wake).
    const dos::DateTime now = show_date_and_clock();
    const dos::Key k = p.wait_key_for(ms_to_next_minute(now));
    if (k.empty()) continue;
    if (dos::is_extended(k)) {  // the arrows move; the other keys that type nothing do not
      if (k == dos::key_right) {
        open_menu((current + 1) % title_count);
      } else if (k == dos::key_left) {
        open_menu((current + title_count - 1) % title_count);
      } else if (k == dos::key_down || k == dos::key_up) {
        item += k == dos::key_down ? 1 : -1;
        highlight_menu_item();
        highlight_menu_title();
      }
      continue;
    }
    if (k == dos::key_esc) return menu_cancelled;
    if (k == dos::key_enter) return 10 * current + item;
    char c = k[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= '1' && c <= '9' && c - '0' <= list_count) {
      item = c - '0';
      highlight_menu_item();
      return 10 * current + item;
    }
    // Letters move to the next title with that key, from the one after the
    // current title onward, then from the first.
    int found = -1;
    for (int m = current + 1; m < title_count && found < 0; ++m)
      if (title_keys[m] == c) found = m;
    for (int m = 0; m < title_count && found < 0; ++m)
      if (title_keys[m] == c) found = m;
    if (found >= 0) open_menu(found);
  }
}

// The pull-down the record names; a missing or short record, or one that
// names no title, opens the first, so that a damaged record never sends
// every pass into the error screen.
int opening_menu(dos::Platform& p, int title_count) {
  float index = 0;
  try {
    index = read_handoff(p).menu_index;
  } catch (const dos::DosError&) {
    return 0;
  }
  // Only a number near the titles is rounded: one far past them (1E+30)
  // names none, as does one that is no number at all.
  if (!(index > -1 && index < static_cast<float>(title_count))) return 0;
  const int m = basic_round(index);
  return m >= 0 && m < title_count ? m : 0;
}

}  // namespace

std::string menu_date_text(const dos::DateTime& now) {
  static constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
  const int m = std::clamp(now.month, 1, 12);
  return "\x10" + std::string(kMonths.substr(static_cast<size_t>(3 * m - 3), 3)) + " " + two_digits(now.day) +
         "," + two_digits(now.year % 100) + "\x11";
}

std::string menu_clock_text(const dos::DateTime& now) {
  int hour = now.hour % 12;
  if (hour == 0) hour = 12;
  const std::string h = number_text(static_cast<float>(hour));
  return "\x10" + h.substr(h.size() - 2) + ":" + two_digits(now.minute) + (now.hour < 12 ? " Am" : " Pm") +
         "\x11";
}

int pull_down_menu(dos::Platform& p, const MenuTable& table, const PullDownStyle& style) {
  Menu menu{p, table, style};
  menu.t = style.top_row;
  menu.fg = style.menu_fg;
  menu.bg = style.menu_bg;
  menu.hi = style.highlight_fg;
  menu.draw_screen();
  if (menu.title_count == 0) return menu_cancelled;  // a bar without titles offers nothing to pick
  menu.open_menu(opening_menu(p, menu.title_count));
  return menu.run_keys();
}

}  // namespace crumb
