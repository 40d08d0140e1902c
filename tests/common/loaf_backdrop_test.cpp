#include <gtest/gtest.h>

#include "common/loaf_backdrop.h"
#include "tests/support/kitchen.h"

namespace {

// The picture as runs of S (surround), C (crust), T (crumb top), M (crumb).
const char* const kPicture[23] = {
    "80S",
    "18S47C15S",
    "15S5C41T8C11S",
    "9S8C48T10C5S",
    "8S62M6C4S",
    "7S65M5C3S",
    "6S67M5C2S",
    "5S69M5C1S",
    "5S69M5C1S",
    "6S67M5C2S",
    "7S65M5C3S",
    "8S63M5C4S",
    "7S65M5C3S",
    "6S67M5C2S",
    "5S69M4C2S", "5S69M4C2S", "5S69M4C2S", "5S69M4C2S", "5S69M4C2S",
    "5S69M4C2S", "5S69M4C2S", "5S69M4C2S", "5S69M4C2S",
};

void expect_picture(const dos::ScriptedPlatform& p, int fg, int bg) {
  for (int r = 1; r <= 23; ++r) {
    int col = 1;
    for (const char* s = kPicture[r - 1]; *s;) {
      int n = 0;
      while (*s >= '0' && *s <= '9') n = n * 10 + (*s++ - '0');
      char part = *s++;
      dos::Cell want;
      switch (part) {
        case 'S': want = {179, static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg % 8)}; break;
        case 'C': want = {176, 6, 0}; break;
        case 'T': want = {179, 7, 7}; break;
        default: want = {180, 7, 7}; break;
      }
      for (int i = 0; i < n; ++i, ++col) ASSERT_EQ(p.video().at(r, col), want) << "row " << r << " col " << col;
    }
    ASSERT_EQ(col, 81) << "row " << r;
  }
  for (int r = 24; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      ASSERT_EQ(p.video().at(r, c), (dos::Cell{' ', static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg % 8)}));
}

}  // namespace

TEST(LoafBackdrop, CellByCellForEachColourPair) {
  const int pairs[][2] = {{12, 6}, {12, 5}, {1, 14}};
  crumb::test::Kitchen k;
  auto& p = k.platform();
  p.color(15, 4);
  p.cls();
  p.locate(24, 10);
  p.print("left over from the last program");
  for (auto& pair : pairs) {
    crumb::draw_loaf_backdrop(p, {static_cast<float>(pair[0]), static_cast<float>(pair[1])});
    expect_picture(p, pair[0], pair[1]);
    EXPECT_EQ(p.video().border, 5);
    EXPECT_EQ(p.video().fg, 0);
    EXPECT_EQ(p.video().bg, 7);
    EXPECT_EQ(p.video().row, 24);
    EXPECT_EQ(p.video().col, 1);
  }
}
