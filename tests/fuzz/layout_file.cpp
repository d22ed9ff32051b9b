// Layout files can arrive in resource updates: any bytes given to the layout
// loader must build a tree or report an error, never crash or read astray.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/layout/LayoutLoader.h"
#include "engine/text/TextMetrics.h"
#include "tests/engine/testing/FakeResources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::testing::FakeResources resources;
  static engine::FixedTextMetrics metrics;
  static const engine::LayoutLoader loader({resources, metrics});
  std::string text(reinterpret_cast<const char*>(data), size);
  engine::LayoutResult result = loader.parse(text, "fuzz.layout");
  if (result) {
    (void)result.root->findByPath("a/#1");
  }
  return 0;
}
