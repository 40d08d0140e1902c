#include "recipes/read_recipe.h"

#include "common/key_hints.h"
#include "common/pager.h"
#include "common/screen_text.h"
#include "common/without_blanks.h"
#include "recipes/loading_order.h"
#include "recipes/machine_choice.h"
#include "recipes/print_handoff.h"
#include "recipes/print_recipe.h"
#include "recipes/recipe_chooser.h"
#include "recipes/rescaling.h"

namespace crumb {

namespace {

constexpr int kFirstRow = 8;  // the first row of a page
constexpr int kPageRows = 13;

// The pages of one showing of the recipe. The rows are counted over the
// whole showing; a line takes a row, and more where it runs on below.
struct Pages {
  RecipeProgram& program;
  const std::string& recipe_name;
  int page = 0;
  int row = 0;  // the next row to take

  void draw_title() {
    dos::Platform& p = program.platform;
    p.locate(4, 20);
    print_in_row(p, "Recipe for : " + recipe_name);
    print_at(p, 5, 19, std::string(46, '~'));
  }

  // Moves to a tab column, blanking the way there on the line's row; where
  // the text already reaches past it, to that column of the next row, which
  // the line then takes up so that the next line does not cover it.
  void tab_to(int col) {
    if (crumb::tab_to(program.platform, col)) ++row;
  }

  // A name longer than the row holds goes on in the rows below, each from
  // column 36 and taken up by the line, rather than into the left border
  // where the next line would cover it.
  void print_name(std::string_view name) {
    dos::Platform& p = program.platform;
    for (;;) {
      const int screen_row = p.video().row;
      const auto room = static_cast<size_t>(dos::kCols + 1 - p.video().col);
      if (name.size() <= room || screen_row == dos::kRows) {
        print_in_row(p, name);
        return;
      }
      p.print(name.substr(0, room));
      name.remove_prefix(room);
      ++row;
      p.locate(screen_row + 1, 36);
    }
  }

  // Prints line i (0-based) at the page's next row; false when the baker
  // leaves at the page break that follows the page's last row, whether or
  // not another line comes.
  bool show_ingredient_line(int i) {
    dos::Platform& p = program.platform;
    const IngredientLine& line = program.recipe.ingredients[i];
    print_at(p, kFirstRow + row - first_line(page, kPageRows), 23, without_blanks(line.amount));
    tab_to(29);
    p.print(line.measure);
    tab_to(36);
    print_name(line.ingredient_name);
    ++row;
    if (page_of(row, kPageRows) > page) return ingredient_page_break();
    return true;
  }

  bool ingredient_page_break() {
    dos::Platform& p = program.platform;
    key_hints(p, 23, 13, "Press ",
              {{" SPACE-BAR ", " for more ingredients or"}, {" ESC ", " for Main menu"}});
    if (offered_key(p, dos::key_space + dos::key_esc) == dos::key_esc) return false;
    // Rows a long last line ran on into are not carried to the next page.
    ++page;
    row = first_line(page, kPageRows);
    draw_loaf_backdrop(p, program.backdrop);
    draw_title();
    return true;
  }

  // The notes page; returns the key chosen: Space, Esc, P or A.
  dos::Key show_notes_page() {
    dos::Platform& p = program.platform;
    draw_loaf_backdrop(p, program.backdrop);
    draw_title();
    print_at(p, 8, 14, "Recipe Notes :");
    const auto notes = static_cast<int>(program.recipe.note_count);
    for (int k = 1; k <= notes; ++k) {
      print_at(p, 9 + k, 14, program.recipe.notes[k - 1]);
    }
    key_hint(p, 23, 7, " SPACE ", " - last ");
    key_hint(p, 23, 25, " ESC ", " - Main menu");
    key_hint(p, 23, 45, " P ", " - Print");
    key_hint(p, 23, 60, " A ", " - another");
    const dos::Key key = offered_key(p, dos::key_space + dos::key_esc + "PpAa");
    return key == "a" ? "A" : key == "p" ? "P" : key;
  }
};

// Reads, rescales and shows the recipe from its first page to the
// next-slice prompt; false when the baker leaves at a page break.
bool show_recipe(RecipeProgram& program, const MachineChoice& choice, const std::string& recipe_name,
                 MachineDecision& decision) {
  dos::Platform& p = program.platform;
  draw_loaf_backdrop(p, program.backdrop);
  Pages pages{program, recipe_name};
  RecipeFile& recipe = program.recipe;
  read_recipe_file(p, recipe_name, recipe);

  const auto count = static_cast<int>(recipe.ingredient_count);
  const ScaleDirection direction = rescale_direction(choice.capacity_group, recipe.loaf_size);
  for (int i = 0; i < count; ++i)
    rescale_amount(direction, recipe.ingredients[i].amount, recipe.ingredients[i].measure);

  pages.draw_title();
  decision = decide_machine_format(choice.make, choice.capacity_group, choice.answers);
  show_capacity_note(p, choice.make, decision.capacity_note);

  std::array<RecipeLineView, kMaxIngredients> lines;
  for (int i = 0; i < count; ++i) {
    const IngredientLine& line = recipe.ingredients[i];
    lines[i] = {line.ingredient_name, line.ingredient_class, line.amount, line.measure};
  }
  bool left = false;
  program.print_lines =
      order_ingredients(format_code(decision.format), std::span(lines.data(), count), [&](int i) {
        left = !pages.show_ingredient_line(i);
        return !left;
      });
  if (left) return false;

  key_hints(p, 23, 25, "Press ", {{" SPACE-BAR ", " for next slice"}});
  offered_key(p, dos::key_space);
  return true;
}

// The recipe as it was just shown, for the printouts.
PrintHandoff shown_recipe(const RecipeProgram& program, const std::string& recipe_name,
                          const MachineChoice& choice, const MachineDecision& decision) {
  PrintHandoff h;
  h.recipe_name = recipe_name;
  h.machine_format = static_cast<float>(decision.format);
  h.make = choice.make;
  h.capacity_note = static_cast<float>(decision.capacity_note);
  const PrintLines& shown = program.print_lines;
  h.lines.assign(shown.lines.begin(), shown.lines.begin() + shown.placed_count);
  const auto notes = static_cast<int>(program.recipe.note_count);
  h.notes.assign(program.recipe.notes.begin(), program.recipe.notes.begin() + notes);
  return h;
}

// One run of the read task, from the machine question on; true when the
// baker asks after a printout for another recipe, which is a fresh run.
bool read_recipe_run(RecipeProgram& program) {
  dos::Platform& p = program.platform;
  MachineChoice choice;  // the unlisted-machine answers last for the whole run
  for (;;) {
    choose_machine(p, program.backdrop, choice);
    const RecipeChoice chosen = choose_recipe(program);
    if (chosen.choice_status == "ESC") return false;
    choice.capacity_group = choose_capacity(p, program.backdrop);
    const std::string recipe_name = chosen_recipe_name(program, chosen.chosen_number);
    MachineDecision decision;
    dos::Key key = dos::key_space;
    while (key == dos::key_space) {
      if (!show_recipe(program, choice, recipe_name, decision)) return false;
      key = Pages{program, recipe_name}.show_notes_page();
    }
    if (key == dos::key_esc) return false;
    if (key == "P") {
      write_print_handoff(p, shown_recipe(program, recipe_name, choice, decision));
      print_recipe(program);
      return view_another_recipe(program);
    }
  }
}

}  // namespace

void read_recipe(RecipeProgram& program) {
  while (read_recipe_run(program)) {
  }
}

}  // namespace crumb
