// Sprite-sheet descriptions arrive in update packages: any bytes must parse
// without a crash, and every frame read has a size that is not negative.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/resources/SheetPlist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const engine::SheetFrame& frame : engine::parseSheetPlist(text)) {
    if (frame.width < 0 || frame.height < 0) std::abort();
  }
  return 0;
}
