// The terminal platform on a pseudo-terminal: what reaches the terminal,
// the keys it sends, and the mode given back on every way out.
#include "platform/terminal/terminal_platform.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>

#include "menu/hub_program.h"
#include "platform/terminal/terminal_main.h"
#include "platform/terminal/terminal_mode.h"
#include "platform/terminal/vt_output.h"
#include "tests/support/kitchen.h"
#include "tests/support/pty.h"

using crumb::test::canonical;
using crumb::test::in_session_of;
using crumb::test::Kitchen;
using crumb::test::Pty;
using dos::TerminalPlatform;

namespace {

long ms_since(std::chrono::steady_clock::time_point t0) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count());
}

}  // namespace

TEST(TerminalPlatform, TakesTheTerminalAndGivesItBack) {
  Kitchen k;
  Pty pty;
  ASSERT_TRUE(canonical(pty.mode()));
  {
    TerminalPlatform p(k.dir(), pty.slave, pty.slave);
    EXPECT_FALSE(pty.mode().c_lflag & (ICANON | ECHO));
    EXPECT_EQ(pty.drain(), "\x1b[?1049h\x1b[r\x1b[?7l\x1b[?25l");
    p.present();
    EXPECT_EQ(pty.drain(), "");  // nothing written: nothing drawn, nothing cleared
  }
  EXPECT_TRUE(canonical(pty.mode()));
  EXPECT_EQ(pty.drain(), "\x1b[0m\x1b[H\x1b[2J\x1b[?25h\x1b[?7h\x1b[?1049l");
}

TEST(TerminalPlatform, PresentWritesChangesOnly) {
  Kitchen k;
  Pty pty;
  TerminalPlatform p(k.dir(), pty.slave, pty.slave);
  pty.drain();
  p.locate(2, 3);
  p.print("Hi");
  p.present();
  const std::string first = pty.drain();
  EXPECT_NE(first.find("\x1b[2;3H"), std::string::npos);
  EXPECT_NE(first.find("Hi"), std::string::npos);
  p.present();
  EXPECT_EQ(pty.drain(), "");
  p.inkey();  // a poll that finds nothing presents too, and adds nothing
  EXPECT_EQ(pty.drain(), "");
}

// The clock the hub shows is the local date and time of the machine.
TEST(TerminalPlatform, TheClockReadsTheLocalDateAndTime) {
  Kitchen k;
  Pty pty;
  TerminalPlatform p(k.dir(), pty.slave, pty.slave);
  for (int tries = 0; tries < 5; ++tries) {
    // Read as the platform reads it (time() may lag a tick behind).
    auto seconds = [] {
      timespec ts;
      ::clock_gettime(CLOCK_REALTIME, &ts);
      return ts.tv_sec;
    };
    const std::time_t before = seconds();
    const dos::DateTime now = p.now();
    if (seconds() != before) continue;  // a second turned meanwhile
    std::tm local{};
    ::localtime_r(&before, &local);
    EXPECT_EQ(now.year, local.tm_year + 1900);
    EXPECT_EQ(now.month, local.tm_mon + 1);
    EXPECT_EQ(now.day, local.tm_mday);
    EXPECT_EQ(now.hour, local.tm_hour);
    EXPECT_EQ(now.minute, local.tm_min);
    EXPECT_EQ(now.second, local.tm_sec);
    EXPECT_GE(now.millisecond, 0);
    EXPECT_LT(now.millisecond, 1000);
    return;
  }
  FAIL() << "the seconds kept turning";
}

TEST(TerminalPlatform, AFullTerminalLeftNonBlockingStillGetsTheFrameAndTheRestore) {
  Kitchen k;
  Pty pty;
  // Another program left the terminal non-blocking, and the terminal is
  // slow: its buffer is full when the program writes.
  ::fcntl(pty.slave, F_SETFL, ::fcntl(pty.slave, F_GETFL) | O_NONBLOCK);
  const auto fill = [&] {
    const std::string junk(1024, 'j');
    while (::write(pty.slave, junk.data(), junk.size()) > 0) {
    }
    return errno == EAGAIN;
  };
  const auto read_late = [&](std::string& seen, const char* until) {
    return std::thread([&seen, &pty, until] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      seen = pty.wait_for(until, 3000);
    });
  };
  ASSERT_TRUE(fill());
  std::string frame, restore;
  std::thread reader = read_late(frame, "Rye");
  auto* p = new TerminalPlatform(k.dir(), pty.slave, pty.slave);
  p->locate(2, 3);
  p->print("Rye");
  p->present();
  reader.join();
  EXPECT_NE(frame.find("\x1b[?1049h"), std::string::npos);
  EXPECT_NE(frame.find("\x1b[2;3H"), std::string::npos);
  EXPECT_NE(frame.find("Rye"), std::string::npos);
  ASSERT_TRUE(fill());
  reader = read_late(restore, "\x1b[?1049l");
  delete p;
  reader.join();
  EXPECT_NE(restore.find("\x1b[?25h\x1b[?7h\x1b[?1049l"), std::string::npos);
  EXPECT_TRUE(canonical(pty.mode()));
}

