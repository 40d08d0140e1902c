/*
 * Starts a program by fork and exec, and waits for its end. A close-on-exec pipe tells the parent
 * how the exec went: success closes the child's end, so the read meets end of file, while failure
 * sends errno through. Signals are blocked from before the fork until the parent has set the group
 * and called on_started; the child restores the old mask itself before its exec.
 */
#include "platform/terminal/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

extern char** environ;

namespace dos {

std::vector<char*> pointers_to(const std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (const std::string& s : strings) out.push_back(const_cast<char*>(s.c_str()));
  out.push_back(nullptr);
  return out;
}

pid_t spawn_child(const ChildSpec& spec, void (*on_started)(pid_t)) {
  if (spec.argv.empty()) {
    errno = EINVAL;
    return -1;
  }
  // Built before the fork: the child only calls what is safe there.
  std::vector<char*> argv = pointers_to(spec.argv);
  std::vector<char*> envp;
  if (spec.env) envp = pointers_to(*spec.env);
  char** const child_env = spec.env ? envp.data() : environ;

  int report[2];  // the child writes errno here when the program cannot start
  if (::pipe2(report, O_CLOEXEC) != 0) return -1;
  sigset_t all, old;
  sigfillset(&all);
  ::sigprocmask(SIG_BLOCK, &all, &old);
  // Pending stdio output goes out ahead of anything the child writes to the same place.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    if (spec.own_group) ::setpgid(0, 0);
    // An ignored signal would stay ignored across the exec.
    for (int sig : spec.default_signals) ::signal(sig, SIG_DFL);
    ::sigprocmask(SIG_SETMASK, &old, nullptr);
    ::close(report[0]);
    if (spec.in_fd >= 0 && spec.in_fd != 0) ::dup2(spec.in_fd, 0);
    if (spec.out_fd >= 0 && spec.out_fd != 1) ::dup2(spec.out_fd, 1);
    if (spec.err_fd >= 0 && spec.err_fd != 2) ::dup2(spec.err_fd, 2);
    if (spec.search_path) {
      // execvp takes no environment argument: it reads PATH from environ and passes environ on.
      // Only the child's copy changes.
      environ = child_env;
      ::execvp(argv[0], argv.data());
    } else {
      ::execve(argv[0], argv.data(), child_env);
    }
    int err = errno;
    (void)!::write(report[1], &err, sizeof err);
    ::_exit(127);
  }
  // Saved at once, since the calls below may change errno.
  int fork_error = errno;
  // Made here too, so that the group is there whichever of the two runs
  // first.
  if (child > 0 && spec.own_group) ::setpgid(child, child);
  if (child > 0 && on_started) on_started(child);
  ::sigprocmask(SIG_SETMASK, &old, nullptr);
  ::close(report[1]);
  if (child < 0) {
    ::close(report[0]);
    errno = fork_error;
    return -1;
  }
  int exec_error = 0;
  ssize_t n;
  // Blocks until the exec has succeeded or failed. The parent's own write end must be closed by
  // now, or end of file would never come.
  while ((n = ::read(report[0], &exec_error, sizeof exec_error)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  if (n == static_cast<ssize_t>(sizeof exec_error)) {
    int status;
    // Reaps the failed child so that no zombie stays; errno is set afterwards because waiting may
    // change it.
    wait_child(child, status);
    errno = exec_error;
    return -1;
  }
  return child;
}

bool wait_child(pid_t child, int& status, int limit_ms) {
  if (limit_ms < 0) {
    while (::waitpid(child, &status, 0) < 0)
      if (errno != EINTR) return true;  // not ours to wait for: nothing left running
    return true;
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
  for (;;) {
    // Looks before checking the deadline, so a limit of 0 still notices a child that has ended.
    const pid_t r = ::waitpid(child, &status, WNOHANG);
    if (r == child || (r < 0 && errno != EINTR)) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    ::poll(nullptr, 0, 5);
  }
}

}  // namespace dos
