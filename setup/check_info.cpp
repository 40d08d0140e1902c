// The check-info task: the three set-up records shown back on two pages.
// Its sentences are worded a little apart from the reply page's.
#include <string>

#include "common/key_hints.h"
#include "common/screen_text.h"
#include "common/setup_records.h"
#include "setup/baker_words.h"
#include "setup/centred_line.h"
#include "setup/setup_program.h"

namespace crumb {

using dos::Colour;

namespace {

struct Records {
  PersonalInfo person;
  MachineInfo machine;
  CardFormat format;
};

// An empty first name counts as nothing entered and swaps just the title; the rest of the page is
// still printed from the record.
void show_baker_page(SetupProgram& program, const Records& r) {
  dos::Platform& p = program.platform;
  const PersonalInfo& person = r.person;
  draw_task_backdrop(program);
  if (person.first_name.empty()) {
    print_at(p, 4, 20, "You have not entered any Personal Info.");
  } else {
    const std::string line = person.first_name + "  of : " + person.city;
    print_centred_line(p, 4, centred_column(line.size()), line);
  }
  print_at(p, 6, 11, std::string(60, '~'));
  print_at(p, 7, 11, std::string(60, '~'));
  print_at(p, 9, 14,
           "You have " + std::string(experience_phrase(person.kitchen_years)) + " experience in the kitchen");
  // Here an empty answer reads as no.
  const bool no_bread = person.bakes_by_hand.empty() || means_no(person.bakes_by_hand);
  print_at(p, 10, 14,
           std::string(no_bread ? "but" : "and") + " have " + (no_bread ? "no " : "") +
               "experience making bread.");
  // Left is tested first; an answer that is neither leaves the word out and the sentence ends
  // after "your".
  const char* hand = means_left(person.handedness)    ? "left hand"
                     : means_right(person.handedness) ? "right hand"
                                                      : "";
  print_at(p, 12, 14, std::string("You knead hardest with your ") + hand);
  print_at(p, 14, 14, "Your recipes will be printed in the " + r.machine.make);
  // The stored name is singular, so the s is added here: "3x5 card" prints as "3x5 cards."
  print_at(p, 15, 14, "Bread Machine format on " + r.format.medium_name + "s.");
  key_hints(p, 22, 25, "Press ", {{" SPACE-BAR ", " for next Slice."}});
  offered_key(p, dos::key_space);
}

void show_machine_page(SetupProgram& program, const Records& r) {
  dos::Platform& p = program.platform;
  const MachineInfo& m = r.machine;
  draw_task_backdrop(program);
  // Centred in whole columns, the half dropped (the baker page rounds it).
  const std::string& name = r.person.first_name;
  // The heading's fixed part is 28 characters, so Ann gives 31 / 2 = 15 and column 25, where the
  // baker page's rounding would give 24. The cast comes before the subtraction because size() is
  // unsigned: a long name must give a negative column, which print_centred_line raises to 1, and
  // not wrap round.
  const int column = 40 - static_cast<int>((name.size() + 28) / 2);
  print_centred_line(p, 5, column, name + "'s Bread Machine Information");
  // Two tildes wider than the heading and one column further left, so it sticks out by one on both
  // sides until a long name pins both to column 1.
  print_centred_line(p, 6, column - 1, std::string(name.size() + 30, '~'));
  print_at(p, 9, 20, m.make + " Bread Machine");
  print_at(p, 11, 20, "Capacity :");
  if (const std::string_view words = capacity_words(m.capacity_lb); !words.empty())
    print_at(p, 11, 30, "  " + std::string(words));
  print_at(p, 13, 20, have_sentence(m.dough_cycle, "a ", "Dough (knead only) Cycle"));
  print_at(p, 15, 20, have_sentence(m.raisin_signal, "an ", "Add Additional (raisins) signal"));
  print_at(p, 17, 20, "Bread pan :");
  // A pan type other than these two words leaves the label with nothing behind it.
  if (m.pan_type == "solid") print_at(p, 17, 33, "Solid bottom ");
  if (m.pan_type == "hole") print_at(p, 17, 33, "Hole in bottom ");
  print_pieces(p, 20, 9, {{Colour::blue, " If any changes are necessary, do so in respective sub-section."}});
  key_hints(p, 22, 29, "Press ", {{" ESC ", " for Main menu."}});
  offered_key(p, dos::key_esc);
}

}  // namespace

// All three reads come before any drawing, so a failed read reaches the trap with the first
// backdrop colours still set.
void show_check_info(SetupProgram& program) {
  dos::Platform& p = program.platform;
  Records r;
  r.person = read_personal_info(p);
  r.machine = read_machine_info(p);
  r.format = read_card_format(p);
  show_baker_page(program, r);
  show_machine_page(program, r);
}

}  // namespace crumb