TEST(TerminalPlatform, TooSmallGivesOneLineThenTheWholePictureAgain) {
  Kitchen k;
  Pty pty(20, 60);
  TerminalPlatform p(k.dir(), pty.slave, pty.slave);
  pty.drain();
  p.locate(2, 3);
  p.print("Hi");
  p.present();
  std::string out = pty.drain();
  EXPECT_EQ(out.rfind("\x1b[8;25;80t", 0), 0u);  // asked to grow, where the terminal takes it
  EXPECT_NE(out.find("This window is 60 x 20; please make it at least 80 x 25."), std::string::npos);
  EXPECT_NE(out.find("\nDrag its corner, or use the terminal's own size"), std::string::npos) << out;
  EXPECT_EQ(out.find("Hi"), std::string::npos);
  winsize ws{25, 80, 0, 0};
  ::ioctl(pty.master, TIOCSWINSZ, &ws);
  ::raise(SIGWINCH);  // the test process has no controlling terminal to send it
  p.present();
  out = pty.drain();
  EXPECT_EQ(out.rfind("\x1b[0m\x1b[2J", 0), 0u);
  EXPECT_NE(out.find("Hi"), std::string::npos);
}

// One row or one column short is too small: the screen would lose its last
// row or column.
TEST(TerminalPlatform, KeysTypedWhileTooSmallActOnNothing) {
  const winsize short_by_one[] = {{24, 80, 0, 0}, {25, 79, 0, 0}};
  for (const winsize& size : short_by_one) {
    SCOPED_TRACE(std::to_string(size.ws_col) + " x " + std::to_string(size.ws_row));
    Kitchen k;
    Pty pty(size.ws_row, size.ws_col);
    TerminalPlatform p(k.dir(), pty.slave, pty.slave);
    p.present();
    EXPECT_NE(pty.drain().find("please make it at least 80 x 25."), std::string::npos);
    pty.send("\r");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.inkey(), "");  // half a second for it to arrive
    EXPECT_FALSE(p.key_waiting());
    winsize ws{25, 80, 0, 0};
    ::ioctl(pty.master, TIOCSWINSZ, &ws);
    ::raise(SIGWINCH);
    p.present();
    pty.send("y");
    EXPECT_EQ(p.wait_key(), "y");
  }
}

TEST(TerminalPlatform, KeysFromTheTerminal) {
  Kitchen k;
  Pty pty;
  TerminalPlatform p(k.dir(), pty.slave, pty.slave);
  pty.send("\x1b[Ax\xc3\xa9");
  EXPECT_EQ(p.wait_key(), dos::key_up);
  EXPECT_EQ(p.inkey(), "x");
  EXPECT_EQ(p.inkey(), "\x82");
  EXPECT_EQ(p.inkey(), "");
  pty.send("\x1b");
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(p.wait_key(), dos::key_esc);
  EXPECT_GE(ms_since(t0), dos::kEscTimeoutMs - 5);
  EXPECT_LT(ms_since(t0), 500);
}

TEST(TerminalPlatform, PauseEndsOnAKeyThatStaysUnread) {
  Kitchen k;
  Pty pty;
  TerminalPlatform p(k.dir(), pty.slave, pty.slave);
  auto t0 = std::chrono::steady_clock::now();
  p.timed_pause(0.3);
  EXPECT_GE(ms_since(t0), 295);
  EXPECT_LT(ms_since(t0), 800);

  std::thread typist([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    pty.send("q");
  });
  t0 = std::chrono::steady_clock::now();
  p.timed_pause(2);
  const long waited = ms_since(t0);
  typist.join();
  EXPECT_GE(waited, 150);
  EXPECT_LT(waited, 1500);
  EXPECT_EQ(p.inkey(), "q");
}

