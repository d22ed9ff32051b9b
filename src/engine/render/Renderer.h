#pragma once
// A renderer draws a frame's command list. Two exist: none (headless, draws
// nothing) and SDL2 (a window, or the offscreen driver for screenshots).

#include <string>

#include "engine/render/DrawList.h"

namespace engine {

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws one frame from `list` (design space, stretched to the output).
  virtual void draw(const DrawList& list) = 0;
  // Writes the last drawn frame as a PNG; false when this renderer cannot.
  virtual bool screenshot(const std::string& pngPath) = 0;
  // True when frames are drawn into pixels (a window or the offscreen canvas), so screenshots can be taken.
  virtual bool drawsPixels() const { return true; }
  // True when frames reach a real window a person sees.
  virtual bool hasWindow() const = 0;
};

}  // namespace engine
