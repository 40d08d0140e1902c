#include "recipes/recipe_printouts.h"

#include <string_view>

#include "common/without_blanks.h"

namespace crumb {

namespace {

// Epson ESC/P.
constexpr std::string_view kInitialise = "\x1b@";
constexpr std::string_view kEmphasisOn =
    "\x1b"
    "E";
constexpr std::string_view kEmphasisOff =
    "\x1b"
    "F";
constexpr std::string_view kCondensedOn = "\x0f";
constexpr std::string_view kCondensedOff = "\x12";
constexpr std::string_view kPaperOutSensorOn =
    "\x1b"
    "9";

void print_capacity_note(Printout& out, const std::string& make, bool no_large) {
  print_tab(out, 18);
  print_text(out, "NOTE : As of this writing ");
  print_text(out, make);
  end_line(out);
  print_line_at(
      out, 18,
      no_large ? "does not have a large capacity machine." : "does not have a small capacity machine.");
  print_empty_lines(out, 2);
}

// The three items of an ingredient at their tab columns; the caller ends the line.
void print_ingredient(Printout& out, const PrintLine& line, std::string_view amount, int amount_col,
                      int measure_col, int name_col) {
  print_tab(out, amount_col);
  print_text(out, amount);
  print_tab(out, measure_col);
  print_text(out, line.measure);
  print_tab(out, name_col);
  print_text(out, line.ingredient_name);
}

void print_card_header(Printout& out, const PrintHandoff& recipe, const PersonalInfo& baker, bool emphasis) {
  print_command_line(out, kInitialise);
  print_tab(out, 2);
  if (emphasis) {
    print_text(out, "Recipe for : ");
    print_code(out, kEmphasisOn);
  } else {
    print_text(out, "Recipe for :  ");
  }
  print_text(out, recipe.recipe_name);
  end_line(out);
  print_command_line(out, kEmphasisOff);
  print_tab(out, 2);
  for (std::string_view item :
       {std::string_view("Compiled  for : "), std::string_view(baker.first_name), std::string_view(" of "),
        std::string_view(baker.city), std::string_view(".")})
    print_text(out, item);
  end_line(out);
  print_tab(out, 2);
  print_text(out, "              (a ");
  print_text(out, hand_phrase(baker.handedness));
  print_text(out, " baker.)");
  end_line(out);
  print_command_line(out, kCondensedOn);
}

void print_card_closing(Printout& out) {
  print_command_line(out, kPaperOutSensorOn);
  print_command_line(out, kCondensedOff);
  print_command_line(out, kInitialise);
}

}  // namespace

void lay_out_recipe_sheet(Printout& out, const PrintHandoff& recipe) {
  print_line_at(out, 24, recipe.recipe_name);
  print_empty_lines(out, 2);
  if (recipe.capacity_note == 1) print_capacity_note(out, recipe.make, true);
  if (recipe.capacity_note == 2) print_capacity_note(out, recipe.make, false);
  end_line(out);
  for (const PrintLine& line : recipe.lines) {
    print_ingredient(out, line, without_blanks(line.amount), 23, 29, 36);
    end_line(out);
  }
  print_empty_lines(out, 2);
  print_line_at(out, 12, "Recipe Notes :");
  end_line(out);
  for (const std::string& note : recipe.notes) print_line_at(out, 12, note);
}

std::string hand_phrase(const std::string& handedness) {
  if (handedness == "R" || handedness == "r") return "right handed";
  if (handedness == "L" || handedness == "l") return "left handed";
  return "";
}

void lay_out_card_3x5_front(Printout& out, const PrintHandoff& recipe, const PersonalInfo& baker) {
  print_card_header(out, recipe, baker, true);
  const size_t count = recipe.lines.size();
  const size_t left_count = (count + 1) / 2;
  for (size_t row = 0; row < left_count; ++row) {
    const PrintLine& left = recipe.lines[row];
    print_ingredient(out, left, left.amount, 2, 7, 14);
    if (left_count + row < count) {
      const PrintLine& right = recipe.lines[left_count + row];
      print_ingredient(out, right, right.amount, 39, 44, 51);
    }
    end_line(out);
  }
}

void lay_out_card_3x5_back(Printout& out, const PrintHandoff& recipe) {
  print_empty_lines(out, 3);
  print_line_at(out, 2, "Recipe Notes :");
  end_line(out);
  for (const std::string& note : recipe.notes) print_line_at(out, 2, note);
  print_card_closing(out);
}

void lay_out_card_6x4(Printout& out, const PrintHandoff& recipe, const PersonalInfo& baker) {
  print_card_header(out, recipe, baker, false);
  for (const PrintLine& line : recipe.lines) {
    print_ingredient(out, line, line.amount, 20, 27, 34);
    end_line(out);
  }
  print_empty_lines(out, 2);
  print_line_at(out, 2, "Recipe Notes :");
  end_line(out);
  for (const std::string& note : recipe.notes) print_line_at(out, 10, note);
  print_card_closing(out);
}

}  // namespace crumb
