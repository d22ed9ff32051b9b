#include "engine/render/SdlCanvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/SoftwareTriangles.h"
#include "engine/sdl/SdlLibrary.h"

namespace engine {
namespace {

SDL_Color sdlColor(Color4 c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

}  // namespace

SDL_FPoint SdlCanvas::point(const Affine& m, float x, float y) const {
  float designX = m.a * x + m.c * y + m.tx;
  float designY = m.b * x + m.d * y + m.ty;
  return SDL_FPoint{designX - static_cast<float>(originX_),
                    static_cast<float>(height_) - designY - static_cast<float>(originY_)};
}

void SdlCanvas::quad(const Affine& transform, const RectF& local, SDL_Texture* texture, TexCoords coords,
                     Color4 color) {
  if (color.a == 0 || local.width == 0 || local.height == 0) return;
  SDL_Color vertexColor = sdlColor(color);
  float left = local.x, right = local.x + local.width, bottom = local.y, top = local.y + local.height;
  SDL_Vertex vertices[4] = {
      {point(transform, left, top), vertexColor, {coords.u0, coords.v0}},
      {point(transform, right, top), vertexColor, {coords.u1, coords.v0}},
      {point(transform, right, bottom), vertexColor, {coords.u1, coords.v1}},
      {point(transform, left, bottom), vertexColor, {coords.u0, coords.v1}},
  };
  SDL_FPoint corners[4] = {vertices[0].position, vertices[1].position, vertices[2].position,
                           vertices[3].position};
  noteExtent(corners, 4);
  if (texture != nullptr && transform.b == 0 && transform.c == 0) {
    int textureWidth = 0, textureHeight = 0;
    sdl().QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const float fromWidth = std::fabs(coords.u1 - coords.u0) * static_cast<float>(textureWidth);
    const float fromHeight = std::fabs(coords.v1 - coords.v0) * static_cast<float>(textureHeight);
    const float toWidth = std::fabs(transform.a * local.width),
                toHeight = std::fabs(transform.d * local.height);
    constexpr float kSameSize = 1e-3f;
    if (std::fabs(fromWidth - toWidth) > kSameSize || std::fabs(fromHeight - toHeight) > kSameSize)
      stretched_ = true;
  }
  if (measuring_) return;
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  sdl().RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
}

void SdlCanvas::fan(const Affine& transform, const std::vector<ColoredPoint>& points,
                    const PixelBox* hidden) {
  if (points.size() < 3) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(points.size());
  for (const ColoredPoint& p : points)
    vertices.push_back(SDL_Vertex{point(transform, p.x, p.y), sdlColor(p.color), {0, 0}});
  std::vector<SDL_FPoint> corners;
  corners.reserve(vertices.size());
  for (const SDL_Vertex& v : vertices) corners.push_back(v.position);
  noteExtent(corners.data(), static_cast<int>(corners.size()));
  if (measuring_) return;
  std::vector<int> indices;
  indices.reserve((points.size() - 2) * 3);
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_RendererInfo info{};
  if (sdl().GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    if (!fillRowsOfGradient(vertices, indices) && !writeOpaqueFan(vertices, indices, hidden))
      fanInBands(vertices, indices, hidden);
    return;
  }
  sdl().RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// SDL's software rasteriser visits every pixel of a triangle's bounding box, and a
// fan's triangles are slivers whose boxes span the whole shape: each triangle is
// drawn band by band, cut to the part of the band it crosses (and to the clip in
// force). A cut changes no pixel a triangle gives, only the pixels visited.
void SdlCanvas::fanInBands(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                           const PixelBox* hidden) {
  constexpr int kBandRows = 16;
  // Opaque corners give opaque pixels: written, not blended, they are the same and cost less.
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  sdl().GetRenderDrawBlendMode(renderer_, &blend);
  const bool opaque =
      std::all_of(vertices.begin(), vertices.end(), [](const SDL_Vertex& v) { return v.color.a == 255; });
  if (opaque) sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_Rect outer{};
  const bool clipped = sdl().RenderIsClipEnabled(renderer_) == SDL_TRUE;
  if (clipped) sdl().RenderGetClipRect(renderer_, &outer);
  for (std::size_t k = 0; k + 2 < indices.size(); k += 3) {
    const SDL_FPoint p[3] = {vertices[static_cast<std::size_t>(indices[k])].position,
                             vertices[static_cast<std::size_t>(indices[k + 1])].position,
                             vertices[static_cast<std::size_t>(indices[k + 2])].position};
    const float top = std::min({p[0].y, p[1].y, p[2].y}), bottom = std::max({p[0].y, p[1].y, p[2].y});
    if (!std::isfinite(top) || !std::isfinite(bottom)) continue;
    // Rows and columns off the target are never visited: far-off points cost nothing.
    const float firstRow = std::max(std::floor(top) - 1, -1.0f);
    const float lastRow = std::min(bottom + 1, static_cast<float>(height_) + 1);
    for (float row = firstRow; row <= lastRow; row += kBandRows) {
      // The triangle's columns between a row above the band and a row below it.
      const float above = row - 1, below = row + kBandRows + 1;
      float left = 1e9f, right = -1e9f;
      for (int e = 0; e < 3; ++e) {
        const SDL_FPoint a = p[e], b = p[(e + 1) % 3];
        if (a.y >= above && a.y <= below) left = std::min(left, a.x), right = std::max(right, a.x);
        for (float y : {above, below}) {
          if ((a.y - y) * (b.y - y) < 0) {
            const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
            left = std::min(left, x), right = std::max(right, x);
          }
        }
      }
      if (left > right) continue;
      const float x0 = std::clamp(std::floor(left) - 2, -1.0f, static_cast<float>(width_) + 1);
      const float x1 = std::clamp(std::ceil(right) + 2, -1.0f, static_cast<float>(width_) + 1);
      SDL_Rect band{static_cast<int>(x0), static_cast<int>(row), static_cast<int>(x1 - x0), kBandRows};
      if (clipped && sdl().IntersectRect(&band, &outer, &band) == SDL_FALSE) continue;
      if (band.w <= 0 || band.h <= 0) continue;
      // A band wholly within the hidden rows is drawn on both sides of the hidden box only.
      SDL_Rect pieces[2] = {band, {0, 0, 0, 0}};
      if (hidden != nullptr && band.y >= hidden->y0 && band.y + band.h <= hidden->y1) {
        const int bandRight = band.x + band.w;
        pieces[0].w = std::min(bandRight, hidden->x0) - band.x;
        pieces[1] = SDL_Rect{std::max(band.x, hidden->x1), band.y, 0, band.h};
        pieces[1].w = bandRight - pieces[1].x;
      }
      for (const SDL_Rect& piece : pieces) {
        if (piece.w <= 0 || piece.h <= 0) continue;
        sdl().RenderSetClipRect(renderer_, &piece);
        sdl().RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                             &indices[k], 3);
      }
    }
  }
  sdl().RenderSetClipRect(renderer_, clipped ? &outer : nullptr);
  if (opaque) sdl().SetRenderDrawBlendMode(renderer_, blend);
}

namespace {

// The canvas box of an upright opaque rectangle whose every corner point lies on one of its four
// corners and whose colour changes only from top to bottom: every triangle of its fan then has two
// corners on one row, so each row of it is one colour. Nothing for any other polygon.
std::optional<SDL_FRect> opaqueRowGradient(const std::vector<SDL_Vertex>& vertices) {
  if (vertices.size() < 4) return std::nullopt;
  float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
  for (const SDL_Vertex& v : vertices) {
    if (v.color.a != 255) return std::nullopt;
    left = std::min(left, v.position.x), right = std::max(right, v.position.x);
    top = std::min(top, v.position.y), bottom = std::max(bottom, v.position.y);
  }
  if (!(left < right && top < bottom) || !std::isfinite(right - left) || !std::isfinite(bottom - top))
    return std::nullopt;
  const SDL_Color* rowColour[2] = {nullptr, nullptr};  // top, bottom
  int corners = 0;
  for (const SDL_Vertex& v : vertices) {
    const bool atLeft = v.position.x == left, atTop = v.position.y == top;
    if ((!atLeft && v.position.x != right) || (!atTop && v.position.y != bottom)) return std::nullopt;
    corners |= 1 << (atLeft * 2 + atTop);
    const SDL_Color*& row = rowColour[atTop ? 0 : 1];
    if (row == nullptr) row = &v.color;
    if (row->r != v.color.r || row->g != v.color.g || row->b != v.color.b) return std::nullopt;
  }
  if (corners != 0xf) return std::nullopt;
  return SDL_FRect{left, top, right - left, bottom - top};
}

}  // namespace

// An upright opaque gradient gives every row one colour: the rasteriser draws one column of its
// inside, that column is read back, and each run of like rows is filled at once; the edges,
// where the rasteriser's rounding decides which pixels belong to it, are drawn as usual.
bool SdlCanvas::fillRowsOfGradient(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  const std::optional<SDL_FRect> shape = opaqueRowGradient(vertices);
  if (!shape) return false;
  SDL_Rect outer{0, 0, width_, height_};
  const bool clipped = sdl().RenderIsClipEnabled(renderer_) == SDL_TRUE;
  if (clipped) sdl().RenderGetClipRect(renderer_, &outer);
  auto inward = [](float from, float to, int limit, int& first, int& last) {
    first = static_cast<int>(std::clamp(std::ceil(from) + 1, -1.0f, static_cast<float>(limit) + 1));
    last = static_cast<int>(std::clamp(std::floor(to) - 1, -1.0f, static_cast<float>(limit) + 1));
  };
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  inward(shape->x, shape->x + shape->w, width_, x0, x1);
  inward(shape->y, shape->y + shape->h, height_, y0, y1);
  // Sides on or beyond the clip's leave every column of it inside (each pixel's middle is half a
  // pixel in), and whole rows of the canvas are filled many times faster than parts of rows.
  if (shape->x <= static_cast<float>(outer.x)) x0 = outer.x;
  if (shape->x + shape->w >= static_cast<float>(outer.x + outer.w)) x1 = outer.x + outer.w;
  SDL_Rect inside{x0, y0, x1 - x0, y1 - y0};
  constexpr int kFewestRows = 32;
  if (sdl().IntersectRect(&inside, &outer, &inside) == SDL_FALSE || inside.h < kFewestRows || inside.w < 2)
    return false;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  sdl().GetRenderDrawBlendMode(renderer_, &blend);
  sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // The rasteriser visits only what the clip lets through: the four strips around the inside, then
  // one column of it.
  auto drawWithin = [&](SDL_Rect part) {
    if (sdl().IntersectRect(&part, &outer, &part) == SDL_FALSE || part.w <= 0 || part.h <= 0) return;
    sdl().RenderSetClipRect(renderer_, &part);
    sdl().RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                         indices.data(), static_cast<int>(indices.size()));
  };
  const int left = static_cast<int>(std::max(std::floor(shape->x) - 2, -2.0f));
  const int top = static_cast<int>(std::max(std::floor(shape->y) - 2, -2.0f));
  const int right = static_cast<int>(std::min(std::ceil(shape->x + shape->w) + 2, width_ + 2.0f));
  const int bottom = static_cast<int>(std::min(std::ceil(shape->y + shape->h) + 2, height_ + 2.0f));
  const int insideRight = inside.x + inside.w, insideBottom = inside.y + inside.h;
  drawWithin(SDL_Rect{left, top, right - left, inside.y - top});
  drawWithin(SDL_Rect{left, insideBottom, right - left, bottom - insideBottom});
  drawWithin(SDL_Rect{left, inside.y, inside.x - left, inside.h});
  drawWithin(SDL_Rect{insideRight, inside.y, right - insideRight, inside.h});
  const SDL_Rect column{inside.x, inside.y, 1, inside.h};
  drawWithin(column);
  std::vector<Uint32> rows(static_cast<std::size_t>(inside.h));
  const bool read = sdl().RenderReadPixels(renderer_, &column, SDL_PIXELFORMAT_ARGB8888, rows.data(), 4) == 0;
  sdl().RenderSetClipRect(renderer_, &inside);
  for (int row = 0; read && row < inside.h;) {
    int end = row + 1;
    while (end < inside.h && rows[static_cast<std::size_t>(end)] == rows[static_cast<std::size_t>(row)])
      ++end;
    const Uint32 c = rows[static_cast<std::size_t>(row)];
    sdl().SetRenderDrawColor(renderer_, static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8),
                             static_cast<Uint8>(c), static_cast<Uint8>(c >> 24));
    const SDL_Rect run{inside.x, inside.y + row, inside.w, end - row};
    sdl().RenderFillRect(renderer_, &run);
    row = end;
  }
  sdl().RenderSetClipRect(renderer_, clipped ? &outer : nullptr);
  sdl().SetRenderDrawBlendMode(renderer_, blend);
  if (!read) fanInBands(vertices, indices, nullptr);  // no read-back: the inside the slow way
  return true;
}

