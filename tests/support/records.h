// The records of the kitchen's data files, built the way the programs write
// them: text items in quotes (a quote inside is not doubled here: a test
// that wants one doubled writes it so), numbers bare, each record ended by
// CR LF.
#pragma once

#include <string>
#include <vector>

namespace crumb::test {

// A name list (BREAD.NAM): the count as given, then each name on a line.
inline std::string list_of(const std::vector<std::string>& names, const std::string& count) {
  std::string s = count + "\r\n";
  for (const std::string& name : names) s += "\"" + name + "\"\r\n";
  return s;
}
inline std::string list_of(const std::vector<std::string>& names, int count) {
  return list_of(names, std::to_string(count));
}
inline std::string list_of(const std::vector<std::string>& names) {
  return list_of(names, static_cast<int>(names.size()));
}

// A name list holding "Loaf 1" to "Loaf <names_held>" (all of them, when
// negative) under the count, or under count_text when one is given.
inline std::string name_list(int count, int names_held = -1, const std::string& count_text = "") {
  if (names_held < 0) names_held = count;
  std::vector<std::string> names;
  for (int n = 1; n <= names_held; ++n) names.push_back("Loaf " + std::to_string(n));
  return list_of(names, count_text.empty() ? std::to_string(count) : count_text);
}

// An ingredient line of a recipe file: name, class, amount, measure.
inline std::string ingredient(const std::string& name, const std::string& cls, const std::string& amount,
                              const std::string& measure) {
  return "\"" + name + "\"," + cls + ",\"" + amount + "\",\"" + measure + "\"\r\n";
}
inline std::string ingredient(const std::string& name, int cls, const std::string& amount,
                              const std::string& measure) {
  return ingredient(name, std::to_string(cls), amount, measure);
}

// The bread machine record (BMACH.INF): the make and its features, then the
// six purchase details.
inline std::string machine_record(const std::string& make, const std::string& capacity = "1.5",
                                  const std::string& dough = "yes", const std::string& raisin = "no",
                                  const std::string& pan = "solid") {
  return "\"" + make + "\"," + capacity + ",\"" + dough + "\",\"" + raisin + "\",\"" + pan +
         "\",\"BM-1\",\"77\",\"Corner Hardware\",\"11/14/93\",\"$129.95\",\"11/14/94\"\r\n";
}

// The baker's record (PERSON.INF): first name, city, years in the kitchen,
// bakes by hand, handedness (the last two as typed).
inline std::string person_record(const std::string& name, const std::string& city, const std::string& years,
                                 const std::string& by_hand, const std::string& hand) {
  return "\"" + name + "\",\"" + city + "\"," + years + ",\"" + by_hand + "\",\"" + hand + "\"\r\n";
}

}  // namespace crumb::test
