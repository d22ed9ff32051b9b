/*
 * Sums widths from UTF-8 lead bytes without decoding: at size 20, an ASCII letter adds 10 and a
 * three-byte character 20.
 */
#include "engine/text/TextMetrics.h"

namespace engine {

float FixedTextMetrics::width(std::string_view utf8, float fontSize) const {
  float total = 0;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    total += lead < 0x80 ? fontSize * 0.5f : fontSize;
    i += len;
  }
  return total;
}

}  // namespace engine
