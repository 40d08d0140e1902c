#include "common/recipe_file_name.h"

namespace crumb {

std::string recipe_file_name(std::string_view recipe_name) {
  return std::string(recipe_name.substr(0, 4)) + ".BRD";
}

}  // namespace crumb