// An opaque fan on the software renderer's own surface, written straight into its pixels (the same
// pixels, a few times faster). False when it is not one (drawn through SDL then).
bool SdlCanvas::writeOpaqueFan(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                               const PixelBox* hidden) {
  if (pixels_ == nullptr || pixels_->format->format != SDL_PIXELFORMAT_ARGB8888 ||
      sdl().GetRenderTarget(renderer_) != nullptr)
    return false;
  constexpr float kFarthest = 1 << 20;  // beyond it a point's pixel coordinates would not fit SDL's
  for (const SDL_Vertex& v : vertices) {
    if (v.color.a != 255 || !(std::fabs(v.position.x) < kFarthest && std::fabs(v.position.y) < kFarthest))
      return false;
  }
  SDL_Rect clip{0, 0, pixels_->w, pixels_->h};
  if (sdl().RenderIsClipEnabled(renderer_) == SDL_TRUE) sdl().RenderGetClipRect(renderer_, &clip);
  sdl().RenderFlush(renderer_);  // what was drawn before lies under the fan
  if (SDL_MUSTLOCK(pixels_) && sdl().LockSurface(pixels_) != 0) return false;
  writeTriangles(*pixels_, clip, vertices.data(), indices.data(), static_cast<int>(indices.size()), hidden);
  if (SDL_MUSTLOCK(pixels_)) sdl().UnlockSurface(pixels_);
  return true;
}