TEST(TerminalPlatform, MissingProgramIs53AndTheModeStays) {
  Kitchen k(false);
  Pty pty;
  TerminalPlatform p(k.dir(), pty.slave, pty.slave);
  try {
    p.switch_program("ovenhall");
    FAIL() << "switched";
  } catch (const dos::DosError& e) {
    EXPECT_EQ(e.number, 53);
    EXPECT_EQ(e.detail, "OVENHALL");
  }
  EXPECT_FALSE(pty.mode().c_lflag & ICANON);
  EXPECT_THROW(p.switch_program("../ovenhall"), dos::DosError);
}

TEST(TerminalPlatform, AProgramStartedBySwitchKeepsTheScreenAndGivesBackTheUsersMode) {
  Kitchen k;
  Pty pty;
  const termios user = pty.mode();
  const termios raw = dos::raw_mode_of(user);
  ::tcsetattr(pty.slave, TCSANOW, &raw);  // as the previous program left it
  ::setenv(dos::kModeVariable, dos::mode_to_text(user).c_str(), 1);
  ::setenv(dos::kKeysVariable, dos::keys_to_text({"q", dos::key_up}).c_str(), 1);
  {
    TerminalPlatform p(k.dir(), pty.slave, pty.slave);
    EXPECT_EQ(std::getenv(dos::kModeVariable), nullptr);
    EXPECT_EQ(pty.drain(), "\x1b[?7l\x1b[?25l");  // no new alternate screen: nothing cleared
    EXPECT_EQ(p.inkey(), "q");
    EXPECT_EQ(p.inkey(), dos::key_up);
    EXPECT_EQ(p.inkey(), "");
  }
  EXPECT_TRUE(canonical(pty.mode()));
}

TEST(TerminalPlatform, AProgramStartedBySwitchWritesOnlyTheCellsThatDifferFromTheShownScreenCarriedOver) {
  Kitchen k;
  for (const bool good_picture : {true, false}) {
    SCOPED_TRACE(good_picture);
    Pty pty;
    // What the last program left: "Rye" at row 2, column 3, red on light grey.
    dos::ShownScreen left;
    dos::forget_shown(left, false);
    for (int i = 0; i < 3; ++i) {
      left.cells[1][2 + i] =
          dos::Cell{static_cast<std::uint8_t>("Rye"[i]), dos::Colour::red, dos::Colour::light_grey};
      left.known[1][2 + i] = true;
    }
    std::string bytes = dos::shown_to_bytes(left);
    if (!good_picture) bytes.resize(bytes.size() - 1);
    int picture[2];
    ASSERT_EQ(::pipe(picture), 0);
    ASSERT_EQ(::write(picture[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(picture[1]);
    ::setenv(dos::kModeVariable, dos::mode_to_text(pty.mode()).c_str(), 1);
    ::setenv(dos::kScreenVariable, std::to_string(picture[0]).c_str(), 1);
    TerminalPlatform p(k.dir(), pty.slave, pty.slave);
    EXPECT_EQ(std::getenv(dos::kScreenVariable), nullptr);
    EXPECT_EQ(::fcntl(picture[0], F_GETFD), -1);  // read and closed
    pty.drain();
    p.color(dos::Colour::red, dos::Colour::light_grey);
    p.locate(2, 3);
    p.print("Rye");
    p.locate(5, 1);
    p.print("Oat");
    p.present();
    const std::string out = pty.drain();
    EXPECT_NE(out.find("Oat"), std::string::npos);
    EXPECT_EQ(out.find("Rye") != std::string::npos, !good_picture) << out;
  }
}

TEST(TerminalPlatform, SwitchKeepsRawModeAndCarriesTheModeAndUnreadKeys) {
  Kitchen k(false);
  k.put("next.sh",
        "#!/bin/sh\necho \"MODE=${CRUMBWELL_TTY:+set} KEYS=$CRUMBWELL_KEYS\"\n"
        "echo \"SCREEN=$(head -c 24 <&$CRUMBWELL_SCREEN)\"\nstty -a\n");
  ::chmod((k.dir() + "/next.sh").c_str(), 0755);
  Pty pty;
  pty.send("qw");
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pty.slave, 0);
    ::dup2(pty.slave, 1);
    try {
      TerminalPlatform p(k.dir(), 0, 1);
      // "q" read ahead, not taken; "w" read from the terminal with it and
      // decoded, not yet read.
      p.key_waiting();
      p.switch_program("NEXT.SH");
    } catch (...) {
    }
    ::_exit(3);
  }
  const std::string out = pty.wait_for("speed");
  const std::string rest = out + pty.drain(200);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_NE(rest.find("MODE=set KEYS=71,77\n"), std::string::npos) << rest;
  EXPECT_NE(rest.find("SCREEN=crumbwell shown screen"), std::string::npos)
      << rest;  // the shown screen carried on
  EXPECT_NE(rest.find("-icanon"), std::string::npos);
  EXPECT_NE(rest.find("-echo "), std::string::npos);
  EXPECT_EQ(rest.find("\x1b[?1049l"), std::string::npos);  // nothing given back before the switch
}

TEST(TerminalPlatform, EveryWayOutGivesTheTerminalBack) {
  const int signals[] = {SIGINT, SIGTERM, SIGHUP, SIGSEGV, SIGABRT, 0};  // 0: exit() without cleanup
  for (int sig : signals) {
    Kitchen k;
    Pty pty;
    const pid_t child = ::fork();
    if (child == 0) {
      rlimit none{0, 0};
      ::setrlimit(RLIMIT_CORE, &none);
      TerminalPlatform* p = new TerminalPlatform(k.dir(), pty.slave, pty.slave);
      (void)p;
      if (sig) ::raise(sig);
      std::exit(7);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (sig) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7);
    }
    EXPECT_TRUE(canonical(pty.mode())) << sig;
    const std::string out = pty.drain();
    EXPECT_NE(out.find("\x1b[?25h\x1b[?7h\x1b[?1049l"), std::string::npos) << sig;
  }
}

