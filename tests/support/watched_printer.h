// A scripted platform that keeps the screen the baker saw (the one last
// brought to the terminal) as the first bytes went to the printer: the box a
// program shows while it prints.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted_platform.h"

namespace crumb::test {

class WatchedPrinter : public dos::ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  std::optional<dos::Video> at_print;
  void present() override {
    presented = video();
    ScriptedPlatform::present();
  }
  void lpt_write(std::string_view bytes) override {
    if (!at_print) at_print = presented;
    ScriptedPlatform::lpt_write(bytes);
  }

 private:
  dos::Video presented;
};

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
