/*
 * Takes a new recipe from the keyboard into program.recipe, then stores it. The name is tested
 * against the list just read before anything else is asked, so a refused name costs no further
 * typing. The ask_ functions then fill the cleared record in turn: the ingredient names set
 * ingredient_count, and the classes and the amounts loop over that count, so the names must come
 * before both. Each screen after the name starts with draw_head and the backdrop colours kept in
 * program.backdrop.
 */
#include "recipes/enter_recipe.h"

#include "common/key_hints.h"
#include "common/number_text.h"
#include "common/screen_text.h"
#include "recipes/entry_fields.h"

namespace crumb {

using dos::Colour;

namespace {

constexpr FieldColours kNameField{Colour::light_red, Colour::black};
constexpr FieldColours kGridField{Colour::black, Colour::light_red};
constexpr FieldColours kAnswerField{Colour::brown, Colour::blue};
constexpr FieldColours kNotesArea{Colour::light_red, Colour::magenta};
constexpr FieldColours kKeyField{Colour::blue, Colour::brown};

// How long the loaf size's key stays alone on its screen.
constexpr double kKeyPauseSeconds = 0.04;

void draw_title(dos::Platform& p) {
  print_at(p, 5, 32, "Enter Your Recipe");
  // Seventeen tildes underline the seventeen characters of the title.
  print_at(p, 6, 32, std::string(17, '~'));
}

void draw_head(RecipeProgram& program) {
  draw_loaf_backdrop(program.platform, program.backdrop);
  draw_title(program.platform);
}

// The name screen below the backdrop, with the reason the last name was
// refused, if any.
void draw_name_screen(dos::Platform& p, const std::string& refusal) {
  draw_title(p);
  print_at(p, 12, 15, "Recipe Name : ");
  set_field_colours(p, kNameField);
  // The field takes columns 30 to 64; ask_name goes back to its first cell for the prompt.
  print_at(p, 12, 30, std::string(35, ' '));
  p.color(Colour::black, Colour::light_grey);
  print_at(p, 18, 22, "Press <ENTER> without entering to return");
  if (!refusal.empty()) {
    p.locate(15, 15);
    print_in_row(p, refusal);
  }
}

// The new name, refused and asked again until the list can take it; empty
// when the baker gives none.
std::string ask_name(RecipeProgram& program) {
  dos::Platform& p = program.platform;
  std::string refusal;
  for (;;) {
    // Needs the backdrop on the screen already: enter_recipe draws it for the first pass, the end
    // of this loop for each later one.
    draw_name_screen(p, refusal);
    p.locate(12, 30);
    // draw_name_screen ends in black on light grey, so the field's colours have to be set again
    // for the typing.
    set_field_colours(p, kNameField);
    std::string name = p.input_text(" ");
    p.color(Colour::black, Colour::light_grey);
    if (name.empty()) return name;
    const std::optional<std::string> why = name_refusal(program.name_list, name);
    if (!why) return name;
    refusal = *why;
    draw_loaf_backdrop(p, program.backdrop);
  }
}

// The grid of name fields starts again at its first cell: the next field
// comes at row 13, column 15.
void clear_ingredient_grid(dos::Platform& p, int& row, int& col) {
  // 54 cells from column 15 reach column 68 and so cover both fields of a row, 15 to 37 and 45 to
  // 67.
  for (int r = 13; r <= 22; ++r) blank_cells(p, r, 15, 54);
  // One row above the grid, because the caller's loop adds one before it asks for the next name.
  row = 12;
  col = 15;
}

// Ten rows of two columns take twenty names before the grid is wiped: the 1st goes to row 13,
// column 15, the 11th to row 13, column 45, and the 21st to the first cell again.
void ask_ingredient_names(RecipeProgram& program, const std::string& name) {
  dos::Platform& p = program.platform;
  RecipeFile& recipe = program.recipe;
  draw_head(program);
  p.locate(8, 15);
  print_in_row(p, "Recipe for : " + name);
  print_at(p, 10, 15, "Enter ingredients - NOT amounts.");
  print_at(p, 11, 15, "Press null <ENTER> to continue.");
  int i = 1, row = 13, col = 15;
  while (i != kMaxIngredients + 1) {
    const std::string answer = typed_text_field(p, row, col, 23, kGridField);
    recipe.ingredients[i - 1].ingredient_name = answer;
    if (row == 22 && col == 45)
      clear_ingredient_grid(p, row, col);
    else if (row == 22) {
      row = 12;
      col = 45;
    }
    if (answer.empty()) break;
    ++i;
    ++row;
  }
  // i is the number of the next name, not of the last: three names and an empty fourth answer
  // leave i at 4 and the count at 3. The empty answer was stored but is not counted.
  recipe.ingredient_count = static_cast<float>(i - 1);
}

// The ingredient's name in its field above the question.
void show_ingredient_name(dos::Platform& p, const std::string& name) {
  // The overload above hides the four-argument function from ordinary name lookup here; the call
  // finds it through the namespace of its FieldColours argument.
  show_ingredient_name(p, name, kAnswerField, 30);
}

void ask_classes(RecipeProgram& program) {
  dos::Platform& p = program.platform;
  draw_head(program);
  print_at(p, 8, 15, "Categorize ingredient : ");
  const int count = static_cast<int>(program.recipe.ingredient_count);
  for (int i = 0; i < count; ++i) {
    IngredientLine& line = program.recipe.ingredients[i];
    show_ingredient_name(p, line.ingredient_name);
    line.ingredient_class = ask_ingredient_class(p, kAnswerField);
  }
}

void last_entry_line(dos::Platform& p, const IngredientLine& line) {
  p.color(Colour::black, Colour::light_grey);
  print_at(p, 22, 15, "Last entry : ");
  set_field_colours(p, kAnswerField);
  print_at(p, 22, 28, std::string(30, ' '));
  p.locate(22, 28);
  // Only the feedback changes the amount's look: "2.5" shows as 2 and the half glyph, while
  // line.amount keeps the text as typed.
  print_in_row(p, " " + shown_amount(line.amount) + " " + line.measure + " " + line.ingredient_name);
}

void ask_amounts(RecipeProgram& program) {
  dos::Platform& p = program.platform;
  draw_head(program);
  print_at(p, 8, 15, "Enter amount then choose measure   : ");
  print_at(p, 9, 15, "(use : .125, .25, .33, .5, .66, .75)");
  const int count = static_cast<int>(program.recipe.ingredient_count);
  for (int i = 0; i < count; ++i) {
    IngredientLine& line = program.recipe.ingredients[i];
    show_ingredient_name(p, line.ingredient_name);
    // show_ingredient_name has left the answer colours set, so these blanks paint the field,
    // columns 40 to 66. The label that follows runs to column 41 and leaves the field visible from
    // 42, where the amount is asked.
    print_at(p, 12, 40, std::string(27, ' '));
    p.color(Colour::black, Colour::light_grey);
    print_at(p, 12, 15, "The amount is            : ");
    set_field_colours(p, kAnswerField);
    line.amount = answer_at(p, 12, 42);
    p.color(Colour::black, Colour::light_grey);
    // Both labels are 27 characters long, so this one covers the first completely; a shorter one
    // would leave letters behind.
    print_at(p, 12, 15, "Of the following measure : ");
    draw_measure_list(p, 15, 15, 40);
    const std::string key = typed_text_field(p, 12, 47, 6, kAnswerField);
    // The measure is looked up by the key and the amount together, so the amount has to be asked
    // first. A key that gives no measure leaves an empty text.
    line.measure = std::string(measure_for_answer(key, line.amount).value_or(""));
    last_entry_line(p, line);
    set_field_colours(p, kAnswerField);
    print_at(p, 12, 40, std::string(19, ' '));
  }
}

void ask_notes(RecipeProgram& program) {
  dos::Platform& p = program.platform;
  RecipeFile& recipe = program.recipe;
  draw_head(program);
  print_at(p, 8, 22, "In the space provided below, enter any ");
  print_at(p, 9, 22, "instructions or notes for this recipe.");
  print_at(p, 10, 22, "(Press <ENTER> \x11\xc4\xd9 after each line.)");
  print_at(p, 12, 15, "Recipe Notes : (10 line maximum - a null line exits.)");
  print_at(p, 13, 15, std::string(14, '~'));
  // Painted twice: under the instructions, and again to wipe them before the notes are typed.
  auto paint_area = [&] {
    set_field_colours(p, kNotesArea);
    for (int r = 14; r <= 23; ++r) print_at(p, r, 13, std::string(57, ' '));
  };
  paint_area();
  print_at(p, 15, 14, "In this space you will enter recipe notes.");
  print_at(p, 17, 14, "DO NOT type beyond boundaries.");
  print_at(p, 18, 14, "DO NOT go beyond the ten line limit.");
  print_at(p, 21, 14, "Press ");
  p.color(Colour::blue, Colour::magenta);
  p.print("<SPACE-BAR>");
  set_field_colours(p, kNotesArea);
  p.print(" when you are ready to enter notes.");
  offered_key(p, dos::key_space);
  paint_area();
  int j = 0;
  while (j < kMaxNotes) {
    // Ten painted rows, 14 to 23: the first note is typed on row 14, and j = 9 would be on row 23.
    p.locate(14 + j, 15);
    std::string note = p.input_line("");
    if (note.empty()) break;
    recipe.notes[j++] = std::move(note);
  }
  recipe.note_count = static_cast<float>(j);
  p.color(Colour::black, Colour::light_grey);
}

void ask_loaf_size(RecipeProgram& program) {
  static constexpr float kSizes[4] = {1, 1.25f, 1.5f, 2};
  dos::Platform& p = program.platform;
  draw_head(program);
  print_at(p, 10, 20, "In order to adjust this recipe for various ");
  print_at(p, 12, 20, "machine sizes we must know what capacity ");
  print_at(p, 14, 20, "(size) this recipe was intended for.");
  print_at(p, 16, 28, "1.  One (1) pound");
  print_at(p, 17, 28, "2.  One and a quarter (1\xac) pound");
  print_at(p, 18, 28, "3.  One and a half (1\xab) pound");
  print_at(p, 19, 28, "4.  Two (2) pound");
  print_at(p, 22, 28, "Choose capacity above");
  set_field_colours(p, kKeyField);
  print_at(p, 22, 52, "   ");
  p.locate(22, 52);
  const dos::Key key = offered_key(p, "1234");
  print_at(p, 22, 53, key);
  p.color(Colour::black, Colour::light_grey);
  p.timed_pause(kKeyPauseSeconds);
  // The key is a digit character: '3' - '1' is 2, which picks 1.5. This holds only for the keys
  // offered above, and the sizes must stay in the order of the menu lines.
  program.recipe.loaf_size = kSizes[key[0] - '1'];
}

void close_entry(RecipeProgram& program, const std::string& name) {
  dos::Platform& p = program.platform;
  draw_head(program);
  p.locate(9, 17);
  print_in_row(p, "Recipe for : " + name);
  print_at(p, 12, 17, "Your recipe has been entered.  To view this recipe");
  print_at(p, 14, 17, "use the READ RECIPE subsection of this category.");
  key_hints(p, 19, 25, "Press ", {{" SPACE-BAR ", " for Main menu"}}, {Colour::blue, Colour::magenta});
  offered_key(p, dos::key_space);
}

}  // namespace

std::optional<std::string> name_refusal(const RecipeNameList& list, std::string_view name) {
  // Tested before the name is looked at; enter_recipe relies on it for room to add one more entry.
  if (list.recipe_count >= kMaxRecipeNames)
    return "The list already holds " + std::to_string(kMaxRecipeNames) + " recipes.";
  const std::string file = recipe_file_as_stored(name);
  if (file.empty()) return "No recipe file can be named " + recipe_file_name(name);
  // A listed name without a possible file ("") shares none.
  const int count = static_cast<int>(list.recipe_count);
  // Listed names count from 1. The stored file names are compared, not the spellings, so two
  // different names clash when they lead to one file.
  for (int n = 1; n <= count; ++n)
    if (recipe_file_as_stored(list.recipe_names[n]) == file)
      return "Same recipe file (" + file + ") as : " + list.recipe_names[n];
  return std::nullopt;
}

std::string shown_amount(std::string_view amount) {
  struct Ending {
    std::string_view ending;
    std::string_view glyph;   // after nothing or after the digits
    std::string_view spaced;  // after the digits
  };
  static constexpr Ending kEndings[] = {
      {".5", "\xab", "\xab"}, {".25", "\xac", "\xac"}, {".75", "3/4", " 3/4"}};
  for (const Ending& e : kEndings) {
    if (!amount.ends_with(e.ending)) continue;
    // A matched ending means there is at least one character to look at. ".5" has no digits before
    // the point and becomes the glyph alone.
    if (amount[0] == '.') return std::string(e.glyph);
    // "2.5" is read here as "2.", which is 2, and keeps one digit. "12.25" gives 12, fails this
    // test and passes the next one with "12.", keeping two.
    const double two = text_value(amount.substr(0, 2));
    if (two > 0 && two < 10) return std::string(amount.substr(0, 1)) + std::string(e.spaced);
    const double three = text_value(amount.substr(0, 3));
    if (three > 9 && three < 100) return std::string(amount.substr(0, 2)) + std::string(e.spaced);
    // "100.5" reads as 10 and then 100, and "0.5" as 0 and then 0.5, so neither passes a test.
    return std::string(amount);
  }
  return std::string(amount);
}

void enter_recipe(RecipeProgram& program) {
  dos::Platform& p = program.platform;
  program.backdrop = {Colour::light_red, Colour::brown};
  draw_loaf_backdrop(p, program.backdrop);
  read_recipe_names(p, program.name_list, NameListRead::exact_count);
  const std::string name = ask_name(program);
  if (name.empty()) return;

  // Cleared only once a name is accepted, so leaving without one keeps the recipe held before.
  // Without this, lines of a longer earlier recipe would remain behind the new ones.
  program.recipe = RecipeFile{};
  ask_ingredient_names(program, name);
  ask_classes(program);
  ask_amounts(program);
  ask_notes(program);
  ask_loaf_size(program);
  close_entry(program, name);

  // The recipe file before the list that names it, both only now: a failure
  // on the way leaves no listed name without its file.
  write_recipe_file(p, name, program.recipe);
  RecipeNameList& list = program.name_list;
  // The count grows first because it is also the new entry's index: with 4 names listed it becomes
  // 5 and the name goes to entry 5.
  list.recipe_count += 1;
  list.recipe_names[static_cast<int>(list.recipe_count)] = name;
  write_recipe_names(p, list);
}

}  // namespace crumb
