#include "recipes/print_recipe.h"

#include <span>
#include <string_view>

#include "common/key_hints.h"
#include "common/print_dialogue.h"
#include "common/printer_lines.h"
#include "common/screen_text.h"
#include "recipes/epson_commands.h"
#include "recipes/print_handoff.h"
#include "recipes/recipe_printouts.h"

namespace crumb {

using dos::Colour;

namespace {

void show(dos::Platform& p, int row, int col, Colour fg, std::string_view text) {
  print_pieces(p, row, col, {{fg, text}});
}

void show_escape_hint(dos::Platform& p) { key_hint(p, 18, 26, " ESC ", " to return to Main menu"); }

// A card's paper-out question. Y sends the command that turns the sensor
// off at once, so it is off for the card; false for Esc (nothing sent).
bool paper_out_question(RecipeProgram& program) {
  dos::Platform& p = program.platform;
  draw_loaf_backdrop(p, program.backdrop);
  show(p, 10, 25, Colour::black, "For printing ease on a small card");
  show(p, 12, 18, Colour::black, "do you want to ");
  show(p, 12, 33, Colour::red, "DISABLE ");
  show(p, 12, 41, Colour::black, "Paper-Out sensor? (Y/N)");
  show_escape_hint(p);
  const dos::Key k = offered_key(p, dos::key_esc + "NnYy");
  if (k == dos::key_esc) return false;
  if (is_yes(k)) {
    Printout out;
    out.command_line(epson::kPaperOutSensorOff);
    send_printout(p, out);
  }
  return true;
}

void show_start_prompt(RecipeProgram& program) {
  dos::Platform& p = program.platform;
  draw_loaf_backdrop(p, program.backdrop);
  show(p, 10, 25, Colour::black, "To begin printing...........");
  key_hints(p, 12, 25, ".........press ", {{"SPACE-BAR ", ""}});
  show_escape_hint(p);
}

// The medium the card format names: a format other than the two cards
// prints the sheet.
enum class Medium { card_3x5, card_6x4, sheet };
Medium medium_of(float format_number) {
  if (format_number == static_cast<float>(medium_card_3x5)) return Medium::card_3x5;
  if (format_number == static_cast<float>(medium_card_6x4)) return Medium::card_6x4;
  return Medium::sheet;
}

// The baker for the cards (read for every medium), then the printout.
void print_on_medium(RecipeProgram& program, Medium medium) {
  program.person = read_personal_info(program.platform);
  if (medium == Medium::card_3x5) {
    print_card_3x5(program);
  } else if (medium == Medium::card_6x4) {
    print_card_6x4(program);
  } else {
    print_recipe_sheet(program);
  }
}

// A backdrop screen of the 3x5 card's turn with its lines from column 22.
void show_turn_screen(RecipeProgram& program, std::span<const std::string_view> lines) {
  draw_loaf_backdrop(program.platform, program.backdrop);
  print_dialogue_lines(program.platform, lines, 22);
}

constexpr std::string_view kTurnLines[] = {
    "When printing stops.......",
    "Reverse card to print on back....",
    "Press Space-bar when ready.",
};
constexpr std::string_view kBackPrintingLines[] = {
    "Please hold on............",
    "     .......Printing in progress  ",
};

}  // namespace

void print_recipe(RecipeProgram& program) {
  dos::Platform& p = program.platform;
  program.backdrop = {Colour::light_red, Colour::brown};
  const Medium medium = medium_of(read_card_format(p).format_number);
  if (medium != Medium::sheet && !paper_out_question(program)) return;
  // The start prompt stays on the screen while the printout goes out.
  run_print_dialogue(
      p, {.ask = [&] { show_start_prompt(program); }, .print = [&] { print_on_medium(program, medium); }});
}

void print_card_3x5(RecipeProgram& program) {
  dos::Platform& p = program.platform;
  const PrintHandoff recipe = read_print_handoff(p);
  Printout out;
  lay_out_card_3x5_front(out, recipe, program.person);
  send_printout(p, out);
  lay_out_card_3x5_back(out, recipe);

  // Turning the card cannot be skipped: the back goes out after Space.
  run_print_dialogue(p, {.ask = [&] { show_turn_screen(program, kTurnLines); },
                         .printing = [&] { show_turn_screen(program, kBackPrintingLines); },
                         .print = [&] { send_printout(p, out); },
                         .esc_leaves = false});
}

void print_card_6x4(RecipeProgram& program) {
  dos::Platform& p = program.platform;
  const PrintHandoff recipe = read_print_handoff(p);
  Printout out;
  lay_out_card_6x4(out, recipe, program.person);
  send_printout(p, out);
}

void print_recipe_sheet(RecipeProgram& program) {
  dos::Platform& p = program.platform;
  const PrintHandoff recipe = read_print_handoff(p);
  Printout out;
  lay_out_recipe_sheet(out, recipe);
  send_printout(p, out);
}

bool view_another_recipe(RecipeProgram& program) {
  dos::Platform& p = program.platform;
  draw_loaf_backdrop(p, program.backdrop);
  show(p, 12, 20, Colour::black, "Would you care to view another recipe? (Y/N)");
  for (;;) {
    const dos::Key k = p.wait_key();
    if (k == "N" || k == "n") return false;
    if (is_yes(k)) {
      show(p, 20, 20, Colour::black, "         Loading  Files......");
      p.present();  // seen while the next run reads its files
      return true;
    }
  }
}

}  // namespace crumb
