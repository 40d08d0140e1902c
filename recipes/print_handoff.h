// "RECSTAY.DAT": the recipe exactly as the read task showed it (loading
// order, rescaled amounts), handed to the printouts.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace crumb {

// One shown ingredient; the file holds its items in this order.
struct PrintLine {
  std::string ingredient_name;
  std::string measure;
  std::string amount;  // as shown: a number text keeps its leading blank
};

struct PrintHandoff {
  std::string recipe_name;
  float machine_format = 0;  // 1 dak, 2 pan, 3 toa, 4 hit
  std::string make;
  float capacity_note = 0;         // 0 none, 1 no large machine, 2 no small machine
  std::vector<PrintLine> lines;    // the ingredient_count item counts them
  std::vector<std::string> notes;  // the note_count item counts them
};

// Replaces the file: the header (name, format, line count, note count, make,
// note), one record per line, one per note.
void write_print_handoff(dos::Platform& platform, const PrintHandoff& handoff);
// Reads the file back, trusting the header's counts: 53 when it is missing,
// 62 when it is shorter than they say.
PrintHandoff read_print_handoff(dos::Platform& platform);

}  // namespace crumb
