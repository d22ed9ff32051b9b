/*
 * Rasterises triangles one at a time, row by row. Each triangle gets three edge values at the
 * first pixel centre of its clipped box, and these serve both as the inside test and as the colour
 * weights of the vertices. A row solves the edges for its first and last inside column, leaves out
 * the hidden columns and steps the colours along what remains. After the vertex rounding the
 * results are exact integers; doubles only supply a first guess for divisions, which is then
 * corrected.
 */
#include "engine/render/SoftwareTriangles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/sdl/SdlLibrary.h"

namespace engine {
namespace {

// Positions in half pixels, as the software renderer keeps them.
struct HalfPoint {
  int64_t x = 0, y = 0;
};

// Cuts the fraction off each coordinate and doubles it, so vertices lie on even values and pixel
// centres on odd ones: x = 10.7 becomes 20, while the centre of pixel 10 is 21.
HalfPoint halfPoint(const SDL_FPoint& p) {
  return HalfPoint{static_cast<int64_t>(static_cast<int>(p.x)) * 2,
                   static_cast<int64_t>(static_cast<int>(p.y)) * 2};
}

// Twice the signed area of the triangle a, b, (x, y): zero on the line through a and b, with
// opposite signs on its two sides. It is linear in x and y, so the caller can step it by
// additions.
int64_t cross(const HalfPoint& a, const HalfPoint& b, int64_t x, int64_t y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// Tells whether a pixel centre exactly on this edge belongs to the triangle, so that two triangles
// sharing the edge do not both write it. With y pointing down, a clockwise triangle runs its top
// edge rightward and its left edges upward; the other winding reverses both.
bool topLeft(const HalfPoint& a, const HalfPoint& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// floor(a / b) for b > 0 and |a| well under 2^53, given inverse = 1.0 / b: a floating estimate
// (within one of it), made exact.
int64_t floorDiv(int64_t a, int64_t b, double inverse) {
  auto q = static_cast<int64_t>(std::floor(static_cast<double>(a) * inverse));
  while (q * b > a) --q;
  while ((q + 1) * b <= a) ++q;
  return q;
}

// A colour channel along a row: floor(n / area), stepped by `step` a pixel without dividing.
struct Channel {
  int64_t q = 0, r = 0, stepQ = 0, stepR = 0;
  // Keeps n = q * area + r with 0 <= r < area. Both remainders are below area, so one carry in
  // next() is enough. With area 8, n 20 and step -3: q 2, r 4, stepQ -1, stepR 5; the next pixel
  // has r 9, carried to q 2, r 1, which is floor(17 / 8).
  void start(int64_t n, int64_t step, int64_t area, double inverse) {
    q = floorDiv(n, area, inverse);
    r = n - q * area;
    stepQ = floorDiv(step, area, inverse);
    stepR = step - stepQ * area;
  }
  void next(int64_t area) {
    q += stepQ;
    r += stepR;
    if (r >= area) r -= area, ++q;
  }
};

void writeTriangle(SDL_Surface& target, const SDL_Rect& clip, const SDL_Vertex* v[3],
                   const PixelBox* hidden) {
  HalfPoint d[3] = {halfPoint(v[0]->position), halfPoint(v[1]->position), halfPoint(v[2]->position)};
  SDL_Color c[3] = {v[0]->color, v[1]->color, v[2]->color};
  int64_t area = cross(d[0], d[1], d[2].x, d[2].y);
  // Vertices that fall on one line after rounding enclose nothing, and the area is a divisor
  // below.
  if (area == 0) return;
  const int64_t minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
  const int64_t minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
  // The far column and row stay out, since their centres lie past the largest vertex: x from 10 to
  // 14 covers pixels 10 to 13.
  SDL_Rect box{static_cast<int>(minX >> 1), static_cast<int>(minY >> 1), static_cast<int>((maxX - minX) >> 1),
               static_cast<int>((maxY - minY) >> 1)};
  const SDL_Rect surface{0, 0, target.w, target.h};
  if (sdl().IntersectRect(&box, &surface, &box) == SDL_FALSE) return;
  if (sdl().IntersectRect(&box, &clip, &box) == SDL_FALSE) return;
  const bool clockwise = area > 0;
  area = area < 0 ? -area : area;
  // Steps of the three edge values a pixel to the right (sx) and a row down (sy).
  int64_t sx[3] = {(d[1].y - d[2].y) * 2, (d[2].y - d[0].y) * 2, (d[0].y - d[1].y) * 2};
  int64_t sy[3] = {(d[2].x - d[1].x) * 2, (d[0].x - d[2].x) * 2, (d[1].x - d[0].x) * 2};
  const int64_t px = int64_t{box.x} * 2 + 1, py = int64_t{box.y} * 2 + 1;
  // row[i] belongs to the edge opposite vertex i, which makes it that vertex's colour weight. The
  // values are taken at the corner of the box, so the clipping has to come first.
  int64_t row[3] = {cross(d[1], d[2], px, py), cross(d[2], d[0], px, py), cross(d[0], d[1], px, py)};
  // Turned so that inside is positive for either winding, matching the area made positive above;
  // the three values then sum to area.
  if (!clockwise) {
    for (int i = 0; i < 3; ++i) sx[i] = -sx[i], sy[i] = -sy[i], row[i] = -row[i];
  }
  // A bias of -1 turns "at least 0" into "above 0" for the edges that do not own the centres lying
  // on them.
  const int64_t bias[3] = {topLeft(d[1], d[2], clockwise) ? 0 : -1, topLeft(d[2], d[0], clockwise) ? 0 : -1,
                           topLeft(d[0], d[1], clockwise) ? 0 : -1};
  auto channelStep = [&](auto pick) { return sx[0] * pick(c[0]) + sx[1] * pick(c[1]) + sx[2] * pick(c[2]); };
  const auto red = [](SDL_Color k) { return int64_t{k.r}; };
  const auto green = [](SDL_Color k) { return int64_t{k.g}; };
  const auto blue = [](SDL_Color k) { return int64_t{k.b}; };
  const int64_t steps[3] = {channelStep(red), channelStep(green), channelStep(blue)};
  const double inverseArea = 1.0 / static_cast<double>(area);
  double inverseStep[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i)
    inverseStep[i] = sx[i] != 0 ? 1.0 / static_cast<double>(sx[i] < 0 ? -sx[i] : sx[i]) : 0;
  auto* base = static_cast<uint8_t*>(target.pixels);
  for (int y = 0; y < box.h; ++y, row[0] += sy[0], row[1] += sy[1], row[2] += sy[2]) {
    // The columns where every edge value (with its bias) is at least 0.
    int64_t first = 0, last = box.w - 1;
    for (int i = 0; i < 3 && first <= last; ++i) {
      const int64_t need = -bias[i] - row[i];  // row[i] + x * sx[i] >= need
      if (sx[i] > 0) {
        // Division rounded up by way of floorDiv: with row -10, bias 0 and step 4, need is 10 and
        // the result is column 3, where the value first stops being negative (2).
        first = std::max(first, -floorDiv(-need, sx[i], inverseStep[i]));
      } else if (sx[i] < 0) {
        last = std::min(last, floorDiv(-need, -sx[i], inverseStep[i]));
      } else if (need > 0) {
        // The edge value is constant along this row and fails, so no column is left.
        first = last + 1;
      }
    }
    if (first > last) continue;
    const int canvasY = box.y + y;
    int64_t skipFrom = last + 1, skipTo = last + 1;  // the hidden columns [skipFrom, skipTo) of this row
    if (hidden != nullptr && canvasY >= hidden->y0 && canvasY < hidden->y1) {
      // With columns 2 to 9 inside and [4, 7) hidden, the spans below are 2 to 3 and 7 to 9.
      skipFrom = std::max<int64_t>(hidden->x0 - box.x, first);
      skipTo = std::min<int64_t>(hidden->x1 - box.x, last + 1);
    }
    uint32_t* out =
        reinterpret_cast<uint32_t*>(base + static_cast<std::ptrdiff_t>(canvasY) * target.pitch) + box.x;
    // Columns [from, to] of this row, the colours started afresh at `from`.
    auto span = [&](int64_t from, int64_t to) {
      if (from > to) return;
      const int64_t w[3] = {row[0] + from * sx[0], row[1] + from * sx[1], row[2] + from * sx[2]};
      auto value = [&](auto pick) { return w[0] * pick(c[0]) + w[1] * pick(c[1]) + w[2] * pick(c[2]); };
      Channel r, g, b;
      r.start(value(red), steps[0], area, inverseArea);
      g.start(value(green), steps[1], area, inverseArea);
      b.start(value(blue), steps[2], area, inverseArea);
      for (int64_t x = from; x <= to; ++x) {
        // Inside the span the weights are not negative and sum to area, so each quotient stays
        // within 0 to 255 and cannot spill into the next channel. The vertices' alpha is not read.
        out[x] = 0xff000000u | static_cast<uint32_t>(r.q) << 16 | static_cast<uint32_t>(g.q) << 8 |
                 static_cast<uint32_t>(b.q);
        r.next(area), g.next(area), b.next(area);
      }
    };
    span(first, std::min(last, skipFrom - 1));
    span(std::max(first, skipTo), last);
  }
}

}  // namespace

void writeTriangles(SDL_Surface& target, const SDL_Rect& clip, const SDL_Vertex* vertices, const int* indices,
                    int count, const PixelBox* hidden) {
  // One or two indices left over at the end are ignored.
  for (int k = 0; k + 2 < count; k += 3) {
    const SDL_Vertex* v[3] = {&vertices[indices[k]], &vertices[indices[k + 1]], &vertices[indices[k + 2]]};
    writeTriangle(target, clip, v, hidden);
  }
}

}  // namespace engine
