// A run-time failure as the suite's error traps see it: the DOS error number.
#pragma once

#include <string>
#include <utility>

namespace dos {

// Error numbers the platform raises.
enum ErrorNumber : int {
  kBadArgument = 5,        // a screen position or another argument out of range
  kSubscriptRange = 9,     // a count that does not fit its table
  kDeviceTimeout = 24,
  kDeviceFault = 25,
  kOutOfPaper = 27,
  kFileNotFound = 53,
  kDeviceIo = 57,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadFileName = 64,
  kPermissionDenied = 70,
  kDiskNotReady = 71,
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
