// The recipe name list "BREAD.NAM" and the recipe files: what a stored
// recipe is, and how each reader and writer walks the two files.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/recipe_file_name.h"
#include "platform/platform.h"

namespace crumb {

inline constexpr int kMaxRecipeNames = 200;
inline constexpr int kMaxIngredients = 40;
inline constexpr int kMaxNotes = 10;

// "BREAD.NAM": the count, then one name a record, in the order entered.
struct RecipeNameList {
  float recipe_count = 0;  // as read: it may exceed what the table took in
  // Entry n is recipe number n; entry 0 exists and holds the empty text.
  // Entries above those read keep whatever they held.
  std::array<std::string, kMaxRecipeNames + 1> recipe_names;
};

// How a reader of "BREAD.NAM" meets the end of the file and the limit of
// its table. A count that is negative or not a whole number is error 9
// (subscript out of range) for every reader.
enum class NameListRead {
  // Exactly the count of names, no end test (62 when the file is short);
  // a count above 200 is error 9.
  exact_count,
  // As exact_count, but a count above 200 reads the first 200 names only,
  // so a list grown past its limit still offers them.
  first_200,
  // An end test after each name, stopping there; the count is kept as read
  // and the entries not read stay as they were. A count above 200 is error 9.
  stop_at_end,
};

// One ingredient record: name, class, amount and measure, as typed.
struct IngredientLine {
  std::string ingredient_name;
  float ingredient_class = 0;  // 1 to 16 place the line; any other number is stored as typed
  std::string amount;          // the amount's text as typed
  std::string measure;         // a MeasureKey text, or empty
};

// A recipe file: the header, the ingredient tables and the notes table.
// Line i of the file is ingredients[i - 1], note j is notes[j - 1]. A read
// empties the tables first, so entries a short file leaves unread are empty
// texts and class 0.
struct RecipeFile {
  float ingredient_count = 0;
  float note_count = 0;
  float loaf_size = 0;  // pounds: 1, 1.25, 1.5 or 2
  std::array<IngredientLine, kMaxIngredients> ingredients;
  std::array<std::string, kMaxNotes> notes;
};

// The measure keys "1" to "9" and "0", indexed by key.
enum MeasureKey : int {
  measure_none = 0,
  measure_teaspoon = 1,
  measure_tablespoon = 2,
  measure_cup = 3,
  measure_ounce = 4,
  measure_pinch = 5,
  measure_can = 6,
  measure_extra_large = 7,
  measure_large = 8,
  measure_small = 9,
};

struct MeasureText {
  std::string_view singular;
  std::string_view plural;  // stored when the amount's value is above 1
};

inline constexpr MeasureText kMeasureTexts[10] = {
    {" ", " "},           {"tsp", "tsps"}, {"tbsp", "tbsps"}, {"cup", "cups"}, {"oz", "ozs"},
    {"pinch", "pinches"}, {"can", "cans"}, {"xlg", "xlg"},    {"lg", "lg"},    {"sm", "sm"},
};

// The measure text stored for a measure answer typed after the amount;
// nothing for an answer that is not exactly one of the ten keys.
std::optional<std::string_view> measure_for_answer(std::string_view answer, std::string_view amount);

// Reads "BREAD.NAM": the count as read, the names into entries 1 on.
// Returns the count.
float read_recipe_names(dos::Platform& platform, RecipeNameList& list, NameListRead rule);
// Replaces "BREAD.NAM" with the count and names 1 to the count; a count
// that does not fit the table is error 9 and nothing is written.
void write_recipe_names(dos::Platform& platform, const RecipeNameList& list);

// Reads the recipe file of the name: the header, then the ingredient and
// note records with an end test after each; the counts stay as read. A
// count that does not fit its table is error 9 before any record is read.
void read_recipe_file(dos::Platform& platform, std::string_view recipe_name, RecipeFile& recipe);
// Replaces the recipe file of the name with the header and the counted
// records; a count that does not fit its table is error 9 and nothing is
// written.
void write_recipe_file(dos::Platform& platform, std::string_view recipe_name, const RecipeFile& recipe);

}  // namespace crumb
