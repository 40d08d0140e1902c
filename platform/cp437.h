// Code page 437: the screen's 256 glyphs as UTF-8, and the way back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dos {

// The glyph the screen shows for a byte (0x01-0x1F and 0x7F show their
// pictures, 0 shows as a blank).
std::string_view cp437_glyph(std::uint8_t byte);
// The byte for a Unicode code point, or -1 when the code page has no glyph.
int cp437_byte(char32_t code_point);
// Code page 437 text to UTF-8.
std::string cp437_to_utf8(std::string_view text);

}  // namespace dos
