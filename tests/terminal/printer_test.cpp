#include "platform/terminal/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <thread>

#include "tests/support/kitchen.h"
#include "tests/support/pty.h"

using dos::PrinterDestination;

namespace {

int fault_of(const PrinterDestination& d, std::string_view bytes) {
  try {
    dos::lpt_send_to(d, bytes);
  } catch (const dos::DosError& e) {
    return e.number;
  }
  return 0;
}

PrinterDestination command(std::vector<std::string> argv, int timeout_ms = 30000) {
  PrinterDestination d;
  d.is_command = true;
  d.argv = std::move(argv);
  d.command_timeout_ms = timeout_ms;
  return d;
}

}  // namespace

TEST(Printer, DestinationFromTheSetting) {
  PrinterDestination d = dos::printer_destination(nullptr, "/k");
  EXPECT_FALSE(d.is_command);
  EXPECT_EQ(d.path, "/k/LPT1.PRN");
  EXPECT_EQ(dos::printer_destination("", "/k").path, "/k/LPT1.PRN");
  EXPECT_EQ(dos::printer_destination("/dev/usb/lp0", "/k").path, "/dev/usb/lp0");
  EXPECT_EQ(dos::printer_destination("paper/out.prn", "/k").path, "/k/paper/out.prn");
  d = dos::printer_destination("|lp  -o raw -d 'a b'", "/k");
  EXPECT_TRUE(d.is_command);
  EXPECT_EQ(d.argv, (std::vector<std::string>{"lp", "-o", "raw", "-d", "'a", "b'"}));
  EXPECT_EQ(d.log_path, "/k/LPT1.LOG");
}

TEST(Printer, WhatACommandSaysOfAFaultIsKeptInTheLog) {
  crumb::test::Kitchen k;
  PrinterDestination said = dos::printer_destination("|sh", k.dir().c_str());
  said.argv = {"sh", "-c", "echo 'lp: no such queue' >&2; echo 'not for the log'; exit 1"};
  EXPECT_EQ(fault_of(said, "x\r\n"), 25);
  EXPECT_EQ(fault_of(said, "x\r\n"), 25);
  EXPECT_EQ(k.get("LPT1.LOG"), "lp: no such queue\nlp: no such queue\n");  // appended, standard output apart
}

TEST(Printer, TheSendsOfOnePrintoutGoToOneRunOfTheCommand) {
  crumb::test::Kitchen k;
  const std::string setting = "|sh " + k.dir() + "/job.sh";
  k.put("job.sh", "cat >> \"$(dirname \"$0\")/paper\"; echo run >> \"$(dirname \"$0\")/runs\"\n");
  ::setenv(dos::kPrinterSetting, setting.c_str(), 1);
  dos::PrintJob job;
  for (const char* line : {"Rye\r\n", "Oat\r\n", "Spelt\r\n"}) dos::lpt_send(k.dir(), line, job);
  EXPECT_TRUE(job.running());
  job.finish();
  EXPECT_EQ(k.get("paper"), "Rye\r\nOat\r\nSpelt\r\n");
  EXPECT_EQ(k.get("runs"), "run\n");
  // A command that fails is the fault when its printout ends.
  k.put("job.sh", "cat >/dev/null; exit 3\n");
  dos::lpt_send(k.dir(), "Rye\r\n", job);
  EXPECT_EQ(crumb::test::error_of([&] { job.finish(); }), dos::device_fault);
  ::unsetenv(dos::kPrinterSetting);
}

