/*
 * Lays out a recipe handed over for printing as lines on a Printout, either as a plain sheet or as
 * an index card framed by Epson commands. Both cards begin with lay_out_card_header, which leaves
 * condensed print on, and end with lay_out_card_closing, which turns it off. On the 3x5 card those
 * two calls lie in different functions, so the front must be followed by the back or the printer
 * stays condensed. Empty ingredient or note lists simply print no rows.
 */
#include "recipes/recipe_printouts.h"

#include <string_view>

#include "common/without_blanks.h"
#include "recipes/epson_commands.h"

namespace crumb {

namespace {

void print_capacity_note(Printout& out, const std::string& make, bool no_large) {
  out.tab(18);
  out.text("NOTE : As of this writing ");
  out.text(make);
  out.end_line();
  out.line_at(
      18, no_large ? "does not have a large capacity machine." : "does not have a small capacity machine.");
  out.empty_lines(2);
}

// The three items of an ingredient at their tab columns; the caller ends the line.
void lay_out_ingredient(Printout& out, const PrintLine& line, std::string_view amount, int amount_col,
                        int measure_col, int name_col) {
  out.tab(amount_col);
  out.text(amount);
  out.tab(measure_col);
  out.text(line.measure);
  out.tab(name_col);
  out.text(line.ingredient_name);
}

void lay_out_card_header(Printout& out, const PrintHandoff& recipe, const PersonalInfo& baker,
                         bool emphasis) {
  // The reset comes first so that modes left by an earlier print job do not carry into the card.
  out.command_line(epson::kInitialise);
  out.tab(2);
  if (emphasis) {
    out.text("Recipe for : ");
    out.command(epson::kEmphasisOn);
  } else {
    out.text("Recipe for :  ");
  }
  out.text(recipe.recipe_name);
  out.end_line();
  // Sent for both cards; on the 6x4 card, where emphasis was not switched on, it changes no print
  // mode.
  out.command_line(epson::kEmphasisOff);
  out.tab(2);
  for (std::string_view item :
       {std::string_view("Compiled  for : "), std::string_view(baker.first_name), std::string_view(" of "),
        std::string_view(baker.city), std::string_view(".")})
    out.text(item);
  out.end_line();
  out.tab(2);
  out.text("              (a ");
  out.text(hand_phrase(baker.handedness));
  out.text(" baker.)");
  out.end_line();
  out.command_line(epson::kCondensedOn);
}

void lay_out_card_closing(Printout& out) {
  out.command_line(epson::kPaperOutSensorOn);
  out.command_line(epson::kCondensedOff);
  out.command_line(epson::kInitialise);
}

}  // namespace

void lay_out_recipe_sheet(Printout& out, const PrintHandoff& recipe) {
  out.line_at(24, recipe.recipe_name);
  out.empty_lines(2);
  if (recipe.capacity_note == 1) print_capacity_note(out, recipe.make, true);
  if (recipe.capacity_note == 2) print_capacity_note(out, recipe.make, false);
  out.end_line();
  for (const PrintLine& line : recipe.lines) {
    // Only the sheet strips blanks from the amount; the cards print it as handed over.
    lay_out_ingredient(out, line, without_blanks(line.amount), 23, 29, 36);
    out.end_line();
  }
  out.empty_lines(2);
  out.line_at(12, "Recipe Notes :");
  out.end_line();
  for (const std::string& note : recipe.notes) out.line_at(12, note);
}

std::string hand_phrase(const std::string& handedness) {
  // Any other text, even the word right spelled out, gives an empty phrase, and the card then
  // names the baker without a hand.
  if (handedness == "R" || handedness == "r") return "right handed";
  if (handedness == "L" || handedness == "l") return "left handed";
  return "";
}

void lay_out_card_3x5_front(Printout& out, const PrintHandoff& recipe, const PersonalInfo& baker) {
  lay_out_card_header(out, recipe, baker, true);
  const size_t count = recipe.lines.size();
  const size_t left_count = (count + 1) / 2;
  for (size_t row = 0; row < left_count; ++row) {
    const PrintLine& left = recipe.lines[row];
    lay_out_ingredient(out, left, left.amount, 2, 7, 14);
    if (left_count + row < count) {
      const PrintLine& right = recipe.lines[left_count + row];
      lay_out_ingredient(out, right, right.amount, 39, 44, 51);
    }
    out.end_line();
  }
}

void lay_out_card_3x5_back(Printout& out, const PrintHandoff& recipe) {
  out.empty_lines(3);
  out.line_at(2, "Recipe Notes :");
  out.end_line();
  for (const std::string& note : recipe.notes) out.line_at(2, note);
  lay_out_card_closing(out);
}

void lay_out_card_6x4(Printout& out, const PrintHandoff& recipe, const PersonalInfo& baker) {
  lay_out_card_header(out, recipe, baker, false);
  for (const PrintLine& line : recipe.lines) {
    lay_out_ingredient(out, line, line.amount, 20, 27, 34);
    out.end_line();
  }
  out.empty_lines(2);
  out.line_at(2, "Recipe Notes :");
  out.end_line();
  for (const std::string& note : recipe.notes) out.line_at(10, note);
  lay_out_card_closing(out);
}

}  // namespace crumb
