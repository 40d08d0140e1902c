// The menu while it waits: how long it asks to sleep, what each wake costs
// the menu's own code, and how much of the screen changes when the clock's
// minute turns. The menu sleeps until a key or the next minute, so it wakes
// once a minute when no key comes.
//
// The terminal backend's share (its poll(2) wait and its frame diff) is not
// in these figures: they drive the menu on a platform of their own, with
// keys and clock in memory, each wait returning at once as if it had run
// out.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "menu/hub_program.h"
#include "menu/pull_down_menu.h"
#include "platform/cp437.h"

namespace {

// Polls find no key until the set count, then Esc; between two chosen polls
// the clock turns.
class IdlePlatform : public dos::Platform {
 public:
  using Platform::Platform;
  long polls = 0;
  int first_wait_ms = 0;  // what the first wait asked for
  long esc_at = 0;
  long turn_at = -1;  // the poll at which the clock turns
  dos::DateTime before, after;
  dos::Video at_turn;  // the screen as the turning poll found it

  dos::DateTime now() override { return polls >= turn_at && turn_at >= 0 ? after : before; }
  void lpt_write(std::string_view) override {}
  void run_shell() override {}

 protected:
  bool fetch_key(dos::Key& key, int wait_ms) override {
    if (polls++ == 0) first_wait_ms = wait_ms;
    if (polls == turn_at) at_turn = video_;
    if (polls < esc_at) return false;
    key = dos::key_esc;
    return true;
  }
  void pause_for(double) override {}
  void start_program(std::string_view) override { std::abort(); }
};

double cpu_seconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

crumb::PullDownStyle hub_style() {
  crumb::PullDownStyle s;
  s.bar_title = crumb::hub_bar_title("Ann");
  return s;
}

// The cells that differ, as runs along a row, and what a VT frame of them
// would hold: a cursor move per run and the glyphs' UTF-8 bytes.
void report_turn(const char* what, const std::string& dir, dos::DateTime before, dos::DateTime after) {
  IdlePlatform p(dir);
  p.before = before;
  p.after = after;
  p.turn_at = 10;
  p.esc_at = 20;
  crumb::pull_down_menu(p, crumb::menu_table, hub_style());
  const dos::Video& a = p.at_turn;
  const dos::Video& b = p.video();
  int cells = 0, runs = 0;
  size_t bytes = 0;
  for (int r = 1; r <= dos::kRows; ++r) {
    bool in_run = false;
    for (int c = 1; c <= dos::kCols; ++c) {
      if (a.at(r, c) == b.at(r, c)) {
        in_run = false;
        continue;
      }
      ++cells;
      if (!in_run) {
        ++runs;
        bytes += ("\x1b[" + std::to_string(r) + ";" + std::to_string(c) + "H").size();
      }
      in_run = true;
      bytes += dos::cp437_glyph(b.at(r, c).ch).size();
    }
  }
  std::printf("%-34s %3d cells in %d runs, about %zu bytes of VT output\n", what, cells, runs, bytes);
}

}  // namespace

int main() {
  char templ[] = "/tmp/menu-idle-XXXXXX";
  const std::string dir = mkdtemp(templ);

  // The menu's own work per wake: the date and clock written again, the
  // next wait worked out.
  constexpr long kWakes = 200000;
  IdlePlatform p(dir);
  p.before = {2026, 12, 3, 12, 5, 0, 0};
  p.esc_at = kWakes;
  const double cpu0 = cpu_seconds();
  const auto wall0 = std::chrono::steady_clock::now();
  crumb::pull_down_menu(p, crumb::menu_table, hub_style());
  const double cpu = cpu_seconds() - cpu0;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  const double per_wake_us = cpu / static_cast<double>(kWakes) * 1e6;
  std::printf("menu's wait at 12:05:00.000:       %d ms, to the next minute\n", p.first_wait_ms);
  std::printf("menu code per wake:                %.3f us CPU (%ld wakes, %.3f s wall)\n", per_wake_us,
              kWakes, wall);
  std::printf("menu code over an idle hour:       %.3f ms CPU at one wake a minute (%.7f%% of one core)\n",
              per_wake_us * 60 / 1000, per_wake_us / 60 / 1e4);

  report_turn("minute turns, 12:05 Pm to 12:06 Pm:", dir, {2026, 12, 3, 12, 5, 59}, {2026, 12, 3, 12, 6, 0});
  report_turn("hour turns, 12:59 Pm to 1:00 Pm:", dir, {2026, 12, 3, 12, 59, 59}, {2026, 12, 3, 13, 0, 0});
  report_turn("year turns at midnight:", dir, {2026, 12, 31, 23, 59, 59}, {2027, 1, 1, 0, 0, 0});
  rmdir(dir.c_str());
  return 0;
}
