#include "platform/terminal/terminal_restore.h"

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace dos {

namespace {

// Normal colours, the cursor shown, line wrap on, the user's own screen.
constexpr char kRestoreSequence[] = "\x1b[0m\x1b[?25h\x1b[?7h\x1b[?1049l";
constexpr int kRestoreWaitMs = 1000;
constexpr int kWaysOut[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

volatile sig_atomic_t g_armed = 0;
volatile sig_atomic_t g_resized = 0;
int g_in = -1;
int g_out = -1;
termios g_user_mode;
bool g_handlers_installed = false;
bool g_at_exit_registered = false;
struct sigaction g_previous[std::size(kWaysOut)];
struct sigaction g_previous_winch;
// A file to remove on the way out, kept where a signal handler can reach
// it without allocating.
char g_remove_path[4096];
volatile sig_atomic_t g_remove_set = 0;

void remove_the_file() {
  if (!g_remove_set) return;
  g_remove_set = 0;
  ::unlink(g_remove_path);
}

// Only async-signal-safe calls: it runs inside the signal handlers.
void give_back() {
  if (!g_armed) return;
  g_armed = 0;
  const char* p = kRestoreSequence;
  size_t left = sizeof kRestoreSequence - 1;
  while (left > 0) {
    ssize_t n = ::write(g_out, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      // A terminal left non-blocking and full: wait a while for room, but
      // never hang on the way out.
      pollfd out{g_out, POLLOUT, 0};
      if (::poll(&out, 1, kRestoreWaitMs) > 0) continue;
    }
    if (n <= 0) break;
    p += n;
    left -= static_cast<size_t>(n);
  }
  ::tcsetattr(g_in, TCSANOW, &g_user_mode);
}

void on_way_out(int sig) {
  const int saved_errno = errno;
  give_back();
  remove_the_file();
  // SA_RESETHAND has put the default action back, and SA_NODEFER lets the
  // signal through at once: the process ends as the signal says.
  ::raise(sig);
  errno = saved_errno;
}

void on_resize(int) { g_resized = 1; }

void at_exit() {
  give_back();
  remove_the_file();
}

void install_handlers() {
  struct sigaction sa = {};
  sa.sa_handler = on_way_out;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
  for (size_t i = 0; i < std::size(kWaysOut); ++i) ::sigaction(kWaysOut[i], &sa, &g_previous[i]);
  struct sigaction winch = {};
  winch.sa_handler = on_resize;
  sigemptyset(&winch.sa_mask);
  winch.sa_flags = 0;  // no SA_RESTART: a waiting poll wakes up to redraw
  ::sigaction(SIGWINCH, &winch, &g_previous_winch);
  g_handlers_installed = true;
}

void remove_handlers() {
  if (!g_handlers_installed) return;
  for (size_t i = 0; i < std::size(kWaysOut); ++i) ::sigaction(kWaysOut[i], &g_previous[i], nullptr);
  ::sigaction(SIGWINCH, &g_previous_winch, nullptr);
  g_handlers_installed = false;
}

}  // namespace

void arm_terminal_restore(int in_fd, int out_fd, const termios& user_mode) {
  g_armed = 0;
  g_in = in_fd;
  g_out = out_fd;
  g_user_mode = user_mode;
  g_armed = 1;
  if (!g_at_exit_registered) {
    std::atexit(at_exit);
    g_at_exit_registered = true;
  }
  if (!g_handlers_installed) install_handlers();
}

void restore_terminal() {
  give_back();
  remove_handlers();
}

bool take_resize_flag() {
  if (!g_resized) return false;
  g_resized = 0;
  return true;
}

bool resize_pending() { return g_resized != 0; }

void remove_on_way_out(const char* path) {
  g_remove_set = 0;
  if (!path || std::strlen(path) >= sizeof g_remove_path) return;
  std::memcpy(g_remove_path, path, std::strlen(path) + 1);
  std::atomic_signal_fence(std::memory_order_seq_cst);  // the name is whole before a handler may use it
  g_remove_set = 1;
}

}  // namespace dos
