/*
 * Builds a printed form for writing a recipe down by hand and sends it to the printer. worksheet()
 * lays out the whole form, top to bottom, before the dialogue starts. The dialogue then gets three
 * callbacks: two draw the message boxes and the third sends the finished printout. The form holds
 * no recipe data, just fixed text and the shared class names and measure keys.
 */
#include <span>
#include <string>

#include "common/ingredient_classes.h"
#include "common/measure_keys.h"
#include "common/print_dialogue.h"
#include "common/print_prompt_box.h"
#include "common/printer_lines.h"
#include "menu/hub_tools.h"

namespace crumb {

namespace {

constexpr std::string_view kTitle = "(Yeastly) The Crumbwell  Recipe Entry Worksheet";

constexpr std::string_view kFractionLines[] = {
    "Use :     .125 = 1/8       .5 = 1/2",
    "           .25 = 1/4      .66 = 2/3",
    "           .33 = 1/3      .75 = 3/4 ",
};
// Each rule also leaves an empty line, so these take 44 lines of paper.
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
void lay_out_rule(Printout& out, char c) {
  out.text(std::string(kPrinterWidth, c));
  out.end_line();
}

void lay_out_lines(Printout& out, std::span<const std::string_view> lines) {
  for (std::string_view line : lines) out.line_at(1, line);
}

Printout worksheet() {
  Printout out;
  out.line_at(12, kTitle);
  // The title is 47 characters, so 50 tildes run from column 11 to 60, one column past it on the
  // left and two on the right.
  out.line_at(11, std::string(kTitle.size() + 3, '~'));
  out.end_line();
  lay_out_rule(out, '\xcd');
  // The headings stack over two rows: "Ingredient" here stands above "Number" at 27, and
  // "Measurement" at 50 above "Number" at 53.
  out.tab(25);
  out.text("Ingredient");
  out.tab(50);
  out.text("Measurement");
  out.end_line();
  out.tab(6);
  out.text("Ingredient");
  out.tab(27);
  out.text("Number");
  out.tab(37);
  out.text("Amount");
  out.tab(53);
  out.text("Number");
  out.tab(64);
  out.text("Measurement");
  out.end_line();
  out.end_line();
  lay_out_rule(out, '\xcd');
  for (int i = 0; i < kWritingLines; ++i) lay_out_rule(out, '-');
  out.empty_lines(10);
  lay_out_rule(out, '=');
  out.line_at(1, "NOTES :");
  out.line_at(1, "_______");
  out.empty_lines(12);
  lay_out_rule(out, '=');
  out.empty_lines(2);
  // The loop below reads kIngredientClassNames[0] to [15], so that table must keep at least
  // sixteen names.
  out.line_at(1, "This ingredient is : ");
  out.end_line();
  // "1.   Yeast" to "16.  Whole (add end)": the names from one column.
  for (int n = 1; n <= 16; ++n)
    out.line_at(1, std::to_string(n) + (n < 10 ? ".   " : ".  ") + std::string(kIngredientClassNames[n - 1]));
  out.empty_lines(2);
  lay_out_lines(out, kFractionLines);
  out.empty_lines(2);
  out.text("The amount is ");
  out.text("of the following measure : ");
  out.end_line();
  out.end_line();
  lay_out_lines(out, kMeasureKeyLines);
  return out;
}

}  // namespace

void print_recipe_worksheet(dos::Platform& p) {
  // The callbacks refer to this local and to p, so they must not be kept after this function
  // returns.
  Printout out = worksheet();
  run_print_dialogue(p, {.ask = [&] { print_prompt_box(p, kAlignLines, 12); },
                         .printing = [&] { print_prompt_box(p, kPrintingLines, 12); },
                         .print = [&] { send_printout(p, out); }});
}

}  // namespace crumb
