#include "common/record_file.h"
#include "common/screen_text.h"
#include "menu/hub_tools.h"
#include "menu/hub_windows.h"

namespace crumb {

void exit_to_dos(dos::Platform& p) {
  draw_blue_window(p, CaptionMode::esc_to_exit);
  print_at(p, 8, 14, "Thank you for using Yeastly The Crumbwell v1.2");
  // Written first so that the wildcard delete always finds a file.
  RecordFile f = open_for_output("this.tmp");
  write_record(f, {0.0f});
  close_file(p, f);
  p.delete_files("*.tmp");
  while (p.wait_key() != dos::key_esc) {
  }
  p.color(dos::Colour::light_grey, dos::Colour::black);
  p.cls();
}

}  // namespace crumb
