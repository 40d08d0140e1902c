// What waiting and drawing cost: the CPU a program uses while it waits for
// a key (goal: under 0.1% of one core) and how often the waiting thread
// wakes, and the bytes written for a full loaf backdrop screen and for the
// same screen again (goal: zero).
// Usage: idle_and_output [seconds per wait, default 5]
#include <pty.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "common/loaf_backdrop.h"
#include "platform/scripted_platform.h"
#include "platform/terminal/terminal_platform.h"
#include "platform/terminal/vt_output.h"

namespace {

// The scheduler's exact run time of the whole process (getrusage counts in
// clock ticks, too coarse for a process that hardly runs).
double cpu_seconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

double wall_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Times the calling thread went to sleep.
long sleeps() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return u.ru_nvcsw;
}

// The wakes are the sleeps but the last, which the key or the end of the
// time ends.
void report_wait(const char* what, double cpu, double wall, long slept) {
  std::printf("%-46s %6.3f s wall  %8.6f s CPU  %7.4f%% of one core  %ld wakes before the end\n", what, wall,
              cpu, 100.0 * cpu / wall, slept > 0 ? slept - 1 : 0);
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;

  // ---- bytes written per frame ------------------------------------------
  dos::ScriptedPlatform scripted(".");
  crumb::draw_loaf_backdrop(scripted, {dos::Colour::light_red, dos::Colour::brown});
  for (auto depth : {dos::ColourDepth::ansi16, dos::ColourDepth::truecolor}) {
    dos::ShownScreen shown;
    shown.cursor_visible = 0;
    const size_t first = dos::frame_update(shown, scripted.video(), depth).size();
    const size_t second = dos::frame_update(shown, scripted.video(), depth).size();
    std::printf("backdrop screen, %-9s first frame %6zu bytes, same frame again %zu bytes\n",
                depth == dos::ColourDepth::ansi16 ? "16 colour" : "24-bit", first, second);
  }
  {
    dos::ShownScreen shown;
    const int frames = 2000;
    const double t0 = wall_seconds();
    for (int i = 0; i < frames; ++i) {
      dos::forget_shown(shown, false);
      (void)dos::frame_update(shown, scripted.video(), dos::ColourDepth::ansi16);
    }
    const double full = (wall_seconds() - t0) / frames;
    const double t1 = wall_seconds();
    for (int i = 0; i < frames; ++i)
      (void)dos::frame_update(shown, scripted.video(), dos::ColourDepth::ansi16);
    const double same = (wall_seconds() - t1) / frames;
    std::printf("frame_update time: full screen %.1f us, unchanged screen %.2f us\n", full * 1e6, same * 1e6);
  }

  // ---- CPU while waiting for a key, on a pseudo-terminal -------------------
  int master = -1, slave = -1;
  winsize ws{25, 80, 0, 0};
  if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) {
    std::perror("openpty");
    return 1;
  }
  std::thread drain([master] {  // the terminal's side: takes whatever is written
    char buf[4096];
    while (read(master, buf, sizeof buf) > 0) {
    }
  });
  {
    dos::TerminalPlatform p(".", slave, slave);
    crumb::draw_loaf_backdrop(p, {dos::Colour::light_red, dos::Colour::brown});
    p.present();

    // A screen that waits for one key (wait_key), pressed after the time.
    std::thread typist([&] {
      std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
      (void)!write(master, "x", 1);
    });
    double c0 = cpu_seconds(), w0 = wall_seconds();
    long s0 = sleeps();
    p.wait_key();
    report_wait("wait_key until a key comes", cpu_seconds() - c0, wall_seconds() - w0, sleeps() - s0);
    typist.join();

    // The menu's wait: asleep until a key or the next minute, the clock
    // redrawn at each wake. A turn of the minute inside the time is one wake.
    c0 = cpu_seconds();
    w0 = wall_seconds();
    s0 = sleeps();
    while (wall_seconds() - w0 < seconds) {
      const dos::DateTime t = p.now();
      char clock[16];
      std::snprintf(clock, sizeof clock, "%02d:%02d", t.hour, t.minute);
      p.locate(1, 70);
      p.print(clock);
      const int to_minute = (59 - t.second) * 1000 + (1000 - t.millisecond);
      const int left = static_cast<int>((seconds - (wall_seconds() - w0)) * 1000) + 1;
      (void)p.wait_key_for(to_minute < left ? to_minute : left);
    }
    report_wait("wait_key_for the next minute, as the menu", cpu_seconds() - c0, wall_seconds() - w0,
                sleeps() - s0);

    // A loop polling with inkey (each poll waits 100 ms for a key), the
    // clock redrawn each poll: for comparison, no screen of the suite waits so.
    c0 = cpu_seconds();
    w0 = wall_seconds();
    s0 = sleeps();
    while (wall_seconds() - w0 < seconds) {
      const dos::DateTime t = p.now();
      char clock[16];
      std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", t.hour, t.minute, t.second);
      p.locate(1, 70);
      p.print(clock);
      (void)p.inkey();
    }
    report_wait("inkey polls, a clock redrawn each poll", cpu_seconds() - c0, wall_seconds() - w0,
                sleeps() - s0);

    c0 = cpu_seconds();
    w0 = wall_seconds();
    s0 = sleeps();
    p.timed_pause(seconds < 2 ? seconds : 2);
    report_wait("timed_pause with no key", cpu_seconds() - c0, wall_seconds() - w0, sleeps() - s0);
  }
  close(slave);
  close(master);
  drain.join();
  std::printf("goal: waiting under 0.1%% of one core; the same frame again 0 bytes\n");
  return 0;
}
