#include "platform/terminal/key_decoder.h"

#include "platform/cp437.h"

namespace dos {

namespace {

constexpr std::uint8_t kEsc = 0x1B;
constexpr size_t kLongestSequence = 32;  // anything longer is junk, not a key

Key unknown_key() { return extended_key(Scan::none); }

// F1 to F10 by their number.
Scan function_key(int n) { return static_cast<Scan>(static_cast<int>(Scan::f1) + n - 1); }

// The "ESC [ n ~" keys (VT220 style, as xterm, the Linux console, rxvt and
// tmux send them); Scan::none for a number that names no key.
Scan tilde_scan(int n) {
  if (n >= 11 && n <= 15) return function_key(1 + n - 11);  // F1-F5
  if (n >= 17 && n <= 21) return function_key(6 + n - 17);  // F6-F10
  struct Tilde {
    int n;
    Scan scan;
  };
  static constexpr Tilde kTildeKeys[] = {
      {1, Scan::home}, {7, Scan::home},    {2, Scan::insert},    {3, Scan::del},  {4, Scan::end},
      {8, Scan::end},  {5, Scan::page_up}, {6, Scan::page_down}, {23, Scan::f11}, {24, Scan::f12},
  };  // 7 and 8: rxvt's Home and End
  for (const Tilde& t : kTildeKeys)
    if (t.n == n) return t.scan;
  return Scan::none;
}

// The keys named by a final letter (CSI and SS3 forms alike).
Scan letter_scan(char final) {
  if (final >= 'P' && final <= 'S') return function_key(1 + final - 'P');  // F1-F4
  struct Letter {
    char final;
    Scan scan;
  };
  static constexpr Letter kLetterKeys[] = {
      {'A', Scan::up},   {'B', Scan::down}, {'C', Scan::right},
      {'D', Scan::left}, {'H', Scan::home}, {'F', Scan::end},
  };
  for (const Letter& l : kLetterKeys)
    if (l.final == final) return l.scan;
  return Scan::none;
}

// The first number of a parameter text such as "1;5" (modifiers after the
// semicolon are not told apart: Ctrl+Up is Up); -1 when there is none.
int first_parameter(std::string_view params) {
  int n = -1;
  for (char c : params) {
    if (c < '0' || c > '9') break;
    n = (n < 0 ? 0 : n * 10) + (c - '0');
    if (n > 1000) return -1;
  }
  return n;
}

bool only_parameters(std::string_view params) {
  for (char c : params)
    if ((c < '0' || c > '9') && c != ';') return false;
  return true;
}

// Pre: seq is a complete sequence starting with ESC.
Scan scan_of_sequence(const std::string& seq) {
  const char intro = seq[1];
  const char final = seq.back();
  const std::string_view params(seq.data() + 2, seq.size() - 3);
  if (intro == '[' && seq.size() == 4 && seq[2] == '[') {  // Linux console F1-F5
    return final >= 'A' && final <= 'E' ? function_key(1 + final - 'A') : Scan::none;
  }
  if (!only_parameters(params)) return Scan::none;  // private forms ("?", "<", ">") are no keys
  if (intro == '[' && final == '~') return tilde_scan(first_parameter(params));
  return letter_scan(final);
}

int utf8_length(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

char32_t utf8_decode(const std::string& s) {
  auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
  switch (s.size()) {
    case 2:
      return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
      return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default:
      return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
  }
}

bool well_formed(char32_t cp, size_t length) {
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[length] || cp > 0x10FFFF) return false;  // overlong or too large
  return cp < 0xD800 || cp > 0xDFFF;                       // no surrogates
}

}  // namespace

void KeyDecoder::feed(std::uint8_t byte, std::int64_t elapsed_ms) {
  tick(elapsed_ms);
  last_ms_ = elapsed_ms;
  if (seq_.empty()) {
    start(byte);
  } else if (static_cast<std::uint8_t>(seq_[0]) == kEsc) {
    continue_escape(byte);
  } else {
    continue_utf8(byte);
  }
}

void KeyDecoder::tick(std::int64_t elapsed_ms) {
  if (!seq_.empty() && elapsed_ms - last_ms_ >= kEscTimeoutMs) expire();
}

int KeyDecoder::ms_until_due(std::int64_t elapsed_ms) const {
  if (seq_.empty()) return -1;
  const std::int64_t left = last_ms_ + kEscTimeoutMs - elapsed_ms;
  return left > 0 ? static_cast<int>(left) : 0;
}

bool KeyDecoder::next(Key& key) {
  if (ready_.empty()) return false;
  key = std::move(ready_.front());
  ready_.pop_front();
  return true;
}

void KeyDecoder::start(std::uint8_t byte) {
  if (byte == kEsc || utf8_length(byte) > 0) {
    seq_.assign(1, static_cast<char>(byte));
  } else if (byte == '\r' || byte == '\n') {
    emit(key_enter);
  } else if (byte == 0x7F || byte == 0x08) {
    emit(key_backspace);
  } else if (byte == 0 || byte >= 0x80) {
    // A zero byte would look like half an extended key; a stray UTF-8
    // continuation or an invalid lead byte stands for no character.
  } else {
    emit(Key(1, static_cast<char>(byte)));
  }
}

void KeyDecoder::continue_escape(std::uint8_t byte) {
  if (seq_.size() == 1) {
    if (byte == '[' || byte == 'O') {
      seq_.push_back(static_cast<char>(byte));
    } else {
      // Anything else after Esc: the Esc was alone. Keys typed ahead (Esc,
      // then a letter, during a program switch) arrive in one read, and
      // neither may be lost; Alt+letter, which the suite has no use for,
      // arrives as Esc and the letter.
      seq_.clear();
      emit(key_esc);
      start(byte);
    }
    return;
  }
  const bool linux_f_key = seq_.size() == 3 && seq_[1] == '[' && seq_[2] == '[';
  if (seq_.size() == 2 && seq_[1] == '[' && byte == '[') {
    seq_.push_back('[');  // the Linux console's "ESC [ [ A" for F1
  } else if (!linux_f_key && byte >= 0x20 && byte <= 0x3F) {
    // Parameters and intermediates; a runaway sequence is kept short but
    // still read to its end, so none of it arrives as letters.
    if (seq_.size() < kLongestSequence)
      seq_.push_back(static_cast<char>(byte));
    else
      overlong_ = true;
  } else if (byte >= 0x40 && byte <= 0x7E) {
    seq_.push_back(static_cast<char>(byte));
    finish_escape();
  } else {
    // A control byte inside a sequence breaks it off; the byte counts anew.
    seq_.clear();
    overlong_ = false;
    emit(unknown_key());
    start(byte);
  }
}

void KeyDecoder::finish_escape() {
  const Scan scan = overlong_ ? Scan::none : scan_of_sequence(seq_);
  seq_.clear();
  overlong_ = false;
  emit(extended_key(scan));
}

void KeyDecoder::continue_utf8(std::uint8_t byte) {
  if (byte < 0x80 || byte > 0xBF) {
    seq_.clear();  // a broken character is dropped; the byte counts anew
    start(byte);
    return;
  }
  seq_.push_back(static_cast<char>(byte));
  const size_t length = static_cast<size_t>(utf8_length(static_cast<std::uint8_t>(seq_[0])));
  if (seq_.size() < length) return;
  const char32_t cp = utf8_decode(seq_);
  seq_.clear();
  if (!well_formed(cp, length)) return;
  // Only the upper half: a typed glyph of the control range (♪ is 13) must
  // never act as Enter, Backspace or Esc.
  const int b = cp437_byte(cp);
  if (b >= 0x80) emit(Key(1, static_cast<char>(b)));
}

void KeyDecoder::expire() {
  if (seq_ == key_esc) {
    emit(key_esc);
  } else if (static_cast<std::uint8_t>(seq_[0]) == kEsc) {
    emit(unknown_key());  // "ESC [" alone is Alt+[, or a sequence cut short
  }
  seq_.clear();  // an unfinished UTF-8 character is dropped
  overlong_ = false;
}

}  // namespace dos
