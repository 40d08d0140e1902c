#include "platform/terminal/terminal_restore.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "platform/terminal/child_process.h"

namespace dos {

namespace {

// Normal colours, the suite's screen cleared, the cursor shown, line wrap
// on, the user's own screen. The clear matters where the terminal keeps no
// second screen (GNU screen by default): the prompt then comes on a clean
// screen, not over the suite's last picture.
constexpr char kRestoreSequence[] = "\x1b[0m\x1b[H\x1b[2J\x1b[?25h\x1b[?7h\x1b[?1049l";
constexpr int kRestoreWaitMs = 1000;
// How long a way out waits for the command interpreter to end.
constexpr int kHolderWaitMs = 1000;
// Back from a stop: the suite's screen, no line wrap, cursor hidden.
constexpr char kResumeSequence[] = "\x1b[?1049h\x1b[?7l\x1b[?25l";
constexpr int kWaysOut[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

volatile sig_atomic_t g_armed = 0;
volatile sig_atomic_t g_lent = 0;
volatile sig_atomic_t g_holding = 0;  // the terminal is in the suite's mode and screen
volatile pid_t g_holder = 0;          // the program the terminal is lent to, once started
volatile pid_t g_lent_from = -1;      // the terminal's foreground group when it was lent
volatile sig_atomic_t g_resized = 0;
int g_in = -1;
int g_out = -1;
termios g_user_mode;
termios g_suite_mode;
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
constexpr int kStops[] = {SIGTSTP, SIGTTIN};
struct sigaction g_previous_stop[std::size(kStops)];
struct sigaction g_previous_continue;

// The handlers below make only async-signal-safe calls.
void write_all(const char* p, size_t left) {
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
}

// SIGTTOU blocked: a program whose command interpreter holds the terminal
// is in the background, and would otherwise be stopped instead of setting
// the mode.
void set_mode(const termios& mode) {
  sigset_t ttou, old;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  ::sigprocmask(SIG_BLOCK, &ttou, &old);
  ::tcsetattr(g_in, TCSANOW, &mode);
  ::sigprocmask(SIG_SETMASK, &old, nullptr);
}

void give_back() {
  if (!g_armed) return;
  g_armed = 0;
  write_all(kRestoreSequence, sizeof kRestoreSequence - 1);
  set_mode(g_user_mode);
}

// A stop (kill -TSTP, a job-control shell; a read from the background):
// the user gets the terminal as it was while the program is stopped.
void on_stop(int sig) {
  const int saved_errno = errno;
  if (g_armed && !g_lent && g_holding) {
    write_all(kRestoreSequence, sizeof kRestoreSequence - 1);
    set_mode(g_user_mode);
    g_holding = 0;
  }
  struct sigaction stop = {}, mine;
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  ::sigaction(sig, &stop, &mine);
  ::raise(sig);  // stops here until continued (SA_NODEFER lets it through)
  ::sigaction(sig, &mine, nullptr);
  errno = saved_errno;
}

// Continued in the foreground: the program takes the terminal again and
// draws its screen whole at the next wait. In the background it leaves the
// terminal to the user; its next read from it stops it again.
void on_continue(int) {
  const int saved_errno = errno;
  const pid_t foreground = ::tcgetpgrp(g_in);  // -1: no job control to ask
  if (g_armed && !g_lent && !g_holding && (foreground == -1 || foreground == ::getpgrp())) {
    set_mode(g_suite_mode);
    write_all(kResumeSequence, sizeof kResumeSequence - 1);
    g_holding = 1;
    g_resized = 1;
  }
  errno = saved_errno;
}

// The command interpreter goes with the program that started it, rather
// than being left on the terminal beside the user's own shell. A job-control
// shell, hung up, hands the terminal back to the group it started in, and
// may do so more than once on its way out: were this program gone by then,
// the user's shell, which takes the terminal back as this program ends,
// would lose it to a group about to vanish and read from the background.
// So the interpreter is waited for (killed if it will not go), and only then
// does the foreground go back to the group that held it before the shell.
void end_holder() {
  const pid_t holder = g_holder;
  if (holder <= 0) return;
  g_holder = 0;
  ::kill(holder, SIGHUP);
  ::kill(holder, SIGCONT);  // a stopped interpreter must run to see it
  int status;
  if (!wait_child(holder, status, kHolderWaitMs)) {
    ::kill(holder, SIGKILL);
    wait_child(holder, status, kHolderWaitMs);
  }
  if (g_lent_from > 0) give_foreground(g_in, g_lent_from);
}

void install_way_out(int sig, struct sigaction* old);

// The key for a signal is read by the kernel, which then sends the signal:
// the terminal's mode may change in between. A Ctrl-C or Ctrl-\ that
// arrives once the terminal is back in the suite's mode, where they are
// plain keys, was pressed while it was lent, and was meant for the command
// interpreter, not for this program.
bool stale_signal_key(int sig, const siginfo_t* info) {
  if ((sig != SIGINT && sig != SIGQUIT) || !info || info->si_code != SI_KERNEL) return false;
  termios now;
  return ::tcgetattr(g_in, &now) == 0 && !(now.c_lflag & ISIG);
}

void on_way_out(int sig, siginfo_t* info, void*) {
  const int saved_errno = errno;
  if (stale_signal_key(sig, info)) {
    install_way_out(sig, nullptr);  // taken off as the signal came
    errno = saved_errno;
    return;
  }
  end_holder();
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

// Installs handler for sig, keeping the previous action in old. Without
// SA_RESTART a waiting poll wakes up to redraw.
void install(int sig, void (*handler)(int), int flags, struct sigaction* old) {
  struct sigaction sa = {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = flags;
  ::sigaction(sig, &sa, old);
}

void install_way_out(int sig, struct sigaction* old) {
  struct sigaction sa = {};
  sa.sa_sigaction = on_way_out;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = static_cast<int>(SA_SIGINFO | SA_RESETHAND | SA_NODEFER);
  ::sigaction(sig, &sa, old);
}

void install_handlers() {
  for (size_t i = 0; i < std::size(kWaysOut); ++i) install_way_out(kWaysOut[i], &g_previous[i]);
  install(SIGWINCH, on_resize, 0, &g_previous_winch);
  for (size_t i = 0; i < std::size(kStops); ++i) install(kStops[i], on_stop, SA_NODEFER, &g_previous_stop[i]);
  install(SIGCONT, on_continue, 0, &g_previous_continue);
  g_handlers_installed = true;
}

void remove_handlers() {
  if (!g_handlers_installed) return;
  for (size_t i = 0; i < std::size(kWaysOut); ++i) ::sigaction(kWaysOut[i], &g_previous[i], nullptr);
  ::sigaction(SIGWINCH, &g_previous_winch, nullptr);
  for (size_t i = 0; i < std::size(kStops); ++i) ::sigaction(kStops[i], &g_previous_stop[i], nullptr);
  ::sigaction(SIGCONT, &g_previous_continue, nullptr);
  g_handlers_installed = false;
}

}  // namespace

void arm_terminal_restore(int in_fd, int out_fd, const termios& user_mode, const termios& suite_mode) {
  g_armed = 0;
  g_in = in_fd;
  g_out = out_fd;
  g_user_mode = user_mode;
  g_suite_mode = suite_mode;
  g_lent = 0;
  g_holding = 1;
  g_armed = 1;
  if (!g_at_exit_registered) {
    std::atexit(at_exit);
    g_at_exit_registered = true;
  }
  if (!g_handlers_installed) install_handlers();
}

namespace {

sigset_t ways_out_and_stops() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kWaysOut)
    if (sig != SIGSEGV && sig != SIGBUS && sig != SIGFPE && sig != SIGILL)
      sigaddset(&set, sig);  // not the faults
  for (int sig : kStops) sigaddset(&set, sig);
  sigaddset(&set, SIGCONT);
  return set;
}

}  // namespace

void hold_ways_out(sigset_t* old) {
  const sigset_t set = ways_out_and_stops();
  ::sigprocmask(SIG_BLOCK, &set, old);
}

void let_ways_out_through() {
  const sigset_t set = ways_out_and_stops();
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void restore_terminal() {
  give_back();
  remove_handlers();
}

void lend_terminal(bool lent, pid_t holder) {
  if (lent && !g_lent) g_lent_from = ::tcgetpgrp(g_in);
  g_holder = lent ? holder : 0;
  g_lent = lent ? 1 : 0;
}

bool terminal_held() { return g_holding != 0; }

bool take_resize_flag() {
  if (!g_resized) return false;
  g_resized = 0;
  return true;
}

bool resize_pending() { return g_resized != 0; }

void give_foreground(int in_fd, pid_t group) {
  sigset_t ttou, old;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  ::sigprocmask(SIG_BLOCK, &ttou, &old);
  ::tcsetpgrp(in_fd, group);
  ::sigprocmask(SIG_SETMASK, &old, nullptr);
}

void remove_on_way_out(const char* path) {
  g_remove_set = 0;
  if (!path || std::strlen(path) >= sizeof g_remove_path) return;
  std::memcpy(g_remove_path, path, std::strlen(path) + 1);
  std::atomic_signal_fence(std::memory_order_seq_cst);  // the name is whole before a handler may use it
  g_remove_set = 1;
}

}  // namespace dos
