/*
 * Converts between code page 437 bytes and Unicode through one table of UTF-8 strings. Going out,
 * the byte is the index; coming back, the entries are decoded and compared in turn, so a changed
 * glyph holds for both directions.
 */
#include "platform/cp437.h"

#include <array>

namespace dos {

namespace {

// Sixteen glyphs a row, bytes 0x00 to 0xFF.
// clang-format off
constexpr std::string_view kGlyphs[256] = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
    " ", "!", "\"", "#", "$", "%", "&", "'", "(", ")", "*", "+", ",", "-", ".", "/",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", ";", "<", "=", ">", "?",
    "@", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "[", "\\", "]", "^", "_",
    "`", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "{", "|", "}", "~", "⌂",
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00a0",
};
// clang-format on

char32_t decode_one(std::string_view s) {
  // The length alone picks the form and nothing is validated, so s must be exactly one well-formed
  // character. For "é", bytes C3 A9, this gives (3 << 6) | 0x29 = 0xE9.
  auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  if (s.size() == 1) return b(0);
  if (s.size() == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  if (s.size() == 3) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

}  // namespace

std::string_view cp437_glyph(std::uint8_t byte) { return kGlyphs[byte]; }

int cp437_byte(char32_t code_point) {
  // Bytes 0, and 0x20 both show a blank; a space must come back as 0x20.
  if (code_point == 0x20) return 0x20;
  // Printable ASCII maps to itself. 0x7F is left out because that byte shows a picture, not the
  // control character.
  if (code_point >= 0x21 && code_point < 0x7F) return static_cast<int>(code_point);
  // é is found at 0x82. A control code point such as 0x0D matches no entry and ends at -1.
  for (int i = 1; i < 256; ++i) {
    if (i == 0x20) continue;
    if (decode_one(kGlyphs[i]) == code_point) return i;
  }
  return -1;
}

std::string cp437_to_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Without the cast, bytes from 0x80 up would index below the table where char is signed. Control
  // bytes become pictures too: a line feed turns into ◙.
  for (char c : text) out += kGlyphs[static_cast<unsigned char>(c)];
  return out;
}

}  // namespace dos
