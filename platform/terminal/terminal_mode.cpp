#include "platform/terminal/terminal_mode.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace dos {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void append_hex_bytes(std::string& out, std::string_view bytes) {
  for (unsigned char b : bytes) {
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool hex_bytes(std::string_view text, std::string& out) {
  if (text.size() % 2) return false;
  out.clear();
  for (size_t i = 0; i < text.size(); i += 2) {
    int hi = hex_digit(text[i]), lo = hex_digit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
  }
  return true;
}

std::vector<std::string_view> split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  for (;;) {
    size_t at = text.find(sep);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

template <typename T>
bool hex_number(std::string_view text, T& value) {
  std::uint64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 16);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  value = static_cast<T>(v);
  return static_cast<std::uint64_t>(value) == v;
}

template <typename T>
void append_number(std::string& out, T value) {
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint64_t>(value), 16);
  (void)ec;
  out.append(buf, end);
}

}  // namespace

termios raw_mode_of(const termios& user) {
  termios raw = user;
  // Input: no break signal, no CR-to-LF, no parity strip, no flow control
  // keys, so Enter is 13 and Ctrl+S / Ctrl+Q are plain keys.
  raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON);
  // Characters of 8 bits.
  raw.c_cflag |= CS8;
  // No echo, no line buffering, no Ctrl+V; no signal keys either: Ctrl+C is
  // a key like any other, so a slip cannot drop an answer being typed.
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
  // A read returns as soon as one byte is there (it follows a poll).
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  // Output as the user had it, but for line feeds: the frames send their
  // own carriage returns, and a line feed goes out as it is.
  raw.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
  return raw;
}

termios sane_mode_of(const termios& current) {
  termios mode = current;
  mode.c_iflag |= ICRNL | IXON | BRKINT;
  mode.c_oflag |= OPOST | ONLCR;
  mode.c_lflag |= ECHO | ECHOE | ECHOK | ICANON | IEXTEN | ISIG;
  return mode;
}

std::string mode_to_text(const termios& m) {
  std::string out;
  for (tcflag_t f : {m.c_iflag, m.c_oflag, m.c_cflag, m.c_lflag}) {
    append_number(out, f);
    out += ':';
  }
  append_hex_bytes(out, std::string_view(reinterpret_cast<const char*>(m.c_cc), NCCS));
  out += ':';
  append_number(out, cfgetispeed(&m));
  out += ':';
  append_number(out, cfgetospeed(&m));
  return out;
}

bool mode_from_text(std::string_view text, termios& mode) {
  const auto parts = split(text, ':');
  if (parts.size() != 7) return false;
  termios m = mode;
  std::string cc;
  speed_t in_speed = 0, out_speed = 0;
  if (!hex_number(parts[0], m.c_iflag) || !hex_number(parts[1], m.c_oflag) ||
      !hex_number(parts[2], m.c_cflag) || !hex_number(parts[3], m.c_lflag) || !hex_bytes(parts[4], cc) ||
      cc.size() != NCCS || !hex_number(parts[5], in_speed) || !hex_number(parts[6], out_speed))
    return false;
  for (size_t i = 0; i < NCCS; ++i) m.c_cc[i] = static_cast<cc_t>(cc[i]);
  if (cfsetispeed(&m, in_speed) != 0 || cfsetospeed(&m, out_speed) != 0) return false;
  mode = m;
  return true;
}

std::string keys_to_text(const std::deque<Key>& keys) {
  std::string out;
  for (const Key& k : keys) {
    if (!out.empty()) out += ',';
    append_hex_bytes(out, k);
  }
  return out;
}

std::deque<Key> keys_from_text(std::string_view text) {
  std::deque<Key> keys;
  if (text.empty()) return keys;
  for (std::string_view part : split(text, ',')) {
    std::string k;
    // A lone zero byte is half an extended key, never a key of its own.
    if (hex_bytes(part, k) && ((k.size() == 1 && k[0] != '\0') || (k.size() == 2 && k[0] == '\0')))
      keys.push_back(k);
  }
  return keys;
}

}  // namespace dos
