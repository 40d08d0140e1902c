// The line characters of code page 437 that every box of the suite is drawn
// with: the single-line set and the double-line set.
#pragma once

#include <cstdint>

namespace dos {

struct BoxGlyphs {
  std::uint8_t top_left, horizontal, top_right, vertical, bottom_left, bottom_right;
};

inline constexpr BoxGlyphs kSingleLines{218, 196, 191, 179, 192, 217};  // ┌ ─ ┐ │ └ ┘
inline constexpr BoxGlyphs kDoubleLines{201, 205, 187, 186, 200, 188};  // ╔ ═ ╗ ║ ╚ ╝

}  // namespace dos
