// A kitchen directory of a test's own: a fresh temporary directory, with
// the program files the suite switches to, and a scripted platform on it.
#pragma once

#include <functional>
#include <string>

#include "platform/scripted_platform.h"

namespace crumb::test {

class Kitchen {
 public:
  // with_programs: stand-in program files so that switches succeed.
  explicit Kitchen(bool with_programs = true);
  ~Kitchen();
  Kitchen(const Kitchen&) = delete;
  Kitchen& operator=(const Kitchen&) = delete;

  const std::string& dir() const { return dir_; }
  // Writes a file byte for byte (CR LF as given).
  void put(const std::string& name, const std::string& bytes);
  // Copies a file of the delivered first data set.
  void put_data(const std::string& name);
  void put_all_data();
  std::string get(const std::string& name) const;
  bool has(const std::string& name) const;
  void remove(const std::string& name);

  dos::ScriptedPlatform& platform() { return platform_; }

 private:
  std::string dir_;
  dos::ScriptedPlatform platform_;
};

// A scripted platform that keeps the screen as it stood at each pause (the
// error screens' two seconds), so a test can read the error lines after the
// program has moved on.
class PauseWatcher : public dos::ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  std::string at_pause[25];
  int pauses = 0;

 protected:
  void pause_for(double seconds) override {
    ++pauses;
    for (int r = 1; r <= 25; ++r) at_pause[r - 1] = row_text(r);
    ScriptedPlatform::pause_for(seconds);
  }
};

// The DOS error number the call fails with, or -1 when it does not fail.
int error_of(const std::function<void()>& call);

// Runs a program until it switches; returns the name it switched to, or
// "" when it returned without switching.
std::string run_until_switch(const std::function<void(dos::Platform&)>& program, dos::ScriptedPlatform& p);

}  // namespace crumb::test
