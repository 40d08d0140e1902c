#include "platform/terminal/terminal_platform.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/dos_files.h"
#include "platform/terminal/child_process.h"
#include "platform/terminal/command_interpreter.h"
#include "platform/terminal/glyph_encoding.h"
#include "platform/terminal/printer.h"
#include "platform/terminal/terminal_mode.h"
#include "platform/terminal/terminal_restore.h"

extern char** environ;

namespace dos {

namespace {

std::int64_t monotonic_ms() {
  timespec ts;
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// The environment for a program of the suite: the caller's, without the
// suite's own variables, plus the given ones.
std::vector<std::string> environment_with(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    std::string_view entry(*e);
    if (entry.starts_with(std::string(kModeVariable) + "=") ||
        entry.starts_with(std::string(kKeysVariable) + "="))
      continue;
    env.emplace_back(entry);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// A directory for the interpreter's start-up file whose name no shell
// expands (dash expands ENV).
std::string temp_directory() {
  const char* t = std::getenv("TMPDIR");
  if (!t || !*t) return "/tmp";
  for (const char* c = t; *c; ++c) {
    const bool plain = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                       *c == '/' || *c == '.' || *c == '_' || *c == '-';
    if (!plain) return "/tmp";
  }
  return t;
}

// Writes the start-up file that defines EXIT; "" when none is needed or it
// cannot be written (the interpreter then runs without the word).
std::string write_exit_word_file(ExitWord how) {
  const std::string_view script = exit_word_script(how);
  if (script.empty()) return {};
  std::string path = temp_directory() + "/crumbwell-shell-XXXXXX";
  int fd = ::mkstemp(path.data());
  if (fd < 0) return {};
  bool ok = ::write(fd, script.data(), script.size()) == static_cast<ssize_t>(script.size());
  ::close(fd);
  if (!ok) {
    ::unlink(path.c_str());
    return {};
  }
  return path;
}

// The program files of the suite, as the build installs them
// ("ovenhall:loafdesk.sec:..."), compared as DOS names are.
bool is_suite_program(const std::string& canonical) {
#ifdef CRUMB_SUITE_PROGRAMS
  std::string_view list = CRUMB_SUITE_PROGRAMS;
  while (!list.empty()) {
    const size_t end = list.find(':');
    if (canonical_dos_name(list.substr(0, end)) == canonical) return true;
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
#else
  (void)canonical;
#endif
  return false;
}

}  // namespace

TerminalPlatform::TerminalPlatform(std::string directory, int in_fd, int out_fd)
    : Platform(std::move(directory)), in_(in_fd), out_(out_fd) {
  termios current{};
  if (::tcgetattr(in_, &current) != 0) raise_error(error_number_for_errno(errno), "terminal mode");
  const char* inherited = std::getenv(kModeVariable);
  user_mode_ = current;
  if (inherited && !mode_from_text(inherited, user_mode_)) user_mode_ = sane_mode_of(current);
  if (const char* keys = std::getenv(kKeysVariable)) carried_ = keys_from_text(keys);
  if (inherited) take_shown_screen(std::getenv(kScreenVariable));
  ::unsetenv(kModeVariable);
  ::unsetenv(kKeysVariable);
  ::unsetenv(kScreenVariable);
  depth_ = colour_depth_for(std::getenv("COLORTERM"), std::getenv("TERM"));
  erase_in_colour_ = terminal_erases_in_colour(std::getenv("TERM"));
  use_glyph_encoding(glyph_encoding_of_locale());

  arm_terminal_restore(in_, out_, user_mode_, raw_mode_of(user_mode_));
  // A signal held across the switch that started this program comes now,
  // with the restore armed.
  let_ways_out_through();
  enter_raw_mode();
  // The first program opens the alternate screen; after a switch the
  // terminal is already there and keeps what the previous program drew.
  // It also ends a scrolling region the user's terminal may have had.
  std::string start = inherited ? "" : "\x1b[?1049h\x1b[r";
  start += "\x1b[?7l\x1b[?25l";  // no line wrap, cursor hidden
  write_out(start);
  shown_.cursor_visible = 0;
}

// A program started by a switch knows what the terminal shows from the
// shown screen the last program carried over, so its first frame writes
// only the cells that differ; without one it draws every cell it writes.
void TerminalPlatform::take_shown_screen(const char* fd_text) {
  if (!fd_text || !*fd_text) return;
  char* end = nullptr;
  const long fd = std::strtol(fd_text, &end, 10);
  if (*end || fd < 3 || fd > 1 << 20) return;
  std::string bytes;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(static_cast<int>(fd), buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buf, static_cast<size_t>(n));
  }
  ::close(static_cast<int>(fd));
  shown_from_bytes(bytes, shown_);  // leaves shown_ as it is for anything else
}

TerminalPlatform::~TerminalPlatform() { give_back(); }

void TerminalPlatform::give_back() {
  if (given_back_) return;
  given_back_ = true;
  restore_terminal();
}

void TerminalPlatform::enter_raw_mode() {
  // TCSANOW, not TCSAFLUSH: keys typed ahead stay for the program.
  const termios raw = raw_mode_of(user_mode_);
  ::tcsetattr(in_, TCSANOW, &raw);
}

void TerminalPlatform::write_out(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(out_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      // Left non-blocking by another program on the same terminal: wait
      // for room as a blocking write would, rather than drop the frame.
      pollfd p{out_, POLLOUT, 0};
      if (::poll(&p, 1, -1) >= 0 || errno == EINTR) continue;
    }
    if (n <= 0) return;  // a terminal that takes nothing more is gone; SIGHUP follows
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

// ---- keyboard ------------------------------------------------------------

bool TerminalPlatform::read_input(int wait_ms) {
  pollfd p{in_, POLLIN, 0};
  int r = ::poll(&p, 1, wait_ms);
  if (r < 0 && errno != EINTR) ::raise(SIGHUP);  // no terminal to read from
  if (r <= 0) return false;                      // timeout, or a signal (a resize) woke us
  if (!(p.revents & POLLIN)) {
    ::raise(SIGHUP);  // the terminal hung up
    return false;
  }
  unsigned char buf[256];
  ssize_t n = ::read(in_, buf, sizeof buf);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
  if (n <= 0) {
    ::raise(SIGHUP);
    return false;
  }
  const std::int64_t t = monotonic_ms();
  for (ssize_t i = 0; i < n; ++i) decoder_.feed(buf[i], t);
  return true;
}

bool TerminalPlatform::fetch_key(Key& key, int wait_ms) {
  if (wait_ms != 0) end_printout();  // a look for a key between lines is no wait
  if (!carried_.empty()) {
    key = std::move(carried_.front());
    carried_.pop_front();
    return true;
  }
  const bool forever = wait_ms < 0;
  const std::int64_t deadline = monotonic_ms() + (forever ? 0 : wait_ms);
  for (;;) {
    const std::int64_t t = monotonic_ms();
    decoder_.tick(t);
    if (decoder_.next(key)) {
      // Typed while the window showed only the too-small message: the user
      // never saw the screen the key would act on, so it acts on nothing.
      if (too_small_) continue;
      return true;
    }
    if (resize_pending()) present();  // redraw for the new size while waiting
    // Asleep in the kernel until a byte, a signal (a resize, a continue),
    // the end of a lone Esc's wait or the caller's deadline.
    const int left = forever ? -1 : static_cast<int>(deadline > t ? deadline - t : 0);
    const int due = decoder_.ms_until_due(t);
    const bool due_first = due >= 0 && (left < 0 || due < left);
    if (read_input(due_first ? due : left)) continue;
    if (!forever && !due_first && monotonic_ms() >= deadline) {
      decoder_.tick(monotonic_ms());
      return decoder_.next(key);
    }
  }
}

void TerminalPlatform::pause_for(double seconds) {
  end_printout();
  const std::int64_t end = monotonic_ms() + static_cast<std::int64_t>(seconds * 1000);
  for (;;) {
    if (key_waiting()) return;  // the key stays for the next poll
    const std::int64_t t = monotonic_ms();
    if (t >= end) return;
    const int left = static_cast<int>(end - t);
    const int due = decoder_.ms_until_due(t);
    pollfd p{in_, POLLIN, 0};
    ::poll(&p, 1, due >= 0 && due < left ? due : left);
  }
}

// ---- clock ---------------------------------------------------------------

DateTime TerminalPlatform::now() {
  timespec real;
  ::clock_gettime(CLOCK_REALTIME, &real);
  const std::time_t t = real.tv_sec;
  std::tm local{};
  ::localtime_r(&t, &local);
  return DateTime{local.tm_year + 1900,
                  local.tm_mon + 1,
                  local.tm_mday,
                  local.tm_hour,
                  local.tm_min,
                  local.tm_sec,
                  static_cast<int>(real.tv_nsec / 1000000)};
}

// ---- screen --------------------------------------------------------------

bool TerminalPlatform::check_size(bool first) {
  winsize ws{};
  const bool known = ::ioctl(out_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0;
  if (known && (ws.ws_col < kCols || ws.ws_row < kRows)) {
    char line[160];
    std::snprintf(line, sizeof line, "This window is %d x %d; please make it at least %d x %d.", ws.ws_col,
                  ws.ws_row, kCols, kRows);
    const std::string_view how = "Drag its corner, or use the terminal's own size settings.";
    // At the start, terminals that take the request grow the window
    // themselves (never shrinking a side); the others ignore it and show
    // the message. A window made small later is not fought over.
    std::string msg;
    if (first)
      msg = "\x1b[8;" + std::to_string(std::max<int>(ws.ws_row, kRows)) + ";" +
            std::to_string(std::max<int>(ws.ws_col, kCols)) + "t";
    msg += "\x1b[0m\x1b[2J\x1b[H";
    msg.append(line, std::min<size_t>(std::strlen(line), ws.ws_col));
    if (ws.ws_row > 1) {
      msg += "\r\n";
      msg.append(how.substr(0, ws.ws_col));
    }
    write_out(msg);
    too_small_ = true;
    forget_shown(shown_, true);
    shown_.cursor_visible = 0;  // hidden since the start, and nothing showed it
    return false;
  }
  // Grown back, or resized at all: the picture is drawn again whole.
  if (too_small_ || !first) forget_shown(shown_, true);
  too_small_ = false;
  return true;
}

void TerminalPlatform::present() {
  if (given_back_ || !terminal_held()) return;
  const bool resized = take_resize_flag();
  if (!size_checked_ || resized) {
    check_size(!size_checked_);
    size_checked_ = true;
  }
  if (too_small_) return;
  write_out(frame_update(shown_, video_, depth_, erase_in_colour_));
}

// ---- printer -------------------------------------------------------------

// Where the printout goes is the printer stand-in's own setting.
void TerminalPlatform::lpt_write(std::string_view bytes) { lpt_send(directory(), bytes, print_job_); }

void TerminalPlatform::end_printout() {
  if (print_job_.running()) print_job_.finish();
}

// ---- programs ------------------------------------------------------------

void TerminalPlatform::start_program(std::string_view name) {
  end_printout();
  const std::string canonical = canonical_dos_name(name);
  const std::string path = host_path(name);
  if (path.empty()) raise_error(file_not_found, canonical);

  // The terminal stays in the suite's mode across the switch, so keys typed
  // meanwhile wait unechoed in the terminal's queue; keys read ahead travel
  // in the environment with the mode the last program is to give back.
  std::deque<Key> unread = unread_keys();
  unread.insert(unread.end(), carried_.begin(), carried_.end());
  unread.insert(unread.end(), decoder_.ready().begin(), decoder_.ready().end());
  std::vector<std::string> extra{std::string(kModeVariable) + "=" + mode_to_text(user_mode_)};
  if (!unread.empty()) extra.push_back(std::string(kKeysVariable) + "=" + keys_to_text(unread));
  // What the terminal shows goes along in a pipe the next program reads at
  // its start. It fits in a pipe's usual buffer; where the buffer is
  // smaller, the write stops short rather than waiting, and the next program
  // draws its screen whole.
  int picture[2] = {-1, -1};
  if (!given_back_ && terminal_held() && ::pipe2(picture, O_NONBLOCK) == 0) {
    const std::string bytes = shown_to_bytes(shown_);
    ::fcntl(picture[1], F_SETFD, FD_CLOEXEC);
    ::fcntl(picture[0], F_SETFL, 0);  // the reading end as a plain pipe
    if (::write(picture[1], bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size())) {
      extra.push_back(std::string(kScreenVariable) + "=" + std::to_string(picture[0]));
    } else {
      ::close(picture[0]);
      picture[0] = -1;
    }
    ::close(picture[1]);
  }
  std::vector<std::string> env = environment_with(extra);
  std::vector<std::string> args{path.substr(path.rfind('/') + 1)};
  std::vector<char*> argv = pointers_to(args);
  std::vector<char*> envp = pointers_to(env);
  std::fflush(nullptr);
  // A program of the suite arms its restore as it starts: until then the
  // signals that end a program wait, so none finds the terminal raw with
  // no one to give it back. Any other program gets the mask as it was.
  sigset_t mask_before;
  const bool ours = is_suite_program(canonical);
  if (ours) hold_ways_out(&mask_before);
  ::execve(path.c_str(), argv.data(), envp.data());
  const int err = errno;
  if (ours) ::sigprocmask(SIG_SETMASK, &mask_before, nullptr);
  if (picture[0] >= 0) ::close(picture[0]);
  raise_error(error_number_for_errno(err), canonical);
}

void TerminalPlatform::run_shell() {
  end_printout();
  present();
  const CommandInterpreter ci = choose_interpreter(std::getenv("COMSPEC"), std::getenv("SHELL"));
  const std::string exit_file = write_exit_word_file(ci.exit_word);
  remove_on_way_out(exit_file.empty() ? nullptr : exit_file.c_str());
  std::vector<std::string> args{ci.path};
  if (ci.exit_word == ExitWord::bash_rcfile && !exit_file.empty()) {
    args.push_back("--rcfile");
    args.push_back(exit_file);
  }
  std::vector<std::string> extra;
  if (ci.exit_word == ExitWord::posix_env && !exit_file.empty()) extra.push_back("ENV=" + exit_file);
  std::vector<std::string> env = environment_with({});
  if (!extra.empty()) {
    std::erase_if(env, [](const std::string& e) { return e.starts_with("ENV="); });
    env.insert(env.end(), extra.begin(), extra.end());
  }

  // While it runs, the keys that signal belong to it alone: ignored here
  // before the terminal's mode lets them signal at all, so that a key
  // pressed as the terminal changes hands never ends this program.
  struct sigaction ignore = {}, old_int, old_quit;
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGINT, &ignore, &old_int);
  ::sigaction(SIGQUIT, &ignore, &old_quit);

  // The interpreter gets the user's own mode, the cursor where the program
  // left it, visible, and the terminal's normal colours and line wrap.
  lend_terminal(true);
  ::tcsetattr(in_, TCSANOW, &user_mode_);
  char at[32];
  std::snprintf(at, sizeof at, "\x1b[%d;%dH", video_.row, video_.col);
  write_out(std::string("\x1b[0m\x1b[?7h\x1b[?25h") + at);

  ChildSpec spec;
  spec.argv = args;
  spec.env = &env;
  spec.in_fd = in_;
  spec.out_fd = spec.err_fd = out_;
  spec.default_signals = {SIGINT, SIGQUIT};
  // A way out from here on knows the interpreter and ends it first.
  const pid_t child = spawn_child(spec, [](pid_t started) { lend_terminal(true, started); });
  const int exec_error = child < 0 ? errno : 0;
  if (child > 0) {
    int status;
    wait_child(child, status);
  }
  lend_terminal(true);  // its process id is free again: no hangup for it

  // A job-control shell may leave its own group in the foreground.
  give_foreground(in_, ::getpgrp());
  remove_on_way_out(nullptr);
  if (!exit_file.empty()) ::unlink(exit_file.c_str());

  // The signal keys are plain keys again before they are this program's.
  enter_raw_mode();
  ::sigaction(SIGINT, &old_int, nullptr);
  ::sigaction(SIGQUIT, &old_quit, nullptr);
  lend_terminal(false);
  // A full-screen program run from the interpreter may have left the
  // suite's screen for the user's own: the suite's is taken again, so that
  // what the user had before the suite is there when it ends.
  write_out("\x1b[?1049h\x1b[?7l\x1b[?25l");
  forget_shown(shown_, true);
  shown_.cursor_visible = 0;
  if (exec_error) raise_error(error_number_for_errno(exec_error), ci.path);
}

}  // namespace dos
