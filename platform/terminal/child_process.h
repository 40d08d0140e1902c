// The one place the stand-in starts other programs: the command interpreter
// of the Shell and the print command.
#pragma once

#include <sys/types.h>

#include <csignal>
#include <string>
#include <vector>

namespace dos {

struct ChildSpec {
  std::vector<std::string> argv;                  // argv[0]: the program's path, or its name with search_path
  bool search_path = false;                       // look argv[0] up in PATH
  const std::vector<std::string>* env = nullptr;  // null: this program's environment
  // Descriptors the child gets as its standard input, output and error
  // (-1: this program's own). Every other descriptor of ours is closed on exec.
  int in_fd = -1, out_fd = -1, err_fd = -1;
  // Signals this program ignores that the child is to take as usual.
  std::vector<int> default_signals;
  // The child leads a process group of its own, which kill(-pid, ...) ends
  // whole, with every program the child started.
  bool own_group = false;
};

// The strings as the argument or environment array of an exec, ended by a
// null; the pointers stay good while the strings do.
std::vector<char*> pointers_to(const std::vector<std::string>& strings);

// Starts the child. on_started, if given, runs with the child's process id
// before any signal of ours can be handled, so that a way out already knows
// the child. Returns the process id, or -1 with errno set when the program
// could not be started (the child's own exec failure is reported back).
pid_t spawn_child(const ChildSpec& spec, void (*on_started)(pid_t) = nullptr);

// Waits for the child to end, whatever signals arrive meanwhile; with a time
// limit in milliseconds (-1: none) returns false when the child is still
// running at its end. status: the wait status. Makes only calls that are
// safe in a signal handler, which a way out waits from.
bool wait_child(pid_t child, int& status, int limit_ms = -1);

}  // namespace dos
