#include "engine/render/SdlCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

SDL_FPoint toCanvas(const Affine& m, float x, float y, int canvasHeight) {
  float designX = m.a * x + m.c * y + m.tx;
  float designY = m.b * x + m.d * y + m.ty;
  return SDL_FPoint{designX, static_cast<float>(canvasHeight) - designY};
}

SDL_Color sdlColor(Color4 c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

}  // namespace

void SdlCanvas::quad(const Affine& transform, const RectF& local, SDL_Texture* texture, TexCoords coords,
                     Color4 color) {
  if (color.a == 0 || local.width == 0 || local.height == 0) return;
  SDL_Color vertexColor = sdlColor(color);
  float left = local.x, right = local.x + local.width, bottom = local.y, top = local.y + local.height;
  SDL_Vertex vertices[4] = {
      {toCanvas(transform, left, top, height_), vertexColor, {coords.u0, coords.v0}},
      {toCanvas(transform, right, top, height_), vertexColor, {coords.u1, coords.v0}},
      {toCanvas(transform, right, bottom, height_), vertexColor, {coords.u1, coords.v1}},
      {toCanvas(transform, left, bottom, height_), vertexColor, {coords.u0, coords.v1}},
  };
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
}

void SdlCanvas::fan(const Affine& transform, const std::vector<ColoredPoint>& points) {
  if (points.size() < 3) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(points.size());
  for (const ColoredPoint& p : points)
    vertices.push_back(SDL_Vertex{toCanvas(transform, p.x, p.y, height_), sdlColor(p.color), {0, 0}});
  std::vector<int> indices;
  indices.reserve((points.size() - 2) * 3);
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SdlCanvas::crossedBox(const Affine& transform, const RectF& local, Color4 color) {
  float left = local.x, right = local.x + local.width, bottom = local.y, top = local.y + local.height;
  SDL_FPoint topLeft = toCanvas(transform, left, top, height_),
             topRight = toCanvas(transform, right, top, height_);
  SDL_FPoint bottomRight = toCanvas(transform, right, bottom, height_);
  SDL_FPoint bottomLeft = toCanvas(transform, left, bottom, height_);
  SDL_FPoint outline[5] = {topLeft, topRight, bottomRight, bottomLeft, topLeft};
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderDrawLinesF(renderer_, outline, 5);
  SDL_RenderDrawLineF(renderer_, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
  SDL_RenderDrawLineF(renderer_, topRight.x, topRight.y, bottomLeft.x, bottomLeft.y);
}

void SdlCanvas::pushClip(const Affine& transform, const RectF& local) {
  float left = local.x, right = local.x + local.width, bottom = local.y, top = local.y + local.height;
  SDL_FPoint corners[4] = {toCanvas(transform, left, top, height_), toCanvas(transform, right, top, height_),
                           toCanvas(transform, right, bottom, height_),
                           toCanvas(transform, left, bottom, height_)};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const SDL_FPoint& p : corners) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  Box outer = clips_.empty() ? Box{0, 0, width_, height_} : clips_.back();
  auto clampTo = [](float v, int lo, int hi) { return std::clamp(static_cast<int>(std::lround(v)), lo, hi); };
  Box box{clampTo(minX, outer.x0, outer.x1), clampTo(minY, outer.y0, outer.y1),
          clampTo(maxX, outer.x0, outer.x1), clampTo(maxY, outer.y0, outer.y1)};
  clips_.push_back(box);
  applyClip();
}

void SdlCanvas::popClip() {
  if (!clips_.empty()) clips_.pop_back();
  applyClip();
}

void SdlCanvas::applyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Box& b = clips_.back();
  // An empty clip must still cut everything: SDL takes a zero-size rectangle as "no clip".
  SDL_Rect rect{b.x0, b.y0, std::max(b.x1 - b.x0, 0), std::max(b.y1 - b.y0, 0)};
  if (rect.w == 0 || rect.h == 0) rect = SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlCanvas::clear(Color4 color) {
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
}

}  // namespace engine
