#include "platform/terminal/terminal_main.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "platform/terminal/terminal_platform.h"

namespace dos {

namespace {

const char* error_text(int number) {
  switch (number) {
    case bad_argument:
      return "illegal function call";
    case subscript_range:
      return "subscript out of range";
    case device_timeout:
      return "device timeout";
    case device_fault:
      return "device fault";
    case out_of_paper:
      return "out of paper";
    case file_not_found:
      return "file not found";
    case device_io:
      return "device I/O error";
    case disk_full:
      return "disk full";
    case input_past_end:
      return "input past end of file";
    case bad_file_name:
      return "bad file name";
    case permission_denied:
      return "permission denied";
    case disk_not_ready:
      return "disk not ready";
    default:
      return "error";
  }
}

// The detail can hold a name read from a data file: its control bytes go
// to the user's terminal as '?', never as a sequence the terminal obeys.
std::string printable(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return text;
}

void report(const char* program_name, const DosError& e) {
  std::string what = error_text(e.number);
  if (!e.detail.empty()) what += ": " + printable(e.detail);
  std::fprintf(stderr, "%s: error %d (%s)\n", program_name, e.number, what.c_str());
}

// The folder that holds the running program file, wherever it was started
// from and by whatever link; "" where the system does not say.
std::string program_folder() {
  std::string path(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
  if (n <= 0 || static_cast<size_t>(n) >= path.size()) return {};
  path.resize(static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

int run_as_program(const char* program_name, void (*program)(Platform&)) {
  if (!::isatty(0) || !::isatty(1)) {
    std::fprintf(stderr, "%s: needs a terminal: standard %s is not one\n", program_name,
                 ::isatty(0) ? "output" : "input");
    return 1;
  }
  // The kitchen is the folder the program file is installed in: the suite
  // runs there whatever the current folder was.
  const std::string kitchen = program_folder();
  if (!kitchen.empty() && ::chdir(kitchen.c_str()) != 0) {
    std::fprintf(stderr, "%s: cannot work in %s: %s\n", program_name, printable(kitchen).c_str(),
                 std::strerror(errno));
    return 1;
  }
  try {
    TerminalPlatform platform(".");
    try {
      program(platform);
      return 0;  // the platform gives the terminal back as it goes
    } catch (const DosError& e) {
      platform.give_back();
      report(program_name, e);
    } catch (const std::exception& e) {
      platform.give_back();
      std::fprintf(stderr, "%s: failed: %s\n", program_name, printable(e.what()).c_str());
    }
  } catch (const DosError& e) {
    report(program_name, e);
  }
  return 1;
}

}  // namespace dos