TEST(Printer, SpoolFileGrowsOnePrintoutAfterAnother) {
  crumb::test::Kitchen k;
  const std::string a = "first\r\n\x1b@\r\n", b = "second \xb0\r\n";
  ::unsetenv(dos::kPrinterSetting);
  dos::PrintJob job;
  dos::lpt_send(k.dir(), a, job);
  dos::lpt_send(k.dir(), "", job);
  dos::lpt_send(k.dir(), b, job);
  EXPECT_FALSE(job.running());  // a file needs no job
  EXPECT_EQ(k.get("LPT1.PRN"), a + b);

  ::setenv(dos::kPrinterSetting, "other.prn", 1);
  dos::lpt_send(k.dir(), a, job);
  ::unsetenv(dos::kPrinterSetting);
  EXPECT_EQ(k.get("other.prn"), a);
  EXPECT_EQ(k.get("LPT1.PRN"), a + b);
}

TEST(Printer, UnopenableDestinationsAreDeviceFaults) {
  crumb::test::Kitchen k;
  PrinterDestination d;
  d.path = k.dir() + "/no-such-dir/LPT1.PRN";
  EXPECT_EQ(fault_of(d, "x\r\n"), 25);
  d.path = k.dir();  // a directory
  EXPECT_EQ(fault_of(d, "x\r\n"), 25);
  // A printer that is not plugged in: its node is never made as a file.
  d.path = "/dev/crumb-no-printer";
  EXPECT_EQ(fault_of(d, "x\r\n"), 25);
  EXPECT_FALSE(std::filesystem::exists(d.path));
}

TEST(Printer, CharacterDeviceWithoutPortStatusIsWritten) {
  PrinterDestination d;
  d.path = "/dev/null";
  EXPECT_EQ(fault_of(d, "x\r\n"), 0);
  // A device that takes nothing more says so as the lp driver says paper out.
  d.path = "/dev/full";
  EXPECT_EQ(fault_of(d, "x\r\n"), 27);
}

TEST(Printer, PortStatus) {
  const std::pair<int, int> cases[] = {
      {0x18, 0},  {0x98, 0},  {0xd8, 0},  // selected, no error (busy and ack bits do not matter)
      {0x38, 27}, {0x28, 27},             // paper out, on line or not
      {0x08, 24},                         // off line
      {0x10, 25},                         // error
  };
  for (auto [status, fault] : cases) EXPECT_EQ(dos::printer_status_error(status), fault) << status;
}

TEST(Printer, CommandTakesTheRawStream) {
  crumb::test::Kitchen k;
  const std::string out = k.dir() + "/taken";
  const std::string bytes = std::string("\x1b@\r\n") + std::string(200000, 'x') + "\r\n";
  EXPECT_EQ(fault_of(command({"tee", out}), bytes), 0);
  EXPECT_EQ(k.get("taken"), bytes);
}

TEST(Printer, FailingCommandsAreFaults) {
  EXPECT_EQ(fault_of(command({"false"}), "x\r\n"), 25);
  EXPECT_EQ(fault_of(command({"crumb-no-such-print-command"}), "x\r\n"), 25);
  EXPECT_EQ(fault_of(command({}), "x\r\n"), 25);
  // Stops reading before the printout is taken.
  EXPECT_EQ(fault_of(command({"true"}), std::string(1 << 20, 'x')), 25);
  // Never ends: killed at the time limit.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(fault_of(command({"sleep", "10"}, 200), "x\r\n"), 24);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(Printer, CommandGetsNoDescriptorOfOurs) {
  crumb::test::Kitchen k;
  // What the command holds past 0, 1 and 2 (its own script and the
  // directory its glob read aside) is what this process was given open by
  // whoever started it.
  std::set<std::string> ours;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(e.path().filename().string());
    const int flags = ::fcntl(fd, F_GETFD);
    if (fd > 2 && flags >= 0 && !(flags & FD_CLOEXEC)) ours.insert(std::to_string(fd));
  }
  const std::string script = k.dir() + "/lister";
  k.put("lister",
        "#!/bin/sh\ncat >/dev/null\nexec >\"$1\"\nfor f in /proc/$$/fd/*; do n=${f##*/}; "
        "[ \"$n\" -gt 2 ] && [ -e \"$f\" ] && ! [ \"$f\" -ef \"$0\" ] && echo \"$n\"; done\nexit 0\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  EXPECT_EQ(fault_of(command({script, k.dir() + "/held"}), "x\r\n"), 0);
  std::set<std::string> held;
  std::istringstream lines(k.get("held"));
  for (std::string fd; std::getline(lines, fd);) held.insert(fd);
  EXPECT_EQ(held, ours);
}

