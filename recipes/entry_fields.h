// What the screens that take a recipe in share: the typed fields, and the
// class and measure lists the baker picks from by number.
#pragma once

#include <string>

#include "platform/platform.h"

namespace crumb {

// A field's colours, as the screens set them (a background above 7 shows as
// its dark colour).
struct FieldColours {
  int fg;
  int bg;
};

void set_field_colours(dos::Platform& p, FieldColours colours);

// The ingredient's name at row 10, in a field of `width` blanks from column
// 15, the name from column 16; the colours stay set.
void show_ingredient_name(dos::Platform& p, const std::string& name, FieldColours colours, int width);
// "This ingredient is : " with the class list below, and the class typed
// in its field at row 12, column 40.
float ask_ingredient_class(dos::Platform& p, FieldColours field);

// Paints `width` blanks at the position in the field's colours, then takes
// an answer there: a one-blank prompt, the answer typed from the next column
// on. The colours stay set.
std::string typed_text_field(dos::Platform& p, int row, int col, int width, FieldColours colours);
// The same for a number; the empty answer is 0.
float typed_number_field(dos::Platform& p, int row, int col, int width, FieldColours colours);
// An answer typed over what the position shows: the one-blank prompt at the
// column, the answer from the next one; the colours as set.
std::string answer_at(dos::Platform& p, int row, int col);

// The sixteen classes, 1 to 8 from row 14 at column 15, 9 to 16 beside them
// with their points under each other; black on light grey.
void draw_class_list(dos::Platform& p);
// The ten measure keys, 1 to 5 from the row at the left column, 6 to 9 and
// 0 beside them at the right one; black on light grey.
void draw_measure_list(dos::Platform& p, int first_row, int left_col, int right_col);

// Blanks `count` cells from the position in black on light grey.
void blank_cells(dos::Platform& p, int row, int col, int count);

}  // namespace crumb
