#pragma once
// Points, sizes, rectangles, colours and 2D affine maths of the scene graph.
// Design space: 640 x 1136, origin bottom-left, y up.

#include <cstdint>

#include "engine/render/DrawList.h"

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
};

struct Size {
  float width = 0, height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Color3 {
  uint8_t r = 255, g = 255, b = 255;
  friend bool operator==(const Color3&, const Color3&) = default;
};

inline constexpr Color3 kWhite{255, 255, 255};

// Matrix product: applying the result equals applying `inner` first, then `outer`.
Affine multiply(const Affine& outer, const Affine& inner);
// The inverse map; the identity when `m` is singular.
Affine invert(const Affine& m);
Vec2 apply(const Affine& m, Vec2 p);
// Bounding box of `r` mapped through `m`.
RectF applyToRect(const Affine& m, const RectF& r);
bool contains(const RectF& r, Vec2 p);

}  // namespace engine
