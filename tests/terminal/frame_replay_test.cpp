// The terminal output proven by replay: every frame the output layer writes
// is played through the terminal model and the model's screen is checked
// against video memory, for the suite's own screens and for frames built to
// stress the layer, on terminals that erase in colour and one that does not,
// in 16 colours and 24-bit.
#include "tests/support/terminal_model/frame_replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "docs/title_screen.h"
#include "menu/hub_program.h"
#include "recipes/recipe_program.h"
#include "setup/setup_program.h"
#include "tests/support/kitchen.h"
#include "tests/support/run_to_end.h"
#include "tests/support/typed_answers.h"

using crumb::test::FrameReplay;
using crumb::test::kTerminalKinds;
using crumb::test::switched_to;

namespace {

// The suite's programs one after another in one kitchen, each on fresh
// video memory as a started program finds it, and every frame each one
// sends to the terminal, every program start and every shell in order.
class Tour {
 public:
  struct Step {
    enum class Kind { start, frame, shell } kind;
    std::string program;
    dos::Video video;
  };

  Tour() { kitchen_.put_all_data(); }

  crumb::test::Ending run(const std::string& file, void (*program)(dos::Platform&),
                          const std::vector<dos::Key>& keys) {
    dos::ScriptedPlatform p(kitchen_.dir());
    for (const dos::Key& k : keys) p.key(k);
    p.in_present = [&] { steps_.push_back({Step::Kind::frame, file, p.video()}); };
    p.in_shell = [&] { steps_.push_back({Step::Kind::shell, file, {}}); };
    steps_.push_back({Step::Kind::start, file, {}});
    return crumb::test::run_to_end(program, p);
  }

  const std::vector<Step>& steps() const { return steps_; }

 private:
  crumb::test::Kitchen kitchen_;
  std::vector<Step> steps_;
};

std::vector<dos::Key> keys(std::string_view typed) {
  std::vector<dos::Key> out;
  for (char c : typed) out.push_back(dos::Key(1, c));
  return out;
}

std::vector<dos::Key> operator+(std::vector<dos::Key> a, const std::vector<dos::Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST(FrameReplay, TheSuitesScreensShowOnTheTerminalAsInVideoMemory) {
  Tour tour;
  // The title, then the hub: menu moves, the delete tool's first page and
  // back, the shell, and Set-up / Personal Info.
  ASSERT_EQ(tour.run("ovengate", crumb::title_screen, keys(" ")), switched_to("ovenhall"));
  ASSERT_EQ(tour.run("ovenhall", crumb::run_ovenhall,
                     std::vector<dos::Key>{dos::key_right, dos::key_left, dos::key_down, dos::key_down,
                                           dos::key_up} +
                         keys("4" + dos::key_esc + "d2s2")),
            switched_to("setbench.sec"));
  // The form with its fields (the cursor shown), a refused answer, the
  // slice prompt and the bar.
  ASSERT_EQ(tour.run("setbench.sec", crumb::run_setup_task,
                     keys(crumb::test::typed_answers({"Ann", "Dover", "ten", "3", "no", "R"}) + "  ")),
            switched_to("ovenhall"));
  // Recipes / Read recipe files: the question, the chooser, the capacity,
  // the ingredient page and the notes page.
  ASSERT_EQ(tour.run("ovenhall", crumb::run_ovenhall, keys("r1")), switched_to("loafdesk.sec"));
  ASSERT_EQ(tour.run("loafdesk.sec", crumb::run_recipe_task, keys("y1\r3\r " + dos::key_esc)),
            switched_to("ovenhall"));
  ASSERT_EQ(tour.run("ovenhall", crumb::run_ovenhall, keys("d1" + dos::key_esc)), crumb::test::returned);

  // The tour saw what it is meant to: the delete tool's page, a field
  // open, the refusal, the bar, the shell.
  auto seen = [&](const std::function<bool(const dos::Video&)>& shows) {
    return std::ranges::any_of(tour.steps(), [&](const Tour::Step& s) {
      return s.kind == Tour::Step::Kind::frame && shows(s.video);
    });
  };
  EXPECT_TRUE(seen([](const dos::Video& v) { return dos::video_text(v, 6, 33, 15) == "Delete a Recipe"; }));
  EXPECT_TRUE(seen([](const dos::Video& v) { return v.cursor_shown; }));
  EXPECT_TRUE(seen([](const dos::Video& v) { return dos::video_text(v, 17, 1, 15) == "Redo from start"; }));
  EXPECT_TRUE(seen([](const dos::Video& v) { return v.at(22, 40).ch == 219; }));
  EXPECT_TRUE(std::ranges::any_of(tour.steps(),
                                  [](const Tour::Step& s) { return s.kind == Tour::Step::Kind::shell; }));

  for (const crumb::test::TerminalKind& kind : kTerminalKinds) {
    SCOPED_TRACE(crumb::test::describe(kind));
    FrameReplay replay(kind);
    // The suite started on a terminal in any state; resized just before
    // the first field opens, so the layer knows nothing of the screen or
    // the cursor there.
    crumb::test::scramble(replay.terminal(), 7);
    bool first = true, resized = false;
    int frame = 0;
    for (const Tour::Step& step : tour.steps()) {
      switch (step.kind) {
        case Tour::Step::Kind::start:
          first ? replay.start_first() : replay.start_after_switch();
          first = false;
          break;
        case Tour::Step::Kind::shell:
          replay.shell("$ ls\r\nBREAD.NAM  PERSON.INF\r\n\x1b[1;32m$\x1b[0m exit\r\n");
          break;
        case Tour::Step::Kind::frame:
          if (step.video.cursor_shown && !resized) {
            replay.resize();
            resized = true;
          }
          ++frame;
          EXPECT_EQ(replay.frame(step.video), "") << step.program << ", frame " << frame;
          break;
      }
    }
    EXPECT_GT(frame, 100);
  }
}

TEST(FrameReplay, StressFramesShowOnTheTerminalAsInVideoMemory) {
  for (const crumb::test::TerminalKind& kind : kTerminalKinds) {
    SCOPED_TRACE(crumb::test::describe(kind));
    for (unsigned seed = 1; seed <= 150; ++seed) {
      std::mt19937 random(seed);
      int left = 300;  // choices a run takes
      const std::function<int(int)> choose = [&](int n) {
        return left-- > 0 ? static_cast<int>(random() % static_cast<unsigned>(n)) : -1;
      };
      const std::string found = crumb::test::replay_stress_frames(kind, choose);
      ASSERT_EQ(found, "") << "seed " << seed;
    }
  }
}
