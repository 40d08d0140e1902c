#include "common/loaf_backdrop.h"

#include <cstdint>

#include "common/basic_round.h"

namespace crumb {

namespace {

using dos::Colour;

enum Part { S, C, M1, M2 };  // surround, crust, crumb top, crumb

struct Run {
  Part part;
  int length;
};

struct Row {
  Run runs[5];
};

// Each part's glyph and colours; the surround takes the program's pair.
struct Look {
  std::uint8_t glyph;
  Colour fg, bg;
};
constexpr Look kLooks[] = {
    {179, Colour::black, Colour::black},              // S: vertical lines, in the program's pair
    {176, Colour::brown, Colour::dark_grey},          // C: light shade
    {179, Colour::light_grey, Colour::bright_white},  // M1: vertical lines
    {180, Colour::light_grey, Colour::bright_white},  // M2: right tees
};

// Rows 1 to 14; rows 15 to 23 repeat the last one.
constexpr Row kRows[] = {
    {{{S, 80}}},
    {{{S, 18}, {C, 47}, {S, 15}}},
    {{{S, 15}, {C, 5}, {M1, 41}, {C, 8}, {S, 11}}},
    {{{S, 9}, {C, 8}, {M1, 48}, {C, 10}, {S, 5}}},
    {{{S, 8}, {M2, 62}, {C, 6}, {S, 4}}},
    {{{S, 7}, {M2, 65}, {C, 5}, {S, 3}}},
    {{{S, 6}, {M2, 67}, {C, 5}, {S, 2}}},
    {{{S, 5}, {M2, 69}, {C, 5}, {S, 1}}},
    {{{S, 5}, {M2, 69}, {C, 5}, {S, 1}}},
    {{{S, 6}, {M2, 67}, {C, 5}, {S, 2}}},
    {{{S, 7}, {M2, 65}, {C, 5}, {S, 3}}},
    {{{S, 8}, {M2, 63}, {C, 5}, {S, 4}}},
    {{{S, 7}, {M2, 65}, {C, 5}, {S, 3}}},
    {{{S, 6}, {M2, 67}, {C, 5}, {S, 2}}},
    {{{S, 5}, {M2, 69}, {C, 4}, {S, 2}}},
};

}  // namespace

void draw_loaf_backdrop(dos::Platform& p, const BackdropColours& colours) {
  const int fg = basic_round(colours.backdrop_fg);
  const int bg = basic_round(colours.backdrop_bg);
  p.color(fg, bg);
  p.cls();
  p.set_border(Colour::magenta);
  for (int r = 1; r <= 23; ++r) {
    const Row& row = kRows[r <= 15 ? r - 1 : 14];
    p.locate(r, 1);
    for (const Run& run : row.runs) {
      if (run.length == 0) break;
      const Look& look = kLooks[run.part];
      if (run.part == S) {
        p.color(fg, bg);
      } else {
        p.color(look.fg, look.bg);
      }
      p.print_char(look.glyph, run.length);
    }
  }
  p.color(Colour::black, Colour::light_grey);
  p.locate(24, 1);
}

}  // namespace crumb
