#include "recipes/recipe_chooser.h"

#include "common/basic_round.h"
#include "common/key_hints.h"
#include "common/number_text.h"
#include "common/pager.h"
#include "common/screen_text.h"

namespace crumb {

using dos::Colour;

namespace {

constexpr int kPageSize = 10;

// Draws page `page` of the list: the title, its names, the prompt and the
// Esc hint, leaving the cursor at the entry.
void show_page(RecipeProgram& program, int page, int count) {
  dos::Platform& p = program.platform;
  draw_loaf_backdrop(p, program.backdrop);
  print_at(p, 4, 31, "Choose the Recipe");
  print_at(p, 5, 31, std::string(17, '~'));
  const PageLines lines = page_lines(count, kPageSize, page);
  for (int line = lines.first; line < lines.end; ++line) {
    const int k = line + 1;  // the names are numbered from 1
    p.locate(line - lines.first + 11, 25);
    p.color(Colour::red, Colour::light_grey);
    p.print(printed_number(static_cast<float>(k)));
    p.color(Colour::black, Colour::light_grey);
    print_in_row(p, ".  " + program.name_list.recipe_names[k]);
  }
  print_at(p, 8, 25,
           more_after(count, kPageSize, page) ? "Choose recipe number or <0> for more"
                                              : "Choose recipe number to display     ");
  key_hint(p, 24, 32, " ESC ", " for Main menu", {Colour::bright_white, Colour::blue});
  p.locate(8, 66);
}

}  // namespace

RecipeChoice choose_recipe(RecipeProgram& program) {
  dos::Platform& p = program.platform;
  const float count_read = read_recipe_names(p, program.name_list, NameListRead::first_200);
  // A list grown past the table offers the names it holds room for.
  const int count = count_read > kMaxRecipeNames ? kMaxRecipeNames : static_cast<int>(count_read);
  RecipeChoice choice;
  int page = 0;
  for (;;) {
    show_page(program, page, count);
    const dos::Key key = typed_key(p);
    if (key == dos::key_esc) {
      choice.choice_status = "ESC";
      return choice;
    }
    const auto typed = static_cast<unsigned char>(key[0]);
    p.print_char(typed < 32 ? ' ' : typed);
    p.locate(8, 67);
    const std::string rest = p.input_text(" ");
    const auto value = static_cast<float>(text_value(key + rest));
    // Past the last page come empty pages; the chooser never goes back.
    if (value == 0) {
      ++page;
      continue;
    }
    // Only a value that rounds to a listed entry is taken (a half rounds to
    // the even number, so 0.5 names no recipe); any other is asked for again
    // from its first key on the same page, so Esc stays at hand.
    if (value > 0.5f && value <= static_cast<float>(count)) {
      choice.chosen_number = value;
      return choice;
    }
  }
}

const std::string& chosen_recipe_name(const RecipeProgram& program, float chosen_number) {
  return program.name_list.recipe_names[basic_round(chosen_number)];
}

}  // namespace crumb
