/*
 * Wraps and measures a text once for each combination of text, font size and width, then hands
 * back the stored result for as long as it keeps being used.
 */
#include "engine/render/TextLayoutCache.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "engine/text/TextMetrics.h"
#include "engine/widgets/TextWrap.h"

namespace engine {

std::size_t TextLayoutCache::KeyHash::operator()(const Key& key) const {
  std::size_t hash = std::hash<std::string>{}(key.text);
  for (float value : {key.fontSize, key.width}) hash = hash * 1000003u ^ std::bit_cast<uint32_t>(value);
  return hash;
}

const TextLayoutCache::Layout& TextLayoutCache::layout(const std::string& text, float fontSize, float width) {
  // An unordered_map leaves its elements in place when it grows, so references returned earlier in
  // the frame survive this insertion.
  auto [at, added] = layouts_.try_emplace(Key{text, fontSize, width});
  Entry& entry = at->second;
  entry.lastUsed = frame_;
  if (added) {
    entry.layout.lines = wrapText(metrics_, text, fontSize, width);
    for (const std::string& line : entry.layout.lines)
      entry.layout.widest = std::max(entry.layout.widest, metrics_.width(line, fontSize));
    entry.layout.lineHeight = metrics_.lineHeight(fontSize);
  }
  return entry.layout;
}

void TextLayoutCache::endFrame() {
  ++frame_;
  constexpr uint64_t kSweepEvery = 30;
  if (frame_ % kSweepEvery != 0) return;
  // Runs only every 30th frame, so a layout last used in frame 10 goes at frame 180, not at 161.
  std::erase_if(layouts_, [this](const auto& item) { return item.second.lastUsed + kKeepFrames < frame_; });
}

}  // namespace engine