TEST(TerminalPlatform, AStopGivesTheTerminalBackAndContinuingTakesItAgain) {
  Kitchen k;
  Pty pty;
  const pid_t child = ::fork();
  if (child == 0) {
    // A group of its own, as a job-control shell starts a program: a stop
    // then stops it wherever the tests run (a group left orphaned would
    // not be stopped at all), and no other process is stopped with it.
    ::setpgid(0, 0);
    TerminalPlatform p(k.dir(), pty.slave, pty.slave);
    p.locate(3, 5);
    p.print("Rye");
    p.present();
    ::raise(SIGTSTP);
    // Continued: the next wait draws the whole screen again.
    p.inkey();
    termios mode{};
    ::tcgetattr(pty.slave, &mode);
    std::_Exit(mode.c_lflag & ICANON ? 1 : 0);  // 0: the suite's mode again
  }
  int status = 0;
  ::waitpid(child, &status, WUNTRACED);
  ASSERT_TRUE(WIFSTOPPED(status));
  EXPECT_TRUE(canonical(pty.mode()));
  EXPECT_NE(pty.wait_for("\x1b[?1049l").find("\x1b[?25h\x1b[?7h\x1b[?1049l"), std::string::npos);
  ::kill(child, SIGCONT);
  const std::string out = pty.wait_for("Rye");
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const size_t back = out.find("\x1b[?1049h");
  ASSERT_NE(back, std::string::npos) << out;
  EXPECT_LT(back, out.find("\x1b[0m\x1b[2J"));
  EXPECT_NE(out.find("Rye"), std::string::npos);
}

namespace {

// Runs a program as its program file would, on the pseudo-terminal, in a
// child process; returns the child's wait status.
int run_program_on(Pty& pty, void (*program)(dos::Platform&)) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pty.slave, 0);
    ::dup2(pty.slave, 1);
    ::dup2(pty.slave, 2);
    ::_exit(dos::run_as_program("loafdesk", program));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

}  // namespace

TEST(TerminalPlatform, AnEscapingErrorIsOneLineAfterTheTerminalIsBack) {
  Pty pty;
  const int status = run_program_on(pty, [](dos::Platform&) { dos::raise_error(53, "OVENHALL"); });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  const std::string out = pty.drain();
  const size_t back = out.find("\x1b[?1049l");
  const size_t line = out.find("loafdesk: error 53 (file not found: OVENHALL)");
  ASSERT_NE(back, std::string::npos);
  ASSERT_NE(line, std::string::npos);
  EXPECT_LT(back, line);
  EXPECT_TRUE(canonical(pty.mode()));
}

