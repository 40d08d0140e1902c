// The output layer's frames over any choices: the first byte picks the
// terminal (xterm or GNU screen, 16 colours or 24-bit), the others build
// the frames (tests/support/terminal_model/frame_replay.h); every frame is
// replayed through the terminal model and must show as video memory holds
// it. Only the first kilobyte counts: some hundred frames, enough for any
// sequence of them, and the runs stay quick.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "tests/support/terminal_model/frame_replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  size = std::min<std::size_t>(size, 1024);
  const crumb::test::TerminalKind& kind = crumb::test::kTerminalKinds[data[0] % 4];
  std::size_t at = 1;
  const std::function<int(int)> choose = [&](int n) {
    if (at >= size) return -1;
    int value = data[at++];
    if (n > 256 && at < size) value = value << 8 | data[at++];
    return value % n;
  };
  const std::string found = crumb::test::replay_stress_frames(kind, choose);
  if (!found.empty()) {
    std::fprintf(stderr, "%s: %s\n", crumb::test::describe(kind).c_str(), found.c_str());
    __builtin_trap();
  }
  return 0;
}
