// Terminal input bytes to the suite's keys. A pure state machine over bytes
// and the time they arrived, so the lone-Esc timeout can be tested at its
// boundary without a terminal.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/platform.h"

namespace dos {

// A lone Esc is told from the start of a sequence by this much silence.
constexpr int kEscTimeoutMs = 40;
// An unknown but complete sequence gives one extended key of Scan::none,
// which no screen acts on, so "any key" screens still see a key press.

class KeyDecoder {
 public:
  // Takes one byte that arrived at elapsed_ms (a monotonic clock).
  // Pre: elapsed_ms never goes back.
  void feed(std::uint8_t byte, std::int64_t elapsed_ms);
  // Ends a pending sequence whose time is up (a lone Esc becomes Esc).
  void tick(std::int64_t elapsed_ms);
  // Milliseconds from elapsed_ms until tick would end the pending sequence;
  // -1 when nothing is pending.
  int ms_until_due(std::int64_t elapsed_ms) const;
  // Takes the next decoded key; false when none is ready.
  bool next(Key& key);
  // The decoded keys not yet taken, oldest first.
  const std::deque<Key>& ready() const { return ready_; }

 private:
  void start(std::uint8_t byte);
  void continue_escape(std::uint8_t byte);
  void continue_utf8(std::uint8_t byte);
  void finish_escape();
  void expire();
  void emit(Key key) { ready_.push_back(std::move(key)); }

  std::string seq_;        // bytes of an unfinished sequence
  bool overlong_ = false;  // parameters beyond any key's: the end is awaited
  std::int64_t last_ms_ = 0;
  std::deque<Key> ready_;
};

}  // namespace dos
