// A text without the blanks around it, as amounts are shown and printed.
#pragma once

#include <string_view>

namespace crumb {

inline std::string_view without_blanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace crumb
