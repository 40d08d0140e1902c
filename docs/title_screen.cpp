/*
 * Paints a block picture from a table of coloured runs, lays two shadowed labels over it, waits
 * for a key and starts "ovenhall". The labels must come after the picture, which would otherwise
 * cover them.
 */
#include "docs/title_screen.h"

#include <string>

namespace crumb {

namespace {

using dos::Colour;

struct Run {
  Colour colour;
  int length;
};

// The backdrop's rows, top to bottom, as runs of full blocks from column 1.
struct BackdropRows {
  int rows;
  Run runs[3];
};
// The bands add up to 3 + 7 + 2 + 9 + 2 = 23 rows, and each row's runs to 79 columns, as in 10 +
// 20 + 49.
constexpr BackdropRows kBackdrop[] = {
    {3, {{Colour::magenta, 79}}}, {7, {{Colour::magenta, 10}, {Colour::cyan, 20}, {Colour::magenta, 49}}},
    {2, {{Colour::magenta, 79}}}, {9, {{Colour::magenta, 30}, {Colour::red, 39}, {Colour::magenta, 10}}},
    {2, {{Colour::magenta, 79}}},
};

struct Label {
  int row, col;
  std::string_view text;
};
constexpr Label kLabels[] = {
    {5, 14, "(Yeastly) The Crumbwell v1.2"},
    {20, 48, "Press any key"},
};

constexpr std::uint8_t kFullBlock = 219, kLowerHalfBlock = 220;

}  // namespace

void draw_label_box(dos::Platform& p, std::string_view text, int row, int col) {
  const std::string label = "  " + std::string(text) + "  ";
  p.color(Colour::blue, Colour::light_grey);
  p.locate(row, col);
  p.print(label);
  p.new_line();
  p.color(Colour::black, Colour::black);
  p.locate(row + 1, col + 1);
  // The shadow is as long as the padded label: "Press any key" has 13 characters, so 17 blocks
  // fill columns 49 to 65 of row 21.
  p.print_char(kLowerHalfBlock, static_cast<int>(label.size()));
  p.new_line();
}

void title_screen(dos::Platform& p) {
  p.cls();
  p.locate(1, 1);
  for (const BackdropRows& band : kBackdrop)
    for (int r = 0; r < band.rows; ++r) {
      for (const Run& run : band.runs) {
        // Runs left out of the table have length 0 and end the row.
        if (run.length == 0) break;
        p.color(run.colour, Colour::light_grey);
        p.print_char(kFullBlock, run.length);
      }
      p.new_line();  // before column 80, so the picture never scrolls
    }
  for (const Label& label : kLabels) draw_label_box(p, label.text, label.row, label.col);
  p.wait_key();  // any key, an extended one too, and nothing more
  p.switch_program("ovenhall");
}

}  // namespace crumb
