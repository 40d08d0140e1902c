// Reading back the error screen the programs show before going home.
#pragma once

#include <string>

#include "platform/scripted_platform.h"

namespace crumb::test {

// Its lines from column 28: the first on row 12, one of the others on row 14.
inline const std::string kErrorLine = "An ERROR has occurred.....";
inline const std::string kFileNotFoundLine = "    ..... FILE not found!";
inline const std::string kCheckPrinterLine = "  .....CHECK your Printer!";

// The number on row 16, or -1 when the number line is missing.
inline int error_number_shown(const dos::Video& v) {
  if (dos::video_text(v, 16, 28, 22) != "The Error number is : ") return -1;
  return std::stoi(dos::video_text(v, 16, 50, 5));
}

}  // namespace crumb::test
