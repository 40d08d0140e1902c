/*
 * Feeds terminal bytes to the key decoder and compares the keys that come out. The tables run
 * through decode, which gives the bytes at one moment and then lets time pass, so they settle what
 * a sequence means; the last test sets the clock itself and settles when a pending Esc or
 * character ends. Time is passed in as a number, so nothing here really waits.
 */
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

using dos::extended_key;
using dos::Key;
using dos::KeyDecoder;
using dos::Scan;

namespace {

// All bytes at once, then enough silence for a pending Esc to end.
std::vector<Key> decode(std::string_view bytes) {
  KeyDecoder d;
  for (char c : bytes) d.feed(static_cast<std::uint8_t>(c), 0);
  // Far past the 40 ms limit the last test pins down; without it a lone Esc or a cut-off "\x1b["
  // would still be pending and give no key.
  d.tick(1000);
  std::vector<Key> keys;
  Key k;
  while (d.next(k)) keys.push_back(k);
  return keys;
}

// What an unrecognised sequence comes out as: a single extended key whose scan code is none.
const Key kUnknown = extended_key(dos::Scan::none);
Key ch(char c) { return Key(1, c); }
Key ext(dos::Scan scan) { return extended_key(scan); }

struct Case {
  const char* what;
  // A std::string, not a C string, so that the zero byte case keeps its length.
  std::string bytes;
  std::vector<Key> keys;
};

void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << c.what;
}

}  // namespace

TEST(KeyDecoder, PlainBytes) {
  check({
      {"letter", "a", {ch('a')}},
      {"Enter is CR", "\r", {dos::key_enter}},
      {"LF is Enter too", "\n", {ch(13)}},
      {"DEL is Backspace", "\x7f", {ch(8)}},
      {"BS is Backspace", "\x08", {ch(8)}},
      {"Tab", "\t", {ch(9)}},
      {"Ctrl+C is a key", "\x03", {ch(3)}},
      {"zero byte dropped", std::string("\0", 1), {}},
      {"several", "Y1 ", {ch('Y'), ch('1'), ch(' ')}},
  });
}

TEST(KeyDecoder, XtermSequences) {
  // The number after the semicolon is the modifier and is dropped: 1;5A gives the same key as A,
  // and 15;5~ the same as 15~.
  check({
      {"up", "\x1b[A", {ext(Scan::up)}},
      {"down", "\x1b[B", {ext(Scan::down)}},
      {"right", "\x1b[C", {ext(Scan::right)}},
      {"left", "\x1b[D", {ext(Scan::left)}},
      {"up, cursor keys mode", "\x1bOA", {ext(Scan::up)}},
      {"home", "\x1b[H", {ext(Scan::home)}},
      {"end", "\x1b[F", {ext(Scan::end)}},
      {"home SS3", "\x1bOH", {ext(Scan::home)}},
      {"end SS3", "\x1bOF", {ext(Scan::end)}},
      {"F1", "\x1bOP", {ext(Scan::f1)}},
      {"F4", "\x1bOS", {ext(Scan::f4)}},
      {"F5", "\x1b[15~", {ext(Scan::f5)}},
      {"F6", "\x1b[17~", {ext(Scan::f6)}},
      {"F10", "\x1b[21~", {ext(Scan::f10)}},
      {"F11", "\x1b[23~", {ext(Scan::f11)}},
      {"F12", "\x1b[24~", {ext(Scan::f12)}},
      {"Ins", "\x1b[2~", {ext(Scan::insert)}},
      {"Del", "\x1b[3~", {ext(Scan::del)}},
      {"PgUp", "\x1b[5~", {ext(Scan::page_up)}},
      {"PgDn", "\x1b[6~", {ext(Scan::page_down)}},
      {"Ctrl+Up", "\x1b[1;5A", {ext(Scan::up)}},
      {"Shift+F1", "\x1b[1;2P", {ext(Scan::f1)}},
      {"Ctrl+F5", "\x1b[15;5~", {ext(Scan::f5)}},
      {"Alt+Del", "\x1b[3;3~", {ext(Scan::del)}},
      {"Shift+End", "\x1b[1;2F", {ext(Scan::end)}},
  });
}

