#include "platform/dos_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>

#include "tests/support/kitchen.h"

using crumb::test::error_of;
using crumb::test::error_within_two_seconds;
using dos::canonical_dos_name;

namespace {

// The pages of a file the kernel still has to write to the disk (dirty or
// under writeback), by the cachestat call of Linux 6.5; -1 where the kernel
// has no such call.
long pages_not_on_disk(const std::string& path) {
  struct Range {
    std::uint64_t offset, length;  // length 0: to the end
  } range{0, 0};
  struct Stat {
    std::uint64_t cache, dirty, writeback, evicted, recently_evicted;
  } st{};
  constexpr long kCachestat = 451;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  const long r = ::syscall(kCachestat, fd, &range, &st, 0);
  ::close(fd);
  return r == 0 ? static_cast<long>(st.dirty + st.writeback) : -1;
}

}  // namespace

TEST(DosNames, CanonicalForm) {
  EXPECT_EQ(canonical_dos_name("check.num"), "CHECK.NUM");
  EXPECT_EQ(canonical_dos_name("Rye .BRD"), "RYE.BRD");
  EXPECT_EQ(canonical_dos_name("ovenhall"), "OVENHALL");
  EXPECT_EQ(canonical_dos_name("a b.brd"), "A B.BRD");
  for (const char* bad : {"../x.brd", "a/b", "a\\b", "..", ".brd", "    .brd", "tab\t.brd", "*.tmp",
                          "toolongname.brd", "a.brdx", "a.b.c", "9\" p.brd", ""})
    EXPECT_EQ(error_of([&] { canonical_dos_name(bad); }), dos::bad_file_name) << bad;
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
  EXPECT_EQ(error_of([&] { p.read_file("none.dat"); }), dos::file_not_found);
  EXPECT_EQ(error_of([&] { p.read_file("../etc/passwd"); }), dos::bad_file_name);
  EXPECT_EQ(error_of([&] { p.replace_file("..", "x"); }), dos::bad_file_name);
  EXPECT_EQ(error_of([&] { p.delete_file("none.dat"); }), dos::file_not_found);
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
  EXPECT_EQ(error_of([&] { p.delete_files("*.tmp"); }), dos::file_not_found);
  k.put("THIS.TMP", "0\r\n");
  k.put("other.tmp", "");
  k.put("KEEP.BRD", "");
  p.delete_files("*.tmp");
  EXPECT_FALSE(k.has("THIS.TMP"));
  EXPECT_FALSE(k.has("other.tmp"));
  EXPECT_TRUE(k.has("KEEP.BRD"));
}

TEST(DosFiles, ReplaceWritesNoFileOutsideTheKitchen) {
  crumb::test::Kitchen k(false);
  crumb::test::Kitchen elsewhere(false);
  auto& p = k.platform();
  elsewhere.put("OTHER.DAT", "theirs\r\n");
  const std::string outside = elsewhere.dir() + "/OTHER.DAT";
  // A link at the temporary name: removed, not written through.
  std::filesystem::create_symlink(outside, k.dir() + "/.~NEW.DAT.new");
  p.replace_file("new.dat", "mine\r\n");
  EXPECT_EQ(elsewhere.get("OTHER.DAT"), "theirs\r\n");
  EXPECT_EQ(k.get("NEW.DAT"), "mine\r\n");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(k.dir() + "/.~NEW.DAT.new")));
  // A linked data file reads through the link; replacing it replaces the
  // link with a file of the kitchen and leaves the far file as it was.
  std::filesystem::create_symlink(outside, k.dir() + "/CHECK.NUM");
  EXPECT_EQ(p.read_file("check.num"), "theirs\r\n");
  p.replace_file("check.num", "1,1\r\n");
  EXPECT_EQ(elsewhere.get("OTHER.DAT"), "theirs\r\n");
  EXPECT_FALSE(std::filesystem::is_symlink(k.dir() + "/CHECK.NUM"));
  EXPECT_EQ(k.get("CHECK.NUM"), "1,1\r\n");
}

TEST(DosFiles, ReplaceKeepsThePermissionsOfTheOldFile) {
  namespace fs = std::filesystem;
  crumb::test::Kitchen k(false);
  k.put("PERSON.INF", "\"Ann\"\r\n");
  fs::permissions(k.dir() + "/PERSON.INF", fs::perms::owner_read | fs::perms::owner_write);
  k.platform().replace_file("person.inf", "\"Bo\"\r\n");
  EXPECT_EQ(fs::status(k.dir() + "/PERSON.INF").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(k.get("PERSON.INF"), "\"Bo\"\r\n");
}

// A recipe written is on the disk when the write returns, so a power cut
// after the baker went on cannot lose it. Where the file system shows no
// written page waiting, or keeps one after a flush, nothing can be told.
TEST(DosFiles, AReplacedFileIsOnTheDiskWhenTheReplaceReturns) {
  crumb::test::Kitchen k(false);
  const std::string recipe(6000, 'r');
  k.put("PROBE.DAT", recipe);
  const std::string probe = k.dir() + "/PROBE.DAT";
  const bool waits = pages_not_on_disk(probe) > 0;
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ::fsync(fd);
  ::close(fd);
  if (!waits || pages_not_on_disk(probe) != 0)
    GTEST_SKIP() << "no pages waiting for the disk to be seen here";
  k.platform().replace_file("rye.brd", recipe);
  EXPECT_EQ(k.get("RYE.BRD"), recipe);
  EXPECT_EQ(pages_not_on_disk(k.dir() + "/RYE.BRD"), 0);
}

TEST(DosFiles, WildcardDeleteLeavesNamesNoDosNameFinds) {
  crumb::test::Kitchen k(false);
  k.put("OLD.TMP", "");
  k.put("elsewhere", "keep");
  for (const char* foreign : {"session notes.tmp", "longer-name.tmp", "a .tmp"}) k.put(foreign, "keep");
  // Only plain files: a folder of that name and a link (and what it
  // points at) stay.
  std::filesystem::create_directory(k.dir() + "/DIR.TMP");
  std::filesystem::create_symlink(k.dir() + "/elsewhere", k.dir() + "/LINK.TMP");
  k.platform().delete_files("*.tmp");
  EXPECT_FALSE(k.has("OLD.TMP"));
  for (const char* foreign :
       {"session notes.tmp", "longer-name.tmp", "a .tmp", "DIR.TMP", "LINK.TMP", "elsewhere"})
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(k.dir() + "/" + foreign))) << foreign;
  EXPECT_EQ(k.get("elsewhere"), "keep");
}

