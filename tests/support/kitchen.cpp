/*
 * Gives a test a temporary directory of its own with a scripted platform working on it, and
 * removes both when the Kitchen is destroyed. Files go in and out byte for byte, so tests can
 * compare exact contents. Beside it, two functions turn a DOS error thrown by a call into a number
 * to compare.
 */
#include "tests/support/kitchen.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

namespace crumb::test {

namespace {
std::string make_temp_dir() {
  std::string templ = (fs::temp_directory_path() / "kitchen-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in templ, so it needs a writable buffer; the
  // return copies it out before templ goes.
  char* made = mkdtemp(templ.data());
  if (!made) throw std::runtime_error("mkdtemp failed");
  return made;
}
}  // namespace

// dir_ is declared before platform_, so the directory exists by the time the platform is built on
// it.
Kitchen::Kitchen(bool with_programs) : dir_(make_temp_dir()), platform_(dir_) {
  if (with_programs)
    for (const char* prog : {"ovenhall", "ovengate", "loafdesk.sec", "setbench.sec", "panfacts.pgm",
                             "crumbtxt.pgm", "guidepan.pgm", "bakelist.pgm"})
      put(prog, "");
}

Kitchen::~Kitchen() {
  std::error_code ec;
  // The error_code form reports failure without throwing, which a destructor must not do.
  fs::remove_all(dir_, ec);
}

void Kitchen::put(const std::string& name, const std::string& bytes) {
  std::ofstream out(dir_ + "/" + name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void Kitchen::put_data(const std::string& name) {
  std::ifstream in(std::string(CRUMB_DATA_DIR) + "/" + name, std::ios::binary);
  if (!in) throw std::runtime_error("no data file " + name);
  put(name, std::string(std::istreambuf_iterator<char>(in), {}));
}

void Kitchen::put_all_data() {
  for (const auto& e : fs::directory_iterator(CRUMB_DATA_DIR)) put_data(e.path().filename().string());
}

std::string Kitchen::get(const std::string& name) const {
  std::ifstream in(dir_ + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Kitchen::has(const std::string& name) const { return fs::exists(dir_ + "/" + name); }

void Kitchen::remove(const std::string& name) { fs::remove(dir_ + "/" + name); }

std::map<std::string, std::string> Kitchen::files() const {
  std::map<std::string, std::string> all;
  for (const auto& e : fs::directory_iterator(dir_))
    all[e.path().filename().string()] = get(e.path().filename().string());
  return all;
}

int error_of(const std::function<void()>& call) {
  try {
    call();
  } catch (const dos::DosError& e) {
    return e.number;
  }
  return -1;
}

int error_within_two_seconds(const std::function<void()>& call) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(2);
    const int error = error_of(call);
    // An exit status holds eight bits, so 255 stands for no error: 53 comes back as 53, -1 as 255.
    // _Exit runs no destructors, so the child leaves the parent's kitchen in place.
    std::_Exit(error < 0 || error > 254 ? 255 : error);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status)) return -2;
  return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

}  // namespace crumb::test
