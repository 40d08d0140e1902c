#include "common/task_program.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/screen_text.h"
#include "tests/support/kitchen.h"

using crumb::BackdropColours;
using crumb::ClosingLine;
using crumb::TaskEntry;
using crumb::TaskProgramFrame;
using crumb::test::Kitchen;
using dos::Colour;

namespace {

// A scripted platform that notes, at each of the error screen's pauses, the
// number shown and the colours of the backdrop's corner.
class TrapWatcher : public dos::ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  std::vector<int> numbers;
  std::vector<dos::Cell> corners;

 protected:
  void pause_for(double seconds) override {
    numbers.push_back(text(16, 28, 22) == "The Error number is : " ? std::stoi(text(16, 50, 5)) : -1);
    corners.push_back(video().at(1, 1));
    ScriptedPlatform::pause_for(seconds);
  }
};

// A task program of two tasks that do what the case plans: draw a page,
// perhaps change the backdrop colours, perhaps fail.
struct FakeProgram {
  explicit FakeProgram(dos::Platform& p) : platform(p) {}
  dos::Platform& platform;
  BackdropColours backdrop{Colour::light_red, Colour::brown};
  std::optional<BackdropColours> recolour;
  int fail_with = -1;
  std::string ran;
};

void run_plan(FakeProgram& f, char name) {
  f.ran += name;
  crumb::print_at(f.platform, 3, 5, "task page");
  if (f.recolour) f.backdrop = *f.recolour;
  if (f.fail_with >= 0) dos::raise_error(f.fail_with);
}
void first_task(FakeProgram& f) { run_plan(f, '8'); }
void second_task(FakeProgram& f) { run_plan(f, '9'); }

constexpr TaskEntry<FakeProgram> kTasks[] = {
    {crumb::task_show_info, first_task},
    {crumb::task_personal_info, second_task},
};
constexpr ClosingLine kClosing[] = {{2, 3, "bye now"}, {4, 5, "see you"}};

// "hub" when the program switched to the hub, else the number it left with.
std::string run_fake(FakeProgram& f, bool closing, std::span<const TaskEntry<FakeProgram>> tasks = kTasks) {
  const TaskProgramFrame frame{
      f.platform, f.backdrop,
      closing ? std::span<const ClosingLine>(kClosing) : std::span<const ClosingLine>()};
  try {
    crumb::run_task_program(f, frame, tasks);
  } catch (const dos::ProgramSwitch& s) {
    return s.name == "ovenhall" ? "hub" : s.name;
  } catch (const dos::DosError& e) {
    return std::to_string(e.number);
  }
}

dos::Cell corner(BackdropColours c) {
  return {179, static_cast<std::uint8_t>(c.backdrop_fg), static_cast<std::uint8_t>(c.backdrop_bg)};
}

}  // namespace

TEST(TaskProgram, EachWayThroughTheFrame) {
  const BackdropColours start{Colour::light_red, Colour::brown};
  const BackdropColours later{Colour::blue, Colour::magenta};
  struct Case {
    const char* name;
    const char* check_num;  // nullptr: the file is missing
    bool closing;           // the program has closing lines
    bool hub;               // "ovenhall" can be started
    std::optional<BackdropColours> recolour;
    int fail_with;
    std::string ran;
    std::vector<int> shown;  // the error numbers, one per error screen
    BackdropColours at_trap;
    std::string end;
    BackdropColours at_end;
  };
  const Case cases[] = {
      {"first task", "0,8\r\n", true, true, {}, -1, "8", {}, start, "hub", start},
      {"menu index ignored", "3,9\r\n", false, true, {}, -1, "9", {}, start, "hub", start},
      {"recoloured task", "0,9\r\n", true, true, later, -1, "9", {}, start, "hub", later},
      {"unknown code", "0,12\r\n", true, true, {}, -1, "", {0}, start, "hub", start},
      {"fraction", "0,8.5\r\n", true, true, {}, -1, "", {0}, start, "hub", start},
      {"no check.num", nullptr, true, true, {}, -1, "", {53}, start, "hub", start},
      {"failing task", "0,8\r\n", true, true, {}, 27, "8", {27}, start, "hub", start},
      {"recoloured, failing", "0,9\r\n", true, true, later, 62, "9", {62}, later, "hub", later},
      {"recoloured, failing, no closing", "0,9\r\n", false, true, later, 62, "9", {62}, later, "hub", later},
      {"no hub after a task", "0,8\r\n", true, false, {}, -1, "8", {53}, start, "53", start},
      {"no hub after a failing task", "0,9\r\n", true, false, later, 25, "9", {25}, later, "53", later},
      {"no hub after an unknown code", "0,0\r\n", true, false, {}, -1, "", {0, 53}, start, "53", start},
      {"no hub, no closing", "0,0\r\n", false, false, {}, -1, "", {0, 53}, start, "53", start},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Kitchen k(c.hub);
    TrapWatcher p(k.dir());
    if (c.check_num) k.put("CHECK.NUM", c.check_num);
    FakeProgram f(p);
    f.recolour = c.recolour;
    f.fail_with = c.fail_with;
    EXPECT_EQ(run_fake(f, c.closing), c.end);
    EXPECT_EQ(f.ran, c.ran);
    EXPECT_EQ(p.numbers, c.shown);
    for (const dos::Cell& at : p.corners) EXPECT_EQ(at, corner(c.at_trap));
    if (c.closing) {
      // The closing lines on a fresh backdrop in the colours in force.
      EXPECT_EQ(p.text(2, 3, 7), "bye now");
      EXPECT_EQ(p.text(4, 5, 7), "see you");
      EXPECT_NE(p.text(3, 5, 9), "task page");
      EXPECT_NE(p.text(12, 28, 26), "An ERROR has occurred.....");
      EXPECT_EQ(p.video().at(1, 1), corner(c.at_end));
    } else if (c.shown.empty()) {
      // Straight to the hub: the task's last page stays.
      EXPECT_EQ(p.text(3, 5, 9), "task page");
    } else {
      // Straight to the hub from the error screen, which stays.
      EXPECT_EQ(p.text(12, 28, 26), "An ERROR has occurred.....");
      EXPECT_EQ(p.video().at(1, 1), corner(c.at_end));
    }
  }
}

TEST(TaskProgram, FirstEntryWithTheCodeRuns) {
  const TaskEntry<FakeProgram> tasks[] = {
      {crumb::task_personal_info, second_task},
      {crumb::task_show_info, first_task},
      {crumb::task_personal_info, first_task},
  };
  Kitchen k;
  TrapWatcher p(k.dir());
  k.put("CHECK.NUM", "0,9\r\n");
  FakeProgram f(p);
  EXPECT_EQ(run_fake(f, false, tasks), "hub");
  EXPECT_EQ(f.ran, "9");
  EXPECT_TRUE(p.numbers.empty());
}
