#pragma once
// The SDL2 renderer. Every frame is drawn into a design-size canvas
// (640 x 1136); a window shows the canvas stretched to its whole client area
// (exact fit, the aspect ratio is not kept); offscreen there is only the
// canvas. Screenshots are the canvas, so they are design size in both modes.
//
// The canvas is kept from frame to frame: only the boxes where the new frame's
// commands differ from the last frame's are cleared and drawn again (every
// command that touches them, under a clip), which gives the very pixels a
// whole redraw gives (SdlFlatArtCache.h keeps still missing art as textures).
// A command that covers the whole canvas with opaque
// pixels hides everything drawn before it: those commands are not drawn.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FlatTheme.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Geometry.h"
#include "support/Console.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Resources;
class TextMetrics;
class TtfFontCache;
class SdlCanvas;
class SdlTextureCache;
class SdlTextCache;
class SdlFlatArtCache;
class TextLayoutCache;

struct SdlRendererOptions {
  bool window = true;  // false: the offscreen canvas only (SDL's offscreen video driver)
  int windowWidth = 450, windowHeight = 800;
  std::string title = "client";
  int canvasWidth = 640, canvasHeight = 1136;
  bool placeholderCrosses = false;  // debugging: missing art also shows an outlined cross
  bool redrawChanges = true;        // false: every frame is drawn whole
  bool keepFlatArt = true;          // false: missing art is rasterised each time it is drawn
};

class SdlRenderer final : public Renderer {
 public:
  // Nothing (and a console line) when SDL cannot give a window or a canvas.
  static std::unique_ptr<SdlRenderer> create(Resources& resources, TtfFontCache& fonts,
                                             const TextMetrics& metrics, const SdlRendererOptions& options);
  ~SdlRenderer() override;

  void draw(const DrawList& list) override;
  bool screenshot(const std::string& pngPath) override;
  bool hasWindow() const override { return window_ != nullptr; }

  // Shows the last frame again (after the window was exposed or resized).
  void present();
  // The canvas was lost (the render targets were reset): the next frame is drawn whole.
  void forgetFrame() { damage_.forget(); }
  // The design point under window pixel (x, y).
  Vec2 windowToDesign(int x, int y) const;
  std::size_t cachedTextLines() const;
  // The pixels of the text lines kept for later frames.
  std::uint64_t cachedTextPixels() const;

 private:
  SdlRenderer(Resources& resources, TtfFontCache& fonts, const TextMetrics& metrics);
  bool open(const SdlRendererOptions& options);
  void collectPieces(const DrawList& list);
  bool coversCanvas(const FramePiece& piece);
  // The boxes to draw again, measuring the pieces that are new; empty when nothing changed.
  std::vector<PixelBox> damagedBoxes(bool& whole);
  void drawBox(const PixelBox& box, bool whole);
  void drawCommand(const DrawCommand& command);
  void drawImage(const DrawCommand& command);
  void drawMissing(const DrawCommand& command);
  void drawText(const DrawCommand& command, const DrawDetails& details);

  Resources& resources_;
  TtfFontCache& fonts_;
  const TextMetrics& metrics_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen canvas
  void* canvasMapping_ = nullptr;   // its pixels, when mapped here
  std::size_t canvasMappingBytes_ = 0;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;  // window canvas
  bool videoStarted_ = false;
  int canvasWidth_ = 640, canvasHeight_ = 1136;
  std::unique_ptr<SdlCanvas> canvas_;
  std::unique_ptr<SdlTextureCache> textures_;
  std::unique_ptr<SdlTextCache> texts_;
  std::unique_ptr<TextLayoutCache> layouts_;
  std::unique_ptr<SdlFlatArtCache> flat_;
  console::OncePerCause missing_;
  FlatThemeOptions theme_;
  bool redrawChanges_ = true;
  FrameDamage damage_;
  const DrawList* list_ = nullptr;  // the frame being drawn: its commands' names and details
  std::vector<FramePiece> pieces_;  // this frame's drawing commands from the last that covers the canvas
  bool covered_ = false;            // pieces_ begins with a command that covers the whole canvas
  std::vector<PixelBox> clips_;     // scratch: the clip stack while collecting
  PixelBox lastClip_;
};

// Design point under window pixel (x, y) of a window `width` x `height` showing a design canvas stretched.
Vec2 windowPointToDesign(int x, int y, int width, int height, Size design = {640, 1136});

}  // namespace engine
