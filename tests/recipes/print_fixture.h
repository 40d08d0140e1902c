// A small shown recipe and what each printout makes of it, byte for byte.
#pragma once

#include <string>

#include "common/setup_records.h"
#include "recipes/print_handoff.h"

namespace crumb::test {

inline std::string blanks(int n) { return std::string(n, ' '); }

// Four lines, the last amount a number text (blank, then 1.42), two notes.
inline PrintHandoff oat_bread() {
  PrintHandoff r;
  r.recipe_name = "Honey Oat Bread";
  r.machine_format = 3;
  r.make = "Toastmaster";
  r.capacity_note = 0;
  r.lines = {{"Dry yeast", "tsps", "1.5"},
             {"Bread flour", "cups", "3"},
             {"Honey", "tbsps", "2"},
             {"Butter", "oz", " 1.42"}};
  r.notes = {"Bake on light crust.", "Cool before slicing."};
  return r;
}

inline PersonalInfo ann() { return PersonalInfo{"Ann", "Dover", 12, "N", "R"}; }

// clang-format off
// One printed line a source line; the ruler counts columns from 1.
//            1         2         3         4         5         6         7
//   1234567890123456789012345678901234567890123456789012345678901234567890

// The sheet of oat_bread(): amounts without their blanks at column 23.
inline const std::string kOatSheet =
    "                       Honey Oat Bread\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "                      1.5   tsps   Dry yeast\r\n"
    "                      3     cups   Bread flour\r\n"
    "                      2     tbsps  Honey\r\n"
    "                      1.42  oz     Butter\r\n"
    "\r\n"
    "\r\n"
    "           Recipe Notes :\r\n"
    "\r\n"
    "           Bake on light crust.\r\n"
    "           Cool before slicing.\r\n";

inline const std::string kOatCardHeader3x5 =
    "\x1b@\r\n"
    " Recipe for : \x1b" "EHoney Oat Bread\r\n"
    "\x1b" "F\r\n"
    " Compiled  for : Ann of Dover.\r\n"
    "               (a right handed baker.)\r\n"
    "\x0f\r\n";

// Rows: lines 1 and 3, lines 2 and 4; amounts as held.
inline const std::string kOatCard3x5Front = kOatCardHeader3x5 +
    " 1.5  tsps   Dry yeast                2    tbsps  Honey\r\n"
    " 3    cups   Bread flour               1.42oz     Butter\r\n";

inline const std::string kCardClosing = "\x1b" "9\r\n" "\x12\r\n" "\x1b@\r\n";

inline const std::string kOatCard3x5Back =
    "\r\n"
    "\r\n"
    "\r\n"
    " Recipe Notes :\r\n"
    "\r\n"
    " Bake on light crust.\r\n"
    " Cool before slicing.\r\n" + kCardClosing;

inline const std::string kOatCard6x4 =
    "\x1b@\r\n"
    " Recipe for :  Honey Oat Bread\r\n"
    "\x1b" "F\r\n"
    " Compiled  for : Ann of Dover.\r\n"
    "               (a right handed baker.)\r\n"
    "\x0f\r\n"
    "                   1.5    tsps   Dry yeast\r\n"
    "                   3      cups   Bread flour\r\n"
    "                   2      tbsps  Honey\r\n"
    "                    1.42  oz     Butter\r\n"
    "\r\n"
    "\r\n"
    " Recipe Notes :\r\n"
    "\r\n"
    "         Bake on light crust.\r\n"
    "         Cool before slicing.\r\n" + kCardClosing;
// clang-format on

}  // namespace crumb::test
