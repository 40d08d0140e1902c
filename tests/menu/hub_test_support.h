// A scripted platform that keeps the screens the hub's tests look at, and a
// way to run the hub until it switches, ends or waits for a key the script
// does not hold.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menu/hub_program.h"
#include "platform/cp437.h"
#include "platform/scripted_platform.h"

namespace crumb::test {

using dos::video_text;

class WatchedPlatform : public dos::ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  std::vector<dos::Video> at_pause;  // the screen at each timed pause
  dos::Video at_key;                 // the screen when the last key was read
  std::function<void()> in_shell;    // what the user does in the shell
  dos::Video at_shell;

  void run_shell() override {
    at_shell = video_;
    ScriptedPlatform::run_shell();
    if (in_shell) in_shell();
  }

 protected:
  // A peek is the pause's look for a key: the hub peeks nowhere else.
  bool fetch_key(dos::Key& key, int wait_ms) override {
    if (wait_ms == 0) at_pause.push_back(video_);
    bool got = ScriptedPlatform::fetch_key(key, wait_ms);
    if (got) at_key = video_;
    return got;
  }
};

enum class HubEnd { switched, exited, waiting };
struct HubRun {
  HubEnd end;
  std::string program;  // the switch's file name
};

inline HubRun run_hub(dos::ScriptedPlatform& p) {
  try {
    run_ovenhall(p);
    return {HubEnd::exited, ""};
  } catch (const dos::ProgramSwitch& s) {
    return {HubEnd::switched, s.name};
  } catch (const dos::ScriptExhausted&) {
    return {HubEnd::waiting, ""};
  }
}

inline std::string screen_utf8(const dos::ScriptedPlatform& p) {
  std::string out;
  for (int r = 1; r <= dos::kRows; ++r) out += dos::cp437_to_utf8(p.row_text(r)) + "\n";
  return out;
}

}  // namespace crumb::test
