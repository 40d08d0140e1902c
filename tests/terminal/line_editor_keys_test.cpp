// The line editor fed by what a terminal sends: the decoder's keys into the
// scripted keyboard.
#include <gtest/gtest.h>

#include "platform/terminal/key_decoder.h"
#include "tests/support/kitchen.h"

using crumb::test::Kitchen;

namespace {

// Bytes as a terminal sends them, one key's bytes at once; '|' stands for a
// pause between keys (a lone Esc needs one).
void type(dos::ScriptedPlatform& p, std::string_view bytes) {
  dos::KeyDecoder d;
  std::int64_t t = 0;
  for (char c : bytes) {
    if (c == '|')
      t += 1000;
    else
      d.feed(static_cast<std::uint8_t>(c), t);
  }
  d.tick(t + 1000);
  dos::Key k;
  while (d.next(k)) p.key(k);
}

int redo_count(dos::ScriptedPlatform& p) {
  int n = 0;
  for (int r = 1; r <= 25; ++r)
    if (p.row_text(r).starts_with("Redo from start")) ++n;
  return n;
}

}  // namespace

TEST(LineEditorOnTerminalKeys, Answers) {
  struct Case {
    const char* what;
    const char* bytes;
    const char* text;  // input_text's answer
    int refusals;
  };
  const Case cases[] = {
      {"arrows and Del type nothing", "\x1b[DRye\x1b[3~\x1bOC Bread\r", "Rye Bread", 0},
      {"DEL erases",
       "Ryx\x7f"
       "e\r",
       "Rye", 0},
      {"Esc clears the answer", "abc\x1b|x\r", "x", 0},
      {"LF ends the answer", "Oat\n", "Oat", 0},
      {"typed one half", "9\xc2\xbd cups\r", "9\xab cups", 0},
      {"function key then comma answer refused",
       "\x1b[[A"
       "a,b\rab\r",
       "ab", 1},
      {"unknown sequence leaves no letters", "\x1b[Zab\r", "ab", 0},
  };
  for (const Case& c : cases) {
    Kitchen k;
    auto& p = k.platform();
    p.locate(1, 1);
    type(p, c.bytes);
    EXPECT_EQ(p.input_text(""), c.text) << c.what;
    EXPECT_EQ(redo_count(p), c.refusals) << c.what;
    EXPECT_EQ(p.keys_left(), 0u) << c.what;
  }
}

TEST(LineEditorOnTerminalKeys, NumberRefusals) {
  struct Case {
    const char* bytes;  // after any refusals, "7" is typed
    float value;
    int refusals;
  };
  const Case cases[] = {
      {"1,5\r7\r", 7, 1},      {"2x\r7\r", 7, 1},      {"2x\x7f\r", 2, 0},
      {"\x1b[A.5\r", 0.5f, 0}, {"1\x1bOP 2\r", 12, 0},  // F1 types nothing: "1 2" is 12
  };
  for (const Case& c : cases) {
    Kitchen k;
    auto& p = k.platform();
    p.locate(1, 1);
    type(p, c.bytes);
    EXPECT_EQ(p.input_number(""), c.value) << c.bytes;
    EXPECT_EQ(redo_count(p), c.refusals) << c.bytes;
  }
}