// The kitchen's own spool is a plain file of the kitchen: in its place a
// link (to a file elsewhere, or to anything else), a named pipe or a folder
// is the printer fault at once, and what a link points at is left as it
// was. A path the baker names is theirs to choose, a link too.
TEST(Printer, TheKitchensSpoolIsAPlainFileOfTheKitchenOnly) {
  namespace fs = std::filesystem;
  crumb::test::Kitchen k, elsewhere;
  const std::string spool = k.dir() + "/LPT1.PRN", far = elsewhere.dir() + "/OTHER.PRN";
  elsewhere.put("OTHER.PRN", "theirs\r\n");
  const std::pair<const char*, std::function<void()>> spools[] = {
      {"a link to a file elsewhere", [&] { fs::create_symlink(far, spool); }},
      {"a link to a device", [&] { fs::create_symlink("/dev/null", spool); }},
      {"a named pipe", [&] { ::mkfifo(spool.c_str(), 0644); }},
      {"a folder", [&] { fs::create_directory(spool); }},
  };
  ::unsetenv(dos::kPrinterSetting);
  for (const auto& [what, make_spool] : spools) {
    fs::remove(spool);
    make_spool();
    EXPECT_EQ(crumb::test::error_within_two_seconds([&] {
                dos::PrintJob job;
                dos::lpt_send(k.dir(), "Rye\r\n", job);
              }),
              dos::device_fault)
        << what;
  }
  EXPECT_EQ(elsewhere.get("OTHER.PRN"), "theirs\r\n");
  fs::remove(spool);
  fs::create_symlink(far, spool);
  ::setenv(dos::kPrinterSetting, "LPT1.PRN", 1);
  dos::PrintJob job;
  dos::lpt_send(k.dir(), "Rye\r\n", job);
  ::unsetenv(dos::kPrinterSetting);
  EXPECT_EQ(elsewhere.get("OTHER.PRN"), "theirs\r\nRye\r\n");
}

// A log that is no plain file is not waited on: the command's error output
// is then discarded, and the printout goes out.
TEST(Printer, ALogThatIsNoPlainFileIsLeftAside) {
  crumb::test::Kitchen k;
  ASSERT_EQ(::mkfifo((k.dir() + "/LPT1.LOG").c_str(), 0644), 0);
  PrinterDestination d = dos::printer_destination("|sh", k.dir());
  d.argv = {"sh", "-c", "cat >\"$0\"; echo said >&2", k.dir() + "/paper"};
  EXPECT_EQ(crumb::test::error_within_two_seconds([&] { dos::lpt_send_to(d, "Rye\r\n"); }), -1);
  EXPECT_EQ(k.get("paper"), "Rye\r\n");
}

// A command that hangs is ended at its time limit with every program it
// started.
TEST(Printer, AHungCommandIsEndedWithWhatItStarted) {
  crumb::test::Kitchen k;
  const std::string started = k.dir() + "/started";
  EXPECT_EQ(fault_of(command({"sh", "-c", "sleep 60 & echo $! >\"$0\"; wait", started}, 500), "x\r\n"), 24);
  ASSERT_TRUE(k.get("started").ends_with("\n"));
  const pid_t child = std::stoi(k.get("started"));
  const auto gone = [&] {
    const char state = crumb::test::process_state(child);
    return state == 0 || state == 'Z';
  };
  for (int i = 0; i < 200 && !gone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(gone()) << "the command's own child outlived it";
  ::kill(child, SIGKILL);
}
