// The bread-machine makes the suite knows, in the order its menus list them
// (key 1 to 9), the last standing for any other make.
#pragma once

#include <string_view>

namespace crumb {

inline constexpr std::string_view kMachineMakeNames[9] = {
    "Welbilt (DAK)", "Panasonic", "Toastmaster", "Hitachi", "Regal", "Sanyo", "Maxim", "Zojirushi", "Other",
};
inline constexpr int kListedMakeCount = 8;  // keys 1 to 8 name a make; 9 is Other

}  // namespace crumb
