// What a program started from the hub finds on the screen: every cell
// holds something, so a test sees which cells the program drew over.
#pragma once

#include <string>
#include <vector>

#include "platform/scripted_platform.h"

namespace crumb::test {

// Fills all 25 rows with a pattern of letters in varying colours, then sets
// the colours a started program finds.
void fill_screen(dos::Platform& platform);

// A block of cells: rows top to bottom, columns left to right.
struct Area {
  int top, left, bottom, right;
};

// The cells outside every area that differ between the two screens, as
// "row,col" texts; empty when none does.
std::vector<std::string> changed_outside(const dos::Video& before, const dos::Video& after,
                                         const std::vector<Area>& areas);

}  // namespace crumb::test
