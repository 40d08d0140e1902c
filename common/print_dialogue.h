// The dialogue in front of every printout of the suite: a screen that asks,
// Space to print (and Esc to leave, where the screen offers it), then the
// screen that stands while the printout goes out.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "platform/platform.h"

namespace crumb {

// What one printout's dialogue draws and does; each caller brings its own
// screens and texts (print_prompt_box with its lines, the hub's alert box,
// a backdrop page).
struct PrintDialogue {
  std::function<void()> ask;                 // draws the question
  std::function<void()> printing = nullptr;  // draws the printing screen; none: the question stands
  std::function<void()> print;               // lays out and sends the printout
  bool esc_leaves = true;                    // false: Space alone is taken
};

// Draws the question and waits for Space or Esc; every other key is taken
// and dropped. Esc returns false: nothing is printed. Space draws the
// printing screen, puts it on the terminal before the first byte goes to
// the printer, prints and returns true.
bool run_print_dialogue(dos::Platform& platform, const PrintDialogue& dialogue);

// The lines of a dialogue's screen: up to three, on rows 12, 14 and 16 from
// the column, in the colours the screen's box or backdrop left.
void print_dialogue_lines(dos::Platform& platform, std::span<const std::string_view> lines, int col);

}  // namespace crumb
