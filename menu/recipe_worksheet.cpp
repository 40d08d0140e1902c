#include <span>
#include <string>

#include "common/ingredient_classes.h"
#include "common/measure_keys.h"
#include "common/print_prompt_box.h"
#include "common/printer_lines.h"
#include "common/screen_text.h"
#include "menu/hub_tools.h"

namespace crumb {

namespace {

constexpr std::string_view kTitle = "(Yeastly) The Crumbwell  Recipe Entry Worksheet";

constexpr std::string_view kFractionLines[] = {
    "Use :     .125 = 1/8       .5 = 1/2",
    "           .25 = 1/4      .66 = 2/3",
    "           .33 = 1/3      .75 = 3/4 ",
};
constexpr int kWritingLines = 22;
constexpr std::string_view kAlignLines[] = {
    "          Align Top of Paper .......",
    "                    Press Space Bar..........       ",
    "                         ESC to abort printing.",
};
constexpr std::string_view kPrintingLines[] = {
    "          Printing in progress......",
    "                    Please hold on...........       ",
};

// A rule across the whole line: the printer ends it at column 80, and the
// line end after it leaves an empty line below.
void print_rule(Printout& out, char c) {
  print_text(out, std::string(kPrinterWidth, c));
  end_line(out);
}

void print_lines(Printout& out, std::span<const std::string_view> lines) {
  for (std::string_view line : lines) print_line_at(out, 1, line);
}

Printout worksheet() {
  Printout out;
  print_line_at(out, 12, kTitle);
  print_line_at(out, 11, std::string(kTitle.size() + 3, '~'));
  end_line(out);
  print_rule(out, '\xcd');
  print_tab(out, 25);
  print_text(out, "Ingredient");
  print_tab(out, 50);
  print_text(out, "Measurement");
  end_line(out);
  print_tab(out, 6);
  print_text(out, "Ingredient");
  print_tab(out, 27);
  print_text(out, "Number");
  print_tab(out, 37);
  print_text(out, "Amount");
  print_tab(out, 53);
  print_text(out, "Number");
  print_tab(out, 64);
  print_text(out, "Measurement");
  end_line(out);
  end_line(out);
  print_rule(out, '\xcd');
  for (int i = 0; i < kWritingLines; ++i) print_rule(out, '-');
  print_empty_lines(out, 10);
  print_rule(out, '=');
  print_line_at(out, 1, "NOTES :");
  print_line_at(out, 1, "_______");
  print_empty_lines(out, 12);
  print_rule(out, '=');
  print_empty_lines(out, 2);
  print_line_at(out, 1, "This ingredient is : ");
  end_line(out);
  // "1.   Yeast" to "16.  Whole (add end)": the names from one column.
  for (int n = 1; n <= 16; ++n)
    print_line_at(out, 1,
                  std::to_string(n) + (n < 10 ? ".   " : ".  ") + std::string(kIngredientClassNames[n - 1]));
  print_empty_lines(out, 2);
  print_lines(out, kFractionLines);
  print_empty_lines(out, 2);
  print_text(out, "The amount is ");
  print_text(out, "of the following measure : ");
  end_line(out);
  end_line(out);
  print_lines(out, kMeasureKeyLines);
  return out;
}

}  // namespace

void print_recipe_worksheet(dos::Platform& p) {
  print_prompt_box(p, kAlignLines, 12);
  if (offered_key(p, dos::key_space + dos::key_esc) == dos::key_esc) return;
  print_prompt_box(p, kPrintingLines, 12);
  p.present();  // the printing box stands while the worksheet goes out
  Printout out = worksheet();
  send_printout(p, out);
}

}  // namespace crumb
