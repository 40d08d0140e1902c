#include "platform/terminal/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <utility>

#ifdef __linux__
#include <linux/lp.h>
#endif

#include "platform/dos_error.h"
#include "platform/terminal/child_process.h"

namespace dos {

namespace {

// The parallel-port status bits as the Linux lp driver reports them.
constexpr int kStatusError = 0x08;     // active low
constexpr int kStatusSelected = 0x10;  // on line
constexpr int kStatusPaperOut = 0x20;

// The device's own report, 0 where it has none (not a port, or ready).
int device_status_error(int fd) {
#ifdef LPGETSTATUS
  int status = 0;
  if (::ioctl(fd, LPGETSTATUS, &status) == 0) return printer_status_error(status);
#else
  (void)fd;
#endif
  return 0;
}

// Opens a file of the kitchen to append to, made where it is missing; -1
// (errno set) for anything but a plain file there: a link is not followed
// out of the kitchen, and a named pipe or a device is not waited on.
int open_kitchen_file(const std::string& path) {
  const int fd = ::open(path.c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

void send_to_file(const PrinterDestination& destination, std::string_view bytes) {
  const std::string& path = destination.path;
  struct stat st;
  const bool device = !destination.kitchen_spool && ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
  // A printer that is not plugged in has no device node; never make a
  // plain file in its place.
  const bool may_create = !device && path.rfind("/dev/", 0) != 0;
  int fd = destination.kitchen_spool
               ? open_kitchen_file(path)
               : ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | (may_create ? O_CREAT : 0),
                        0644);
  if (fd < 0) raise_error(printer_error_number_for_errno(errno, device), path);
  if (device) {
    if (int fault = device_status_error(fd)) {
      ::close(fd);
      raise_error(fault, path);
    }
  }
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int err = n < 0 ? errno : EIO;
      int fault = device ? device_status_error(fd) : 0;
      ::close(fd);
      raise_error(fault ? fault : printer_error_number_for_errno(err, device), path);
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  if (::close(fd) != 0 && !device) raise_error(printer_error_number_for_errno(errno, device), path);
}

using Clock = std::chrono::steady_clock;

int ms_left(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

}  // namespace

PrintJob::~PrintJob() {
  if (pid_ < 0) return;
  try {
    finish();
  } catch (const DosError&) {
    // Gone with the program: nothing left to report it to.
  }
}

void PrintJob::start(const PrinterDestination& d) {
  if (d.argv.empty()) raise_error(device_fault, "no print command");
  name_ = d.argv[0];
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) raise_error(device_fault, name_);
  // The command must not write over the full-screen terminal; what it says
  // of a fault is kept in the log, so that a misspelt queue can be told
  // from a printer out of paper.
  const int null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  const int log_fd = d.log_path.empty() ? -1 : open_kitchen_file(d.log_path);
  ChildSpec spec;
  spec.argv = d.argv;
  spec.search_path = true;
  spec.in_fd = fds[0];
  spec.out_fd = null_fd;
  spec.err_fd = log_fd >= 0 ? log_fd : null_fd;
  // In a group of its own, so that one that hangs is ended with every
  // program it started.
  spec.own_group = true;
  const pid_t pid = spawn_child(spec);
  ::close(fds[0]);
  if (null_fd >= 0) ::close(null_fd);
  if (log_fd >= 0) ::close(log_fd);
  if (pid < 0) {
    ::close(fds[1]);
    raise_error(device_fault, name_);
  }
  pid_ = pid;
  fd_ = fds[1];
  ::fcntl(fd_, F_SETFL, O_NONBLOCK);
  deadline_ = Clock::now() + std::chrono::milliseconds(d.command_timeout_ms);
  stopped_reading_ = false;
}

void PrintJob::write(std::string_view bytes) {
  // A command that stops reading must give a fault, not end the program.
  struct sigaction ignore = {};
  struct sigaction old = {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &old);
  bool timed_out = false;
  while (!bytes.empty() && !stopped_reading_) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd p{fd_, POLLOUT, 0};
      if (::poll(&p, 1, ms_left(deadline_)) == 0) {
        timed_out = true;
        break;
      }
      continue;
    }
    stopped_reading_ = true;  // its exit status tells
  }
  ::sigaction(SIGPIPE, &old, nullptr);
  if (timed_out) {
    ::kill(-pid_, SIGKILL);
    finish();
  }
  if (stopped_reading_) finish();
}

void PrintJob::finish() {
  if (pid_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  const pid_t pid = std::exchange(pid_, -1);
  int status = 0;
  if (!wait_child(pid, status, ms_left(deadline_))) {
    ::kill(-pid, SIGKILL);
    wait_child(pid, status);
    raise_error(device_timeout, name_);
  }
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) raise_error(device_timeout, name_);
  if (stopped_reading_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0) raise_error(device_fault, name_);
}

int printer_status_error(int status) {
  if (status & kStatusPaperOut) return out_of_paper;
  if (!(status & kStatusSelected)) return device_timeout;
  if (!(status & kStatusError)) return device_fault;
  return 0;
}

PrinterDestination printer_destination(const char* setting, const std::string& kitchen_dir) {
  PrinterDestination d;
  std::string s = setting ? setting : "";
  if (s.empty()) {
    d.path = kitchen_dir + "/" + kSpoolFileName;
    d.kitchen_spool = true;
    return d;
  }
  if (s[0] == '|') {
    d.is_command = true;
    d.log_path = kitchen_dir + "/" + kPrintLogName;
    std::string word;
    for (char c : s.substr(1)) {
      if (c == ' ' || c == '\t') {
        if (!word.empty()) d.argv.push_back(word);
        word.clear();
      } else {
        word.push_back(c);
      }
    }
    if (!word.empty()) d.argv.push_back(word);
    return d;
  }
  d.path = s[0] == '/' ? s : kitchen_dir + "/" + s;
  return d;
}

namespace {

// Bytes for a file or a device go out at once; for a print command, to the
// run of it the job holds, started for the first bytes.
void send_through(const PrinterDestination& destination, std::string_view bytes, PrintJob& job) {
  if (bytes.empty()) return;
  if (!destination.is_command) {
    send_to_file(destination, bytes);
    return;
  }
  if (!job.running()) job.start(destination);
  job.write(bytes);
}

}  // namespace

void lpt_send_to(const PrinterDestination& destination, std::string_view bytes) {
  PrintJob job;
  send_through(destination, bytes, job);
  job.finish();
}

void lpt_send(const std::string& kitchen_dir, std::string_view bytes, PrintJob& job) {
  send_through(printer_destination(std::getenv(kPrinterSetting), kitchen_dir), bytes, job);
}

}  // namespace dos