TEST(KeyDecoder, LinuxConsoleAndRxvtSequences) {
  // The second '[' does not end the sequence: the letter after it picks the key and must not
  // arrive as typed text.
  check({
      {"F1", "\x1b[[A", {ext(Scan::f1)}},
      {"F5", "\x1b[[E", {ext(Scan::f5)}},
      {"Home", "\x1b[1~", {ext(Scan::home)}},
      {"End", "\x1b[4~", {ext(Scan::end)}},
      {"F6", "\x1b[17~", {ext(Scan::f6)}},
      {"up", "\x1b[A", {ext(Scan::up)}},
      {"rxvt Home", "\x1b[7~", {ext(Scan::home)}},
      {"rxvt End", "\x1b[8~", {ext(Scan::end)}},
      {"rxvt F1", "\x1b[11~", {ext(Scan::f1)}},
      {"rxvt F4", "\x1b[14~", {ext(Scan::f4)}},
      {"unknown console key", "\x1b[[Z", {kUnknown}},
  });
}

TEST(KeyDecoder, TmuxSequences) {
  check({
      {"Home", "\x1b[1~", {ext(Scan::home)}},
      {"End", "\x1b[4~", {ext(Scan::end)}},
      {"up, cursor keys mode", "\x1bOA", {ext(Scan::up)}},
      {"Ctrl+Left", "\x1b[1;5D", {ext(Scan::left)}},
      {"F1", "\x1bOP", {ext(Scan::f1)}},
      {"F12", "\x1b[24~", {ext(Scan::f12)}},
      {"PgDn", "\x1b[6~", {ext(Scan::page_down)}},
      {"keys in one read", "a\x1b[Bb\x1bOPc", {ch('a'), ext(Scan::down), ch('b'), ext(Scan::f1), ch('c')}},
  });
}

TEST(KeyDecoder, UnknownSequencesAreOneKeyAndNeverLetters) {
  // A sequence is swallowed up to its final byte: in the runaway case A ends it and b is the next
  // key. The two large numbers are 2^32 + 1 and 2^32 + 3, which cut to 32 bits would read as 1
  // (Home) and 3 (Del). Enter breaks a sequence off and still counts as a key.
  check({
      {"Shift+Tab", "\x1b[Zq", {kUnknown, ch('q')}},
      {"unknown tilde key", "\x1b[99~", {kUnknown}},
      {"unknown final", "\x1b[1;5X", {kUnknown}},
      {"private report", "\x1b[?1;2c", {kUnknown}},
      {"SS3 keypad", "\x1bOM", {kUnknown}},
      {"Alt+[ cut short", "\x1b[", {kUnknown}},
      {"runaway parameters", "\x1b[111111111111111111111111111111111111Ab", {kUnknown, ch('b')}},
      {"a number past 32 bits is no Home", "\x1b[4294967297~", {kUnknown}},
      {"a number past 32 bits is no Del", "\x1b[4294967299~", {kUnknown}},
      {"broken by Enter", "\x1b[1\r", {kUnknown, ch(13)}},
  });
}

TEST(KeyDecoder, EscBeforeAnythingButABracketOrOIsAlone) {
  // A terminal that sends Alt+x as Esc and x gives the same bytes as the two keys typed, and they
  // are read as two keys. A second Esc settles the first and can itself open a sequence.
  check({
      {"lone", "\x1b", {dos::key_esc}},
      {"twice", "\x1b\x1b", {dos::key_esc, dos::key_esc}},
      {"then a sequence", "\x1b\x1b[A", {dos::key_esc, ext(Scan::up)}},
      {"then Enter", "\x1b\r", {dos::key_esc, ch(13)}},
      {"then Backspace", "\x1b\x7f", {dos::key_esc, ch(8)}},
      {"then a letter typed ahead", "\x1bx", {dos::key_esc, ch('x')}},
      {"then a typed character", "\x1b\xc3\xa9", {dos::key_esc, ch('\x82')}},
  });
}

