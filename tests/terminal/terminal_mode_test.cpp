/*
 * Checks the text forms in which a terminal mode and the keys read ahead are carried, each by a
 * round trip and by malformed input, and the raw mode derived from a user's mode. A bad mode text
 * is refused whole, while a bad key is dropped and its neighbours kept.
 */
#include "platform/terminal/terminal_mode.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(TerminalMode, TextFormCarriesTheWholeMode) {
  termios m{};
  m.c_iflag = ICRNL | IXON;
  m.c_oflag = OPOST | ONLCR;
  m.c_cflag = CS8 | CREAD;
  m.c_lflag = ICANON | ECHO | ISIG;
  // Each slot gets a different value, so a control character lost or swapped on the way fails the
  // memcmp.
  for (size_t i = 0; i < NCCS; ++i) m.c_cc[i] = static_cast<cc_t>(i * 7);
  cfsetispeed(&m, B38400);
  cfsetospeed(&m, B38400);  // one speed: Linux keeps both in c_cflag
  termios back{};
  ASSERT_TRUE(dos::mode_from_text(dos::mode_to_text(m), back));
  EXPECT_EQ(back.c_iflag, m.c_iflag);
  EXPECT_EQ(back.c_oflag, m.c_oflag);
  EXPECT_EQ(back.c_cflag, m.c_cflag);
  EXPECT_EQ(back.c_lflag, m.c_lflag);
  EXPECT_EQ(std::memcmp(back.c_cc, m.c_cc, NCCS), 0);
  EXPECT_EQ(cfgetispeed(&back), B38400);
  EXPECT_EQ(cfgetospeed(&back), B38400);

  const std::string good = dos::mode_to_text(m);
  for (std::string bad : {std::string(), std::string("x"), good + ":1", good.substr(0, good.size() - 2),
                          "z" + good.substr(1)}) {
    termios t = m;
    EXPECT_FALSE(dos::mode_from_text(bad, t)) << bad;
  }
}

TEST(TerminalMode, RawModeTakesKeysAsTyped) {
  // The control characters start at zero here, so the VMIN of 1 below has to come from
  // raw_mode_of.
  termios user{};
  user.c_iflag = ICRNL | IXON | BRKINT;
  user.c_oflag = OPOST | ONLCR;
  user.c_lflag = ICANON | ECHO | ISIG | IEXTEN;
  const termios raw = dos::raw_mode_of(user);
  EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
  EXPECT_EQ(raw.c_iflag & (ICRNL | IXON), 0u);  // Enter stays 13, Ctrl+S is a key
  EXPECT_EQ(raw.c_oflag, OPOST);                // a line feed the frames send stays one byte
  EXPECT_EQ(raw.c_cc[VMIN], 1);
  EXPECT_EQ(raw.c_cc[VTIME], 0);
}

TEST(TerminalMode, KeysReadAheadTravelAsText) {
  const std::deque<dos::Key> keys{"q", dos::key_up, dos::key_enter, "\x82",
                                  dos::extended_key(dos::Scan::none)};
  // Two hex digits a byte, commas between keys: "q" is 71, the up arrow its zero byte and scan
  // code, 0048.
  EXPECT_EQ(dos::keys_to_text(keys), "71,0048,0d,82,0000");
  EXPECT_EQ(dos::keys_from_text(dos::keys_to_text(keys)), keys);
  EXPECT_TRUE(dos::keys_from_text("").empty());
  // zz is not hex and 6162 is two bytes without a leading zero.
  EXPECT_EQ(dos::keys_from_text("71,zz,6162,,0a"), (std::deque<dos::Key>{"q", "\n"}));
  // A lone zero byte would read as half an extended key.
  EXPECT_EQ(dos::keys_from_text("00,71,0148"), (std::deque<dos::Key>{"q"}));
}
