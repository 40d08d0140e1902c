#include "platform/terminal/glyph_encoding.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/cp437.h"

namespace dos {

namespace {

// clang-format off
// Sixteen bytes a row, 0x00 to 0xFF: the nearest plain ASCII character to
// each glyph of the code page (letters without their accents, lines and
// corners as - | = +, shades and blocks as : % #, arrows as < > ^ v; ½ and
// ¼, which no character stands for, as h and q, so the two stay apart).
constexpr char kAscii[257] =
    " oo*****#o#*****"  // 0x00  blank ☺☻♥♦♣♠•◘○◙♂♀♪♫☼
    "><|!PS-|^v><L-^v"  // 0x10  ►◄↕‼¶§▬↨↑↓→←∟↔▲▼
    " !\"#$%&'()*+,-./"
    "0123456789:;<=>?"
    "@ABCDEFGHIJKLMNO"
    "PQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmno"
    "pqrstuvwxyz{|}~^"  // 0x7F  ⌂
    "CueaaaaceeeiiiAA"  // 0x80  ÇüéâäàåçêëèïîìÄÅ
    "EaAooouuyOUcLYPf"  // 0x90  ÉæÆôöòûùÿÖÜ¢£¥₧ƒ
    "aiounNao?--hq!<>"  // 0xA0  áíóúñÑªº¿⌐¬½¼¡«»
    ":%#|++++++|+++++"  // 0xB0  ░▒▓│┤╡╢╖╕╣║╗╝╜╛┐
    "++++-++++++++=++"  // 0xC0  └┴┬├─┼╞╟╚╔╩╦╠═╬╧
    "+++++++++++#_||\""  // 0xD0  ╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀
    "aBGpSsutFOOd8fen"  // 0xE0  αßΓπΣσµτΦΘΩδ∞φε∩
    "=+><||/~o..vn2# "; // 0xF0  ≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ and the no-break space
// clang-format on

GlyphEncoding g_encoding = GlyphEncoding::utf8;

// Whether name is upper_name, in capitals or not ("utf-8" is "UTF-8").
bool is_name_in_any_case(std::string_view name, std::string_view upper_name) {
  if (name.size() != upper_name.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i] >= 'a' && name[i] <= 'z' ? static_cast<char>(name[i] - 'a' + 'A') : name[i];
    if (c != upper_name[i]) return false;
  }
  return true;
}

// The locale variable in force, looked up as the C library does for LC_CTYPE.
const char* locale_name_in_environment() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "";
}

}  // namespace

GlyphEncoding glyph_encoding_for(std::string_view codeset) {
  return is_name_in_any_case(codeset, "UTF-8") || is_name_in_any_case(codeset, "UTF8") ? GlyphEncoding::utf8
                                                                                       : GlyphEncoding::ascii;
}

// Where the locale's name says its character set ("C.UTF-8",
// "de_DE.ISO-8859-15@euro") or is the C locale's, that decides, as the
// locale's own data would: loading that data costs a program's start some
// 150 us and 200 kB, at every switch. A name that does not say it
// ("en_US") is looked up in the locale's data.
GlyphEncoding glyph_encoding_of_locale() {
  const std::string_view name = locale_name_in_environment();
  if (name.empty() || name == "C" || name == "POSIX") return GlyphEncoding::ascii;
  if (const size_t dot = name.find('.'); dot != std::string_view::npos)
    return glyph_encoding_for(name.substr(dot + 1, name.find('@', dot) - dot - 1));
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string before = current ? current : "C";
  const GlyphEncoding encoding =
      std::setlocale(LC_CTYPE, "") ? glyph_encoding_for(nl_langinfo(CODESET)) : GlyphEncoding::ascii;
  // The programs' own character handling stays in the locale it was in.
  std::setlocale(LC_CTYPE, before.c_str());
  return encoding;
}

void use_glyph_encoding(GlyphEncoding encoding) { g_encoding = encoding; }

char ascii_glyph(std::uint8_t byte) { return kAscii[byte]; }

std::string_view terminal_glyph(std::uint8_t byte) {
  if (g_encoding == GlyphEncoding::utf8) return cp437_glyph(byte);
  return std::string_view(&kAscii[byte], 1);
}

}  // namespace dos
