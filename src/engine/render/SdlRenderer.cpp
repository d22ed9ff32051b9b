/*
 * Turns a DrawList into pixels on a kept canvas: a target texture with a window, a memory surface
 * without one. In draw, the commands are flattened into pieces that carry their own clip, the
 * pieces are compared with the last frame's to find damaged boxes, and each box is redrawn from
 * the pieces that touch it. One path, drawCommand, serves both to measure a new piece and to draw
 * it. list_, pieces_, covered_ and lastClip_ belong to the frame in hand, so the private helpers
 * rely on draw having set them in order.
 */
#include "engine/render/SdlRenderer.h"

#include <sys/mman.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/render/FlatTheme.h"
#include "engine/render/SdlCanvas.h"
#include "engine/render/SdlFlatArtCache.h"
#include "engine/render/SdlTextCache.h"
#include "engine/render/SdlTextureCache.h"
#include "engine/render/TextLayoutCache.h"
#include "engine/resources/ImageLibrary.h"
#include "engine/resources/ImageSource.h"
#include "engine/sdl/SdlLibrary.h"
#include "engine/text/TextMetrics.h"
#include "support/Console.h"

namespace engine {
namespace {

int pixelSizeFor(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize))); }

// Text grown by more than this is rasterised at this scale and stretched (bounds the texture sizes).
constexpr float kMostTextRasterScale = 4;

// Multiplies the two alphas, rounding down: 128 under 128 gives 64, and 255 leaves the colour as
// it was.
Color4 scaledAlpha(Color4 c, uint8_t alpha) {
  c.a = static_cast<uint8_t>(c.a * alpha / 255);
  return c;
}

// A rectangle in texture pixels, y counted down from the top row, unlike RectF boxes in design
// space, where y goes up.
struct PixelRect {
  float x, y, width, height;
};

// Divides by the texture size to get 0..1 coordinates, so the texture must not be empty. A piece
// at x 32, 64 wide, of a 128-pixel texture spans 0.25 to 0.75; flipX swaps the ends and so mirrors
// it.
TexCoords coordsOf(PixelRect r, const LoadedTexture& t, bool flipX, bool flipY) {
  TexCoords c{r.x / t.width, r.y / t.height, (r.x + r.width) / t.width, (r.y + r.height) / t.height};
  if (flipX) std::swap(c.u0, c.u1);
  if (flipY) std::swap(c.v0, c.v1);
  return c;
}

// Splits `total` into [first cap, middle, last cap], shrinking both caps alike when they do not fit.
std::array<float, 3> sliceSpans(float total, float first, float last) {
  // A total of 30 with caps 20 and 40 gives 10, 0, 20; a total of 100 gives 20, 40, 40. The second
  // test keeps a negative total with no caps from dividing by zero.
  if (first + last > total && first + last > 0) {
    float f = total / (first + last);
    return {first * f, 0, last * f};
  }
  return {first, total - first - last, last};
}

void drawNineSlice(SdlCanvas& canvas, const DrawCommand& c, const DrawDetails& caps,
                   const LoadedTexture& texture, PixelRect src) {
  // The first cap takes what it needs and the second gets at most the rest, so the middle span of
  // the source is never negative.
  float capL = std::min(caps.capLeft, src.width), capR = std::min(caps.capRight, src.width - capL);
  float capT = std::min(caps.capTop, src.height), capB = std::min(caps.capBottom, src.height - capT);
  std::array<float, 3> srcCols{capL, src.width - capL - capR, capR};
  std::array<float, 3> srcRows{capT, src.height - capT - capB, capB};  // top to bottom
  std::array<float, 3> dstCols = sliceSpans(c.local.width, capL, capR);
  std::array<float, 3> dstRows = sliceSpans(c.local.height, capT, capB);  // top to bottom
  // Source rows run down the texture while design y runs up, so srcY grows as dstTop shrinks.
  float srcY = src.y, dstTop = c.local.y + c.local.height;
  for (int row = 0; row < 3; ++row) {
    float srcX = src.x, dstX = c.local.x;
    for (int col = 0; col < 3; ++col) {
      RectF piece{dstX, dstTop - dstRows[row], dstCols[col], dstRows[row]};
      PixelRect from{srcX, srcY, srcCols[col], srcRows[row]};
      // An empty source piece, such as a missing cap, is skipped, but the positions below still
      // move on by its spans.
      if (from.width > 0 && from.height > 0) {
        canvas.quad(c.transform, piece, texture.texture, coordsOf(from, texture, false, false), c.color);
      }
      srcX += srcCols[col];
      dstX += dstCols[col];
    }
    srcY += srcRows[row];
    dstTop -= dstRows[row];
  }
}

