/*
 * Walks a stored recipe through a series of screens and rewrites its file at the end.
 * revise_recipe has a recipe chosen, reads it into program.recipe, and passes that one record
 * through revise_ingredient, add_ingredients and revise_notes, which edit it in place. The counts
 * in the record bound the loops and indexes, and they can be relied on because read_recipe_file
 * raises error 9 for a count that does not fit its table.
 */
#include "recipes/revise_recipe.h"

#include <string>

#include "common/screen_text.h"
#include "recipes/entry_fields.h"
#include "recipes/recipe_chooser.h"

namespace crumb {

using dos::Colour;

namespace {

constexpr FieldColours kEdited{Colour::blue, Colour::bright_white};
constexpr FieldColours kAddField{Colour::bright_white, Colour::blue};
constexpr FieldColours kClassField{Colour::brown, Colour::blue};
constexpr FieldColours kAnswerQuestion{Colour::magenta, Colour::green};

void draw_head(RecipeProgram& program, const std::string& name) {
  dos::Platform& p = program.platform;
  draw_loaf_backdrop(p, program.backdrop);
  print_at(p, 4, 33, "Revise a Recipe");
  print_at(p, 5, 33, std::string(15, '~'));
  p.locate(6, 25);
  print_in_row(p, "Revising : " + name);
}

// The stored text shown at the position for editing; the answer typed over
// it from there, the old text kept for an empty answer.
std::string edited_text(dos::Platform& p, int row, int col, const std::string& old) {
  set_field_colours(p, kEdited);
  p.locate(row, col);
  print_in_row(p, old);
  std::string answer = answer_at(p, row, col - 1);
  // An empty answer means keep, so a stored text can be replaced here but not cleared.
  return answer.empty() ? old : answer;
}

// The class list under the ingredient's name, then the class field.
float ask_class(RecipeProgram& program, const std::string& recipe_name, const std::string& ingredient_name,
                FieldColours name_colours, int name_width) {
  dos::Platform& p = program.platform;
  draw_head(program, recipe_name);
  print_at(p, 8, 15, "Categorize ingredient : ");
  show_ingredient_name(p, ingredient_name, name_colours, name_width);
  return ask_ingredient_class(p, kClassField);
}

void revise_ingredient(RecipeProgram& program, const std::string& name, IngredientLine& line) {
  dos::Platform& p = program.platform;
  draw_head(program, name);
  blank_cells(p, 8, 25, 42);
  p.locate(8, 25);
  print_in_row(p, line.amount);
  tab_to(p, 30);
  print_in_row(p, line.measure);
  tab_to(p, 37);
  print_in_row(p, line.ingredient_name);

  // The amount is taken before the measure because it decides the measure's form: with a new
  // amount of 2, key 3 stores cups, with 1 it stores cup.
  line.amount = edited_text(p, 8, 25, line.amount);

  set_field_colours(p, kEdited);
  print_at(p, 8, 30, line.measure);
  p.color(Colour::black, Colour::light_grey);
  print_at(p, 15, 15, "Of the following measure : ");
  draw_measure_list(p, 16, 20, 45);
  set_field_colours(p, kEdited);
  // An empty answer, or one that is no key, keeps the measure in its form.
  if (const auto measure = measure_for_answer(answer_at(p, 8, 29), line.amount))
    line.measure = std::string(*measure);
  set_field_colours(p, kEdited);
  print_at(p, 8, 30, line.measure);
  for (int r = 14; r <= 20; ++r) blank_cells(p, r, 15, 45);

  line.ingredient_name = edited_text(p, 8, 37, line.ingredient_name);
  p.color(Colour::black, Colour::light_grey);

  const float old_class = line.ingredient_class;
  const float typed = ask_class(program, name, line.ingredient_name, {Colour::blue, Colour::brown}, 32);
  line.ingredient_class = typed == 0 ? old_class : typed;
}

// One more ingredient at the end of the table.
void add_ingredient(RecipeProgram& program, const std::string& name) {
  dos::Platform& p = program.platform;
  RecipeFile& recipe = program.recipe;
  draw_head(program, name);
  // The count is raised first, so the new line's index is the count less one: a recipe of 5
  // becomes 6 and fills ingredients[5]. The caller must make sure that the count is below 40.
  recipe.ingredient_count += 1;
  IngredientLine& line = recipe.ingredients[static_cast<int>(recipe.ingredient_count) - 1];
  print_at(p, 8, 15, "Enter your additional ingredient(s)");
  print_at(p, 9, 15, "(use .125, .25, .33, .5, .66, .75)");
  print_at(p, 11, 14, " Amount        Measure        Ingredient");
  line.amount = typed_text_field(p, 13, 15, 4, kAddField);
  p.color(Colour::black, Colour::light_grey);
  print_at(p, 15, 15, "Of the following measure : ");
  draw_measure_list(p, 16, 15, 40);
  const std::string key = typed_text_field(p, 13, 29, 4, kAddField);
  // There is no old measure to keep, so an answer that is not one of the ten keys stores an empty
  // text, while key 0 stores a single blank.
  line.measure = std::string(measure_for_answer(key, line.amount).value_or(""));
  print_at(p, 13, 29, line.measure);
  for (int r = 14; r <= 20; ++r) blank_cells(p, r, 15, 45);
  line.ingredient_name = typed_text_field(p, 13, 42, 21, kAddField);
  // A class of 0 is stored as it is, since a new line has no earlier class to fall back on.
  line.ingredient_class = ask_class(program, name, line.ingredient_name, kClassField, 30);
}

bool yes_key(dos::Platform& p) { return is_yes(offered_key(p, "YyNn")); }

void add_ingredients(RecipeProgram& program, const std::string& name) {
  dos::Platform& p = program.platform;
  RecipeFile& recipe = program.recipe;
  // The table holds 40: with the fortieth the offer ends.
  if (recipe.ingredient_count >= kMaxIngredients) return;
  draw_head(program, name);
  print_at(p, 12, 20, "Would you like to add addtional ingredients?");
  print_at(p, 14, 22, "                (Y/N)");
  if (!yes_key(p)) return;
  for (;;) {
    add_ingredient(program, name);
    // Tested again after each addition, because add_ingredient does not check: one more at 40
    // would write past the end of the table.
    if (recipe.ingredient_count >= kMaxIngredients) return;
    set_field_colours(p, kAnswerQuestion);
    print_at(p, 23, 24, " Additional ingredients? (Y/N) ");
    if (!yes_key(p)) return;
  }
}

void revise_notes(RecipeProgram& program, const std::string& name) {
  dos::Platform& p = program.platform;
  RecipeFile& recipe = program.recipe;
  draw_head(program, name);
  const int count = static_cast<int>(recipe.note_count);
  // The notes are all put up before the first is edited, so the whole text is in view. Ten notes
  // fill rows 10 to 19, clear of the prompt on row 23.
  for (int j = 0; j < count; ++j) {
    p.locate(10 + j, 15);
    print_in_row(p, recipe.notes[j]);
  }
  for (int j = 0; j < count; ++j) recipe.notes[j] = edited_text(p, 10 + j, 15, recipe.notes[j]);
  // "Press " stays in the colours the last note was edited in.
  print_at(p, 23, 24, "Press ");
  set_field_colours(p, kAddField);
  p.print(" ESC ");
  p.color(Colour::black, Colour::light_grey);
  p.print(" for Main menu");
  // The key itself is not looked at: Esc ends the wait and the changes are kept, whereas Esc in
  // the chooser gives up the task.
  offered_key(p, dos::key_esc);
}

}  // namespace

void revise_recipe(RecipeProgram& program) {
  dos::Platform& p = program.platform;
  // Set before the chooser and kept in the program state, from which draw_head and the error trap
  // take their colours.
  program.backdrop = {Colour::blue, Colour::yellow};
  const RecipeChoice choice = choose_recipe(program);
  if (choice.choice_status == "ESC") return;
  const std::string name = chosen_recipe_name(program, choice.chosen_number);
  RecipeFile& recipe = program.recipe;
  read_recipe_file(p, name, recipe);

  // Ingredients added below are not walked again.
  const int walked = static_cast<int>(recipe.ingredient_count);
  for (int i = 0; i < walked; ++i) revise_ingredient(program, name, recipe.ingredients[i]);
  // " Press " in the colours the last field left: the class field's, or the
  // chooser's when there was no ingredient.
  print_at(p, 23, 27, " Press ");
  set_field_colours(p, kAddField);
  p.print(" SPACE-BAR ");
  p.color(Colour::black, Colour::light_grey);
  p.print(" to continue. ");
  offered_key(p, dos::key_space);

  add_ingredients(program, name);
  revise_notes(program, name);
  // The edits live in program.recipe until this call, so an error on the way loses them and leaves
  // the stored recipe as it was.
  write_recipe_file(p, name, recipe);
}

}  // namespace crumb
