// The machine set-up task: the make, the brand of an unlisted one, the
// capacity and features, their confirmation, the purchase details and
// theirs. Only the last Y writes "BMACH.INF".
#include <string>

#include "common/machine_makes.h"
#include "common/screen_text.h"
#include "common/setup_records.h"
#include "setup/baker_words.h"
#include "setup/setup_program.h"

namespace crumb {

using dos::Colour;

namespace {

// Same order as details_of, which shares the index. Each label is 19 characters wide, so from
// column 25 it ends at column 43, clear of the answers at column 45.
constexpr const char* kDetailLabels[] = {"Model            : ", "Serial number    : ", "Purchased at     : ",
                                         "Purchase date    : ", "Purchase price   : ", "Warranty expires : "};

// Gives the loops over the labels a pointer to the matching member of m, so one index serves both
// to store a detail and to show it. The pointer is good as long as m is; i must stay within 0 to
// 5.
std::string* details_of(MachineInfo& m, int i) {
  std::string* details[] = {&m.model,         &m.serial_number,  &m.purchased_at,
                            &m.purchase_date, &m.purchase_price, &m.warranty_expires};
  return details[i];
}

void begin_screen(SetupProgram& program) {
  draw_task_backdrop(program);
  print_at(program.platform, 5, 25, "The Bread Machine Information");
  print_at(program.platform, 6, 25, std::string(29, '~'));
}

// Screens A and B: the make from the list, or the brand typed for Other.
void ask_make(SetupProgram& program, MachineInfo& m) {
  dos::Platform& p = program.platform;
  begin_screen(program);
  print_at(p, 9, 20, " Choose your machine from the following : ");
  // Keys count from 1 and the names from 0: key 3 shows name 2 on row 13.
  for (int key = 1; key <= 9; ++key)
    print_pieces(p, 10 + key, 30,
                 {{Colour::red, std::to_string(key) + ".  "},
                  {Colour::black, std::string(kMachineMakeNames[key - 1])}});
  print_at(p, 21, 29, "Enter machine number");
  const int key = offered_key(p, "123456789")[0] - '0';
  if (key <= kListedMakeCount) {
    m.make = kMachineMakeNames[key - 1];
    return;
  }
  begin_screen(program);
  print_at(p, 10, 25, " Enter the Brand name");
  print_at(p, 11, 25, "    of your bread machine : ");
  print_at(p, 15, 25, std::string(30, '_'));
  // Back to the start of the underline just printed, so that the brand is typed over it.
  p.locate(15, 25);
  m.make = p.input_text(" ");
}

// A single-key question of screen C: a blinking "? " at column 63, the key
// echoed behind it; the "? " is taken away again unless the screen is about
// to go.
dos::Key ask_key(dos::Platform& p, int row, std::string_view offered, bool keep_mark) {
  p.locate(row, 63);
  p.color(dos::blinking(Colour::red), Colour::light_grey);
  p.print("? ");
  p.color(Colour::black, Colour::light_grey);
  dos::Key k = offered_key(p, offered);
  p.print(k);
  // The mark fills columns 63 and 64, so two blanks remove it and the echoed key at column 65
  // stays to show the answer.
  if (!keep_mark) print_at(p, row, 63, "  ");
  return k;
}

// Screen C: capacity and features by single keys.
void ask_features(SetupProgram& program, MachineInfo& m) {
  dos::Platform& p = program.platform;
  begin_screen(program);
  print_at(p, 7, 20, " The following information is found in ");
  print_at(p, 8, 20, "      your instruction manual.");
  print_at(p, 10, 20, "Capacity : ");
  for (int key = 1; key <= 4; ++key)
    print_pieces(p, 10 + key, 25,
                 {{Colour::red, std::to_string(key) + ". "}, {Colour::black, kCapacities[key - 1].words}});
  print_pieces(p, 16, 20,
               {{Colour::black, "Dough (knead only) Cycle ("}, {Colour::red, "Y/N"}, {Colour::black, ") "}});
  print_pieces(
      p, 18, 20,
      {{Colour::black, "Add additional (raisins) signal ("}, {Colour::red, "Y/N"}, {Colour::black, ") "}});
  print_at(p, 20, 20, "Bread pan :");
  print_pieces(p, 21, 25, {{Colour::black, "("}, {Colour::red, "S"}, {Colour::black, ")olid without hole"}});
  print_pieces(p, 22, 25,
               {{Colour::black, "("}, {Colour::red, "H"}, {Colour::black, ")ole w/ removeable blade "}});

  // Offering just 1 to 4 keeps the index within 0 to 3: key 3 gives '3' - '1' = 2, the entry
  // printed beside that key.
  m.capacity_lb = kCapacities[ask_key(p, 14, "1234", false)[0] - '1'].pounds;
  // Stored as whole words, whichever case was typed, since have_sentence is later given them.
  m.dough_cycle = is_yes(ask_key(p, 16, "yYnN", false)) ? "yes" : "no";
  m.raisin_signal = is_yes(ask_key(p, 18, "YyNn", false)) ? "yes" : "no";
  const dos::Key pan = ask_key(p, 22, "SsHh", true);
  // With four keys offered, whatever is not an S here is an H.
  m.pan_type = pan == "S" || pan == "s" ? "solid" : "hole";
}

// Screen D: A to C shown back; Y goes on.
bool confirm_features(SetupProgram& program, const MachineInfo& m) {
  dos::Platform& p = program.platform;
  begin_screen(program);
  print_at(p, 8, 20, " The following is the information you ");
  print_at(p, 9, 20, "           have entered.");
  print_at(p, 12, 20, m.make + " Bread Machine");
  print_at(p, 14, 20, "Capacity : ");
  print_at(p, 14, 30, "   " + std::string(capacity_words(m.capacity_lb)));
  print_at(p, 16, 20, have_sentence(m.dough_cycle, "a ", "Dough (knead only) Cycle"));
  print_at(p, 18, 20, have_sentence(m.raisin_signal, "an ", "Add Additional (raisins) signal"));
  print_at(p, 20, 20, "Bread pan :");
  // ask_features has set one of the two words, so anything but solid can be read as hole.
  print_at(p, 20, 33, m.pan_type == "solid" ? "(S)olid bottom" : "(H)ole in bottom");
  print_pieces(
      p, 23, 20,
      {{Colour::black, "Is the above information correct ("}, {Colour::red, "Y/N"}, {Colour::black, ") ?"}});
  return is_yes(offered_key(p, "YyNn"));
}

// Screen E: the six details, typed in red after " ? ".
void ask_details(SetupProgram& program, MachineInfo& m) {
  dos::Platform& p = program.platform;
  begin_screen(program);
  print_at(p, 8, 20, " The following information is found in ");
  print_at(p, 9, 20, "      your instruction manual.");
  print_at(p, 11, 25, m.make + " Bread Machine");
  for (int i = 0; i < 6; ++i) print_at(p, 13 + i, 25, kDetailLabels[i]);
  // Set once for all six prompts and answers; the labels are printed before it and stay black.
  p.color(Colour::red, Colour::light_grey);
  for (int i = 0; i < 6; ++i) {
    p.locate(13 + i, 45);
    *details_of(m, i) = p.input_text(" ? ");
  }
  p.color(Colour::black, Colour::light_grey);
}

// Screen F: the details shown back; Y goes on.
bool confirm_details(SetupProgram& program, MachineInfo& m) {
  dos::Platform& p = program.platform;
  begin_screen(program);
  print_at(p, 8, 25, m.make + " Bread Machine");
  // Rows 10 to 20 in steps of two: the last detail lands on 10 + 2 * 5 = 20, which leaves row 22
  // for the question.
  for (int i = 0; i < 6; ++i) print_at(p, 10 + 2 * i, 25, kDetailLabels[i] + *details_of(m, i));
  print_pieces(
      p, 22, 25,
      {{Colour::black, "Is this information correct ("}, {Colour::red, "Y/N"}, {Colour::black, ") ?"}});
  return is_yes(offered_key(p, "YyNn"));
}

}  // namespace

// One record runs through both loops. N at the first confirmation goes back to the make and the
// features; N at the second asks just for the details again and keeps what was confirmed before.
// The record is a local, so a failure before the write leaves the stored file as it was.
void enter_machine_info(SetupProgram& program) {
  MachineInfo m;
  do {
    ask_make(program, m);
    ask_features(program, m);
  } while (!confirm_features(program, m));
  do {
    ask_details(program, m);
  } while (!confirm_details(program, m));
  write_machine_info(program.platform, m);
}

}  // namespace crumb