TEST(DosFiles, ATemporaryLeftByAKilledWriteGoesAtTheNextStart) {
  crumb::test::Kitchen k(false);
  k.put("RYE.BRD", "old");
  k.put(".~RYE.BRD.new", "half of a new");
  k.put(".~notes", "a hidden file of the baker's own");
  std::filesystem::create_directory(k.dir() + "/.~DIR.new");
  dos::ScriptedPlatform next(k.dir());
  EXPECT_FALSE(k.has(".~RYE.BRD.new"));
  EXPECT_EQ(k.get("RYE.BRD"), "old");
  EXPECT_TRUE(k.has(".~notes"));
  EXPECT_TRUE(std::filesystem::is_directory(k.dir() + "/.~DIR.new"));
}

// A quick replace writes the file's twin in place and trades their names:
// the file is new, the twin holds the file as it was, the permissions stay.
// A twin that is no plain file of the kitchen's own is never written
// through; the file is then replaced the usual way.
TEST(DosFiles, AQuickReplaceTradesPlacesWithItsTwin) {
  namespace fs = std::filesystem;
  constexpr auto quick = dos::Platform::Durability::quick;
  crumb::test::Kitchen k(false);
  auto& p = k.platform();
  p.replace_file("check.num", "2,13\r\n", quick);  // no file to trade with yet
  EXPECT_EQ(k.get("CHECK.NUM"), "2,13\r\n");
  fs::permissions(k.dir() + "/CHECK.NUM", fs::perms::owner_read | fs::perms::owner_write);
  p.replace_file("check.num", "1,2\r\n", quick);
  EXPECT_EQ(k.get("CHECK.NUM"), "1,2\r\n");
  EXPECT_EQ(k.get(".~CHECK.NUM.old"), "2,13\r\n");
  EXPECT_EQ(fs::status(k.dir() + "/CHECK.NUM").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  p.replace_file("check.num", "4,45\r\n", quick);  // the shorter twin grows
  EXPECT_EQ(k.get("CHECK.NUM"), "4,45\r\n");
  EXPECT_EQ(k.get(".~CHECK.NUM.old"), "1,2\r\n");

  crumb::test::Kitchen elsewhere(false);
  const std::string outside = elsewhere.dir() + "/OTHER.DAT";
  const std::string twin = k.dir() + "/.~CHECK.NUM.old";
  const std::function<void()> twins[] = {
      [&] { fs::create_symlink(outside, twin); },
      [&] { fs::create_hard_link(outside, twin); },
  };
  for (const auto& make_twin : twins) {
    elsewhere.put("OTHER.DAT", "theirs\r\n");
    fs::remove(twin);
    make_twin();
    p.replace_file("check.num", "3,31\r\n", quick);
    EXPECT_EQ(k.get("CHECK.NUM"), "3,31\r\n");
    EXPECT_EQ(elsewhere.get("OTHER.DAT"), "theirs\r\n");
  }
  // A folder in the file's place fails as it always did, and stays.
  fs::remove(k.dir() + "/CHECK.NUM");
  fs::create_directory(k.dir() + "/CHECK.NUM");
  EXPECT_NE(error_of([&] { p.replace_file("check.num", "1,1\r\n", quick); }), -1);
  EXPECT_TRUE(fs::is_directory(k.dir() + "/CHECK.NUM"));
}

// Only a plain file is read, and only up to a bound far above any data file
// the suite writes. Anything else in a data file's place is refused at once
// as a file that cannot be read: a named pipe is not waited on, a link to a
// device is not read without end, and a larger file is not read past the
// bound.
TEST(DosFiles, OnlyAPlainFileOfABoundedSizeIsRead) {
  namespace fs = std::filesystem;
  crumb::test::Kitchen k(false);
  auto& p = k.platform();
  const std::string in = k.dir() + "/";
  ASSERT_EQ(::mkfifo((in + "BREAD.NAM").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", in + "PERSON.INF");
  fs::create_directory(in + "BMACH.INF");
  k.put("CARD.FRM", "");
  fs::resize_file(in + "CARD.FRM", dos::kLargestDataFile + 1);
  k.put("CHECK.NUM", "");
  fs::resize_file(in + "CHECK.NUM", dos::kLargestDataFile);
  const std::pair<const char*, int> cases[] = {
      {"BREAD.NAM", dos::permission_denied},
      {"PERSON.INF", dos::permission_denied},
      {"BMACH.INF", dos::permission_denied},
      {"CARD.FRM", dos::permission_denied},
      {"CHECK.NUM", -1},  // at the bound: read whole
  };
  for (const auto& [name, error] : cases)
    EXPECT_EQ(error_within_two_seconds([&] { p.read_file(name); }), error) << name;
  EXPECT_EQ(p.read_file("CHECK.NUM").size(), dos::kLargestDataFile);
}