TEST(TerminalPlatform, AnEscapingErrorShowsNoControlBytesOfItsDetail) {
  Pty pty;
  // A recipe name from a data file, holding a title-setting sequence.
  run_program_on(pty, [](dos::Platform&) { dos::raise_error(64, "\x1b]0;rye\x07.BRD"); });
  const std::string out = pty.drain();
  EXPECT_NE(out.find("loafdesk: error 64 (bad file name: ?]0;rye?.BRD)"), std::string::npos) << out;
  EXPECT_EQ(out.find("\x1b]"), std::string::npos);
}

TEST(TerminalPlatform, NoTerminalIsOneLine) {
  Pty pty;
  const pid_t child = ::fork();
  if (child == 0) {
    int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, 0);
    ::dup2(pty.slave, 1);
    ::dup2(pty.slave, 2);
    ::_exit(dos::run_as_program("loafdesk", [](dos::Platform&) {}));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  EXPECT_NE(pty.drain().find("loafdesk: needs a terminal: standard input is not one"), std::string::npos);
}

TEST(TerminalPlatform, ShellRunsInTheUsersModeUntilExit) {
  for (const char* interpreter : {"/bin/sh", "/bin/bash"}) {
    if (::access(interpreter, X_OK) != 0) continue;
    Kitchen k;
    Pty pty;
    const pid_t child = in_session_of(pty, [&] {
      ::setenv("COMSPEC", interpreter, 1);
      ::setenv("HOME", k.dir().c_str(), 1);  // no user start-up files
      TerminalPlatform p(k.dir(), pty.slave, pty.slave);
      p.run_shell();
      // The suite's mode again, and the terminal's foreground its own.
      const bool back = !(pty.mode().c_lflag & ICANON) && ::tcgetpgrp(pty.slave) == ::getpgrp();
      // After the interpreter the next frame draws everything again.
      p.locate(1, 1);
      p.print("M");
      p.present();
      return back ? 0 : 1;
    });
    // Once the terminal is in the user's mode (the cursor shown), typed
    // ahead; the interpreter reads it when it is ready.
    std::string out = pty.wait_for("\x1b[?25h");
    pty.send("stty -a\rEXIT\r");
    int status = 0;
    bool forced = false;
    for (int i = 0; i < 500; ++i) {
      out += pty.drain(10);
      if (::waitpid(child, &status, WNOHANG) == child) break;
      if (i == 499) {
        forced = true;  // EXIT did not end it: leave anyway, the test fails below
        pty.send("exit\r");
        ::waitpid(child, &status, 0);
      }
    }
    out += pty.drain();
    EXPECT_FALSE(forced) << interpreter << ": EXIT did not end it\n" << out;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << interpreter << ": the suite's mode or foreground not back";
    EXPECT_NE(out.find(" icanon"), std::string::npos) << interpreter << ": not the user's mode\n" << out;
    EXPECT_NE(out.find(" echo "), std::string::npos) << interpreter;
    // Its own screen again, whatever a program run from the interpreter
    // left, and then the whole picture.
    const size_t again = out.rfind("\x1b[?1049h\x1b[?7l\x1b[?25l");
    ASSERT_NE(again, std::string::npos) << interpreter;
    EXPECT_EQ(out.find("\x1b[0m\x1b[2J", again), again + std::strlen("\x1b[?1049h\x1b[?7l\x1b[?25l"))
        << interpreter;
  }
}

TEST(TerminalPlatform, APrintoutToACommandEndsWhenTheProgramNextWaits) {
  Kitchen k;
  Pty pty;
  k.put("job.sh", "cat >> \"$(dirname \"$0\")/paper\"; echo run >> \"$(dirname \"$0\")/runs\"\n");
  ::setenv(dos::kPrinterSetting, ("|sh " + k.dir() + "/job.sh").c_str(), 1);
  {
    TerminalPlatform p(k.dir(), pty.slave, pty.slave);
    p.lpt_write("Rye\r\n");
    EXPECT_FALSE(p.key_waiting());  // a look for Esc between two lines
    p.lpt_write("Oat\r\n");
    p.timed_pause(0.01);  // the baker's turn: the printout is whole
    EXPECT_EQ(k.get("paper"), "Rye\r\nOat\r\n");
    // A wait with no time limit is the baker's turn too: a card's front is
    // on paper before the baker is asked to turn the card over.
    p.lpt_write("Spelt\r\n");
    std::atomic<bool> printed = false;
    std::thread baker([&] {
      for (int i = 0; i < 300 && !printed; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        printed = k.get("paper").ends_with("Spelt\r\n");
      }
      pty.send("y");
    });
    EXPECT_EQ(p.wait_key(), "y");
    baker.join();
    EXPECT_TRUE(printed) << "the printout waited for the key";
    p.lpt_write("Emmer\r\n");
  }  // and at the program's end
  ::unsetenv(dos::kPrinterSetting);
  EXPECT_EQ(k.get("paper"), "Rye\r\nOat\r\nSpelt\r\nEmmer\r\n");
  EXPECT_EQ(k.get("runs"), "run\nrun\nrun\n");
}

