#include "platform/platform.h"

#include <cmath>
#include <cstdlib>

#include "platform/dos_files.h"
#include "platform/number_parse.h"

namespace dos {

namespace {
// How long a poll that finds no key gives the processor up. A key ends the
// wait at once, so this only spaces out the idle wake-ups (and a clock
// redrawn on every poll): 10 a second keeps a polling screen near 0.05% of
// a core where each wake-up costs some 30 us.
constexpr int kIdlePollMs = 100;
constexpr int kForever = -1;  // a fetch_key that waits until a key comes
}  // namespace

// A program's start is where a write that was killed half way is cleaned up.
Platform::Platform(std::string directory) : directory_(std::move(directory)) {
  remove_stale_temporaries(directory_);
}

// ---- text screen ---------------------------------------------------------

void Platform::locate(int row, int col) {
  if (row < 1 || row > kRows || col < 1 || col > kCols) raise_error(bad_argument, "locate out of range");
  video_.row = row;
  video_.col = col;
}

void Platform::color(int fg, int bg) {
  if (fg < 0 || fg > 31 || bg < 0 || bg > 15) raise_error(bad_argument, "colour out of range");
  video_.fg = fg;
  video_.bg = bg % 8;
}

void Platform::print_char(std::uint8_t ch, int count) {
  for (int i = 0; i < count; ++i) {
    Cell& cell = video_.cells[video_.row - 1][video_.col - 1];
    cell.ch = ch;
    cell.fg = static_cast<std::uint8_t>(video_.fg);
    cell.bg = static_cast<std::uint8_t>(video_.bg);
    video_.written[video_.row - 1][video_.col - 1] = true;
    if (++video_.col > kCols) {  // wraps, but never scrolls: a picture may fill row 25
      video_.col = 1;
      if (video_.row < kRows) ++video_.row;
    }
  }
}

void Platform::print(std::string_view text) {
  for (char c : text) print_char(static_cast<std::uint8_t>(c));
}

void Platform::new_line() {
  video_.col = 1;
  if (video_.row < kRows) {
    ++video_.row;
    return;
  }
  // The last row: everything moves up one row and a blank row in the
  // colours in force comes in at the bottom. A cell the program never wrote
  // moves up as one still unwritten.
  for (int r = 1; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      video_.cells[r - 1][c] = video_.cells[r][c];
      video_.written[r - 1][c] = video_.written[r][c];
    }
  for (int c = 0; c < kCols; ++c) {
    video_.cells[kRows - 1][c] =
        Cell{' ', static_cast<std::uint8_t>(video_.fg), static_cast<std::uint8_t>(video_.bg)};
    video_.written[kRows - 1][c] = true;
  }
}

void Platform::cls() {
  for (auto& row : video_.cells)
    for (auto& cell : row)
      cell = Cell{' ', static_cast<std::uint8_t>(video_.fg), static_cast<std::uint8_t>(video_.bg)};
  for (auto& row : video_.written)
    for (bool& w : row) w = true;
  video_.row = 1;
  video_.col = 1;
}

void Platform::set_border(int colour) { video_.border = colour; }

// ---- keyboard ------------------------------------------------------------

Key Platform::inkey() {
  if (!pending_.empty()) {
    Key k = std::move(pending_.front());
    pending_.pop_front();
    return k;
  }
  present();
  Key k;
  if (fetch_key(k, kIdlePollMs)) return k;
  return {};
}

Key Platform::wait_key() {
  if (!pending_.empty()) return inkey();
  present();
  Key k;
  while (!fetch_key(k, kForever)) {
  }
  return k;
}

Key Platform::wait_key_for(int ms) {
  if (!pending_.empty()) return inkey();
  present();
  Key k;
  if (fetch_key(k, ms < 1 ? 1 : ms)) return k;  // 0 would be a mere look
  return {};
}

bool Platform::key_waiting() {
  if (!pending_.empty()) return true;
  Key k;
  if (!fetch_key(k, 0)) return false;
  pending_.push_back(std::move(k));
  return true;
}

void Platform::timed_pause(double seconds) {
  if (key_waiting()) return;
  present();
  pause_for(seconds);
}

void Platform::switch_program(std::string_view name) {
  present();
  start_program(name);
  std::abort();  // a backend that returns from a switch is broken
}

// ---- line editor ---------------------------------------------------------

namespace {
constexpr char kRedo[] = "Redo from start";

std::string trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}
}  // namespace

// Reads one answer after printing the prompt: typing in the current colours,
// Backspace, Esc clears the answer, Enter ends it. Never types past column 80.
std::string Platform::read_answer(std::string_view prompt) {
  print(prompt);
  std::string answer;
  video_.cursor_shown = true;
  for (;;) {
    Key k = wait_key();
    if (is_extended(k) || k.empty()) continue;
    if (k == key_enter) break;
    if (k == key_backspace || k == key_esc) {
      size_t erase = k == key_backspace ? (answer.empty() ? 0 : 1) : answer.size();
      for (size_t i = 0; i < erase; ++i) {
        answer.pop_back();
        --video_.col;
        print_char(' ');
        --video_.col;
      }
      continue;
    }
    auto c = static_cast<unsigned char>(k[0]);
    if (c < 32) continue;
    if (video_.col >= kCols) continue;
    answer.push_back(static_cast<char>(c));
    print_char(c);
  }
  video_.cursor_shown = false;
  new_line();
  return answer;
}

std::string Platform::input_text(std::string_view prompt) {
  for (;;) {
    std::string answer = read_answer(prompt);
    if (answer.find(',') == std::string::npos) return trim(answer);
    print(kRedo);
    new_line();
  }
}

float Platform::input_number(std::string_view prompt) {
  for (;;) {
    std::string answer = read_answer(prompt);
    float value = 0;
    if (answer.find(',') == std::string::npos && parse_number_answer(answer, value)) return value;
    print(kRedo);
    new_line();
  }
}

std::string Platform::input_line(std::string_view prompt) { return read_answer(prompt); }

}  // namespace dos
