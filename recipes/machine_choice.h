// Which bread machine a recipe is shown for: the make (stored, listed or
// unlisted), the loaf capacity, and what they mean for the loading order
// and the note on the first ingredient page.
#pragma once

#include <array>
#include <iterator>
#include <string>
#include <string_view>

#include "common/loaf_backdrop.h"
#include "common/machine_makes.h"
#include "platform/platform.h"

namespace crumb {

enum CapacityGroup : int { group_small = 1, group_large = 2 };

// The number of each format is what the print hand-off stores.
enum MachineFormat : int { format_dak = 1, format_pan = 2, format_toa = 3, format_hit = 4 };

enum CapacityNote : int { note_none = 0, note_no_large = 1, note_no_small = 2 };

// The make list in key order: key n is entry n - 1. A listed make is
// chosen under its own name; the last entry, "Other", makes the make
// "OTHER", as the read task names an unlisted make.
struct MachineMake {
  std::string_view list_text;
  std::string_view make;  // what the make becomes when its key is chosen
};
inline constexpr std::string_view kUnlistedMake = "OTHER";
inline constexpr auto kMachineMakes = [] {
  std::array<MachineMake, std::size(kMachineMakeNames)> makes{};
  for (size_t i = 0; i < makes.size(); ++i)
    makes[i] = {kMachineMakeNames[i],
                i < static_cast<size_t>(kListedMakeCount) ? kMachineMakeNames[i] : kUnlistedMake};
  return makes;
}();

// Typed for an unlisted machine; taken as typed, without any test.
struct OtherMachineAnswers {
  std::string dry_or_wet_first;
  std::string has_dough_cycle;
  std::string pan_shape;
};

// What one run of the read task has chosen. The answers change only when the
// unlisted machine is picked, so a restart of the run keeps them; a fresh run
// starts from a fresh MachineChoice.
struct MachineChoice {
  std::string make;
  OtherMachineAnswers answers;
  CapacityGroup capacity_group = group_small;
};

// "dak", "pan", "toa" or "hit": the code the loading order is chosen by.
std::string_view format_code(MachineFormat format);

// Reads the make from "BMACH.INF" (53 missing, 62 short) and asks whether to
// keep it; otherwise sets the make from the list and, for "Other", asks the
// three questions of an unlisted machine.
void choose_machine(dos::Platform& platform, const BackdropColours& colours, MachineChoice& choice);

// Asks for the loaf size to show and returns its group.
CapacityGroup choose_capacity(dos::Platform& platform, const BackdropColours& colours);

struct MachineDecision {
  MachineFormat format = format_dak;
  CapacityNote capacity_note = note_none;
};

// A listed make (exact, case-sensitive text) has its own format and notes;
// any other make follows the answers and never has a note.
MachineDecision decide_machine_format(std::string_view make, CapacityGroup group,
                                      const OtherMachineAnswers& answers);
MachineFormat other_machine_rule(const OtherMachineAnswers& answers);

// The two note lines on rows 6 and 7 of the first ingredient page; nothing
// for note_none.
void show_capacity_note(dos::Platform& platform, std::string_view make, CapacityNote note);

}  // namespace crumb
