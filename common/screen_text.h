// Small screen idioms of the backdrop screens: text at a position, a row of
// pieces in their own colours, and the key reads that take only offered
// keys or typed characters.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/platform.h"

namespace crumb {

void print_at(dos::Platform& p, int row, int col, std::string_view text);

// Prints at the cursor as much of the text as its row holds: a name too long
// for the screen ends at column 80 instead of running on into the next row.
void print_in_row(dos::Platform& p, std::string_view text);

// One piece of a row: its text in its own foreground on light grey.
struct Piece {
  dos::Colour fg;
  std::string_view text;
};
// Prints the pieces one after another from the position; leaves black on
// light grey set.
void print_pieces(dos::Platform& p, int row, int col, std::initializer_list<Piece> pieces);

// The next of the offered single keys (Space and Esc named as dos::key_space
// and dos::key_esc); every other key is dropped. Returns the key as typed.
dos::Key offered_key(dos::Platform& p, std::string_view offered);

// Y or y.
bool is_yes(const dos::Key& key);

// The next key that types a character; arrows and the other extended keys
// are passed over.
dos::Key typed_key(dos::Platform& p);

// Moves on to a column of the cursor's row, blanking the way there; from
// past it, to that column of the next row, and then returns true.
bool tab_to(dos::Platform& p, int col);

}  // namespace crumb