void SdlCanvas::crossedBox(const Affine& transform, const RectF& local, Color4 color) {
  float left = local.x, right = local.x + local.width, bottom = local.y, top = local.y + local.height;
  SDL_FPoint topLeft = point(transform, left, top), topRight = point(transform, right, top);
  SDL_FPoint bottomRight = point(transform, right, bottom);
  SDL_FPoint bottomLeft = point(transform, left, bottom);
  SDL_FPoint outline[5] = {topLeft, topRight, bottomRight, bottomLeft, topLeft};
  noteExtent(outline, 4);
  if (measuring_) return;
  sdl().SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  sdl().RenderDrawLinesF(renderer_, outline, 5);
  sdl().RenderDrawLineF(renderer_, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
  sdl().RenderDrawLineF(renderer_, topRight.x, topRight.y, bottomLeft.x, bottomLeft.y);
}

PixelBox SdlCanvas::clipBox(const Affine& transform, const RectF& local, const PixelBox& outer) const {
  float left = local.x, right = local.x + local.width, bottom = local.y, top = local.y + local.height;
  SDL_FPoint corners[4] = {point(transform, left, top), point(transform, right, top),
                           point(transform, right, bottom), point(transform, left, bottom)};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const SDL_FPoint& p : corners) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  auto clampTo = [](float v, int lo, int hi) { return std::clamp(static_cast<int>(std::lround(v)), lo, hi); };
  return PixelBox{clampTo(minX, outer.x0, outer.x1), clampTo(minY, outer.y0, outer.y1),
                  clampTo(maxX, outer.x0, outer.x1), clampTo(maxY, outer.y0, outer.y1)};
}

