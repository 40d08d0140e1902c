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

// The keys by name, as the screens act on them and the tests type them.
inline const Key key_enter{"\r"};
inline const Key key_esc{"\x1b"};
inline const Key key_backspace{"\b"};
inline const Key key_space{" "};
inline const Key key_tab{"\t"};
inline const Key key_up = extended_key(Scan::up);
inline const Key key_down = extended_key(Scan::down);
inline const Key key_left = extended_key(Scan::left);
inline const Key key_right = extended_key(Scan::right);
inline const Key key_home = extended_key(Scan::home);
inline const Key key_end = extended_key(Scan::end);
inline const Key key_f1 = extended_key(Scan::f1);
inline const Key key_f2 = extended_key(Scan::f2);
inline const Key key_f3 = extended_key(Scan::f3);
inline const Key key_f4 = extended_key(Scan::f4);
inline const Key key_f5 = extended_key(Scan::f5);
inline const Key key_f6 = extended_key(Scan::f6);
inline const Key key_f7 = extended_key(Scan::f7);
inline const Key key_f8 = extended_key(Scan::f8);
inline const Key key_f9 = extended_key(Scan::f9);
inline const Key key_f10 = extended_key(Scan::f10);
inline const Key key_f11 = extended_key(Scan::f11);
inline const Key key_f12 = extended_key(Scan::f12);

}  // namespace dos
