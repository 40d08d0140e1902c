/*
 * Turns stored set-up answers into the wording of sentences, by plain comparison and without any
 * state.
 */
#include "setup/baker_words.h"

namespace crumb {

std::string_view experience_phrase(float years) {
  // Tested in rising order, so each limit below starts the next range: 5 years is already more
  // than enough.
  if (years <= 1) return "a little";
  if (years < 5) return "a fair amount of";
  if (years < 10) return "more than enough";
  return "a whole lot of";
}

bool means_no(std::string_view a) { return a == "n" || a == "N" || a == "no" || a == "NO"; }
bool means_left(std::string_view a) { return a == "L" || a == "l"; }
bool means_right(std::string_view a) { return a == "R" || a == "r"; }

std::string_view capacity_words(float pounds) {
  for (const Capacity& c : kCapacities)
    if (c.pounds == pounds) return c.words;
  return {};
}

std::string have_sentence(std::string_view answer, std::string_view article, std::string_view what) {
  // Anything but yes in exactly that spelling, an empty answer too, reads as DO NOT.
  return std::string(answer == "yes" ? "You DO have " : "You DO NOT have ") + std::string(article) +
         std::string(what);
}

}  // namespace crumb
