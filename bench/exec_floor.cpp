// The floor under a program switch: the least a key that starts another
// program and its first screen can cost. In raw mode it waits for one key,
// then execs itself as the next program, which writes a screen's bytes
// (read from a file) in one write and waits.
// Usage: exec_floor SCREEN_FILE
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>

namespace {

void wait_for_key() {
  char c;
  while (read(0, &c, 1) < 0) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--show") == 0) {
    static char screen[1 << 20];
    const int fd = open(argv[2], O_RDONLY);
    const ssize_t n = fd < 0 ? 0 : read(fd, screen, sizeof screen);
    if (n > 0) (void)!write(1, screen, static_cast<size_t>(n));
    wait_for_key();
    return 0;
  }
  if (argc != 2) return 2;
  termios raw{};
  tcgetattr(0, &raw);
  cfmakeraw(&raw);
  tcsetattr(0, TCSANOW, &raw);
  wait_for_key();
  char* next[] = {argv[0], const_cast<char*>("--show"), argv[1], nullptr};
  execv("/proc/self/exe", next);
  return 1;
}
