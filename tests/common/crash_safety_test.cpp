// Every kind of data file the suite replaces, written by the real code in a
// child killed at many points of the write: afterwards the file is either
// exactly as it was or exactly as it was meant to become, and the next
// start in the kitchen leaves no temporary file behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "common/handoff.h"
#include "common/setup_records.h"
#include "recipes/recipe_files.h"
#include "tests/support/kitchen.h"

using crumb::test::Kitchen;

namespace {

crumb::RecipeFile recipe_of(int ingredients, const std::string& word) {
  crumb::RecipeFile r;
  r.ingredient_count = static_cast<float>(ingredients);
  r.note_count = 2;
  r.loaf_size = 1.5f;
  for (int i = 0; i < ingredients; ++i)
    r.ingredients[i] = {word + " " + std::to_string(i), 2, "1.25", "cups"};
  r.notes[0] = "Bake on the " + word + " cycle.";
  r.notes[1] = "Cool on a rack.";
  return r;
}

crumb::RecipeNameList names_of(int count, const std::string& word) {
  crumb::RecipeNameList list;
  list.recipe_count = static_cast<float>(count);
  for (int i = 1; i <= count; ++i) list.recipe_names[i] = word + " Bread " + std::to_string(i);
  return list;
}

struct Kind {
  const char* file;
  std::function<void(dos::Platform&)> write_old, write_new;
};

}  // namespace

// Six kinds, forty kills each.
TEST(CrashSafety, AReplacedFileIsOldOrNewWhereverTheWriteIsKilled) {
  const Kind kinds[] = {
      {"RYE.BRD", [](auto& p) { crumb::write_recipe_file(p, "Rye", recipe_of(3, "old")); },
       [](auto& p) { crumb::write_recipe_file(p, "Rye", recipe_of(40, "new")); }},
      {"BREAD.NAM", [](auto& p) { crumb::write_recipe_names(p, names_of(2, "Old")); },
       [](auto& p) { crumb::write_recipe_names(p, names_of(200, "New")); }},
      {"CHECK.NUM",
       [](auto& p) {
         crumb::write_handoff(p, {2, 13});
       },
       [](auto& p) {
         crumb::write_handoff(p, {5, 0});
       }},
      {"PERSON.INF",
       [](auto& p) {
         crumb::write_personal_info(p, {"Ann", "Dover", 3, "no", "R"});
       },
       [](auto& p) {
         crumb::write_personal_info(p, {"Bartholomew", "Saint Paul", 12.5f, "yes", "L"});
       }},
      {"BMACH.INF",
       [](auto& p) {
         crumb::write_machine_info(p, {"Regal", 1.5f, "yes", "no", "solid", "", "", "", "", "", ""});
       },
       [](auto& p) {
         crumb::write_machine_info(
             p, {"Zojirushi", 2, "no", "yes", "hole", "BB-1", "42", "Shop", "1/2/95", "99", "1996"});
       }},
      {"CARD.FRM",
       [](auto& p) {
         crumb::write_card_format(p, {1, "3x5 card"});
       },
       [](auto& p) {
         crumb::write_card_format(p, {3, "8.5 x 11 sheet"});
       }},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.file);
    Kitchen k(false);
    kind.write_old(k.platform());
    const std::string old_bytes = k.get(kind.file);
    kind.write_new(k.platform());
    const std::string new_bytes = k.get(kind.file);
    ASSERT_NE(old_bytes, new_bytes);
    for (int step = 0; step < 40; ++step) {
      kind.write_old(k.platform());
      const pid_t child = ::fork();
      if (child == 0) {
        dos::ScriptedPlatform p(k.dir());
        kind.write_new(p);
        ::_exit(0);
      }
      // From at once to well past the write's end, so every stage of it is
      // cut short somewhere: open, write, sync, rename, the folder's sync.
      std::this_thread::sleep_for(std::chrono::microseconds(step * step * 3));
      ::kill(child, SIGKILL);
      int status = 0;
      ::waitpid(child, &status, 0);
      const std::string now = k.get(kind.file);
      EXPECT_TRUE(now == old_bytes || now == new_bytes) << "after " << step * step * 3 << " us";
      dos::ScriptedPlatform next_start(k.dir());
      // No temporary is left; a quickly replaced file may keep its twin.
      for (const auto& e : std::filesystem::directory_iterator(k.dir()))
        EXPECT_FALSE(e.path().filename().string().ends_with(".new")) << e.path();
    }
  }
}
