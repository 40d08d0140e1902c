#include "platform/scripted_platform.h"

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

std::string video_text(const Video& video, int row, int col, int length) {
  std::string out;
  for (int c = col; c < col + length && c <= kCols; ++c)
    out.push_back(static_cast<char>(video.at(row, c).ch));
  return out;
}

std::string ScriptedPlatform::text(int row, int col, int length) const {
  return video_text(video_, row, col, length);
}

void ScriptedPlatform::lpt_write(std::string_view bytes) {
  if (printer_fault) raise_error(printer_fault, "printer");
  printed.append(bytes);
}

void ScriptedPlatform::start_program(std::string_view name) {
  std::string file(name);
  if (!file_exists(file)) raise_error(file_not_found, file);
  switches.push_back(file);
  throw ProgramSwitch{file};
}

// A peek (wait 0) never fails on an empty script: a pause simply runs out.
bool ScriptedPlatform::fetch_key(Key& key, int wait_ms) {
  if (script_.empty()) {
    if (wait_ms == 0) return false;
    throw ScriptExhausted{};
  }
  Entry e = std::move(script_.front());
  script_.pop_front();
  if (e.idle) return false;
  key = std::move(e.key);
  return true;
}

void ScriptedPlatform::pause_for(double seconds) {
  paused_seconds += seconds;
  clock.second += static_cast<int>(seconds);
}

}  // namespace dos
