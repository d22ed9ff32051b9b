// Reads an arbitrary body with an arbitrary format: the first byte gives the
// format's length, the format's bytes follow, the rest is the body. A format
// byte of 'L' reads a list of the letters after it (no record has a row of
// no fields, so an empty row format reads rows of one 'C').
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/net/MessageReader.h"
#include "support/Console.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static console::Capture quiet;
  quiet.clear();
  if (size == 0) return 0;
  const std::size_t formatLength = std::min<std::size_t>(data[0] % 32, size - 1);
  const std::string_view format(reinterpret_cast<const char*>(data + 1), formatLength);
  const std::span<const std::uint8_t> body(data + 1 + formatLength, size - 1 - formatLength);
  platform::MessageReader reader(15001, body);
  const std::size_t list = format.find('L');
  if (list == std::string_view::npos) {
    const platform::Fields fields = reader.readFmt(format);
    assert(fields.size() == format.size());
  } else {
    reader.readFmt(format.substr(0, list));
    const std::string_view row = format.substr(list + 1);
    reader.readList(row.empty() ? std::string_view("C") : row);
  }
  assert(reader.consumed() <= reader.size());
  assert(reader.remaining() == reader.size() - reader.consumed());
  return 0;
}
