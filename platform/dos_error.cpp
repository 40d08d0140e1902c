#include "platform/dos_error.h"

#include <cerrno>

namespace dos {

int error_number_for_errno(int err) {
  struct Row {
    int err;
    int number;
  };
  static constexpr Row kTable[] = {
      {ENOENT, kFileNotFound},     {ENOTDIR, kFileNotFound},  {ENOSPC, kDiskFull},
      {EDQUOT, kDiskFull},         {EFBIG, kDiskFull},        {EACCES, kPermissionDenied},
      {EPERM, kPermissionDenied},  {EROFS, kPermissionDenied}, {ETXTBSY, kPermissionDenied},
      {EISDIR, kPermissionDenied}, {ENAMETOOLONG, kBadFileName}, {EINVAL, kBadFileName},
      {EILSEQ, kBadFileName},      {ENODEV, kDiskNotReady},   {ENXIO, kDiskNotReady},
      {ENOMEDIUM, kDiskNotReady},  {ETIMEDOUT, kDeviceTimeout}, {EBUSY, kDeviceTimeout},
      {EAGAIN, kDeviceTimeout},    {EPIPE, kDeviceFault},     {ECONNREFUSED, kDeviceFault},
      {EIO, kDeviceIo},
  };
  for (const Row& r : kTable)
    if (r.err == err) return r.number;
  return kDeviceIo;
}

int printer_error_number_for_errno(int err, bool device) {
  if (device && err == ENOSPC) return kOutOfPaper;  // how the lp driver says paper out
  if (err == EAGAIN || err == EWOULDBLOCK || err == ETIMEDOUT || err == EBUSY) return kDeviceTimeout;
  return kDeviceFault;
}

}  // namespace dos
