// The key decoder over any bytes and times: every byte pair is a byte and
// the milliseconds since the one before.
#include <cstddef>
#include <cstdint>

#include "platform/terminal/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dos::KeyDecoder decoder;
  std::int64_t now = 0;
  dos::Key key;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    now += data[i + 1];
    decoder.tick(now);
    decoder.feed(data[i], now);
    while (decoder.next(key)) {
      if (key.empty() || key.size() > 2) __builtin_trap();  // one byte, or an extended key
    }
    (void)decoder.ms_until_due(now);
  }
  decoder.tick(now + 1000);
  while (decoder.next(key)) {
  }
  return 0;
}
