// A kitchen directory of a test's own: a fresh temporary directory, with
// the program files the suite switches to, and a scripted platform on it.
#pragma once

#include <functional>
#include <map>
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
  // Every file of the kitchen, by name, byte for byte.
  std::map<std::string, std::string> files() const;

  dos::ScriptedPlatform& platform() { return platform_; }

 private:
  std::string dir_;
  dos::ScriptedPlatform platform_;
};

// The DOS error number the call fails with, or -1 when it does not fail.
int error_of(const std::function<void()>& call);
// The same, the call made in a child process that an alarm ends after two
// seconds (-2 then), so that a call that waits for good or never ends fails
// the test instead of hanging it.
int error_within_two_seconds(const std::function<void()>& call);

}  // namespace crumb::test
