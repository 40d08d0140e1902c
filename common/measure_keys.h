// The ten measure keys with their words, as the recipe screens and the
// worksheet list them; each lays the lines out its own way.
#pragma once

#include <string_view>

namespace crumb {

// Keys 1 to 9, then 0.
inline constexpr std::string_view kMeasureKeyLines[10] = {
    "1.  teaspoon", "2.  tablespoon",  "3.  cup",   "4.  ounce", "5.  pinch",
    "6.  can",      "7.  extra-large", "8.  large", "9.  small", "0.  Null prefix",
};

}  // namespace crumb
