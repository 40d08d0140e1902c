// The malformed data files of tests/corpus/ in place of each data file the
// programs read: every program ends on its error screen or reads what it
// can, and never crashes or hangs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "menu/hub_program.h"
#include "recipes/recipe_program.h"
#include "tests/support/kitchen.h"
#include "tests/support/run_to_end.h"

using crumb::test::Ending;
using crumb::test::Kitchen;

namespace {

std::string corpus_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Keys that walk the read task to its pages and back, whatever screen
// they meet: the keys a screen does not offer are dropped.
void walk_the_read_task(dos::ScriptedPlatform& p) {
  p.keys("y1\r2");
  for (int i = 0; i < 12; ++i) p.keys(" ");
  for (int i = 0; i < 3; ++i) p.key(dos::key_esc);
}

}  // namespace

TEST(MalformedFiles, EveryReaderEndsOnItsErrorScreenOrReadsWhatItCan) {
  const char* data_files[] = {"CHECK.NUM", "PERSON.INF", "BMACH.INF", "CARD.FRM", "BREAD.NAM", "BASI.BRD"};
  for (const auto& entry : std::filesystem::directory_iterator(CRUMB_CORPUS_DIR)) {
    const std::string bytes = corpus_file(entry.path());
    for (const char* file : data_files) {
      SCOPED_TRACE(entry.path().filename().string() + " as " + file);
      {  // the recipe program on the read task
        Kitchen k;
        k.put_all_data();
        k.put("CHECK.NUM", "2,13\r\n");
        k.put(file, bytes);
        auto& p = k.platform();
        walk_the_read_task(p);
        // Home through the error screen or the closing lines, or still on a
        // page when what it read went on further than the keys.
        const Ending end = crumb::test::run_to_end(crumb::run_recipe_task, p);
        EXPECT_TRUE(end == crumb::test::switched_to("ovenhall") || end == crumb::test::waiting) << end.error;
      }
      {  // the hub: its menu, or its error screen and the menu again
        Kitchen k;
        k.put_all_data();
        k.put(file, bytes);
        auto& p = k.platform();
        p.keys("r");
        const Ending end = crumb::test::run_to_end(crumb::run_ovenhall, p);
        EXPECT_NE(end.how, Ending::How::failed) << end.error;
      }
    }
  }
}
