// The three printouts of a shown recipe as they come out on paper: the full
// sheet, and the two index cards with their Epson ESC/P commands.
#pragma once

#include <string>

#include "common/printer_lines.h"
#include "common/setup_records.h"
#include "recipes/print_handoff.h"

namespace crumb {

// The sheet: plain text, amounts without their blanks, the capacity note
// when there is one, the notes at column 12.
void lay_out_recipe_sheet(Printout& out, const PrintHandoff& recipe);

// "right handed", "left handed" or empty, from the handedness as typed.
std::string hand_phrase(const std::string& handedness);

// The 3x5 card's front: header, then the ingredients in two condensed
// columns; the left column takes the odd line out, so a column reads in
// order down the left and then down the right.
void lay_out_card_3x5_front(Printout& out, const PrintHandoff& recipe, const PersonalInfo& baker);
// The back, printed after the card is turned: the notes and the closing
// commands.
void lay_out_card_3x5_back(Printout& out, const PrintHandoff& recipe);
// The 6x4 card: one column of ingredients, the notes below, the closing
// commands.
void lay_out_card_6x4(Printout& out, const PrintHandoff& recipe, const PersonalInfo& baker);

}  // namespace crumb
