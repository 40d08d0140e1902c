// The number readers over any text: the value of a text, the line editor's
// test of a typed number, and the texts of what they read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/number_text.h"
#include "platform/number_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = crumb::text_value(text);
  (void)crumb::number_text(static_cast<float>(value));
  float answer = 0;
  if (dos::parse_number_answer(text, answer)) (void)crumb::record_number_form(answer);
  return 0;
}
