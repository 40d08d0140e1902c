/*
 * Plays a program against a queue of keys and idle polls, and copies video memory at points where
 * the program turns outward. Key reads not served from the base class's read-ahead end in
 * fetch_key, which takes one entry per look, so the queue's length tells how far the run has come.
 * A program switch, or a wait on an empty queue, leaves by exception.
 */
#include "platform/scripted_platform.h"

#include <utility>

namespace dos {

ScriptedPlatform::ScriptedPlatform(std::string directory) : Platform(std::move(directory)) {
  clock = DateTime{2026, 12, 3, 12, 5, 0};
}

void ScriptedPlatform::keys(std::string_view bytes) {
  for (char c : bytes) script_.push_back({false, Key(1, c)});
}

void ScriptedPlatform::key(const Key& k) { script_.push_back({false, k}); }

void ScriptedPlatform::idle(int polls) {
  for (int i = 0; i < polls; ++i) script_.push_back({true, {}});
}

void ScriptedPlatform::when_keys_left(size_t left, std::function<void()> hook) {
  hook_ = std::move(hook);
  hook_when_left_ = left;
}

void ScriptedPlatform::turn_clock(std::vector<DateTime> times) {
  times_ = std::move(times);
  next_time_ = 0;
}

std::string video_text(const Video& video, int row, int col, int length) {
  std::string out;
  // Stops at the right edge of the screen: column 78 with length 5 gives three characters.
  for (int c = col; c < col + length && c <= kCols; ++c)
    out.push_back(static_cast<char>(video.at(row, c).ch));
  return out;
}

std::vector<std::string> video_rows(const Video& video) {
  std::vector<std::string> rows;
  for (int r = 1; r <= kRows; ++r) rows.push_back(video_text(video, r, 1, kCols));
  return rows;
}

std::string ScriptedPlatform::text(int row, int col, int length) const {
  return video_text(video_, row, col, length);
}

DateTime ScriptedPlatform::now() {
  at_clock.push_back(video_);
  if (!times_.empty()) {
    clock = times_[next_time_];
    if (next_time_ + 1 < times_.size()) ++next_time_;
  }
  return clock;
}

void ScriptedPlatform::lpt_write(std::string_view bytes) {
  // Copied before the fault check, so a failing printer leaves the picture too.
  if (!at_print) at_print = presented_;
  if (printer_fault) raise_error(printer_fault, "printer");
  printed.append(bytes);
}

void ScriptedPlatform::run_shell() {
  at_shell.push_back(video_);
  if (in_shell) in_shell();
}

void ScriptedPlatform::start_program(std::string_view name) {
  std::string file(name);
  if (!file_exists(file)) raise_error(file_not_found, file);
  switches.push_back(file);
  throw ProgramSwitch{file};
}

// A peek (wait 0) is a timed pause looking for a key, or a document printer
// looking for Esc between two lines. It never fails on an empty script: the
// pause runs out, the printing goes on.
bool ScriptedPlatform::fetch_key(Key& key, int wait_ms) {
  key_waits.push_back(wait_ms);
  // Emptied before the call, so the hook may set another. The count is taken before an entry
  // leaves: with three queued and 2 asked for, it runs at the second look.
  if (hook_ && script_.size() == hook_when_left_) std::exchange(hook_, nullptr)();
  if (wait_ms == 0) at_pause.push_back(video_);
  if (script_.empty()) {
    if (wait_ms == 0) return false;
    at_dry = video_;
    throw ScriptExhausted{};
  }
  Entry e = std::move(script_.front());
  script_.pop_front();
  // Spends one look; wait_key then looks again, so an idle entry does not end its wait.
  if (e.idle) return false;
  at_key.push_back(video_);
  key = std::move(e.key);
  return true;
}

void ScriptedPlatform::pause_for(double seconds) {
  paused_seconds += seconds;
  clock.second += static_cast<int>(seconds);
}

}  // namespace dos
