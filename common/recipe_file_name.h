// Where a stored recipe lives on disk: the file its name gives.
#pragma once

#include <string>
#include <string_view>

namespace crumb {

// The first four characters of the name (the whole name when shorter)
// followed by ".BRD"; stems that differ only in case name one file.
std::string recipe_file_name(std::string_view recipe_name);
// That file as the file layer names it ("Rye Bread" and "Rye" both keep
// RYE.BRD: the stem's trailing blanks go), so that two names can be told to
// share a file; "" for a name whose file no file name can stand for.
std::string recipe_file_as_stored(std::string_view recipe_name);

}  // namespace crumb
