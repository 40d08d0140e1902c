#include <span>
#include <string>
#include <string_view>

#include "common/print_dialogue.h"
#include "common/printer_lines.h"
#include "common/screen_text.h"
#include "menu/hub_tools.h"
#include "menu/hub_windows.h"

namespace crumb {

using dos::Colour;

namespace {

// One row of a chart: what THIS is, what it IS EQUAL TO, and on the third
// chart a second line of the right text where one line does not hold it.
struct ChartRow {
  std::string_view left;
  std::string_view right;
  std::string_view second_right = {};
};

constexpr ChartRow kWeightsAndMeasures[] = {
    {"  Pinch", "1/16 teaspoon"},
    {"  1 1/2 teaspoon", "1/2 tablespoon"},
    {"  3 teaspoons", "1 tablespoon"},
    {"  6 teaspoons", "1/8 cup"},
    {"  1 tablespoons", "1/2 fluid ounce"},
    {"  2 tablespoons", "1/8 cup"},
    {"  4 tablespoons", "1/4 cup"},
    {"  5 1/3 tablespoons", "1/3 cup"},
    {"  8 tablespoons", "1/2 cup"},
    {"  10 2/3 tablespoons", "2/3 cup"},
    {"  12 tablespoons", "3/4 cup"},
    {"  16 tablespoons", "1 cup"},
    {"  3/8 cup", "1/4 cup plus 2 tablespoons"},
    {"  5/8 cup", "1/2 cup plus 2 tablespoons"},
    {"  7/8 cup", "3/4 cup plus 2 tablespoons"},
};

constexpr ChartRow kLargerMeasures[] = {
    {"  1 cup", "1/2 pint  or 8 fluid ounces"},
    {"  2 cups", "1 pint or 16 fluid ounces"},
    {"  4 cups", "1 quart or 32 fluid ounces"},
    {"  2 pints", "1 quart or 32 fluid ounces"},
    {"  2 quarts", "1/2 gallon or 64 fluid ounces"},
    {"  4 quarts", "1 gallon or 128 fluid ounces"},
    {"  8 (dry) quarts", "1 peck"},
    {"  4 pecks", "1 bushel"},
    {"  16 ounces", "1 pound"},
    {"  1 gram", ".035 ounces"},
    {"  1 kilogram", "2.21 pounds"},
    {"  1 ounce", "28.35 grams"},
    {"  1 teaspoon", "4.9 mililiters"},
    {"  1 tablespoon", "14.8 mililiters"},
    {"  1 cup", "236.6 mililiters"},
};

constexpr ChartRow kSubstitutions[] = {
    {"  1 tsp Baking powder", "1/4 tsp baking soda", "plus 1/2 tsp cream of tartar"},
    {"  1 cup Buttermilk", "1 cup plain yogurt or", "1 tablespoon vinegar in 1 cup milk"},
    {"  1 oz Unsw chocolate", "3 tbsp unsweetened cocoa plus", "1 tbsp butter or margarine"},
    {"  2 cups Corn syrup", "1 cup granulated sugar"},
    {"  1 cup Honey", "1 1/4 cups granulated sugar"},
    {"  1 cup Skim milk", "1/3 cup non-fat dry milk plus", "3/4 cup water"},
    {"  1 cup Whole milk", "1/2 cup evaporated milk plus", "1/2 cup water"},
    {"  1 cup Molasses", "3/4 cup granulated sugar"},
    {"  1 cup Sour cream", "3 tbsp butter plus buttermilk or", "yogurt to equal 1 cup"},
};

struct Chart {
  std::string_view screen_heading;
  std::span<const ChartRow> rows;
};

constexpr Chart kCharts[] = {
    {"  WEIGHTS AND MEASURES :", kWeightsAndMeasures},
    {"  WEIGHTS AND MEASURES :", kLargerMeasures},
    {"  INGREDIENT SUBSTITUTIONS:", kSubstitutions},
};

constexpr std::string_view kColumnHead = "  THIS                    IS EQUAL TO :";
constexpr int kLeftCol = 8;
constexpr int kRightCol = 34;  // below the IS of the column head
constexpr int kSecondLineCol = 38;
constexpr int kChartWidth = 66;

constexpr char kBlock = '\xdb';  // 219

// The print prompt in the hub's alert box, before and while it prints.
constexpr std::string_view kAskLines[] = {"Press Space Bar to print.......",
                                          "   ......or ESC for Main menu."};
constexpr std::string_view kPrintingLines[] = {"Please hold on.........",
                                               "     ...... Printing in progress."};

// Text padded with blanks to the chart's width.
std::string chart_wide(std::string_view text) {
  std::string line(text);
  line.resize(kChartWidth, ' ');
  return line;
}

// The grey panel with its black shadow on a field of double bars.
void draw_chart_panel(dos::Platform& p) {
  draw_double_bar_field(p);
  const std::string panel(70, kBlock), shadow(2, kBlock);
  p.color(Colour::dark_grey, Colour::light_grey);
  print_at(p, 2, 6, panel);
  for (int row = 3; row <= 22; ++row) {
    p.color(Colour::dark_grey, Colour::light_grey);
    print_at(p, row, 6, panel);
    p.color(Colour::black, Colour::black);
    p.print(shadow);
  }
  print_at(p, 23, 8, panel);
}

void draw_chart(dos::Platform& p, int chart) {
  draw_chart_panel(p);
  p.color(Colour::bright_white, Colour::dark_grey);
  print_at(p, 3, kLeftCol, chart_wide(kCharts[chart].screen_heading));
  print_at(p, 4, kLeftCol, chart_wide(""));
  p.color(Colour::black, Colour::light_grey);
  print_at(p, 5, kLeftCol, chart_wide(kColumnHead));
  print_at(p, 6, kLeftCol, std::string(kChartWidth, '~'));
  int row = 7;
  bool cyan = true;  // the stripes alternate by chart row, cyan first
  for (const ChartRow& r : kCharts[chart].rows) {
    p.color(Colour::black, cyan ? Colour::light_cyan : Colour::light_grey);
    print_at(p, row, kLeftCol, chart_wide(""));
    print_at(p, row, kLeftCol, r.left);
    print_at(p, row, kRightCol, r.right);
    ++row;
    if (!r.second_right.empty()) {
      print_at(p, row, kLeftCol, chart_wide(""));
      print_at(p, row, kSecondLineCol, r.second_right);
      ++row;
    }
    cyan = !cyan;
  }
  p.color(Colour::bright_white, Colour::black);
  if (chart > 0) print_at(p, 23, 10, "Tab for previous chart     ");
  print_at(p, 23, 60, "Press Space-bar");
}

// Paper: the heading, an empty line, the column head, its rule, an empty line.
void lay_out_heading_block(Printout& out, std::string_view heading) {
  out.line_at(kLeftCol, heading);
  out.end_line();
  out.line_at(kLeftCol, kColumnHead);
  out.line_at(kLeftCol, std::string(kChartWidth, '~'));
  out.end_line();
}

void lay_out_row(Printout& out, const ChartRow& r) {
  out.tab(kLeftCol);
  out.text(r.left);
  out.line_at(kRightCol, r.right);
  if (!r.second_right.empty()) out.line_at(kRightCol, r.second_right);
}

// Each row sent as it is printed: a printer fault leaves what went before
// on the paper.
void send_rows(dos::Platform& p, Printout& out, std::span<const ChartRow> rows, bool empty_after_last) {
  for (size_t i = 0; i < rows.size(); ++i) {
    lay_out_row(out, rows[i]);
    if (empty_after_last || i + 1 < rows.size()) out.end_line();
    send_printout(p, out);
  }
}

// The hub's alert box with the dialogue's lines in it.
void show_in_alert_box(dos::Platform& p, std::span<const std::string_view> lines) {
  draw_alert_box(p);
  print_dialogue_lines(p, lines, 27);
}

// The three charts on paper, a chart row at a time.
void send_charts(dos::Platform& p) {
  const std::span<const ChartRow> larger(kLargerMeasures);
  Printout out;
  lay_out_heading_block(out, "WEIGHTS AND MEASURES :");
  send_printout(p, out);
  send_rows(p, out, kWeightsAndMeasures, true);
  send_rows(p, out, larger.first(6), true);
  out.empty_lines(17);
  lay_out_heading_block(out, "WEIGHTS AND MEASURES :");
  send_printout(p, out);
  send_rows(p, out, larger.subspan(6), false);
  out.empty_lines(6);
  lay_out_heading_block(out, "INGREDIENT SUBSTITUTIONS:");
  send_printout(p, out);
  send_rows(p, out, kSubstitutions, true);
  out.empty_lines(10);
  send_printout(p, out);
}

}  // namespace

void show_conversion_charts(dos::Platform& p) {
  int chart = 0;
  for (;;) {
    draw_chart(p, chart);
    // Chart 1 takes Space alone; Space on the last chart ends the tool.
    const dos::Key key = offered_key(p, chart == 0 ? dos::key_space : dos::key_space + dos::key_tab);
    if (key == dos::key_tab) {
      --chart;
    } else if (chart == 2) {
      return;
    } else {
      ++chart;
    }
  }
}

void print_conversion_charts(dos::Platform& p) {
  run_print_dialogue(p, {.ask = [&] { show_in_alert_box(p, kAskLines); },
                         .printing = [&] { show_in_alert_box(p, kPrintingLines); },
                         .print = [&] { send_charts(p); }});
}

}  // namespace crumb
