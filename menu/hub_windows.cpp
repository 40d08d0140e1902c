#include "menu/hub_windows.h"

#include "common/boxes.h"

namespace crumb {

void draw_alert_box(dos::Platform& p) { draw_shadowed_box(p, 9, 17, 18, 66, BoxLines::single, 4, 7, 2); }

void draw_blue_window(dos::Platform& p, int caption_mode) {
  draw_shadowed_box(p, 5, 8, 22, 72, BoxLines::double_line, 7, 1, 1);
  if (caption_mode == caption_esc_to_exit) {
    p.locate(22, 57);
    p.print(" Esc to exit ");
  }
}

void show_loading_box(dos::Platform& p) {
  draw_alert_box(p);
  p.locate(12, 27);
  p.print("Please hold on.........");
  p.locate(14, 27);
  p.print("     ...... loading module.");
}

}  // namespace crumb
