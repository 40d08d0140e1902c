// The glyphs as the terminal gets them: in UTF-8 where the locale's
// character set is UTF-8, else each as its nearest plain ASCII character.
#include "platform/terminal/glyph_encoding.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

using dos::GlyphEncoding;

namespace {

std::string ascii_of(std::string_view bytes) {
  std::string out;
  for (char c : bytes) out += dos::ascii_glyph(static_cast<std::uint8_t>(c));
  return out;
}

// The locale variables as a test sets them, and back as they were after.
class LocaleVariables {
 public:
  LocaleVariables() {
    for (int i = 0; i < 3; ++i)
      if (const char* v = std::getenv(kNames[i])) saved_[i] = v;
  }
  ~LocaleVariables() {
    for (int i = 0; i < 3; ++i) set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  // nullptr takes the variable out of the environment.
  void set(const char* name, const char* value) {
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  void only(const char* lc_all, const char* lc_ctype, const char* lang) {
    set("LC_ALL", lc_all);
    set("LC_CTYPE", lc_ctype);
    set("LANG", lang);
  }

 private:
  static constexpr const char* kNames[3] = {"LC_ALL", "LC_CTYPE", "LANG"};
  std::optional<std::string> saved_[3];
};

}  // namespace

TEST(AsciiGlyphs, EveryByteIsOnePrintableCharacterAndPlainAsciiStaysItself) {
  for (int b = 0; b < 256; ++b) {
    const char c = dos::ascii_glyph(static_cast<std::uint8_t>(b));
    EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << b;
    if (b >= 0x20 && b <= 0x7E) {
      EXPECT_EQ(c, static_cast<char>(b)) << b;
    }
  }
}

TEST(AsciiGlyphs, TheNearestPlainCharacter) {
  struct Case {
    const char* what;
    std::string_view cp437;
    std::string_view ascii;
  };
  const Case cases[] = {
      {"single box: corners, line, tees, cross", "\xda\xc4\xbf\xb3\xc0\xd9\xc3\xb4\xc2\xc1\xc5",
       "+-+|+++++++"},
      {"double box", "\xc9\xcd\xbb\xba\xc8\xbc\xcc\xb9\xcb\xca\xce", "+=+|+++++++"},
      {"single and double mixed", "\xd5\xcd\xb8\xd6\xc4\xb7\xc6\xb5\xc7\xb6\xd1\xd2", "+=++-+++++++"},
      {"shades, blocks, half blocks, square", "\xb0\xb1\xb2\xdb\xdc\xdf\xdd\xde\xfe", ":%##_\"||#"},
      {"arrows and pointers", "\x18\x19\x1a\x1b\x10\x11\x1e\x1f\x12\x1d", "^v><><^v|-"},
      {"letters without their accents", "\x80\x82\x81\x8e\x99\xa4\xa5\x8f\x90\xe1", "CeuAOnNAEB"},
      {"signs", "\xf8\xf1\xab\xac\xf6\xfa\xf9\x07\xa8\xad\xae\xaf\xf3\xf2", "o+hq/..*?!<><>"},
      {"blanks: NUL and the no-break space", std::string_view("\x00\xff", 2), "  "},
  };
  for (const Case& c : cases) EXPECT_EQ(ascii_of(c.cp437), c.ascii) << c.what;
}

TEST(GlyphEncoding, UnderAnAsciiEncodingEveryGlyphIsOneByte) {
  dos::use_glyph_encoding(GlyphEncoding::ascii);
  EXPECT_EQ(dos::terminal_glyph(0xC9), "+");
  EXPECT_EQ(dos::terminal_glyph('A'), "A");
  EXPECT_EQ(dos::terminal_glyph(0), " ");
  dos::use_glyph_encoding(GlyphEncoding::utf8);
  EXPECT_EQ(dos::terminal_glyph(0xC9), "╔");
  EXPECT_EQ(dos::terminal_glyph('A'), "A");
}

TEST(GlyphEncoding, FromTheLocalesCharacterSet) {
  struct Case {
    const char* codeset;
    GlyphEncoding encoding;
  };
  const Case cases[] = {{"UTF-8", GlyphEncoding::utf8},
                        {"utf8", GlyphEncoding::utf8},
                        {"ANSI_X3.4-1968", GlyphEncoding::ascii},
                        {"ISO-8859-1", GlyphEncoding::ascii},
                        {"", GlyphEncoding::ascii}};
  for (const Case& c : cases) EXPECT_EQ(dos::glyph_encoding_for(c.codeset), c.encoding) << c.codeset;

  struct Environment {
    const char *lc_all, *lc_ctype, *lang;
    GlyphEncoding encoding;
  };
  const Environment environments[] = {
      {"C.UTF-8", nullptr, nullptr, GlyphEncoding::utf8},
      {"C", nullptr, "C.UTF-8", GlyphEncoding::ascii},  // LC_ALL over LANG
      {"POSIX", nullptr, nullptr, GlyphEncoding::ascii},
      {nullptr, nullptr, nullptr, GlyphEncoding::ascii},  // no locale at all: C
      {"", "", "C.UTF-8", GlyphEncoding::utf8},           // empty ones do not count
      {nullptr, "C", "C.UTF-8", GlyphEncoding::ascii},
      // Named but not installed: the name still says UTF-8.
      {nullptr, nullptr, "xx_YY.UTF-8", GlyphEncoding::utf8},
      {nullptr, nullptr, "xx_YY.utf8@euro", GlyphEncoding::utf8},
      {nullptr, nullptr, "xx_YY.ISO-8859-1", GlyphEncoding::ascii},
      // No character set in the name, and no such locale here: plain ASCII.
      {nullptr, nullptr, "xx_YY", GlyphEncoding::ascii},
  };
  LocaleVariables variables;
  const std::string before = std::setlocale(LC_CTYPE, nullptr);
  for (const Environment& e : environments) {
    variables.only(e.lc_all, e.lc_ctype, e.lang);
    EXPECT_EQ(dos::glyph_encoding_of_locale(), e.encoding)
        << (e.lc_all ? e.lc_all : "-") << " " << (e.lc_ctype ? e.lc_ctype : "-") << " "
        << (e.lang ? e.lang : "-");
    // The program's own locale is left as it was.
    EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), before);
  }
}
