// A program run in a kitchen of its own on keys typed for it: what a screen
// test of one program starts from.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scripted_platform.h"
#include "tests/support/kitchen.h"
#include "tests/support/run_to_end.h"

namespace crumb::test {

class ProgramRun {
 public:
  // with_programs: as for the kitchen.
  explicit ProgramRun(std::function<void(dos::Platform&)> program, bool with_programs = true)
      : kitchen(with_programs), p(kitchen.platform()), program_(std::move(program)) {}

  // Types the keys after any still in the script, then runs the program from
  // its start to its end. A later run starts the program afresh on the
  // screen and the files this one left.
  Ending run(std::string_view keys = {}) {
    p.keys(keys);
    return run_to_end(program_, p);
  }

  // The screen's text at a place.
  std::string at(int row, int col, int len) const { return p.text(row, col, len); }

  Kitchen kitchen;
  dos::ScriptedPlatform& p;

 private:
  std::function<void(dos::Platform&)> program_;
};

}  // namespace crumb::test
