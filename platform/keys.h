// The keyboard as the suite reads it: a key is one byte, or a zero byte and
// a scan code for the keys that type nothing. The screens name the keys
// they act on.
#pragma once

#include <string>

namespace dos {

// Empty for none, one byte, or two bytes for an extended key.
using Key = std::string;

// The scan codes of the extended keys the keyboard sends.
enum class Scan : int {
  none = 0,  // not an extended key, or one the keyboard could not name
  f1 = 59,
  f2 = 60,
  f3 = 61,
  f4 = 62,
  f5 = 63,
  f6 = 64,
  f7 = 65,
  f8 = 66,
  f9 = 67,
  f10 = 68,
  home = 71,
  up = 72,
  page_up = 73,
  left = 75,
  right = 77,
  end = 79,
  down = 80,
  page_down = 81,
  insert = 82,
  del = 83,
  f11 = 133,
  f12 = 134,
};

inline Key extended_key(Scan scan) { return Key{'\0', static_cast<char>(scan)}; }
inline bool is_extended(const Key& k) { return k.size() == 2 && k[0] == '\0'; }
inline Scan scan_code(const Key& k) {
  return is_extended(k) ? static_cast<Scan>(static_cast<unsigned char>(k[1])) : Scan::none;
}

// The plain keys the screens act on by name.
inline const Key key_enter{"\r"};
inline const Key key_esc{"\x1b"};
inline const Key key_backspace{"\b"};

}  // namespace dos
