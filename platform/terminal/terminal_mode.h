// The terminal modes the suite uses and the text forms that carry them, and
// the keys read ahead, across a program switch.
#pragma once

#include <termios.h>

#include <deque>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace dos {

// Set by a program of the suite for the program it starts: the user's own
// terminal mode (to give back at the very end) and the keys it had read but
// no screen had taken yet.
constexpr char kModeVariable[] = "CRUMBWELL_TTY";
constexpr char kKeysVariable[] = "CRUMBWELL_KEYS";
// The descriptor from which a program started by a switch reads what the
// terminal shows, as the last program left it.
constexpr char kScreenVariable[] = "CRUMBWELL_SCREEN";

// The suite's mode, derived from the user's: bytes as typed, one at a time.
termios raw_mode_of(const termios& user);
// A cooked mode for when the user's own is not known (a mangled variable).
termios sane_mode_of(const termios& current);

std::string mode_to_text(const termios& mode);
// False when the text is not one mode_to_text wrote.
bool mode_from_text(std::string_view text, termios& mode);

std::string keys_to_text(const std::deque<Key>& keys);
// Keys of a text keys_to_text wrote; what cannot be read is skipped.
std::deque<Key> keys_from_text(std::string_view text);

}  // namespace dos
