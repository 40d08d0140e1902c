#include "recipes/recipe_files.h"

#include <cmath>

#include "common/number_text.h"
#include "common/record_file.h"

namespace crumb {

namespace {

constexpr char kNameListFile[] = "BREAD.NAM";

bool whole_count(float count) { return count >= 0 && std::floor(count) == count; }

// A count read from a file, as the number of table entries it fills. A
// count that is negative, not whole or beyond the table would write outside
// it, as a subscript out of range did on the original machine.
int fitting_count(float count, int table_size, std::string_view file) {
  if (!whole_count(count) || count > static_cast<float>(table_size))
    dos::raise_error(dos::subscript_range, std::string(file));
  return static_cast<int>(count);
}

}  // namespace

std::optional<std::string_view> measure_for_answer(std::string_view answer, std::string_view amount) {
  if (answer.size() != 1 || answer[0] < '0' || answer[0] > '9') return std::nullopt;
  const MeasureText& text = kMeasureTexts[answer[0] - '0'];
  return text_value(amount) > 1 ? text.plural : text.singular;
}

float read_recipe_names(dos::Platform& platform, RecipeNameList& list, NameListRead rule) {
  RecordFile f = open_for_input(platform, kNameListFile);
  list.recipe_count = read_number(f);
  if (!whole_count(list.recipe_count)) dos::raise_error(dos::subscript_range, kNameListFile);
  int to_read = 0;
  if (rule == NameListRead::first_200 && list.recipe_count > kMaxRecipeNames)
    to_read = kMaxRecipeNames;
  else
    to_read = fitting_count(list.recipe_count, kMaxRecipeNames, kNameListFile);
  for (int n = 1; n <= to_read; ++n) {
    list.recipe_names[n] = read_text(f);
    if (rule == NameListRead::stop_at_end && at_end_of_file(f)) break;
  }
  close_file(platform, f);
  return list.recipe_count;
}

void write_recipe_names(dos::Platform& platform, const RecipeNameList& list) {
  const int count = fitting_count(list.recipe_count, kMaxRecipeNames, kNameListFile);
  RecordFile f = open_for_output(kNameListFile);
  write_record(f, {list.recipe_count});
  for (int n = 1; n <= count; ++n) write_record(f, {list.recipe_names[n]});
  close_file(platform, f);
}

void read_recipe_file(dos::Platform& platform, std::string_view recipe_name, RecipeFile& recipe) {
  const std::string name = recipe_file_name(recipe_name);
  RecordFile f = open_for_input(platform, name);
  recipe.ingredient_count = read_number(f);
  recipe.note_count = read_number(f);
  recipe.loaf_size = read_number(f);
  const int ingredients = fitting_count(recipe.ingredient_count, kMaxIngredients, name);
  const int notes = fitting_count(recipe.note_count, kMaxNotes, name);
  // A file shorter than its counts leaves entries unread: they must come out
  // empty, not as the lines of the recipe read before it in the same run.
  recipe.ingredients.fill(IngredientLine{});
  recipe.notes.fill(std::string());
  for (int i = 0; i < ingredients; ++i) {
    IngredientLine& line = recipe.ingredients[i];
    line.ingredient_name = read_text(f);
    line.ingredient_class = read_number(f);
    line.amount = read_text(f);
    line.measure = read_text(f);
    if (at_end_of_file(f)) break;
  }
  for (int j = 0; j < notes; ++j) {
    recipe.notes[j] = read_text(f);
    if (at_end_of_file(f)) break;
  }
  close_file(platform, f);
}

void write_recipe_file(dos::Platform& platform, std::string_view recipe_name, const RecipeFile& recipe) {
  const std::string name = recipe_file_name(recipe_name);
  const int ingredients = fitting_count(recipe.ingredient_count, kMaxIngredients, name);
  const int notes = fitting_count(recipe.note_count, kMaxNotes, name);
  RecordFile f = open_for_output(name);
  write_record(f, {recipe.ingredient_count, recipe.note_count, recipe.loaf_size});
  for (int i = 0; i < ingredients; ++i) {
    const IngredientLine& line = recipe.ingredients[i];
    write_record(f, {line.ingredient_name, line.ingredient_class, line.amount, line.measure});
  }
  for (int j = 0; j < notes; ++j) write_record(f, {recipe.notes[j]});
  close_file(platform, f);
}

}  // namespace crumb
