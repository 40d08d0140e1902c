/*
 * Draws the fields and pick lists of the entry screens and returns what is typed there. A typed
 * field is painted first, then the prompt starts at its first cell. Colours stay set on the
 * platform after a call, so the order of calls decides how later text looks; the two lists and
 * blank_cells set black on light grey themselves.
 */
#include "recipes/entry_fields.h"

#include <string>
#include <string_view>

#include "common/ingredient_classes.h"
#include "common/measure_keys.h"
#include "common/screen_text.h"

namespace crumb {

using dos::Colour;

namespace {

// "1.  Yeast": a class as the recipe screens list it.
std::string class_line(int n) {
  // Classes count from 1 and the names from 0: class 9 is entry 8.
  return std::to_string(n) + ".  " + std::string(kIngredientClassNames[n - 1]);
}

void paint_field(dos::Platform& p, int row, int col, int width, FieldColours colours) {
  p.color(colours.fg, colours.bg);
  p.locate(row, col);
  p.print_char(' ', width);
  // Back to the first cell, or the prompt would follow the blanks.
  p.locate(row, col);
}

}  // namespace

std::string typed_text_field(dos::Platform& p, int row, int col, int width, FieldColours colours) {
  paint_field(p, row, col, width, colours);
  return p.input_text(" ");
}

float typed_number_field(dos::Platform& p, int row, int col, int width, FieldColours colours) {
  paint_field(p, row, col, width, colours);
  return p.input_number(" ");
}

std::string answer_at(dos::Platform& p, int row, int col) {
  p.locate(row, col);
  return p.input_text(" ");
}

void set_field_colours(dos::Platform& p, FieldColours colours) { p.color(colours.fg, colours.bg); }

void show_ingredient_name(dos::Platform& p, const std::string& name, FieldColours colours, int width) {
  set_field_colours(p, colours);
  // The whole width is blanked first, so a short name leaves no letters of a longer one before it.
  print_at(p, 10, 15, std::string(static_cast<size_t>(width), ' '));
  p.locate(10, 16);
  print_in_row(p, name);
}

float ask_ingredient_class(dos::Platform& p, FieldColours field) {
  p.color(Colour::black, Colour::light_grey);
  print_at(p, 12, 15, "This ingredient is : ");
  draw_class_list(p);
  return typed_number_field(p, 12, 40, 4, field);
}

void draw_class_list(dos::Platform& p) {
  p.color(Colour::black, Colour::light_grey);
  for (int i = 0; i < 8; ++i) {
    print_at(p, 14 + i, 15, class_line(i + 1));
    // The two-digit numbers start a column further left, points aligned.
    print_at(p, 14 + i, i == 0 ? 40 : 39, class_line(i + 9));
  }
}

void draw_measure_list(dos::Platform& p, int first_row, int left_col, int right_col) {
  p.color(Colour::black, Colour::light_grey);
  for (int i = 0; i < 5; ++i) {
    print_at(p, first_row + i, left_col, kMeasureKeyLines[i]);
    // The last pass, i = 4, puts entry 9, the line of key 0, on the bottom row.
    print_at(p, first_row + i, right_col, kMeasureKeyLines[i + 5]);
  }
}

void blank_cells(dos::Platform& p, int row, int col, int count) {
  p.color(Colour::black, Colour::light_grey);
  p.locate(row, col);
  p.print_char(' ', count);
}

}  // namespace crumb
