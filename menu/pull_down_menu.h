// The pull-down menu: the whole menu screen and its keyboard dialogue.
#pragma once

#include <cstdint>
#include <string>

#include "menu/menu_table.h"
#include "platform/platform.h"

namespace crumb {

struct PullDownStyle {
  dos::Colour menu_fg = dos::Colour::red;  // screen, bar and lists
  dos::Colour menu_bg = dos::Colour::light_grey;
  dos::Colour highlight_fg = dos::Colour::light_cyan;  // on menu_fg as background
  int top_row = 1;                                     // the row above the bar box
  bool show_clock = true;
  bool show_date = true;
  std::string bar_title;  // centred in the bar's top border; cut at 75
  std::uint8_t fill_char = 185;
};

// Draws the menu screen, opens the pull-down that "CHECK.NUM" names (Info
// when the record is missing, short or names no title) and runs the keys
// until a pick (10 x menu + item) or Esc (menu_cancelled).
int pull_down_menu(dos::Platform& platform, const MenuTable& table, const PullDownStyle& style);

// The bar's date and clock: "\x10Dec 03,26\x11" and "\x10 1:07 Pm\x11".
std::string menu_date_text(const dos::DateTime& now);
std::string menu_clock_text(const dos::DateTime& now);

}  // namespace crumb
