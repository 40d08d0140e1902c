// How the screen's code page 437 glyphs are written to the terminal: in
// UTF-8 where the locale's character set is UTF-8; otherwise every glyph
// outside plain ASCII as the plain ASCII character nearest to it (a box
// corner as '+', a line as '-' or '|', a shade as ':' or '#'), one byte a
// cell, so the screen keeps its shape.
#pragma once

#include <cstdint>
#include <string_view>

namespace dos {

enum class GlyphEncoding { utf8, ascii };

// The encoding for a character set as nl_langinfo(CODESET) names it.
GlyphEncoding glyph_encoding_for(std::string_view codeset);
// The encoding the environment's locale (LC_ALL, LC_CTYPE, LANG) asks for.
// The program's own locale is left as it was.
GlyphEncoding glyph_encoding_of_locale();

// The encoding terminal_glyph writes in, for the whole program; UTF-8 until
// set. The terminal platform sets it from the locale as it starts.
void use_glyph_encoding(GlyphEncoding encoding);

// A byte of the screen as the terminal is to get it, in the encoding in use.
std::string_view terminal_glyph(std::uint8_t byte);
// The plain ASCII character (0x20 to 0x7E) that stands for a byte's glyph.
char ascii_glyph(std::uint8_t byte);

}  // namespace dos