void SdlCanvas::setClip(const PixelBox& box) {
  if (box == whole()) {
    sdl().RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // An empty clip must still cut everything: SDL takes a zero-size rectangle as "no clip".
  SDL_Rect rect{box.x0, box.y0, std::max(box.x1 - box.x0, 0), std::max(box.y1 - box.y0, 0)};
  if (rect.w == 0 || rect.h == 0) rect = SDL_Rect{-2, -2, 1, 1};
  sdl().RenderSetClipRect(renderer_, &rect);
}

void SdlCanvas::fillBox(const PixelBox& box, Color4 color) {
  setClip(box);
  SDL_Rect rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  sdl().GetRenderDrawBlendMode(renderer_, &mode);
  sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  sdl().SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  sdl().RenderFillRect(renderer_, &rect);
  sdl().SetRenderDrawBlendMode(renderer_, mode);
}

void SdlCanvas::clear(Color4 color) {
  sdl().RenderSetClipRect(renderer_, nullptr);
  sdl().SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  sdl().RenderClear(renderer_);
}

void SdlCanvas::addExtent(const PixelBox& box, bool stretched) {
  extent_ = unite(extent_, box);
  stretched_ = stretched_ || stretched;
}

void SdlCanvas::copy(SDL_Texture* texture, const PixelBox& box) {
  addExtent(box, false);
  if (measuring_) return;
  SDL_Rect to{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
  sdl().RenderCopy(renderer_, texture, nullptr, &to);
}

PixelBox SdlCanvas::takeExtent(bool& stretched) {
  PixelBox taken = extent_;
  stretched = stretched_;
  extent_ = PixelBox{};
  stretched_ = false;
  return taken;
}

void SdlCanvas::noteExtent(const SDL_FPoint* points, int count) {
  if (count <= 0) return;
  float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
  for (int i = 1; i < count; ++i) {
    minX = std::min(minX, points[i].x), maxX = std::max(maxX, points[i].x);
    minY = std::min(minY, points[i].y), maxY = std::max(maxY, points[i].y);
  }
  // A pixel more on each side covers how the rasteriser rounds edges; far-off points are held to the canvas.
  auto bound = [](float v, int limit) {
    if (std::isnan(v)) return -1;
    return static_cast<int>(std::clamp(v, -1.0f, static_cast<float>(limit) + 1.0f));
  };
  PixelBox box{bound(std::floor(minX), width_) - 1, bound(std::floor(minY), height_) - 1,
               bound(std::ceil(maxX), width_) + 1, bound(std::ceil(maxY), height_) + 1};
  extent_ = unite(extent_, intersect(box, whole()));
}

}  // namespace engine
