// Placeholder until the terminal backend lands.
#include <cstdio>

#include "platform/terminal/terminal_main.h"

namespace dos {
int run_as_program(const char* program_name, void (*program)(Platform&)) {
  (void)program;
  std::fprintf(stderr, "%s: the terminal backend is not built yet\n", program_name);
  return 1;
}
}  // namespace dos
