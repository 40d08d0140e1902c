#include "setup/progress_bar.h"

#include "common/basic_round.h"

namespace crumb {

void progress_bar_animation(dos::Platform& p) {
  int steps = 0;
  for (int pass = 1; pass <= 80; ++pass) {
    for (int head = 5; head <= 25; ++head) {
      for (int gap = 3; gap >= 1; --gap) {
        p.locate(22, head + 26);
        p.color(basic_round(head / 5.0), dos::Colour::light_grey);
        p.print_char(219);
        p.locate(22, head + 26 + gap);
        p.print_char(' ');
      }
      if (++steps % kBarStepsPerFrame == 0) {
        // The pause shows the frame only while no key waits; the frame goes
        // out either way.
        p.present();
        p.timed_pause(kBarFrameSeconds);
      }
    }
  }
}

}  // namespace crumb
