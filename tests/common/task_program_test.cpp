/*
 * Runs run_task_program on a made-up program of two tasks and checks which task ran, which error
 * numbers were shown, what stands on the screen and how the program ended. The second number in
 * CHECK.NUM picks the task by its code in the table, 8 or 9 here; the first is ignored.
 * FakeProgram carries the case's plan in and the trace of tasks out. After the task or an error
 * screen, the frame shows the closing lines, if there are any, and starts ovenhall.
 */
#include "common/task_program.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/screen_text.h"
#include "tests/support/error_screen.h"
#include "tests/support/kitchen.h"
#include "tests/support/run_to_end.h"

using crumb::BackdropColours;
using crumb::ClosingLine;
using crumb::TaskEntry;
using crumb::TaskProgramFrame;
using crumb::test::Kitchen;
using dos::Colour;

namespace {

// At each of the error screen's pauses: the number shown.
std::vector<int> numbers_shown(const dos::ScriptedPlatform& p) {
  std::vector<int> numbers;
  for (const dos::Video& v : p.at_pause) numbers.push_back(crumb::test::error_number_shown(v));
  return numbers;
}

// A task program of two tasks that do what the case plans: draw a page,
// perhaps change the backdrop colours, perhaps fail.
struct FakeProgram {
  explicit FakeProgram(dos::Platform& p) : platform(p) {}
  dos::Platform& platform;
  BackdropColours backdrop{Colour::light_red, Colour::brown};
  std::optional<BackdropColours> recolour;
  // Any negative number means the task does not fail. 0 cannot serve for that, because run_plan
  // raises it like any other error number.
  int fail_with = -1;
  std::string ran;
};

// The order matters. The trace and the page come first, so they are there even when the task
// fails, and the new colours are set before the error is raised, so the error screen must already
// use them.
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

// How the program ended: the hub started, or the number it left with.
crumb::test::Ending run_fake(FakeProgram& f, dos::ScriptedPlatform& p, bool closing,
                             std::span<const TaskEntry<FakeProgram>> tasks = kTasks) {
  // The frame is built before the task runs, yet the recoloured cases expect the colours that the
  // task sets afterwards.
  const TaskProgramFrame frame{
      f.platform, f.backdrop,
      closing ? std::span<const ClosingLine>(kClosing) : std::span<const ClosingLine>()};
  return crumb::test::run_to_end([&](dos::Platform&) { crumb::run_task_program(f, frame, tasks); }, p);
}

// The cell a backdrop leaves at row 1, column 1. Comparing it tells which colours the backdrop was
// last drawn in.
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
    // The colours behind each error screen. Cases with an empty shown list record no pause, so
    // their value here is not compared.
    BackdropColours at_trap;
    crumb::test::Ending end;
    BackdropColours at_end;
  };
  const crumb::test::Ending hub = crumb::test::switched_to("ovenhall");
  const crumb::test::Ending no_hub = crumb::test::failed_with(dos::file_not_found);
  // A code must match exactly: 8.5 is neither 8 nor 9, so no task runs and error 0 is shown, as
  // for 12. When the hub cannot be started after a task that went well, that failure gets an error
  // screen of its own (53). After an earlier error screen it does not: the failing task shows 25
  // alone, and the program then leaves with file_not_found.
  const Case cases[] = {
      {"first task", "0,8\r\n", true, true, {}, -1, "8", {}, start, hub, start},
      {"menu index ignored", "3,9\r\n", false, true, {}, -1, "9", {}, start, hub, start},
      {"recoloured task", "0,9\r\n", true, true, later, -1, "9", {}, start, hub, later},
      {"unknown code", "0,12\r\n", true, true, {}, -1, "", {0}, start, hub, start},
      {"fraction", "0,8.5\r\n", true, true, {}, -1, "", {0}, start, hub, start},
      {"no check.num", nullptr, true, true, {}, -1, "", {53}, start, hub, start},
      {"failing task", "0,8\r\n", true, true, {}, 27, "8", {27}, start, hub, start},
      {"recoloured, failing", "0,9\r\n", true, true, later, 62, "9", {62}, later, hub, later},
      {"recoloured, failing, no closing", "0,9\r\n", false, true, later, 62, "9", {62}, later, hub, later},
      {"no hub after a task", "0,8\r\n", true, false, {}, -1, "8", {53}, start, no_hub, start},
      {"no hub after a failing task", "0,9\r\n", true, false, later, 25, "9", {25}, later, no_hub, later},
      {"no hub after an unknown code", "0,0\r\n", true, false, {}, -1, "", {0}, start, no_hub, start},
      {"no hub, no closing", "0,0\r\n", false, false, {}, -1, "", {0}, start, no_hub, start},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new Kitchen for each case keeps files, screens and pauses from carrying over. Its flag
    // decides whether ovenhall can be started.
    Kitchen k(c.hub);
    auto& p = k.platform();
    if (c.check_num) k.put("CHECK.NUM", c.check_num);
    FakeProgram f(p);
    f.recolour = c.recolour;
    f.fail_with = c.fail_with;
    EXPECT_EQ(run_fake(f, p, c.closing), c.end);
    EXPECT_EQ(f.ran, c.ran);
    EXPECT_EQ(numbers_shown(p), c.shown);
    for (const dos::Video& at : p.at_pause) EXPECT_EQ(at.at(1, 1), corner(c.at_trap));
    if (c.closing) {
      // The closing lines on a fresh backdrop in the colours in force.
      EXPECT_EQ(p.text(2, 3, 7), "bye now");
      EXPECT_EQ(p.text(4, 5, 7), "see you");
      EXPECT_NE(p.text(3, 5, 9), "task page");
      EXPECT_NE(p.text(12, 28, 26), crumb::test::kErrorLine);
      EXPECT_EQ(p.video().at(1, 1), corner(c.at_end));
    } else if (c.shown.empty()) {
      // Straight to the hub: the task's last page stays.
      EXPECT_EQ(p.text(3, 5, 9), "task page");
    } else {
      // Straight to the hub from the error screen, which stays.
      EXPECT_EQ(p.text(12, 28, 26), crumb::test::kErrorLine);
      EXPECT_EQ(p.video().at(1, 1), corner(c.at_end));
    }
  }
}

// Code 9 stands in the table twice with different tasks. A trace of "9" alone shows that the
// earlier entry was taken and the later one did not run as well.
TEST(TaskProgram, FirstEntryWithTheCodeRuns) {
  const TaskEntry<FakeProgram> tasks[] = {
      {crumb::task_personal_info, second_task},
      {crumb::task_show_info, first_task},
      {crumb::task_personal_info, first_task},
  };
  Kitchen k;
  auto& p = k.platform();
  k.put("CHECK.NUM", "0,9\r\n");
  FakeProgram f(p);
  EXPECT_EQ(run_fake(f, p, false, tasks), crumb::test::switched_to("ovenhall"));
  EXPECT_EQ(f.ran, "9");
  EXPECT_TRUE(p.at_pause.empty());
}
