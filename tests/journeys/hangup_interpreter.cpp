// A command interpreter for the journeys that leaves the way job-control
// shells do when hung up: it hands the terminal back to the process group it
// started in, joins that group again, and hands the terminal back once more
// a moment later, as a shell does whose hang-up and exit paths both restore.
// A program that lets it outlive it thus finds out whether the user's own
// shell keeps the terminal.
#include <signal.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace {

volatile sig_atomic_t hung_up = 0;

void on_hangup(int) { hung_up = 1; }

void say(const char* text) { (void)!::write(1, text, std::strlen(text)); }

}  // namespace

int main() {
  ::signal(SIGTTOU, SIG_IGN);
  ::signal(SIGTTIN, SIG_IGN);
  ::signal(SIGTSTP, SIG_IGN);
  struct sigaction hup = {};
  hup.sa_handler = on_hangup;
  sigemptyset(&hup.sa_mask);
  ::sigaction(SIGHUP, &hup, nullptr);  // no SA_RESTART: the read ends

  const pid_t started_in = ::getpgrp();
  ::setpgid(0, 0);
  ::tcsetpgrp(0, ::getpid());
  say("stand-in interpreter\r\n> ");
  char line[256];
  for (;;) {
    const ssize_t n = ::read(0, line, sizeof line);
    if (hung_up || (n < 0 && errno != EINTR) || n == 0) break;
    if (n > 0 && ::memmem(line, static_cast<size_t>(n), "EXIT", 4)) break;
    if (n > 0) say("> ");
  }
  ::tcsetpgrp(0, started_in);
  ::setpgid(0, started_in);
  const timespec gap{0, 300 * 1000 * 1000};
  ::nanosleep(&gap, nullptr);
  ::tcsetpgrp(0, started_in);
  return 0;
}
