// The recipe-format task: the medium recipes are printed on, written the
// moment its key is pressed, then confirmed with the machine's make.
#include <string>

#include "common/key_hints.h"
#include "common/screen_text.h"
#include "common/setup_records.h"
#include "setup/setup_program.h"

namespace crumb {

using dos::Colour;

namespace {

struct Medium {
  const char* menu_text;
  CardMedium number;
  const char* name;
};
// In key order: key 1 picks entry 0. The names are singular because the pages add an s behind
// them.
constexpr Medium kMedia[] = {
    {"3 X 5  cards", medium_card_3x5, "3x5 card"},
    {"6 X 4 upright card", medium_card_6x4, "6x4 card"},
    {"8\xab X 11 sheet", medium_sheet, "8.5 x 11 sheet"},
};

void draw_title(dos::Platform& p) {
  print_at(p, 5, 32, "The Recipe Format");
  print_at(p, 6, 32, std::string(17, '~'));
}

}  // namespace

void choose_recipe_format(SetupProgram& program) {
  dos::Platform& p = program.platform;
  // Read before anything is drawn or written, so a failure here leaves the stored card format
  // alone.
  const MachineInfo machine = read_machine_info(p);

  draw_task_backdrop(program);
  draw_title(p);
  print_at(p, 8, 20, "Your recipes will be printed in the format");
  print_at(p, 9, 21, "of the Bread Machine you have entered in");
  print_at(p, 10, 22, "the Bread Machine information section.");
  print_at(p, 12, 20, "The following will determine what medium");
  print_at(p, 13, 20, " you plan to print your recipes on.");
  for (int key = 1; key <= 3; ++key)
    print_pieces(p, 14 + 2 * key, 30,
                 {{Colour::red, std::to_string(key) + ".  "}, {Colour::black, kMedia[key - 1].menu_text}});
  print_at(p, 23, 30, "Choose format number");
  // Just 1 to 3 are offered, so the index stays within the table: key 3 gives 2, the sheet. The
  // reference stays good because the table is static.
  const Medium& chosen = kMedia[offered_key(p, "123")[0] - '1'];
  // The number is kept as a float, and the braces would refuse the conversion without the cast.
  const CardFormat format{static_cast<float>(chosen.number), chosen.name};
  write_card_format(p, format);

  // Reached after the write, so this page reports and does not ask: another medium means running
  // the task again.
  draw_task_backdrop(program);
  draw_title(p);
  print_at(p, 10, 23, "Your recipes will be printed in the");
  print_at(p, 12, 23, machine.make + " Bread Machine format");
  print_at(p, 14, 23, "on " + format.medium_name + "s.");
  print_at(p, 17, 19, "This information can be altered at any time");
  print_at(p, 18, 19, "by re-entering information in this section.");
  key_hints(p, 22, 25, "Press ", {{" SPACE-BAR ", " for Main menu"}});
  offered_key(p, dos::key_space);
}

}  // namespace crumb
