/*
 * Presents the way back on a cleared screen before the shell takes over.
 */
#include "common/screen_text.h"
#include "menu/hub_tools.h"

namespace crumb {

void shell_to_dos(dos::Platform& p) {
  p.color(dos::Colour::light_grey, dos::Colour::black);
  p.cls();
  print_at(p, 1, 1, "Enter EXIT to return to - Yeastly The Crumbwell v1.2 ");
  p.new_line();
  p.present();
  p.run_shell();
}

}  // namespace crumb