// Pixels for a canvas of `bytes`, on a huge-page boundary, its whole huge pages offered huge pages:
// a 640 x 1136 canvas then costs one page fault for its first 2 MiB instead of 512 at its first
// drawing (and as few at exit). The tail keeps small pages, so the canvas costs no more resident
// memory than its size (a huge page for the tail would hold 1.1 MiB more than the 2.8 MiB canvas).
// The mapping comes zeroed. Nothing when it cannot be mapped.
struct CanvasMapping {
  // The start and length to hand back to munmap; pixels lies somewhere inside and cannot be used
  // for that.
  void* mapping = nullptr;
  std::size_t length = 0;
  void* pixels = nullptr;
};

// For 640 x 1136 at 4 bytes, 2,908,160 bytes round up to 4 MiB and 6 MiB are mapped. The extra 2
// MiB leave room to move the start up to a boundary, as mmap promises only small-page alignment.
CanvasMapping mapCanvas(std::size_t bytes) {
  constexpr std::size_t kHugePage = std::size_t{2} << 20;
  const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  const std::size_t length = rounded + kHugePage;
  void* mapping = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) return {};
  const auto start = reinterpret_cast<std::uintptr_t>(mapping);
  void* pixels = reinterpret_cast<void*>((start + kHugePage - 1) / kHugePage * kHugePage);
#ifdef MADV_HUGEPAGE
  // Rounded down, so only huge pages the canvas fills are advised: 2 MiB of the 2.8. It is only
  // advice, so its result is not checked.
  if (const std::size_t whole = bytes / kHugePage * kHugePage; whole > 0)
    madvise(pixels, whole, MADV_HUGEPAGE);
#endif
  return {mapping, length, pixels};
}

}  // namespace

// Takes the centre of the pixel, hence the half, and turns y over. In a 450 x 800 window, pixel
// (0, 0) lands near (0.71, 1135.29) of a 640 x 1136 design. A window without area gives the zero
// point instead of a division by zero.
Vec2 windowPointToDesign(int x, int y, int width, int height, Size design) {
  if (width <= 0 || height <= 0) return {};
  float designX = (static_cast<float>(x) + 0.5f) * design.width / static_cast<float>(width);
  float designY = design.height - (static_cast<float>(y) + 0.5f) * design.height / static_cast<float>(height);
  return {designX, designY};
}

SdlRenderer::SdlRenderer(Resources& resources, TtfFontCache& fonts, const TextMetrics& metrics)
    : resources_(resources), fonts_(fonts), metrics_(metrics) {}

std::unique_ptr<SdlRenderer> SdlRenderer::create(Resources& resources, TtfFontCache& fonts,
                                                 const TextMetrics& metrics,
                                                 const SdlRendererOptions& options) {
  if (sdlLibrary() == nullptr) return nullptr;  // its console line said why
  std::unique_ptr<SdlRenderer> renderer(new SdlRenderer(resources, fonts, metrics));
  // A failed open leaves some members null; the destructor checks each one, so the half-open
  // renderer can simply be let go. The error is printed first, before the clean-up makes further
  // SDL calls.
  if (!renderer->open(options)) {
    console::print(std::string("render: SDL could not start: ") + sdlError());
    return nullptr;
  }
  return renderer;
}

