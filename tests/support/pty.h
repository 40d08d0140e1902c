// A pseudo-terminal for the terminal backend's tests, and sessions of their
// own on it, so that nothing a test starts touches the terminal the tests
// were started from.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace crumb::test {

// It takes UTF-8, as the locale of the programs on it says (a test of
// another character set sets its own).
struct Pty {
  int master = -1;
  int slave = -1;
  explicit Pty(unsigned short rows = 25, unsigned short cols = 80) {
    ::setenv("LC_ALL", "C.UTF-8", 1);
    winsize ws{rows, cols, 0, 0};
    if (::openpty(&master, &slave, nullptr, nullptr, &ws) != 0) throw std::runtime_error("openpty");
    ::fcntl(master, F_SETFL, O_NONBLOCK);
  }
  ~Pty() {
    ::close(master);
    ::close(slave);
  }
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;
  void send(std::string_view bytes) const { (void)!::write(master, bytes.data(), bytes.size()); }
  // What the programs wrote, until quiet_ms pass with nothing more.
  std::string drain(int quiet_ms = 50) const {
    std::string out;
    for (;;) {
      pollfd p{master, POLLIN, 0};
      if (::poll(&p, 1, quiet_ms) <= 0) return out;
      char buf[4096];
      ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) return out;
      out.append(buf, static_cast<size_t>(n));
    }
  }
  // Reads until the text shows up or the time is over.
  std::string wait_for(std::string_view text, int timeout_ms = 5000) const {
    std::string out;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (out.find(text) == std::string::npos && std::chrono::steady_clock::now() < end) out += drain(20);
    return out;
  }
  termios mode() const {
    termios t{};
    ::tcgetattr(slave, &t);
    return t;
  }
};

// Starts fn in a child that is the session leader of the pseudo-terminal,
// as a terminal emulator starts a shell: whatever the child starts (an
// interactive interpreter that opens /dev/tty and takes the foreground)
// acts on that terminal, never on the one the tests were started from.
// fn's result is the child's exit status.
template <typename Fn>
pid_t in_session_of(const Pty& pty, Fn fn) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::setsid();
    ::ioctl(pty.slave, TIOCSCTTY, 0);
    std::_Exit(fn());
  }
  return child;
}

inline bool canonical(const termios& t) { return (t.c_lflag & ICANON) && (t.c_lflag & ECHO); }

// The state letter of a process ('R', 'S', 'T' stopped, 'Z' ended and not
// yet reaped), or 0 when there is no such process.
inline char process_state(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return 0;
  const size_t end_of_name = line.rfind(')');
  return end_of_name == std::string::npos || end_of_name + 2 >= line.size() ? 0 : line[end_of_name + 2];
}

}  // namespace crumb::test
