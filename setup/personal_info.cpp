// The personal-information task: the plain form, the record written at
// once, then the reply page that talks back from the answers.
#include <string>

#include "common/key_hints.h"
#include "common/screen_text.h"
#include "common/setup_records.h"
#include "setup/baker_words.h"
#include "setup/centred_line.h"
#include "setup/progress_bar.h"
#include "setup/setup_program.h"

namespace crumb {

using dos::Colour;

namespace {

const std::string kTildes(60, '~');

struct FormLabel {
  int row;
  int column;
  const char* text;
};
constexpr FormLabel kFormLabels[] = {
    {4, 29, "Welcome to The Crumbwell!"},
    {6, 11, "We'll enter some personal data for later use in the program."},
    {12, 15, "First name : "},
    {14, 15, "City : "},
    {16, 15, "Kitchen experience : "},
    {18, 15, "Do you bake breads w/o machinery? (Y/N) : "},
    {20, 15, "Are you Left handed or right handed? (L/R) : "},
};

// The answer fields in black on brown; each answer is typed one column to
// the right of its field's start, after the editor's one-blank prompt.
struct Field {
  int row;
  int column;
  const char* blank;
};
// Each column is its label's column plus the label's length: "First name : " has 13 characters, so
// 15 + 13 = 28. A label that changes length must move its field.
constexpr Field kFirstName{12, 28, "                                        "};
constexpr Field kCity{14, 22, "                                        "};
// The unit is part of the blank and stands in columns 43 to 47, so the number is typed in front of
// it.
constexpr Field kYears{16, 36, "       years "};
constexpr Field kBakesByHand{18, 57, "     "};
constexpr Field kHandedness{20, 60, "     "};
constexpr Field kFields[] = {kFirstName, kCity, kYears, kBakesByHand, kHandedness};

void open_field(dos::Platform& p, const Field& f) { p.locate(f.row, f.column + 1); }

// Draws the whole form before the first question, then asks from top to bottom. The answers are
// kept as typed, with no check against Y/N or L/R, so the readers of the record have to cope with
// empty and unexpected words. It clears the screen without draw_task_backdrop, so the program's
// first backdrop colours stand until the reply page.
PersonalInfo fill_in_form(dos::Platform& p) {
  p.color(Colour::black, Colour::light_grey);
  p.cls();
  for (const FormLabel& l : kFormLabels) print_at(p, l.row, l.column, l.text);
  print_at(p, 7, 11, kTildes);
  print_at(p, 8, 11, kTildes);
  // Stays set through the questions, so the typed answers match their fields.
  p.color(Colour::black, Colour::brown);
  for (const Field& f : kFields) print_at(p, f.row, f.column, f.blank);

  PersonalInfo info;
  open_field(p, kFirstName);
  info.first_name = p.input_text(" ");
  open_field(p, kCity);
  info.city = p.input_text(" ");
  open_field(p, kYears);
  info.kitchen_years = p.input_number(" ");
  open_field(p, kBakesByHand);
  info.bakes_by_hand = p.input_text(" ");
  open_field(p, kHandedness);
  info.handedness = p.input_text(" ");
  p.color(Colour::black, Colour::light_grey);
  return info;
}

void show_reply_page(SetupProgram& program, const PersonalInfo& info) {
  dos::Platform& p = program.platform;
  draw_task_backdrop(program);
  // Without a name both greeting lines give way to one, but the rest of the page still follows
  // from the answers.
  if (info.first_name.empty()) {
    print_at(p, 4, 21, "You have not entered your Personal Info.");
  } else {
    // "Thank you Ann" has 13 characters: 40 - 6.5 = 33.5, which rounds to column 34.
    const std::string thanks = "Thank you " + info.first_name;
    print_centred_line(p, 4, centred_column(thanks.size()), thanks);
    const std::string humidity = "Think of the humidity in " + info.city + "..... it's important!";
    print_centred_line(p, 6, centred_column(humidity.size()), humidity);
  }
  print_at(p, 7, 11, kTildes);
  print_at(p, 8, 11, kTildes);
  print_at(
      p, 10, 14,
      "I see you have " + std::string(experience_phrase(info.kitchen_years)) + " experience in the kitchen,");
  // An empty answer, or any but the four no answers, reads as yes here.
  const bool no_bread = means_no(info.bakes_by_hand);
  print_at(p, 12, 14,
           std::string(no_bread ? "but" : "and") + " have " + (no_bread ? "no " : "") +
               "experience making bread.");
  const char* hand = means_left(info.handedness)    ? "left handed"
                     : means_right(info.handedness) ? "right handed"
                                                    : "";
  print_at(p, 16, 14, std::string("We will now convert this to a ") + hand + " program.....");
  print_at(p, 18, 14, "..... please hold on! ");
  progress_bar_animation(p);
  // Has to follow the animation: it is printed from column 25 to 56 of the same row and so covers
  // the bar's columns 31 to 54.
  key_hints(p, 22, 25, "Press ", {{" SPACE-BAR ", " for Main menu."}});
  offered_key(p, dos::key_space);
}

}  // namespace

void enter_personal_info(SetupProgram& program) {
  dos::Platform& p = program.platform;
  const PersonalInfo info = fill_in_form(p);
  // Written before the wait for a key, so that the answers are on file even if the run ends on
  // this screen or on the reply page.
  write_personal_info(p, info);
  key_hints(p, 22, 24, " Press ", {{" SPACE-BAR ", " for next slice."}});
  offered_key(p, dos::key_space);
  show_reply_page(program, info);
}

}  // namespace crumb