// Returns false at the first step that fails and leaves what was already made to the destructor.
// The canvas and caches come last because they need renderer_.
bool SdlRenderer::open(const SdlRendererOptions& options) {
  theme_.crosses = options.placeholderCrosses;
  redrawChanges_ = options.redrawChanges;
  canvasWidth_ = options.canvasWidth;
  canvasHeight_ = options.canvasHeight;
  if (options.window) {
    videoStarted_ = sdl().InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoStarted_) return false;
    window_ = sdl().CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 options.windowWidth, options.windowHeight, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) return false;
    renderer_ = sdl().CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
    if (renderer_ == nullptr) return false;
    // SDL reads this hint when a texture is created, so it must be set before target_ for the
    // stretched canvas to be smoothed.
    sdl().SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    target_ = sdl().CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, canvasWidth_,
                                  canvasHeight_);
    if (target_ == nullptr) return false;
  } else {
    const int pitch = canvasWidth_ * 4;
    const CanvasMapping canvas =
        mapCanvas(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(canvasHeight_));
    canvasMapping_ = canvas.mapping;
    canvasMappingBytes_ = canvas.length;
    // A surface made from given pixels does not own them, so the mapping has to outlive it.
    // Without a mapping SDL allocates the pixels itself, and canvasMapping_ stays null.
    surface_ =
        canvas.pixels != nullptr
            ? sdl().CreateRGBSurfaceWithFormatFrom(canvas.pixels, canvasWidth_, canvasHeight_, 32, pitch,
                                                   SDL_PIXELFORMAT_ARGB8888)
            : sdl().CreateRGBSurfaceWithFormat(0, canvasWidth_, canvasHeight_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) return false;
    renderer_ = sdl().CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) return false;
  }
  sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  canvas_ = std::make_unique<SdlCanvas>(renderer_, canvasWidth_, canvasHeight_);
  canvas_->setPixels(surface_);
  textures_ = std::make_unique<SdlTextureCache>(renderer_);
  texts_ = std::make_unique<SdlTextCache>(renderer_, fonts_);
  layouts_ = std::make_unique<TextLayoutCache>(metrics_);
  if (options.keepFlatArt) flat_ = std::make_unique<SdlFlatArtCache>(renderer_, theme_);
  return true;
}

