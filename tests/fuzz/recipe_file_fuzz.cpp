// The recipe file and name list readers over any file: read through the
// file layer of a kitchen of the fuzzer's own.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/scripted_platform.h"
#include "recipes/recipe_files.h"

namespace {

const std::string& kitchen() {
  static const std::string dir = [] {
    // In memory where the machine has such a folder: the fuzzer writes a
    // file for every input.
    char path[] = "/dev/shm/crumb-fuzz-XXXXXX";
    if (::access("/dev/shm", W_OK) != 0) std::strcpy(path, "/tmp/crumb-fuzz-XXXXXX");
    return std::string(::mkdtemp(path));
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const char* name : {"/RYE.BRD", "/BREAD.NAM"}) {
    std::ofstream(kitchen() + name, std::ios::binary | std::ios::trunc) << bytes;
  }
  static dos::ScriptedPlatform p(kitchen());
  try {
    crumb::RecipeFile recipe;
    crumb::read_recipe_file(p, "Rye", recipe);
  } catch (const dos::DosError&) {
  }
  try {
    crumb::RecipeNameList list;
    crumb::read_recipe_names(p, list, crumb::NameListRead::first_200);
  } catch (const dos::DosError&) {
  }
  return 0;
}
