#pragma once
// What a frame draws: the scene walk turns the visible node tree into a flat
// list of commands in back-to-front order, and a renderer consumes the list.
// Coordinates are design space (640 x 1136, origin bottom-left, y up).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/ArtLook.h"

namespace engine {

struct Color4 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Color4&, const Color4&) = default;
};

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  friend bool operator==(const Affine&, const Affine&) = default;
};

struct RectF {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const RectF&, const RectF&) = default;
};

enum class DrawKind : uint8_t {
  FilledRect,   // `local` filled with `color`
  Image,        // `image` (a resource path or a sheet frame name), `source` within it, drawn to `local`
  Placeholder,  // missing art: `local` drawn in the flat theme as what `art` says it is
  Text,         // `text` laid out in `local` (width 0 = one line), `fontSize`, `color`, outline
  PushClip,     // clip following commands to `local` (transformed) until the matching PopClip
  PopClip,
};

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVAlign : uint8_t { Top, Center, Bottom };

struct DrawCommand {
  DrawKind kind = DrawKind::FilledRect;
  Affine transform;   // node space -> design space
  RectF local;        // rectangle in node space
  Color4 color;       // tint (images) or fill / text colour; alpha already includes opacity
  std::string image;  // Image: resource path, or "sheet.plist#frame" for a sheet frame
  RectF source;       // Image: pixel rectangle within the image; width 0 = whole image
  bool flipX = false, flipY = false;
  // Nine-slice insets in source pixels (Image only); all 0 = plain stretch.
  float capLeft = 0, capRight = 0, capTop = 0, capBottom = 0;
  std::string text;  // Text: UTF-8
  float fontSize = 20;
  std::string fontPath;  // Text: empty = the system font
  Color4 outlineColor;
  float outlineWidth = 0;  // 0 = no outline
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Top;
  ArtLook art;  // Placeholder, and Image (drawn so when the file does not load)
  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

// The commands of one frame. Clearing keeps the commands' storage: the next
// frame's commands are written over the last ones in place, so a steady scene
// allocates nothing (a text or path no longer than the one before reuses its
// buffer) and touches no fresh page to draw.
class DrawList {
 public:
  using const_iterator = std::vector<DrawCommand>::const_iterator;
  using iterator = std::vector<DrawCommand>::iterator;

  // A command with every field at its default, at the end of the list.
  DrawCommand& add() {
    if (size_ == slots_.size()) {
      slots_.emplace_back();
    } else {
      // Move-assigning from a fresh command keeps the strings' buffers.
      slots_[size_] = DrawCommand{};
    }
    return slots_[size_++];
  }
  void push_back(DrawCommand command) { add() = std::move(command); }
  void clear() { size_ = 0; }
  void swap(DrawList& other) noexcept {
    slots_.swap(other.slots_);
    std::swap(size_, other.size_);
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const DrawCommand& operator[](std::size_t i) const { return slots_[i]; }
  DrawCommand& operator[](std::size_t i) { return slots_[i]; }
  const DrawCommand& front() const { return slots_.front(); }
  const DrawCommand& back() const { return slots_[size_ - 1]; }
  DrawCommand& back() { return slots_[size_ - 1]; }
  const_iterator begin() const { return slots_.begin(); }
  const_iterator end() const { return slots_.begin() + static_cast<std::ptrdiff_t>(size_); }
  iterator begin() { return slots_.begin(); }
  iterator end() { return slots_.begin() + static_cast<std::ptrdiff_t>(size_); }

  friend bool operator==(const DrawList& l, const DrawList& r) {
    return l.size_ == r.size_ && std::equal(l.begin(), l.end(), r.begin());
  }

 private:
  std::vector<DrawCommand> slots_;
  std::size_t size_ = 0;
};

}  // namespace engine
