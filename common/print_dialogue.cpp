/*
 * Runs a printout's question, key wait and printing in a fixed order through the caller's
 * functions, and places the lines of such screens.
 */
#include "common/print_dialogue.h"

#include <iterator>

#include "common/screen_text.h"

namespace crumb {

bool run_print_dialogue(dos::Platform& p, const PrintDialogue& dialogue) {
  // ask and print must be set, since calling an empty std::function throws.
  dialogue.ask();
  const dos::Key offered = dialogue.esc_leaves ? dos::key_space + dos::key_esc : dos::key_space;
  if (offered_key(p, offered) == dos::key_esc) return false;
  if (dialogue.printing) {
    dialogue.printing();
    p.present();  // it stands while the printout goes out
  }
  dialogue.print();
  return true;
}

void print_dialogue_lines(dos::Platform& p, std::span<const std::string_view> lines, int col) {
  // Lines beyond the third are dropped.
  static constexpr int kLineRows[] = {12, 14, 16};
  for (size_t i = 0; i < lines.size() && i < std::size(kLineRows); ++i)
    print_at(p, kLineRows[i], col, lines[i]);
}

}  // namespace crumb
