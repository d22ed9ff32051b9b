#pragma once
// Drawing primitives over an SDL renderer whose target is a design-size
// canvas (640 x 1136 pixels): design points go in (origin bottom-left, y up),
// canvas pixels come out (origin top-left). Keeps the clip stack.

#include <vector>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A texture region in normalised coordinates (u to the right, v downwards).
struct TexCoords {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// A corner of a filled polygon, in node space, with its own colour (colours blend across the shape).
struct ColoredPoint {
  float x = 0, y = 0;
  Color4 color;
};

class SdlCanvas {
 public:
  SdlCanvas(SDL_Renderer* renderer, int width, int height)
      : renderer_(renderer), width_(width), height_(height) {}

  // Fills `local` mapped through `transform` with `texture` (or plain `color` when texture is null).
  void quad(const Affine& transform, const RectF& local, SDL_Texture* texture, TexCoords coords,
            Color4 color);
  // Fills the convex polygon `points` (node space, in order around it) mapped through `transform`.
  void fan(const Affine& transform, const std::vector<ColoredPoint>& points);
  // The outline of `local` with both diagonals.
  void crossedBox(const Affine& transform, const RectF& local, Color4 color);
  // Cuts following drawing to `local` (its bounding box on the canvas) within the current clip.
  void pushClip(const Affine& transform, const RectF& local);
  void popClip();
  void clear(Color4 color);
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct Box {
    int x0, y0, x1, y1;
  };
  void applyClip();

  SDL_Renderer* renderer_;
  int width_, height_;
  std::vector<Box> clips_;
};

}  // namespace engine