TEST(TerminalPlatform, PrinterOutputIsAppendedToTheSpoolFile) {
  Kitchen k;
  Pty pty;
  TerminalPlatform p(k.dir(), pty.slave, pty.slave);
  p.lpt_write("Rye\r\n");
  p.lpt_write(
      "\x1b"
      "E"
      "Oat\r\n");
  EXPECT_EQ(k.get("LPT1.PRN"),
            "Rye\r\n\x1b"
            "EOat\r\n");
}

TEST(TerminalPlatform, AnInterpreterThatCannotStartIsAnErrorAndTheModeComesBack) {
  Kitchen k;
  Pty pty;
  ::setenv("COMSPEC", (k.dir() + "/NOSHELL").c_str(), 1);
  TerminalPlatform p(k.dir(), pty.slave, pty.slave);
  try {
    p.run_shell();
    ADD_FAILURE() << "no error";
  } catch (const dos::DosError& e) {
    EXPECT_EQ(e.number, 53);
  }
  ::unsetenv("COMSPEC");
  EXPECT_FALSE(pty.mode().c_lflag & ICANON);
}

TEST(TerminalPlatform, TheShellStartUpFileGoesEvenWhenTheProgramIsEndedMeanwhile) {
  Kitchen k(false);
  Pty pty;
  const auto start_up_files = [&] {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(k.dir()))
      if (e.path().filename().string().starts_with("crumbwell-shell-")) ++n;
    return n;
  };
  const pid_t child = in_session_of(pty, [&] {
    ::setenv("TMPDIR", k.dir().c_str(), 1);
    ::setenv("COMSPEC", "/bin/sh", 1);
    ::setenv("HOME", k.dir().c_str(), 1);
    TerminalPlatform p(k.dir(), pty.slave, pty.slave);
    p.run_shell();
    return 3;
  });
  // The window is closed while the interpreter runs.
  for (int i = 0; i < 500 && start_up_files() == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(start_up_files(), 1);
  ::kill(child, SIGHUP);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP) << status;
  EXPECT_EQ(start_up_files(), 0);
}

// Under a C locale (a serial console, a terminal in another character set)
// the hub's screen goes out in plain ASCII, one byte a cell: its menu bar
// and pull-down in ASCII lines, the clock between its pointers.
TEST(TerminalPlatform, UnderACLocaleTheHubsScreenIsPlainAscii) {
  Kitchen k;
  k.put_all_data();
  Pty pty;
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("LC_ALL", "C", 1);
    TerminalPlatform p(k.dir(), pty.slave, pty.slave);
    crumb::run_ovenhall(p);
    std::_Exit(0);
  }
  std::string out = pty.wait_for("4. Delete a Recipe");  // on the Recipes pull-down, as CHECK.NUM says
  pty.send("d");
  out += pty.wait_for("1. EXIT to DOS");
  pty.send("1");
  out += pty.wait_for("Thank you for using");
  pty.send("\x1b");
  int status = 0;
  ::waitpid(child, &status, 0);
  out += pty.drain();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (size_t i = 0; i < out.size(); ++i)
    ASSERT_LT(static_cast<unsigned char>(out[i]), 0x80) << "byte " << i << " of:\n" << out;
  // The menu bar's lower border, the pull-down's rows and its lower border,
  // and the clock between its pointers.
  EXPECT_NE(out.find("+" + std::string(75, '-') + "+"), std::string::npos) << out;
  EXPECT_NE(out.find("|2. Enter a Recipe     |"), std::string::npos) << out;
  EXPECT_NE(out.find("+" + std::string(22, '-') + "+"), std::string::npos) << out;
  bool clock = false;  // ">hh:mm Am<"
  for (size_t at = out.find('>'); at != std::string::npos && !clock; at = out.find('>', at + 1)) {
    const std::string_view c = std::string_view(out).substr(at, 10);
    clock = c.size() == 10 && c[3] == ':' && (c.substr(6) == " Am<" || c.substr(6) == " Pm<");
  }
  EXPECT_TRUE(clock) << out;
}
