// Printed bytes as they lie on paper.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace crumb::test {

// The printed lines as they lie on paper: the bytes cut at each CR LF. A
// printout that does not end with a line end has its last piece as a line.
inline std::vector<std::string> paper_lines(std::string_view printed) {
  std::vector<std::string> lines;
  while (!printed.empty()) {
    const size_t end = printed.find("\r\n");
    lines.emplace_back(printed.substr(0, end));
    if (end == std::string_view::npos) break;
    printed.remove_prefix(end + 2);
  }
  return lines;
}

}  // namespace crumb::test
