// The DOS file layer's name rules, apart so they can be tested alone.
#pragma once

#include <string>
#include <string_view>

namespace dos {

// The canonical form of a plain 8.3 name of the current directory: the
// stem's trailing blanks dropped, letters in upper case ("Rye .brd" gives
// "RYE.BRD"). Error 64 for anything else: a slash, a backslash, "..", a
// control character, a wildcard, an empty stem, a stem over 8 or an
// extension over 3 characters.
std::string canonical_dos_name(std::string_view name);
// Whether a canonical name matches a DOS wildcard pattern such as "*.TMP".
bool matches_dos_pattern(std::string_view name, std::string_view pattern);
// Removes the temporary files that writes killed half way left in the
// directory; only the platform's own temporaries, only plain files.
void remove_stale_temporaries(const std::string& directory);

}  // namespace dos
