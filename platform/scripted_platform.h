// The platform the tests drive: keys from a script, video memory to read
// back, a fixed clock, printer output in a buffer, files in a directory of
// the test's own, program switches recorded instead of made.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace dos {

// Video memory (a saved copy as well) read back as code page 437 text.
std::string video_text(const Video& video, int row, int col, int length);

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
  size_t keys_left() const { return script_.size(); }

  // Video memory read back as code page 437 text.
  std::string text(int row, int col, int length) const;
  std::string row_text(int row) const { return text(row, 1, kCols); }

  DateTime clock;
  double paused_seconds = 0;
  std::string printed;           // everything sent to LPT1
  int printer_fault = no_error;  // when set, every printer write fails with it
  std::vector<std::string> switches;
  int shells = 0;
  int presents = 0;

  DateTime now() override { return clock; }
  void lpt_write(std::string_view bytes) override;
  void run_shell() override { ++shells; }
  void present() override { ++presents; }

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
};

}  // namespace dos
