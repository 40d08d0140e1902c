// Keys for a run of answers at the line editor.
#pragma once

#include <string>
#include <vector>

namespace crumb::test {

// The answers typed one after another, each ended by Enter.
inline std::string typed_answers(const std::vector<std::string>& typed) {
  std::string keys;
  for (const std::string& t : typed) keys += t + "\r";
  return keys;
}

}  // namespace crumb::test
