// The printer port LPT1 of the stand-in: a byte stream of code page 437 text,
// CR LF and ESC/P codes, taken whole to a destination that one setting of the
// stand-in's own chooses (CRUMB_PRINTER):
//   unset or empty   the spool file LPT1.PRN of the kitchen directory, grown
//                    by appending one printout after another; only a plain
//                    file there (a link, a named pipe or a device in its
//                    place is a device fault);
//   a path           a printer device such as /dev/usb/lp0 (its status is
//                    checked before writing) or a file, appended to; a
//                    relative path is taken from the kitchen directory;
//   "|command args"  a print command that takes the raw stream on its input,
//                    e.g. "|lp -o raw"; split at blanks and run without a
//                    shell, its output discarded and its error output
//                    appended to LPT1.LOG in the kitchen (where that is a
//                    plain file or missing); the sends of one printout go
//                    to one run of the command (one job), which runs in a
//                    process group of its own.
// A destination that cannot be opened or written, a device reporting no
// paper, off line or an error, or a command that fails or hangs is a printer
// fault: DosError 27 (out of paper), 24 (timeout, off line) or 25 (device
// fault). Bytes already handed over stay handed over.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

inline constexpr char kPrinterSetting[] = "CRUMB_PRINTER";
inline constexpr char kSpoolFileName[] = "LPT1.PRN";
inline constexpr char kPrintLogName[] = "LPT1.LOG";

struct PrinterDestination {
  bool is_command = false;
  std::string path;                // the file or device, when not a command
  bool kitchen_spool = false;      // path is the kitchen's own spool: a plain file only
  std::vector<std::string> argv;   // the command and its arguments
  std::string log_path;            // where the command's error output goes
  int command_timeout_ms = 30000;  // a command still running after this is killed, its group with it (24)
};

// The destination a setting names; setting may be null (unset).
PrinterDestination printer_destination(const char* setting, const std::string& kitchen_dir);

// Sends the bytes to the destination, or raises the printer fault.
void lpt_send_to(const PrinterDestination& destination, std::string_view bytes);

// One run of a print command taking one printout. It ends (the command's
// input closed, its exit waited for) at finish: a command that failed,
// stopped reading or outlived its time is the printer fault then.
class PrintJob {
 public:
  PrintJob() = default;
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;
  ~PrintJob();  // finishes a running job, its fault unreported
  bool running() const { return pid_ >= 0; }
  void start(const PrinterDestination& destination);
  void write(std::string_view bytes);
  void finish();

 private:
  int pid_ = -1;
  int fd_ = -1;
  bool stopped_reading_ = false;
  std::string name_;
  std::chrono::steady_clock::time_point deadline_;
};

// What a backend's lpt_write calls: the destination that CRUMB_PRINTER names
// for the kitchen, then the bytes. A print command's sends go into job,
// which the backend finishes when the program next waits for the baker.
void lpt_send(const std::string& kitchen_dir, std::string_view bytes, PrintJob& job);

// The fault a parallel-port status byte (LPGETSTATUS) reports: 27 paper out,
// 24 off line, 25 error, 0 ready.
int printer_status_error(int status);

}  // namespace dos
