// The platform the tests drive: keys from a script, video memory to read
// back, a clock that stands or turns through given times, printer output in
// a buffer, files in a directory of the test's own, program switches
// recorded instead of made. It keeps the screen as it stood at each pause,
// key, clock reading and shell, so a test can look at a screen the program
// has since moved on from.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace dos {

// Video memory (a saved copy as well) read back as code page 437 text.
std::string video_text(const Video& video, int row, int col, int length);
// The 25 rows of video memory as code page 437 text; row 1 first.
std::vector<std::string> video_rows(const Video& video);

// Thrown by switch_program: the program has ended and named its successor.
struct ProgramSwitch {
  std::string name;
};
// Thrown when a program waits for a key that the script does not hold.
struct ScriptExhausted {};

class ScriptedPlatform : public Platform {
 public:
  explicit ScriptedPlatform(std::string directory);

  // Queue keys: every byte of the text is one key ("\r" is Enter).
  void keys(std::string_view bytes);
  void key(const Key& k);
  // Queue polls that find no key (a pause that runs its full time, a clock tick).
  void idle(int polls = 1);
  // What is left of the script: keys and idle polls.
  size_t keys_left() const { return script_.size(); }
  // Runs the hook once, just before the program next looks for a key with
  // this much of the script left (what a user does between two keys).
  void when_keys_left(size_t left, std::function<void()> hook);
  // From now on each reading of the clock takes the next of these times;
  // the last one stays.
  void turn_clock(std::vector<DateTime> times);

  // Video memory read back as code page 437 text.
  std::string text(int row, int col, int length) const;
  std::string row_text(int row) const { return text(row, 1, kCols); }

  DateTime clock;
  double paused_seconds = 0;
  std::string printed;           // everything sent to LPT1
  int printer_fault = no_error;  // when set, every printer write fails with it
  std::vector<std::string> switches;
  std::vector<int> key_waits;  // how long each look for a key may wait, in ms (-1: until a key comes)
  int presents = 0;
  std::function<void()> in_shell;    // what the user does in the shell
  std::function<void()> in_present;  // what a test looks at as the screen goes out

  // The screen as it stood:
  std::vector<Video> at_pause;  // as each timed pause began (its look for a key)
  std::vector<Video> at_key;    // in front of each key the script handed over
  std::optional<Video> at_dry;  // when the program waited on an empty script
  std::vector<Video> at_clock;  // at each reading of the clock
  std::vector<Video> at_shell;  // as each shell began
  // as the first bytes went to the printer, as last brought to the
  // terminal: the box the baker sees while a printout goes out
  std::optional<Video> at_print;

  DateTime now() override;
  void lpt_write(std::string_view bytes) override;
  void run_shell() override;
  void present() override {
    ++presents;
    presented_ = video_;
    if (in_present) in_present();
  }

 protected:
  bool fetch_key(Key& key, int wait_ms) override;
  void pause_for(double seconds) override;
  void start_program(std::string_view name) override;

 private:
  struct Entry {
    bool idle;
    Key key;
  };
  std::deque<Entry> script_;
  Video presented_;
  std::function<void()> hook_;
  size_t hook_when_left_ = 0;
  std::vector<DateTime> times_;
  size_t next_time_ = 0;
};

}  // namespace dos
