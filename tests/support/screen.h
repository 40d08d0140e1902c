// The whole screen as UTF-8 text, 25 lines of 80 characters each ended by a
// newline, for comparing with a screen written out in a test.
#pragma once

#include <string>

#include "platform/scripted_platform.h"

namespace crumb::test {

std::string screen_utf8(const dos::Video& video);
inline std::string screen_utf8(const dos::ScriptedPlatform& p) { return screen_utf8(p.video()); }

}  // namespace crumb::test
