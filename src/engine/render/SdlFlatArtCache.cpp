/*
 * Keeps rendered copies of flat drawing commands that recur, so that a repeat costs one texture
 * copy. A false from draw() leaves the drawing to the caller; the first sight of a command only
 * records it, and the second renders it into a texture. endFrame() advances the frame count that
 * ages entries, and pixels_ tracks the area held against a fixed budget.
 */
#include "engine/render/SdlFlatArtCache.h"

#include "engine/render/SdlCanvas.h"
#include "engine/sdl/SdlLibrary.h"

namespace engine {

// Must run while the renderer still exists: destroying an SDL renderer frees its textures too.
SdlFlatArtCache::~SdlFlatArtCache() {
  for (auto& [key, entry] : entries_) {
    if (entry.texture != nullptr) sdl().DestroyTexture(entry.texture);
  }
}

// Opaque and wholly on the canvas (so the pixel offsets are exact).
bool SdlFlatArtCache::keepable(const SdlCanvas& canvas, const DrawCommand& command) const {
  if (canvas.measuring() || theme_.crosses || command.color.a != 255) return false;
  const RectF& l = command.local;
  if (!(l.width > 0 && l.height > 0)) return false;
  const float xs[2] = {l.x, l.x + l.width}, ys[2] = {l.y, l.y + l.height};
  for (float x : xs) {
    for (float y : ys) {
      const SDL_FPoint p = canvas.point(command.transform, x, y);
      // Written as a negated "inside" test so that a NaN coordinate is refused as well.
      if (!(p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(canvas.width()) &&
            p.y <= static_cast<float>(canvas.height())))
        return false;
    }
  }
  return true;
}

bool SdlFlatArtCache::draw(SdlCanvas& canvas, const DrawList& list, const DrawCommand& command) {
  if (!keepable(canvas, command)) return false;
  const uint64_t key = pieceHash(list, command, PixelBox{});
  Entry* entry = nullptr;
  // Different commands may share a hash, so each candidate is compared in full before its texture
  // is used.
  for (auto [at, end] = entries_.equal_range(key); at != end; ++at) {
    if (DrawList::same(at->second.command, at->second.command[0], list, command)) {
      entry = &at->second;
      break;
    }
  }
  if (entry == nullptr) {  // first sight: drawn as it is; a second one keeps it
    Entry made{DrawList{}, nullptr, {}, frame_, false};
    made.command.add(list, command);
    entries_.emplace(key, std::move(made));
    return false;
  }
  entry->lastUsed = frame_;
  if (entry->texture == nullptr) {
    if (entry->tried) return false;
    // Set before the attempt: a command that fails or exceeds the budget is not rendered again
    // while its entry lives.
    entry->tried = true;
    entry->texture = rasterise(canvas, list, command, entry->box);
    if (entry->texture == nullptr) return false;
  }
  canvas.copy(entry->texture, entry->box);
  return true;
}

SDL_Texture* SdlFlatArtCache::rasterise(SdlCanvas& canvas, const DrawList& list, const DrawCommand& command,
                                        PixelBox& box) {
  auto noText = [](const DrawCommand&, const DrawDetails&) {};
  SdlCanvas measure(renderer_, canvas.width(), canvas.height());
  measure.setMeasuring(true);
  drawFlat(measure, list, command, theme_, noText);
  box = measure.takeExtent();
  if (box.empty() || pixels_ + box.area() > kMostPixels) return nullptr;
  SDL_Texture* texture = sdl().CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                             box.x1 - box.x0, box.y1 - box.y0);
  if (texture == nullptr) return nullptr;
  // Target and clip are saved here and put back after drawing, target first, since SDL applies a
  // clip to the current target.
  SDL_Texture* target = sdl().GetRenderTarget(renderer_);
  SDL_Rect clip{};
  const bool clipped = sdl().RenderIsClipEnabled(renderer_) == SDL_TRUE;
  sdl().RenderGetClipRect(renderer_, &clip);
  sdl().SetRenderTarget(renderer_, texture);
  sdl().RenderSetClipRect(renderer_, nullptr);
  sdl().SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  sdl().RenderClear(renderer_);
  // Keeps the full canvas size because point() flips y against the height; the origin then shifts
  // the result, so with box.x0 = 100 canvas column 130 lands in texture column 30.
  SdlCanvas part(renderer_, canvas.width(), canvas.height());
  part.setOrigin(box.x0, box.y0);
  drawFlat(part, list, command, theme_, noText);
  sdl().SetRenderTarget(renderer_, target);
  sdl().RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  sdl().SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  pixels_ += box.area();
  return texture;
}

void SdlFlatArtCache::endFrame() {
  ++frame_;
  constexpr uint64_t kSweepEvery = 30;
  if (frame_ % kSweepEvery != 0) return;
  for (auto at = entries_.begin(); at != entries_.end();) {
    // Sweeps come every 30 frames, so an unused entry can outlive kKeepFrames by up to 29 frames.
    if (at->second.lastUsed + kKeepFrames >= frame_) {
      ++at;
      continue;
    }
    if (at->second.texture != nullptr) {
      sdl().DestroyTexture(at->second.texture);
      pixels_ -= at->second.box.area();
    }
    at = entries_.erase(at);
  }
}

}  // namespace engine
