/*
 * Wraps the platform's cursor, print and key calls into small helpers that keep no state of their
 * own.
 */
#include "common/screen_text.h"

namespace crumb {

void print_at(dos::Platform& p, int row, int col, std::string_view text) {
  p.locate(row, col);
  p.print(text);
}

void print_in_row(dos::Platform& p, std::string_view text) {
  // The cursor's own column counts as free: at column 78 of 80, 81 - 78 leaves room for 3
  // characters.
  const auto room = static_cast<size_t>(dos::kCols + 1 - p.video().col);
  p.print(text.substr(0, room));
}

void print_pieces(dos::Platform& p, int row, int col, std::initializer_list<Piece> pieces) {
  p.locate(row, col);
  for (const Piece& piece : pieces) {
    p.color(piece.fg, dos::Colour::light_grey);
    p.print(piece.text);
  }
  p.color(dos::Colour::black, dos::Colour::light_grey);
}

dos::Key offered_key(dos::Platform& p, std::string_view offered) {
  for (;;) {
    dos::Key k = p.wait_key();
    // The length test comes first, so k[0] is read only from a key of exactly one character.
    if (k.size() == 1 && offered.find(k[0]) != std::string_view::npos) return k;
  }
}

dos::Key typed_key(dos::Platform& p) {
  for (;;) {
    dos::Key k = p.wait_key();
    if (!k.empty() && !dos::is_extended(k)) return k;
  }
}

bool tab_to(dos::Platform& p, int col) {
  // A cursor already at the column stays on its row: zero blanks are asked for and the result is
  // false.
  if (p.video().col > col) {
    p.locate(p.video().row + 1, col);
    return true;
  }
  p.print_char(' ', col - p.video().col);
  return false;
}

bool is_yes(const dos::Key& key) { return key == "Y" || key == "y"; }

}  // namespace crumb
