// The hub's Shell on a pseudo-terminal, in sessions of their own: the
// terminal lent to the command interpreter and taken back, and the signals
// and stops that reach the hub or the interpreter meanwhile.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/terminal/terminal_platform.h"
#include "tests/support/kitchen.h"
#include "tests/support/pty.h"

using crumb::test::canonical;
using crumb::test::in_session_of;
using crumb::test::Kitchen;
using crumb::test::process_state;
using crumb::test::Pty;
using dos::TerminalPlatform;

namespace {

using Clock = std::chrono::steady_clock;

// Polls until the condition holds or the time is over; its last answer.
template <typename Cond>
bool within(int ms, Cond cond) {
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  while (!cond()) {
    if (Clock::now() >= end) return cond();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// The child's wait status once it ends; a child still running after ms is
// killed (SIGKILL), so that a test that fails still ends.
int status_within(pid_t child, int ms) {
  int status = 0;
  if (within(ms, [&] { return ::waitpid(child, &status, WNOHANG) == child; })) return status;
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  return status;
}

bool exited_with(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }

// The environment of a Shell: the interpreter, no user start-up files.
void shell_settings(const Kitchen& k, const std::string& interpreter) {
  ::setenv("COMSPEC", interpreter.c_str(), 1);
  ::setenv("HOME", k.dir().c_str(), 1);
  ::setenv("TMPDIR", k.dir().c_str(), 1);
}

bool start_up_file_there(const Kitchen& k) {
  for (const auto& e : std::filesystem::directory_iterator(k.dir()))
    if (e.path().filename().string().starts_with("crumbwell-shell-")) return true;
  return false;
}

// What a job says of itself to the test: its process id once started, then
// how it ended and whether the terminal's foreground was the group of the
// shell that started it at that moment.
struct JobReport {
  pid_t pid = -1;
  int status = 0;
  bool foreground_back = false;
};

// A stand-in for the user's shell leads a session of the pseudo-terminal
// and runs fn as its one job: in its own process group (as a script runs a
// command) or, with own_group, in a group of its own given the terminal's
// foreground (as an interactive shell runs a job). The report comes through
// report_fd (the writing end of a pipe).
template <typename Fn>
pid_t as_job_of_a_shell(const Pty& pty, bool own_group, int report_fd, Fn fn) {
  return in_session_of(pty, [&] {
    const pid_t job = ::fork();
    if (job == 0) {
      if (own_group) {
        ::setpgid(0, 0);
        ::signal(SIGTTOU, SIG_IGN);  // as a job-control shell gives it the terminal
        ::tcsetpgrp(pty.slave, ::getpid());
        ::signal(SIGTTOU, SIG_DFL);
      }
      std::_Exit(fn());
    }
    if (own_group) ::setpgid(job, job);
    JobReport r;
    r.pid = job;
    (void)!::write(report_fd, &r.pid, sizeof r.pid);
    while (::waitpid(job, &r.status, 0) < 0 && errno == EINTR) {
    }
    r.foreground_back = ::tcgetpgrp(pty.slave) == ::getpgrp();
    (void)!::write(report_fd, &r.status, sizeof r.status);
    (void)!::write(report_fd, &r.foreground_back, sizeof r.foreground_back);
    return 0;
  });
}

struct Pipe {
  int fds[2] = {-1, -1};
  Pipe() {
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
  }
  ~Pipe() {
    ::close(fds[0]);
    ::close(fds[1]);
  }
  // False when nothing comes within wait_ms.
  template <typename T>
  bool read(T& value, int wait_ms = 5000) const {
    pollfd p{fds[0], POLLIN, 0};
    return ::poll(&p, 1, wait_ms) == 1 &&
           ::read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value);
  }
};

// The hub lending the terminal to /bin/sh as its Shell, run as the one job
// of a stand-in for the user's shell (as_job_of_a_shell).
pid_t hub_shell_as_job(const Pty& pty, bool own_group, Pipe& report, Kitchen& k) {
  return as_job_of_a_shell(pty, own_group, report.fds[1], [&] {
    shell_settings(k, "/bin/sh");
    TerminalPlatform p(k.dir(), pty.slave, pty.slave);
    p.run_shell();
    return 0;
  });
}

}  // namespace

// Ctrl-C and Ctrl-\ pressed over and over while the hub hands the terminal
// to the interpreter and while it takes it back, the Shell picked again and
// again: every key reaches the interpreter or is a plain key of the suite,
// and the hub lives on.
TEST(ProcessHandling, SignalKeysAtTheShellsHandOverLeaveTheHubRunning) {
  if (::access("/bin/sh", X_OK) != 0) GTEST_SKIP() << "no /bin/sh";
  constexpr int kHubs = 10, kShells = 5;
  int broken = 0;
  for (int attempt = 0; attempt < kHubs; ++attempt) {
    Kitchen k(false);
    Pty pty;
    Pipe ready, back;
    const pid_t hub = in_session_of(pty, [&] {
      rlimit no_core{0, 0};
      ::setrlimit(RLIMIT_CORE, &no_core);
      shell_settings(k, "/bin/sh");
      auto* p = new TerminalPlatform(k.dir(), pty.slave, pty.slave);
      (void)!::write(ready.fds[1], "r", 1);
      for (int shell = 0; shell < kShells; ++shell) {
        // The keys come while the hub has the terminal, as at its menu.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        p->run_shell();
        (void)!::write(back.fds[1], "y", 1);
      }
      // Ended here, the terminal still the suite's: the keys still coming
      // are plain keys.
      return (pty.mode().c_lflag & ISIG) ? 1 : 0;
    });
    char r = 0;
    ASSERT_TRUE(ready.read(r));
    std::atomic<bool> storming = true, exit_wanted = false;
    std::thread storm([&] {
      ::prctl(PR_SET_TIMERSLACK, 1);  // keys some tens of microseconds apart, not some hundred
      std::minstd_rand random(static_cast<unsigned>(attempt));
      auto last_exit = Clock::now();
      int exits = 0;
      for (bool quit = false; storming; quit = !quit) {
        // exit now and then (not EXIT: a key that comes while the
        // interpreter reads its start-up file stops it before the word is
        // defined); a signal key before the interpreter has read the line
        // throws it away, and the next one is sent. The keys pause
        // after it for up to 0.4 ms, then longer with each try (up to 0.1 s),
        // so that a slow interpreter on a busy machine reads it in the end.
        if (!exit_wanted) exits = 0;
        if (exit_wanted && Clock::now() - last_exit > std::chrono::milliseconds(20)) {
          pty.send("exit\r");
          last_exit = Clock::now();
          std::this_thread::sleep_for(std::chrono::microseconds(random() % (400 << std::min(exits++, 8))));
        }
        pty.send(quit ? "\x1c" : "\x03");
        std::this_thread::sleep_for(std::chrono::microseconds(20));
      }
    });
    const auto hub_ended = [&] { return process_state(hub) == 'Z'; };
    // What the terminal shows is thrown away as it comes, a bufferful at a
    // time: its echo of the keys never pauses while they come.
    const auto discard = [&] {
      char shown[1 << 16];
      (void)!::read(pty.master, shown, sizeof shown);
    };
    for (int shell = 0; shell < kShells && !hub_ended(); ++shell) {
      // The keys go on while the interpreter starts, then exit joins them.
      within(5000, [&] {
        discard();
        return start_up_file_there(k) || hub_ended();
      });
      const auto started = Clock::now();
      within(100, [&] {
        discard();
        return Clock::now() - started > std::chrono::milliseconds(50);
      });
      exit_wanted = true;
      pollfd done{back.fds[0], POLLIN, 0};
      const bool back_from_it = within(20000, [&] {
        discard();
        return ::poll(&done, 1, 0) == 1 || hub_ended();
      });
      exit_wanted = false;
      char y = 0;
      if (!back_from_it || ::poll(&done, 1, 0) != 1 || !back.read(y)) break;
    }
    storming = false;
    storm.join();
    const int status = status_within(hub, 5000);
    if (!exited_with(status, 0)) {
      ++broken;
      ADD_FAILURE() << "hub " << attempt << " ended with wait status " << status;
    }
  }
  EXPECT_EQ(broken, 0) << "of " << kHubs << " hubs, each lending the terminal " << kShells << " times";
}

// The interpreter and what it starts take the signal keys as they would
// from the user's own shell, not ignoring them as the hub does meanwhile.
TEST(ProcessHandling, CtrlCStopsAProgramRunFromTheShell) {
  if (::access("/bin/sh", X_OK) != 0) GTEST_SKIP() << "no /bin/sh";
  Kitchen k(false);
  Pty pty;
  const pid_t hub = in_session_of(pty, [&] {
    shell_settings(k, "/bin/sh");
    TerminalPlatform p(k.dir(), pty.slave, pty.slave);
    p.run_shell();
    return 0;
  });
  pty.wait_for("\x1b[?25h");
  // What the commands print, not their echo, tells how far they came.
  pty.send("sh -c 'echo sl$((2+3))ep; exec sleep 30'\r");
  ASSERT_NE(pty.wait_for("sl5ep").find("sl5ep"), std::string::npos);
  pty.send("\x03");
  pty.send("echo ba$((4+4))ck\r");
  EXPECT_NE(pty.wait_for("ba8ck").find("ba8ck"), std::string::npos) << "Ctrl-C did not stop the program";
  pty.send("exit\r");
  EXPECT_TRUE(exited_with(status_within(hub, 5000), 0));
}

// Stopped from outside (kill -TSTP, Ctrl-Z on another terminal) while the
// interpreter has the terminal, and continued, the hub leaves the
// interpreter's screen and mode alone.
TEST(ProcessHandling, TheHubStoppedDuringTheShellLeavesTheInterpreterAlone) {
  if (::access("/bin/sh", X_OK) != 0) GTEST_SKIP() << "no /bin/sh";
  Kitchen k(false);
  Pty pty;
  Pipe report;
  const pid_t shell = hub_shell_as_job(pty, true, report, k);
  JobReport r;
  ASSERT_TRUE(report.read(r.pid));
  pty.wait_for("\x1b[?25h");
  // The interpreter's own mode, unlike the user's: no echo.
  pty.send("stty -echo; echo qu$((3+4))iet\r");
  ASSERT_NE(pty.wait_for("qu7iet").find("qu7iet"), std::string::npos);
  pty.drain(100);
  const auto left_alone = [&](const char* when) {
    EXPECT_EQ(pty.drain(200), "") << when;
    EXPECT_TRUE(pty.mode().c_lflag & ICANON) << when;
    EXPECT_FALSE(pty.mode().c_lflag & ECHO) << when;
  };
  ::kill(r.pid, SIGTSTP);
  EXPECT_TRUE(within(2000, [&] { return process_state(r.pid) == 'T'; }));
  left_alone("stopped");
  ::kill(r.pid, SIGCONT);
  EXPECT_TRUE(within(2000, [&] { return process_state(r.pid) != 'T'; }));
  left_alone("continued");
  pty.send("stty echo; EXIT\r");
  status_within(shell, 5000);
  ASSERT_TRUE(report.read(r.status, 0));
  EXPECT_TRUE(exited_with(r.status, 0));
}

// The hub ended while a job-control interpreter (one that gives the
// terminal's foreground to each program it runs) runs a program: the
// foreground is back with the group the hub was started in before the hub
// is gone, so that the script or shell that started it goes on using the
// terminal.
TEST(ProcessHandling, TheHubEndedDuringTheShellGivesTheForegroundBack) {
  if (::access("/bin/sh", X_OK) != 0) GTEST_SKIP() << "no /bin/sh";
  Kitchen k(false);
  Pty pty;
  Pipe report;
  const pid_t shell = hub_shell_as_job(pty, false, report, k);
  JobReport r;
  ASSERT_TRUE(report.read(r.pid));
  // The interpreter has taken the foreground, then given it to a program.
  const auto foreground_moved_from = [&](pid_t group) {
    return within(5000, [&] {
      pty.drain(1);
      const pid_t foreground = ::tcgetpgrp(pty.master);
      return foreground > 0 && foreground != r.pid && foreground != group;
    });
  };
  ASSERT_TRUE(foreground_moved_from(r.pid));
  const pid_t interpreter = ::tcgetpgrp(pty.master);
  pty.send("sleep 60\r");
  ASSERT_TRUE(foreground_moved_from(interpreter));
  const pid_t program = ::tcgetpgrp(pty.master);
  ::kill(r.pid, SIGTERM);
  status_within(shell, 5000);
  ::kill(-program, SIGKILL);  // whatever became of it
  ASSERT_TRUE(report.read(r.status, 0));
  ASSERT_TRUE(report.read(r.foreground_back, 0));
  EXPECT_TRUE(WIFSIGNALED(r.status) && WTERMSIG(r.status) == SIGTERM) << r.status;
  EXPECT_TRUE(r.foreground_back);
}

// The hub ended while its interpreter is stopped: the interpreter is
// continued to take the hangup and ends as it chooses, not killed a
// second later.
TEST(ProcessHandling, AStoppedInterpreterIsContinuedToTakeTheHangUp) {
  Kitchen k(false);
  k.put("holder",
        "#!/bin/sh\ntrap 'kill $!; echo hung up >\"$HOME/ended\"; exit 0' HUP\necho $$ >\"$HOME/pid\"\n"
        "sleep 60 &\nwait\n");
  std::filesystem::permissions(k.dir() + "/holder", std::filesystem::perms::owner_all);
  Pty pty;
  const pid_t hub = in_session_of(pty, [&] {
    shell_settings(k, k.dir() + "/holder");
    TerminalPlatform p(k.dir(), pty.slave, pty.slave);
    p.run_shell();
    return 0;
  });
  ASSERT_TRUE(within(5000, [&] {
    pty.drain(1);
    return k.get("pid").ends_with("\n");
  }));
  const pid_t interpreter = std::stoi(k.get("pid"));
  ::kill(interpreter, SIGSTOP);
  ASSERT_TRUE(within(2000, [&] { return process_state(interpreter) == 'T'; }));
  ::kill(hub, SIGTERM);
  const int status = status_within(hub, 5000);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  EXPECT_EQ(k.get("ended"), "hung up\n");
}
