// Runs a program function on the scripted platform to its end and says how
// it ended.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "platform/scripted_platform.h"

namespace crumb::test {

struct Ending {
  enum class How { switched, returned, waiting, failed };
  How how = How::returned;
  std::string program;  // switched: the program file it switched to
  int error = 0;        // failed: the DOS error number it left with
  bool operator==(const Ending&) const = default;
};

inline Ending switched_to(std::string program) { return {Ending::How::switched, std::move(program), 0}; }
inline Ending failed_with(int error) { return {Ending::How::failed, "", error}; }
inline const Ending returned{Ending::How::returned, "", 0};
// Still waiting for a key the script does not hold.
inline const Ending waiting{Ending::How::waiting, "", 0};

Ending run_to_end(const std::function<void(dos::Platform&)>& program, dos::ScriptedPlatform& p);

void PrintTo(const Ending& e, std::ostream* out);

}  // namespace crumb::test
