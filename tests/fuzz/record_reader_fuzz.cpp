// The record reader over any bytes: texts and numbers read in the order the
// input's first byte chooses, until the end or a failure of the record form.
#include <cstddef>
#include <cstdint>

#include "common/record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  crumb::RecordFile f;
  f.name = "FUZZ.DAT";
  f.data.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::uint8_t order = data[0];
  try {
    for (int i = 0; !crumb::at_end_of_file(f) && i < 100000; ++i) {
      if (order >> (i % 8) & 1) {
        crumb::read_text(f);
      } else {
        crumb::read_number(f);
      }
    }
  } catch (const dos::DosError&) {
  }
  return 0;
}
