// A run-time failure as the suite's error traps see it: the DOS error number.
#pragma once

#include <string>
#include <utility>

namespace dos {

// The error numbers the suite raises and its error screens tell apart.
enum ErrorNumber : int {
  no_error = 0,         // a trap reached without a failure
  bad_argument = 5,     // a screen position or another argument out of range
  subscript_range = 9,  // a count that does not fit its table
  device_timeout = 24,
  device_fault = 25,
  out_of_paper = 27,
  file_not_found = 53,
  device_io = 57,
  disk_full = 61,
  input_past_end = 62,
  bad_file_name = 64,
  permission_denied = 70,
  disk_not_ready = 71,
};

struct DosError {
  int number;
  std::string detail;  // for the last-resort report only; never on a screen
};

[[noreturn]] inline void raise_error(int number, std::string detail = {}) {
  throw DosError{number, std::move(detail)};
}

// The one table from the host's errno values to the suite's error numbers.
int error_number_for_errno(int err);
// The same for a failure of the printer port: every printer failure is a
// device fault (25) unless it says paper out (27) or not ready in time (24).
int printer_error_number_for_errno(int err, bool device);

}  // namespace dos