TEST(KeyDecoder, TypedUtf8ArrivesAsItsCodePageByte) {
  // A character without a code page glyph gives no key. The overlong forms hold, by their bits,
  // 0xA9, e acute (0xE9) and the letter i (0x69), and must still give nothing. A broken character
  // is dropped without taking the letter after it.
  check({
      {"e acute", "\xc3\xa9", {ch('\x82')}},
      {"one half", "\xc2\xbd", {ch('\xab')}},
      {"one quarter", "\xc2\xbc", {ch('\xac')}},
      {"light shade", "\xe2\x96\x91", {ch('\xb0')}},
      {"no-break space", "\xc2\xa0", {ch('\xff')}},
      {"euro: no glyph", "\xe2\x82\xac", {}},
      {"emoji: no glyph", "\xf0\x9f\x98\x80", {}},
      {"note glyph of byte 13 never acts as Enter", "\xe2\x99\xaa", {}},
      {"broken character, then a letter",
       "\xc3"
       "a",
       {ch('a')}},
      {"overlong form", "\xe0\x82\xa9", {}},
      {"overlong e acute", "\xe0\x83\xa9", {}},
      {"overlong letter", "\xc1\xa9", {}},
      {"stray continuation", "\xa9x", {ch('x')}},
      {"between letters", "9\xc2\xbd\"", {ch('9'), ch('\xab'), ch('"')}},
  });
}

TEST(KeyDecoder, EscTimeoutAtItsBoundary) {
  const int limit = 40;  // ms: long enough for a sequence, short enough not to feel slow
  {                      // not enough wait: still pending
    KeyDecoder d;
    Key k;
    d.feed(0x1b, 100);
    EXPECT_EQ(d.ms_until_due(100), limit);
    d.tick(100 + limit - 1);
    EXPECT_FALSE(d.next(k));
    // At 139 the Esc has waited 39 ms, so 1 is left; the -1 further down means nothing is pending.
    EXPECT_EQ(d.ms_until_due(100 + limit - 1), 1);
    d.tick(100 + limit);  // enough wait: a lone Esc
    ASSERT_TRUE(d.next(k));
    EXPECT_EQ(k, dos::key_esc);
    EXPECT_EQ(d.ms_until_due(100 + limit), -1);
  }
  {  // a sequence whose bytes come just within the timeout, each after the last
    KeyDecoder d;
    Key k;
    d.feed(0x1b, 0);
    d.feed('[', limit - 1);
    // 78 ms after the Esc but 39 after the '[': the wait starts again with each byte.
    d.feed('A', 2 * limit - 2);
    ASSERT_TRUE(d.next(k));
    EXPECT_EQ(k, ext(Scan::up));
    EXPECT_FALSE(d.next(k));
  }
  {  // Esc, then '[' typed after the timeout: two keys
    KeyDecoder d;
    Key k;
    d.feed(0x1b, 0);
    // No tick comes between: feed itself must settle the Esc, at exactly 40 ms, before it takes
    // the '['.
    d.feed('[', limit);
    ASSERT_TRUE(d.next(k));
    EXPECT_EQ(k, dos::key_esc);
    ASSERT_TRUE(d.next(k));
    EXPECT_EQ(k, ch('['));
  }
  {  // an unfinished character is dropped after the timeout
    KeyDecoder d;
    Key k;
    d.feed(0xc3, 0);
    // Unlike a lone Esc, half a character leaves no key behind, and the letter that follows is
    // read afresh.
    d.tick(limit);
    EXPECT_FALSE(d.next(k));
    d.feed('a', limit + 1);
    ASSERT_TRUE(d.next(k));
    EXPECT_EQ(k, ch('a'));
  }
}
