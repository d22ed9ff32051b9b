/*
 * Turns a list of frame names into an action that swaps a sprite's picture as time passes. The
 * rectangles are looked up once, when the action is built, and playing works from that list alone.
 * Progress picks an index, and the sprite is touched only when the index changes. Looping, or
 * removal at the end, comes from wrapping the action in another one.
 */
#include "engine/actions/SheetAnimation.h"

#include <cmath>

#include "engine/actions/Composites.h"
#include "engine/widgets/Sprite.h"

namespace engine {

namespace {

// Shows frame k of `frames` during the k-th stretch of `secondsPerFrame`.
class FrameAnimation final : public IntervalAction {
 public:
  FrameAnimation(std::vector<SpriteFrame> frames, double secondsPerFrame)
      : IntervalAction(secondsPerFrame * static_cast<double>(frames.size())), frames_(std::move(frames)) {}
  void update(double t) override {
    auto* sprite = dynamic_cast<Sprite*>(target());
    if (!sprite || frames_.empty()) return;
    // The small addition keeps a frame boundary that rounding left just short, such as
    // 2.9999999999, from showing the previous frame again.
    auto index = static_cast<std::size_t>(std::floor(t * static_cast<double>(frames_.size()) + 1e-9));
    // t = 1 gives an index one past the end, so the last frame is held.
    if (index >= frames_.size()) index = frames_.size() - 1;
    if (index == shown_) return;
    shown_ = index;
    sprite->setSpriteFrame(frames_[index]);
  }
  void addMemory(MemorySpan& span) const override { span.add(this, sizeof(*this)); }

 protected:
  // An index no frame has, so the first update after every start sets a picture, frame 0 included.
  void begin(Node&) override { shown_ = frames_.size(); }

 private:
  std::vector<SpriteFrame> frames_;
  std::size_t shown_ = 0;
};

std::vector<SpriteFrame> resolveFrames(Resources& resources, const std::string& plist,
                                       const std::vector<std::string>& names) {
  std::vector<SheetFrame> sheet = resources.sheetFrames(plist);
  std::vector<SpriteFrame> frames;
  frames.reserve(names.size());
  for (const std::string& name : names) {
    // A name the sheet lacks keeps its place with `found` false, so the frame count and the timing
    // stay as asked.
    SpriteFrame frame{plist, name, {}, false};
    for (const SheetFrame& f : sheet) {
      if (f.name != name) continue;
      frame.rect = RectF{static_cast<float>(f.x), static_cast<float>(f.y), static_cast<float>(f.width),
                         static_cast<float>(f.height)};
      frame.found = true;
      break;
    }
    frames.push_back(std::move(frame));
  }
  return frames;
}

}  // namespace

std::vector<std::string> sheetFrameNames(const std::string& prefix, int first, int last) {
  std::vector<std::string> names;
  // 9 to 10 gives "09" and "10"; `first` above `last` gives an empty list.
  for (int i = first; i <= last; ++i)
    names.push_back(prefix + (i < 10 ? "0" : "") + std::to_string(i) + ".png");
  return names;
}

ActionPtr animateSheet(Resources& resources, const std::string& plist,
                       const std::vector<std::string>& frameNames, double secondsPerFrame,
                       SheetAnimationOptions options) {
  ActionPtr frames =
      std::make_unique<FrameAnimation>(resolveFrames(resources, plist, frameNames), secondsPerFrame);
  if (options.loop) return repeatForever(std::move(frames));
  if (options.removeAtEnd) return sequenceOf(std::move(frames), removeSelf());
  return frames;
}

}  // namespace engine
