/*
 * Draws the hub's windows and backgrounds at fixed screen positions. Each routine paints its box
 * or ground first and its text afterwards, and the colours it sets stay in force for whatever the
 * caller prints next.
 */
#include "menu/hub_windows.h"

#include <string>

#include "common/boxes.h"
#include "common/screen_text.h"
#include "platform/box_glyphs.h"

namespace crumb {

using dos::Colour;

void draw_alert_box(dos::Platform& p) {
  draw_shadowed_box(p, 9, 17, 18, 66, BoxLines::single, Colour::red, Colour::light_grey, 2);
}

void draw_blue_window(dos::Platform& p, CaptionMode caption_mode) {
  draw_shadowed_box(p, 5, 8, 22, 72, BoxLines::double_line, Colour::light_grey, Colour::blue, 1);
  if (caption_mode == CaptionMode::esc_to_exit) {
    // Row 22 is the window's bottom border, so the caption has to follow the box or the border
    // would overwrite it.
    print_at(p, 22, 57, " Esc to exit ");
  }
}

void show_loading_box(dos::Platform& p) {
  draw_alert_box(p);
  print_at(p, 12, 27, "Please hold on.........");
  print_at(p, 14, 27, "     ...... loading module.");
  p.present();  // seen while the next program or the tool gets going
}

void draw_double_bar_field(dos::Platform& platform) {
  platform.color(dos::Colour::bright_white, dos::Colour::light_grey);
  platform.cls();
  const std::string bars(dos::kCols, static_cast<char>(dos::kDoubleLines.vertical));
  for (int row = 1; row <= 23; ++row) print_at(platform, row, 1, bars);
}

}  // namespace crumb
