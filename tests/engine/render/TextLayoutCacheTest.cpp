// The renderer's remembered text layouts: each is what wrapping and measuring
// the text gives, by text, size and width, and layouts left unused go.
#include <gtest/gtest.h>

#include "engine/render/TextLayoutCache.h"
#include "engine/text/TextMetrics.h"
#include "engine/widgets/TextWrap.h"

namespace engine {
namespace {

TEST(TextLayoutCacheTest, ALayoutIsTheWrappedAndMeasuredText) {
  FixedTextMetrics metrics;
  TextLayoutCache cache(metrics);
  struct Case {
    const char* text;
    float fontSize, width;
  };
  // The same text at other widths and sizes wraps otherwise: each is its own layout.
  const Case cases[] = {{"一段会换行的文字 and words", 20, 0},   {"一段会换行的文字 and words", 20, 90},
                        {"一段会换行的文字 and words", 20, 150}, {"一段会换行的文字 and words", 26, 90},
                        {"line one\nline two, longer", 18, 0},   {"", 20, 0}};
  for (int pass = 0; pass < 2; ++pass) {  // made, then remembered
    for (const Case& c : cases) {
      const TextLayoutCache::Layout& layout = cache.layout(c.text, c.fontSize, c.width);
      const std::vector<std::string> lines = wrapText(metrics, c.text, c.fontSize, c.width);
      EXPECT_EQ(layout.lines, lines) << c.text << " at " << c.width;
      float widest = 0;
      for (const std::string& line : lines) widest = std::max(widest, metrics.width(line, c.fontSize));
      EXPECT_EQ(layout.widest, widest) << c.text << " at " << c.width;
      EXPECT_EQ(layout.lineHeight, metrics.lineHeight(c.fontSize));
    }
  }
  EXPECT_EQ(cache.size(), std::size(cases));
}

TEST(TextLayoutCacheTest, LayoutsUnusedForAWhileAreDropped) {
  FixedTextMetrics metrics;
  TextLayoutCache cache(metrics);
  cache.layout("一个计数 1", 20, 0);
  for (uint64_t frame = 0; frame <= TextLayoutCache::kKeepFrames + 30; ++frame) {
    cache.layout("每帧都画", 20, 0);
    cache.endFrame();
  }
  EXPECT_EQ(cache.size(), 1u);  // only the one drawn every frame
}

}  // namespace
}  // namespace engine
