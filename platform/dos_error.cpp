/*
 * Maps host errno values to the suite's error numbers, separately for files and for the printer,
 * since one errno can mean different things: ENOSPC is 61 for a file but 27 on a printer device.
 */
#include "platform/dos_error.h"

#include <cerrno>

namespace dos {

int error_number_for_errno(int err) {
  struct Row {
    int err;
    int number;
  };
  static constexpr Row kTable[] = {
      {ENOENT, file_not_found},
      {ENOTDIR, file_not_found},
      {ENOSPC, disk_full},
      {EDQUOT, disk_full},
      {EFBIG, disk_full},
      {EACCES, permission_denied},
      {EPERM, permission_denied},
      {EROFS, permission_denied},
      {ETXTBSY, permission_denied},
      {EISDIR, permission_denied},
      {ENAMETOOLONG, bad_file_name},
      {EINVAL, bad_file_name},
      {EILSEQ, bad_file_name},
      {ENODEV, disk_not_ready},
      {ENXIO, disk_not_ready},
      {ENOMEDIUM, disk_not_ready},
      {ETIMEDOUT, device_timeout},
      {EBUSY, device_timeout},
      {EAGAIN, device_timeout},
      {EPIPE, device_fault},
      {ECONNREFUSED, device_fault},
      {EIO, device_io},
  };
  for (const Row& r : kTable)
    if (r.err == err) return r.number;
  // An errno outside the table, even 0, becomes 57, so the result is never no_error.
  return device_io;
}

int printer_error_number_for_errno(int err, bool device) {
  // With device false, ENOSPC falls through to 25.
  if (device && err == ENOSPC) return out_of_paper;  // how the lp driver says paper out
  if (err == EAGAIN || err == EWOULDBLOCK || err == ETIMEDOUT || err == EBUSY) return device_timeout;
  return device_fault;
}

}  // namespace dos
