#pragma once

#include <cmath>

namespace crumb {

// A number used as a position, colour or index: nearest whole number,
// halves to the even one (2.5 gives 2, 3.5 gives 4).
inline int basic_round(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace crumb
