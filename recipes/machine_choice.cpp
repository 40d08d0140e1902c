/*
 * Settles which bread machine a recipe is shown for, then turns that make into a format and a
 * capacity note. The screens run in the order choose_machine, then choose_capacity; the first
 * leaves its result in the caller's MachineChoice, the second returns a group.
 * decide_machine_format draws nothing: it looks the make up in a table and falls back on
 * other_machine_rule, which judges by the three typed answers. Its note goes on to
 * show_capacity_note.
 */
#include "recipes/machine_choice.h"

#include "common/screen_text.h"
#include "common/setup_records.h"

namespace crumb {

using dos::Colour;

namespace {

// The underline is 13 long to match the 13 characters of the title.
void draw_title(dos::Platform& p) {
  print_at(p, 4, 35, "Read a Recipe");
  print_at(p, 5, 35, std::string(13, '~'));
}

// choice.make must be set before the call, since the first line shows it.
void ask_unlisted_machine(dos::Platform& p, const BackdropColours& colours, MachineChoice& choice) {
  draw_loaf_backdrop(p, colours);
  draw_title(p);
  print_at(p, 8, 25, " You have choosen " + choice.make);
  print_at(p, 9, 25, " so we need a bit of information.");
  print_at(p, 11, 15, "Does the machine require the");
  print_pieces(p, 12, 15,
               {{Colour::black, "     "},
                {Colour::blue, " D"},
                {Colour::black, "ry or "},
                {Colour::blue, " W"},
                {Colour::black, "et ingredients first?"}});
  print_at(p, 14, 15, "Does the machine have a");
  print_pieces(p, 15, 15, {{Colour::black, "     Dough (knead only) cycle?"}, {Colour::blue, " (Y/N)"}});
  print_at(p, 17, 15, "Is the cooking pan");
  print_pieces(p, 18, 15,
               {{Colour::blue, "      R"},
                {Colour::black, "ound or "},
                {Colour::blue, " S"},
                {Colour::black, "quare?"}});

  OtherMachineAnswers& a = choice.answers;
  p.color(Colour::blue, Colour::brown);
  // The first pair is spelled out to give the list its element type; the other two convert to it.
  // The pointers lead into choice.answers, so each entry lands there directly.
  for (auto [row, answer] :
       {std::pair{12, &a.dry_or_wet_first}, {15, &a.has_dough_cycle}, {18, &a.pan_shape}}) {
    // The blanks paint the entry field in the colours set above; the cursor must then go back to
    // its start.
    print_at(p, row, 55, "   ");
    p.locate(row, 55);
    *answer = p.input_text(" ");
  }
  p.color(Colour::black, Colour::light_grey);
}

}  // namespace

std::string_view format_code(MachineFormat format) {
  switch (format) {
    case format_pan:
      return "pan";
    case format_toa:
      return "toa";
    case format_hit:
      return "hit";
    default:
      return "dak";
  }
}

void choose_machine(dos::Platform& p, const BackdropColours& colours, MachineChoice& choice) {
  draw_loaf_backdrop(p, colours);
  // Overwrites the make of an earlier pass, so a make picked from the list lasts until the next
  // call.
  choice.make = read_machine_info(p).make;
  draw_title(p);
  print_at(p, 10, 28, "Do you want the recipe in the ");
  print_at(p, 12, 28, choice.make + " format?");
  print_pieces(p, 20, 39, {{Colour::red, "(Y/N)"}});
  if (is_yes(offered_key(p, "YyNn"))) return;

  draw_loaf_backdrop(p, colours);
  draw_title(p);
  print_at(p, 8, 19, "Choose the machine format from the following :");
  for (int key = 1; key <= 9; ++key)
    print_pieces(
        p, 10 + key, 32,
        {{Colour::red, std::to_string(key) + ".  "}, {Colour::black, kMachineMakes[key - 1].list_text}});
  print_at(p, 21, 32, "Enter machine number");
  // Key '3' gives 3, which is entry 2 of the list. Just the nine digits are offered, so the
  // subscript stays within 0 to 8.
  const int key = offered_key(p, "123456789")[0] - '0';
  choice.make = kMachineMakes[key - 1].make;
  // This 9 is the key of the last entry, "Other", and has to move with it if the list changes
  // length.
  if (key == 9) ask_unlisted_machine(p, colours, choice);
}

CapacityGroup choose_capacity(dos::Platform& p, const BackdropColours& colours) {
  // A hex escape runs on for as long as hex digits follow; here the closing parenthesis ends it.
  static constexpr std::string_view kSizes[4] = {"One (1) pound loaf", "One and a quarter (1\xac) pound loaf",
                                                 "One and a half (1\xab) pound loaf", "Two (2) pound loaf"};
  draw_loaf_backdrop(p, colours);
  draw_title(p);
  print_at(p, 10, 20, "What Bread Capacity : ");
  for (int key = 1; key <= 4; ++key)
    print_pieces(p, 10 + key, 25,
                 {{Colour::red, std::to_string(key) + ". "}, {Colour::black, kSizes[key - 1]}});
  print_at(p, 14, 63, "? ");
  const dos::Key key = offered_key(p, "1234");
  p.print(key);
  // Compares characters: '1' and '2' are small, '3' and '4' large, so one and a quarter pounds is
  // small and one and a half is large.
  return key[0] <= '2' ? group_small : group_large;
}

MachineDecision decide_machine_format(std::string_view make, CapacityGroup group,
                                      const OtherMachineAnswers& answers) {
  struct ListedMake {
    std::string_view make;
    MachineFormat format;
    CapacityNote note_small, note_large;
  };
  static constexpr ListedMake kListed[] = {
      {"Welbilt (DAK)", format_dak, note_none, note_none},
      {"Panasonic", format_pan, note_none, note_none},
      {"Toastmaster", format_toa, note_none, note_no_large},
      {"Hitachi", format_hit, note_no_small, note_none},
      {"Regal", format_hit, note_no_small, note_none},
      {"Sanyo", format_hit, note_none, note_no_large},
      {"Maxim", format_hit, note_none, note_no_large},
      {"Zojirushi", format_hit, note_no_small, note_none},
  };
  // "Toastmaster" with group_large gives format_toa and note_no_large; with group_small the note
  // is note_none.
  for (const ListedMake& m : kListed)
    if (m.make == make) return {m.format, group == group_small ? m.note_small : m.note_large};
  return {other_machine_rule(answers), note_none};
}

MachineFormat other_machine_rule(const OtherMachineAnswers& a) {
  // An answer counts only as exactly its one letter, in either case.
  auto is = [](const std::string& answer, char letter) {
    // The letter must be passed as a capital: 'D' plus 32 is 'd'. A blank typed before the letter
    // makes the size 2, and the answer no longer counts.
    return answer.size() == 1 && (answer[0] == letter || answer[0] == letter + ('a' - 'A'));
  };
  // Rows: dry first with dough cycle Y, N, other; then wet (or anything but
  // D) first. Columns: pan square, round, other.
  static constexpr MachineFormat kRule[4][3] = {
      {format_pan, format_dak, format_dak},
      {format_pan, format_pan, format_dak},
      {format_hit, format_hit, format_dak},
      {format_hit, format_hit, format_dak},
  };
  // The dough answer matters only after D. "d", "n", "R" give row 1, column 1: format_pan; with
  // "y" it is row 0 and format_dak.
  const int row = !is(a.dry_or_wet_first, 'D') ? 3
                  : is(a.has_dough_cycle, 'Y') ? 0
                  : is(a.has_dough_cycle, 'N') ? 1
                                               : 2;
  // Three empty answers end in row 3, column 2: format_dak.
  const int col = is(a.pan_shape, 'S') ? 0 : is(a.pan_shape, 'R') ? 1 : 2;
  return kRule[row][col];
}

void show_capacity_note(dos::Platform& p, std::string_view make, CapacityNote note) {
  if (note == note_none) return;
  p.color(Colour::black, Colour::light_grey);
  print_at(p, 6, 17, "NOTE : As of this writing " + std::string(make));
  // Any note but note_no_large gets the second text, so a new CapacityNote value needs its own
  // branch here.
  print_at(p, 7, 24,
           note == note_no_large ? "does not have a large capacity machine."
                                 : "does not have a small capacity machine.");
}

}  // namespace crumb
