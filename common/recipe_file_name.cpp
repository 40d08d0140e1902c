/*
 * Builds a recipe's file name from its first four characters, so "Rye Bread" and "Rye Rolls" share
 * one file.
 */
#include "common/recipe_file_name.h"

#include "platform/dos_error.h"
#include "platform/dos_files.h"

namespace crumb {

std::string recipe_file_name(std::string_view recipe_name) {
  return std::string(recipe_name.substr(0, 4)) + ".BRD";
}

std::string recipe_file_as_stored(std::string_view recipe_name) {
  try {
    return dos::canonical_dos_name(recipe_file_name(recipe_name));
  } catch (const dos::DosError&) {
    return "";
  }
}

}  // namespace crumb
