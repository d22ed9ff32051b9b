#pragma once
// How a text command lays out: the lines it wraps into, the width of the widest
// and the height of a line, remembered from frame to frame. Shaping the same
// labels' lines again at every redraw of the boxes under them was about a tenth
// of a busy frame. Layouts unused for a while are dropped, so changing counters
// do not grow it without bound.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class TextMetrics;

class TextLayoutCache {
 public:
  struct Layout {
    std::vector<std::string> lines;  // wrapText's lines
    float widest = 0;                // the widest line's width
    float lineHeight = 0;
  };

  explicit TextLayoutCache(const TextMetrics& metrics) : metrics_(metrics) {}

  // `text` at `fontSize` wrapped within `width` (0: not wrapped); stays valid until endFrame().
  const Layout& layout(const std::string& text, float fontSize, float width);
  // Ends a frame: drops the layouts unused for `kKeepFrames` frames.
  void endFrame();
  std::size_t size() const { return layouts_.size(); }

  static constexpr uint64_t kKeepFrames = 150;

 private:
  struct Key {
    std::string text;
    float fontSize, width;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    Layout layout;
    uint64_t lastUsed = 0;
  };

  const TextMetrics& metrics_;
  std::unordered_map<Key, Entry, KeyHash> layouts_;
  uint64_t frame_ = 0;
};

}  // namespace engine
