#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dos_files.h"
#include "tests/support/kitchen.h"

using crumb::test::error_of;
using dos::canonical_dos_name;


TEST(DosNames, CanonicalForm) {
  EXPECT_EQ(canonical_dos_name("check.num"), "CHECK.NUM");
  EXPECT_EQ(canonical_dos_name("Rye .BRD"), "RYE.BRD");
  EXPECT_EQ(canonical_dos_name("ovenhall"), "OVENHALL");
  EXPECT_EQ(canonical_dos_name("a b.brd"), "A B.BRD");
  for (const char* bad : {"../x.brd", "a/b", "a\\b", "..", ".brd", "    .brd", "tab\t.brd", "*.tmp",
                          "toolongname.brd", "a.brdx", "a.b.c", "9\" p.brd", ""})
    EXPECT_EQ(error_of([&] { canonical_dos_name(bad); }), 64) << bad;
}

TEST(DosFiles, CaseInsensitiveAndReplacedWhole) {
  crumb::test::Kitchen k(false);
  auto& p = k.platform();
  k.put("CHECK.NUM", "2,13\r\n");
  EXPECT_EQ(p.read_file("check.num"), "2,13\r\n");
  p.replace_file("check.num", "0,0\r\n");
  EXPECT_EQ(k.get("CHECK.NUM"), "0,0\r\n");  // the existing file, not a second one
  EXPECT_FALSE(k.has("check.num"));
  p.replace_file("new.dat", "x");
  EXPECT_TRUE(k.has("NEW.DAT"));
  EXPECT_EQ(error_of([&] { p.read_file("none.dat"); }), 53);
  EXPECT_EQ(error_of([&] { p.read_file("../etc/passwd"); }), 64);
  EXPECT_EQ(error_of([&] { p.replace_file("..", "x"); }), 64);
  EXPECT_EQ(error_of([&] { p.delete_file("none.dat"); }), 53);
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(k.dir())) (void)e, ++entries;
  EXPECT_EQ(entries, 2);  // no temporary file left behind
}

TEST(DosFiles, ReplaceThatFailsKeepsTheOldFile) {
  crumb::test::Kitchen k(false);
  auto& p = k.platform();
  k.put("KEEP.DAT", "old\r\n");
  std::filesystem::create_directory(k.dir() + "/.~KEEP.DAT.new");  // the temporary cannot be made
  EXPECT_NE(error_of([&] { p.replace_file("keep.dat", "new"); }), -1);
  EXPECT_EQ(k.get("KEEP.DAT"), "old\r\n");
}

TEST(DosFiles, WildcardDelete) {
  crumb::test::Kitchen k(false);
  auto& p = k.platform();
  EXPECT_EQ(error_of([&] { p.delete_files("*.tmp"); }), 53);
  k.put("THIS.TMP", "0\r\n");
  k.put("other.tmp", "");
  k.put("KEEP.BRD", "");
  p.delete_files("*.tmp");
  EXPECT_FALSE(k.has("THIS.TMP"));
  EXPECT_FALSE(k.has("other.tmp"));
  EXPECT_TRUE(k.has("KEEP.BRD"));
}
