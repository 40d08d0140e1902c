/*
 * Ends a task program by starting "ovenhall", either directly or after an error screen that joins
 * the same path.
 */
#include "common/task_program.h"

#include "common/error_screen.h"
#include "common/screen_text.h"

namespace crumb {

void frame_return_to_hub(const TaskProgramFrame& frame) {
  dos::Platform& p = frame.platform;
  if (!frame.closing_lines.empty()) {
    draw_loaf_backdrop(p, frame.backdrop);
    for (const ClosingLine& line : frame.closing_lines) print_at(p, line.row, line.column, line.text);
  }
  p.switch_program("ovenhall");
}

void frame_error_trap(const TaskProgramFrame& frame, int error_number) {
  dos::Platform& p = frame.platform;
  draw_loaf_backdrop(p, frame.backdrop);
  show_error_screen(p, error_number);
  // frame_return_to_hub may redraw the backdrop at once, so without this pause the error lines
  // could vanish unread.
  p.timed_pause(2);
  frame_return_to_hub(frame);
}

}  // namespace crumb
