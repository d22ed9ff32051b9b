#pragma once
// Drawing primitives over an SDL renderer whose target is a design-size
// canvas (640 x 1136 pixels): design points go in (origin bottom-left, y up),
// canvas pixels come out (origin top-left). Notes the canvas box each drawing
// touches (its extent), and can be told to measure only: then it notes the
// extent and draws nothing.

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FPoint;
struct SDL_Vertex;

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
  // The pixels of `hidden`, when given, may be left as they are: what is drawn next covers them.
  void fan(const Affine& transform, const std::vector<ColoredPoint>& points,
           const PixelBox* hidden = nullptr);
  // The outline of `local` with both diagonals.
  void crossedBox(const Affine& transform, const RectF& local, Color4 color);
  // The canvas box `local` mapped through `transform` covers (rounded), within `outer`.
  PixelBox clipBox(const Affine& transform, const RectF& local, const PixelBox& outer) const;
  // Cuts following drawing to `box`; the whole canvas is no cut at all.
  void setClip(const PixelBox& box);
  // Fills `box` with `color`, replacing what was there (no blending).
  void fillBox(const PixelBox& box, Color4 color);
  void clear(Color4 color);
  PixelBox whole() const { return PixelBox{0, 0, width_, height_}; }

  // The extent: the box of every drawing since the last takeExtent(), a pixel wider on each side;
  // `stretched` tells whether one of them was an image copied at another size, not turned.
  PixelBox takeExtent(bool& stretched);
  PixelBox takeExtent() {
    bool stretched = false;
    return takeExtent(stretched);
  }
  // Copies `texture` pixel for pixel onto `box`.
  void copy(SDL_Texture* texture, const PixelBox& box);
  void addExtent(const PixelBox& box, bool stretched);
  // Draws as if the canvas began at canvas pixel (x, y): a canvas over a texture that holds that part.
  void setOrigin(int x, int y) { originX_ = x, originY_ = y; }
  // While measuring, drawing calls only note their extent.
  void setMeasuring(bool measuring) { measuring_ = measuring; }
  bool measuring() const { return measuring_; }
  // The canvas point of node point (x, y) under `m`.
  SDL_FPoint point(const Affine& m, float x, float y) const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void noteExtent(const SDL_FPoint* points, int count);
  void fanInBands(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                  const PixelBox* hidden);
  bool fillRowsOfGradient(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

  SDL_Renderer* renderer_;
  int width_, height_;
  PixelBox extent_;
  bool stretched_ = false;
  bool measuring_ = false;
  int originX_ = 0, originY_ = 0;
};

}  // namespace engine
