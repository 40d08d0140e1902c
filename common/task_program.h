// The frame of a task program (the recipe program, the set-up program): one
// task per start, chosen by the hand-off record, then back to the hub; every
// failure goes through the program's one error screen.
#pragma once

#include <span>
#include <string_view>
#include <type_traits>

#include "common/handoff.h"
#include "common/loaf_backdrop.h"
#include "platform/platform.h"

namespace crumb {

// A line a program prints on its last screen before the switch to the hub.
struct ClosingLine {
  int row;
  int column;
  std::string_view text;
};

// What a program's way home is drawn with, read when it is taken: the
// colour pair in force (tasks change it) and the program's closing lines.
// Without closing lines the program switches at once and leaves the screen
// as it stands.
struct TaskProgramFrame {
  dos::Platform& platform;
  const BackdropColours& backdrop;
  std::span<const ClosingLine> closing_lines;
};

// The closing lines on a fresh backdrop (if the program has any), then the
// switch to "ovenhall".
[[noreturn]] void frame_return_to_hub(const TaskProgramFrame& frame);

// The error screen: the backdrop, the error lines, a two-second pause that a
// key ends early, then the way home.
[[noreturn]] void frame_error_trap(const TaskProgramFrame& frame, int error_number);

template <class Program>
struct TaskEntry {
  TaskCode code;
  void (*run)(Program& program);
};

// Reads "check.num" once and runs the first task whose code equals the
// stored number exactly, then goes home; a failure there, the switch home
// included, enters the error screen. A code naming no task (a fraction too)
// enters the error screen with 0 as a failure numbered 0 would. Once the
// error screen runs nothing is caught again: a failure inside it (the hub
// still not to be started) leaves as a DosError for the platform's report.
template <class Program>
[[noreturn]] void run_task_program(Program& program, const TaskProgramFrame& frame,
                                   std::type_identity_t<std::span<const TaskEntry<Program>>> tasks) {
  try {
    const HandoffRecord record = read_handoff(frame.platform, kHandoffFileInTasks);
    for (const TaskEntry<Program>& task : tasks) {
      if (record.task_code == static_cast<float>(task.code)) {
        task.run(program);
        frame_return_to_hub(frame);
      }
    }
  } catch (const dos::DosError& failure) {
    frame_error_trap(frame, failure.number);
  }
  frame_error_trap(frame, dos::no_error);
}

}  // namespace crumb
