/*
 * Does the affine arithmetic for points and upright rectangles: x becomes a*x + c*y + tx, y
 * becomes b*x + d*y + ty.
 */
#include "engine/scene/Geometry.h"

#include <algorithm>

namespace engine {

// Applies `i` first, then `o`: if o doubles and i shifts x by 5, tx is 10 and x 1 lands on 12.
Affine multiply(const Affine& o, const Affine& i) {
  return Affine{o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
                o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
}

Affine invert(const Affine& m) {
  float det = m.a * m.d - m.b * m.c;
  // A transform that flattens the plane has no inverse, so a default Affine is returned instead of
  // dividing by zero.
  if (det == 0) return Affine{};
  float inv = 1.0f / det;
  return Affine{m.d * inv,
                -m.b * inv,
                -m.c * inv,
                m.a * inv,
                (m.c * m.ty - m.d * m.tx) * inv,
                (m.b * m.tx - m.a * m.ty) * inv};
}

Vec2 apply(const Affine& m, Vec2 p) { return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty}; }

// Turning or mirroring can make any corner the lowest, so all four are compared.
RectF applyToRect(const Affine& m, const RectF& r) {
  Vec2 corners[4] = {apply(m, {r.x, r.y}), apply(m, {r.x + r.width, r.y}), apply(m, {r.x, r.y + r.height}),
                     apply(m, {r.x + r.width, r.y + r.height})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return RectF{minX, minY, maxX - minX, maxY - minY};
}

// Points on the edges count as inside.
bool contains(const RectF& r, Vec2 p) {
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

}  // namespace engine
