// The words the set-up pages build their sentences from: the stored
// answers read back, and the capacity of a machine named in full.
#pragma once

#include <string>
#include <string_view>

namespace crumb {

// How much kitchen experience the years are. Ten years, between "more than
// enough" (below ten) and "a whole lot of" (above), counts as a whole lot.
std::string_view experience_phrase(float years);

// An answer meant as no: exactly "n", "N", "no" or "NO" (case counts:
// "No" is not one).
bool means_no(std::string_view answer);
// A handedness answer: exactly "L" or "l", "R" or "r".
bool means_left(std::string_view answer);
bool means_right(std::string_view answer);

// "You DO have " (for a stored "yes") or "You DO NOT have ", the article
// and what the machine has.
std::string have_sentence(std::string_view answer, std::string_view article, std::string_view what);

// The loaf capacities in key order (key n is entry n - 1), each with its
// words; 1.25 and 1.5 are written with the glyph of a quarter and a half.
struct Capacity {
  float pounds;
  std::string_view words;
};
inline constexpr Capacity kCapacities[4] = {
    {1.0f, "One (1) pound loaf"},
    {1.25f, "One and a quarter (1\xac) pound loaf"},
    {1.5f, "One and a half (1\xab) pound loaf"},
    {2.0f, "Two (2) pound loaf"},
};
// The words of a capacity; empty for one not in the table.
std::string_view capacity_words(float pounds);

}  // namespace crumb