// Goes from users to what they use: textures before the renderer that made them, the software
// renderer before its surface, the surface before the mapped pixels under it, and the window after
// its renderer.
SdlRenderer::~SdlRenderer() {
  flat_.reset();
  texts_.reset();
  textures_.reset();
  if (target_ != nullptr) sdl().DestroyTexture(target_);
  if (renderer_ != nullptr) sdl().DestroyRenderer(renderer_);
  if (surface_ != nullptr) sdl().FreeSurface(surface_);
  if (canvasMapping_ != nullptr) munmap(canvasMapping_, canvasMappingBytes_);
  if (window_ != nullptr) sdl().DestroyWindow(window_);
  if (videoStarted_) sdl().QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlRenderer::draw(const DrawList& list) {
  // present leaves the window as the render target, so the canvas has to be selected again for
  // each frame.
  if (target_ != nullptr) sdl().SetRenderTarget(renderer_, target_);
  // Must come before collectPieces, since coversCanvas looks up image names and details through
  // list_.
  list_ = &list;
  collectPieces(list);
  bool whole = false;
  std::vector<PixelBox> boxes = damagedBoxes(whole);
  // The caches' endFrame calls are skipped too, so a still picture does not age its textures:
  // their frame counts cover drawn frames only.
  if (boxes.empty()) {  // the very pixels of the last frame: nothing to draw or show
    damage_.keep(list, pieces_);
    return;
  }
  // A box that matches no real clip, so the first piece drawn sets its own.
  lastClip_ = PixelBox{-1, -1, -1, -1};
  for (const PixelBox& box : boxes) drawBox(box, whole);
  damage_.keep(list, pieces_);
  texts_->endFrame();
  layouts_->endFrame();
  if (flat_) flat_->endFrame();
  if (window_ != nullptr) {
    present();
  } else {
    // SDL may hold draw calls in a queue; with no present to run them, this puts them into the
    // surface.
    sdl().RenderFlush(renderer_);
  }
}

// Flattens the nested clips: each PushClip is worked out within the clip on top of the stack, so a
// piece needs only that one box. The clip also goes into the piece's hash, so a command whose clip
// alone moved counts as changed.
void SdlRenderer::collectPieces(const DrawList& list) {
  pieces_.clear();
  clips_.clear();
  const PixelBox whole = canvas_->whole();
  for (const DrawCommand& command : list) {
    if (command.kind == DrawKind::PushClip) {
      clips_.push_back(
          canvas_->clipBox(command.transform, command.local, clips_.empty() ? whole : clips_.back()));
    } else if (command.kind == DrawKind::PopClip) {
      // A pop with no matching push is ignored.
      if (!clips_.empty()) clips_.pop_back();
    } else {
      const PixelBox clip = clips_.empty() ? whole : clips_.back();
      pieces_.push_back(FramePiece{&command, clip, {}, pieceHash(list, command, clip), false});
    }
  }
  covered_ = false;
  // Searches from the end for the last covering piece. If it is number 6 of 0 to 9, pieces 0 to 5
  // are dropped, 6 becomes the first, and drawBox need not clear.
  for (std::size_t i = pieces_.size(); i-- > 0;) {
    if (coversCanvas(pieces_[i])) {
      pieces_.erase(pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(i));
      covered_ = true;
      break;
    }
  }
}

// A plain fill, an opaque image or missing art the theme fills square, not turned, over the whole
// canvas and not clipped.
bool SdlRenderer::coversCanvas(const FramePiece& piece) {
  const DrawCommand& c = *piece.command;
  if (piece.clip != canvas_->whole() || c.color.a != 255) return false;
  if (c.kind != DrawKind::FilledRect && c.kind != DrawKind::Image && c.kind != DrawKind::Placeholder)
    return false;
  const Affine& m = c.transform;
  if (m.b != 0 || m.c != 0) return false;
  // A negative scale mirrors the box and swaps its edges, hence the min and max in the test below.
  const float left = m.a * c.local.x + m.tx, right = m.a * (c.local.x + c.local.width) + m.tx;
  const float bottom = m.d * c.local.y + m.ty, top = m.d * (c.local.y + c.local.height) + m.ty;
  if (std::min(left, right) > 0 || std::max(left, right) < static_cast<float>(canvasWidth_) ||
      std::min(bottom, top) > 0 || std::max(bottom, top) < static_cast<float>(canvasHeight_))
    return false;
  if (c.kind == DrawKind::FilledRect) return true;
  if (c.kind == DrawKind::Placeholder) return flatFillsItsBox(*list_, c);
  auto source = locateImage(resources_, list_->image(c));
  LoadedTexture texture = source ? textures_->get(source->file) : LoadedTexture{};
  // drawImage falls back to missing art on this same condition, so cover is judged by what the
  // theme will fill. The two tests must stay alike.
  if (texture.texture == nullptr || texture.width <= 0 || texture.height <= 0)
    return flatFillsItsBox(*list_, c);
  if (list_->details(c).nineSliced()) return false;
  // Speaks for the whole file, so a see-through pixel outside the part drawn also makes this
  // false. That costs some drawing but never leaves a hole.
  return texture.opaque;
}

// Sets `whole` and then returns exactly one box, the canvas; otherwise returns the merged boxes,
// or none. On an early whole redraw new pieces are not measured here: drawBox learns their bounds
// as it draws them.
std::vector<PixelBox> SdlRenderer::damagedBoxes(bool& whole) {
  std::vector<PixelBox> boxes = damage_.compare(*list_, pieces_);
  whole = !redrawChanges_ || !damage_.hasFrame();
  if (!whole) {
    canvas_->setMeasuring(true);
    for (FramePiece& piece : pieces_) {
      if (piece.known) continue;
      // Throws away any extent gathered so far, so that the next call reports this piece alone.
      canvas_->takeExtent();
      drawCommand(*piece.command);
      piece.bounds = intersect(canvas_->takeExtent(piece.whole), piece.clip);
      piece.known = true;
      if (!piece.bounds.empty()) boxes.push_back(piece.bounds);
    }
    canvas_->setMeasuring(false);
    boxes = mergeDamage(std::move(boxes));
    // Falling back to the whole canvas as the single box also passes the area test below, so
    // `whole` becomes true.
    if (!holdWholePieces(boxes, pieces_)) boxes.assign(1, canvas_->whole());
    // At 640 x 1136 the canvas has 727,040 pixels, so boxes adding up to more than 363,520 switch
    // to a whole redraw.
    long long area = 0;
    for (const PixelBox& box : boxes) area += box.area();
    // Beyond about half the canvas, one whole redraw costs less than the boxes.
    whole = area * 2 > canvas_->whole().area();
  }
  if (whole) boxes.assign(1, canvas_->whole());
  return boxes;
}

// Draws the pieces in list order, each clipped to the box, so pixels outside it keep the last
// frame's content. A covering first piece makes the black fill needless.
void SdlRenderer::drawBox(const PixelBox& box, bool whole) {
  if (!covered_) {
    if (whole) {
      canvas_->clear(Color4{0, 0, 0, 255});
    } else {
      canvas_->fillBox(box, Color4{0, 0, 0, 255});
    }
    // Forgets the clip, so the next piece sets its own whatever clearing did to it.
    lastClip_ = PixelBox{-1, -1, -1, -1};
  }
  for (FramePiece& piece : pieces_) {
    if (piece.known && !overlaps(piece.bounds, box)) continue;
    const PixelBox clip = intersect(piece.clip, box);
    if (!clip.empty()) {
      if (!(clip == lastClip_)) {
        canvas_->setClip(clip);
        lastClip_ = clip;
      }
      canvas_->takeExtent();
      drawCommand(*piece.command);
    }
    if (!piece.known) {  // drawn whole for the first time: what it touched is its bounds
      // Only a whole redraw meets unknown bounds, so the box is the canvas and the clip is the
      // piece's own. A piece clipped away entirely gets empty bounds and is skipped in later
      // boxes.
      piece.bounds = clip.empty() ? PixelBox{} : intersect(canvas_->takeExtent(piece.whole), piece.clip);
      piece.known = true;
    }
  }
}

// Also runs while the canvas is measuring, so a command must touch the same pixels both times;
// otherwise its bounds would be wrong and changes would leave stale pixels.
void SdlRenderer::drawCommand(const DrawCommand& command) {
  switch (command.kind) {
    case DrawKind::FilledRect:
      canvas_->quad(command.transform, command.local, nullptr, {}, command.color);
      break;
    case DrawKind::Image:
      drawImage(command);
      break;
    case DrawKind::Placeholder:
      drawMissing(command);
      break;
    case DrawKind::Text:
      drawText(command, list_->details(command));
      break;
    case DrawKind::PushClip:
    case DrawKind::PopClip:
      break;  // taken into each piece's clip when collecting
  }
}

void SdlRenderer::drawImage(const DrawCommand& command) {
  const std::string& image = list_->image(command);
  const DrawDetails& details = list_->details(command);
  auto source = locateImage(resources_, image);
  if (!source) resources_.imageSize(image);  // the resources count it among the missing images
  LoadedTexture texture = source ? textures_->get(source->file) : LoadedTexture{};
  if (texture.texture == nullptr || texture.width <= 0 || texture.height <= 0) {
    drawMissing(command);
    return;
  }
  PixelRect pixels{0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
  // The command's own source rectangle wins, then the image's place within its file, then the
  // whole texture.
  if (details.source.width > 0 && details.source.height > 0) {
    pixels = {details.source.x, details.source.y, details.source.width, details.source.height};
  } else if (source->width > 0 && source->height > 0) {
    pixels = {static_cast<float>(source->x), static_cast<float>(source->y), static_cast<float>(source->width),
              static_cast<float>(source->height)};
  }
  if (details.nineSliced()) {
    drawNineSlice(*canvas_, command, details, texture, pixels);
    return;
  }
  canvas_->quad(command.transform, command.local, texture.texture,
                coordsOf(pixels, texture, command.flipX, command.flipY), command.color);
}

// The kept texture lacks the icon's character, so that is drawn over it; drawFlat does both. The
// callback takes the details as an argument because the glyph's come from the theme, not from
// list_.
void SdlRenderer::drawMissing(const DrawCommand& command) {
  const auto text = [this](const DrawCommand& glyph, const DrawDetails& details) {
    drawText(glyph, details);
  };
  if (flat_ && flat_->draw(*canvas_, *list_, command)) {
    drawFlatGlyph(*list_, command, text);
    return;
  }
  drawFlat(*canvas_, *list_, command, theme_, text);
}

// Lays the text out in design units, rasterises each line near its size on screen and scales the
// quads back. At font size 20 squashed to a fifth in height, rasterScale is 0.2, the glyphs are
// made 4 pixels high in font size, and each texel spans 5 design units.
void SdlRenderer::drawText(const DrawCommand& command, const DrawDetails& details) {
  const TextLayoutCache::Layout& layout =
      layouts_->layout(details.text, details.fontSize, command.local.width);
  const std::vector<std::string>& lines = layout.lines;
  if (lines.empty()) return;
  // Text is rasterised at its size on the screen along its narrower axis, so a label scaled in an action
  // (squashed to a fifth, or grown) keeps whole strokes instead of dropping or doubling pixel rows.
  const Affine& m = command.transform;
  float rasterScale =
      std::clamp(std::min(std::hypot(m.a, m.b), std::hypot(m.c, m.d)), 0.0f, kMostTextRasterScale);
  float onScreen = details.fontSize * rasterScale;
  if (onScreen < 1) return;  // too small to show a pixel of it
  int pixelSize = pixelSizeFor(onScreen);
  float scale = details.fontSize / static_cast<float>(pixelSize);
  // An outline asked for never rounds away: width 2 at scale 0.2 is 0.4, raised to 1 pixel.
  int outline = details.outlineWidth > 0
                    ? std::max(1, static_cast<int>(std::lround(details.outlineWidth * rasterScale)))
                    : 0;
  float lineHeight = layout.lineHeight;
  float blockHeight = lineHeight * static_cast<float>(lines.size());
  RectF box = command.local;
  if (box.width <= 0) box.width = std::max(box.width, layout.widest);  // one block as wide as its widest line
  // y goes up, so top is the upper edge of the first line. With a box from 0 to 100 and a block of
  // 40, top is 100 for top alignment, 70 for centre and 40 for bottom. A box without height lets
  // the block stand on box.y.
  float top = box.y + box.height;
  if (details.valign == TextVAlign::Center) top = box.y + (box.height + blockHeight) / 2;
  if (details.valign == TextVAlign::Bottom || box.height <= 0) top = box.y + blockHeight;
  Color4 outlineColor = scaledAlpha(details.outlineColor, command.color.a);
  for (std::size_t i = 0; i < lines.size(); ++i, top -= lineHeight) {
    TextTexture text = texts_->line(details.fontPath, pixelSize, 0, lines[i]);
    // A line with no texture, such as a blank one, still uses up its line height, as the loop
    // header moves top.
    if (text.texture == nullptr) continue;
    float width = static_cast<float>(text.width) * scale, height = static_cast<float>(text.height) * scale;
    float x = box.x;
    if (details.align == TextAlign::Center) x = box.x + (box.width - width) / 2;
    if (details.align == TextAlign::Right) x = box.x + box.width - width;
    if (outline > 0) {
      TextTexture ring = texts_->line(details.fontPath, pixelSize, outline, lines[i]);
      if (ring.texture != nullptr) {
        // The ring is larger than the letters by the outline on each side, so it starts that much
        // further left and down. It is drawn first, and the letters cover its middle.
        float pad = static_cast<float>(outline) * scale;
        RectF around{x - pad, top - height - pad, static_cast<float>(ring.width) * scale,
                     static_cast<float>(ring.height) * scale};
        canvas_->quad(command.transform, around, ring.texture, {}, outlineColor);
      }
    }
    canvas_->quad(command.transform, RectF{x, top - height, width, height}, text.texture, {}, command.color);
  }
}

// Null rectangles copy the whole canvas over the whole window, which stretches it. The target
// stays on the window afterwards.
void SdlRenderer::present() {
  if (window_ == nullptr) return;
  sdl().SetRenderTarget(renderer_, nullptr);
  sdl().SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  sdl().RenderClear(renderer_);
  sdl().RenderCopy(renderer_, target_, nullptr, nullptr);
  sdl().RenderPresent(renderer_);
}

bool SdlRenderer::screenshot(const std::string& pngPath) {
  if (renderer_ == nullptr) return false;
  SDL_Surface* shot =
      sdl().CreateRGBSurfaceWithFormat(0, canvasWidth_, canvasHeight_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (shot == nullptr) return false;
  // RenderReadPixels reads the current target, which after present is the window; offscreen, the
  // default target is already the canvas surface.
  if (target_ != nullptr) sdl().SetRenderTarget(renderer_, target_);
  bool read =
      sdl().RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (target_ != nullptr) sdl().SetRenderTarget(renderer_, nullptr);
  bool saved = read && savePngFile(shot, pngPath.c_str()) == 0;
  sdl().FreeSurface(shot);
  if (!saved) console::print("render: cannot write screenshot " + pngPath);
  return saved;
}

Vec2 SdlRenderer::windowToDesign(int x, int y) const {
  // Without a window, pixels and design units are the same size, so only y is turned over.
  if (window_ == nullptr) return {static_cast<float>(x), static_cast<float>(canvasHeight_ - y)};
  int width = 0, height = 0;
  sdl().GetWindowSize(window_, &width, &height);
  return windowPointToDesign(x, y, width, height,
                             Size{static_cast<float>(canvasWidth_), static_cast<float>(canvasHeight_)});
}

std::size_t SdlRenderer::cachedTextLines() const { return texts_ ? texts_->size() : 0; }
std::uint64_t SdlRenderer::cachedTextPixels() const { return texts_ ? texts_->pixels() : 0; }

}  // namespace engine
