/*
 * Renders each distinct line of text once and hands out its texture until it falls out of use.
 * lines_ owns the textures, while recency_ orders pointers to its keys by last use; pixels_ must
 * match the entries' sizes. line adds or refreshes entries, and endFrame, called once after
 * drawing, is what evicts them.
 */
#include "engine/render/SdlTextCache.h"

#include <iterator>

#include "engine/sdl/SdlLibrary.h"
#include "engine/text/TtfFontCache.h"

namespace engine {
namespace {

std::uint64_t pixelsOf(const TextTexture& text) {
  return static_cast<std::uint64_t>(text.width) * static_cast<std::uint64_t>(text.height);
}

}  // namespace

SdlTextCache::~SdlTextCache() {
  for (auto& [key, entry] : lines_) {
    if (entry.text.texture != nullptr) sdl().DestroyTexture(entry.text.texture);
  }
}

TextTexture SdlTextCache::line(const std::string& fontPath, int pixelSize, int outline,
                               const std::string& utf8) {
  if (utf8.empty()) return {};
  Key key = std::make_tuple(fontPath, pixelSize, outline, utf8);
  if (auto found = lines_.find(key); found != lines_.end()) {
    found->second.lastUsed = frame_;
    recency_.splice(recency_.begin(), recency_, found->second.recency);
    return found->second.text;
  }
  // A line that fails to render is stored too, with a null texture, so it is not tried again on
  // each draw.
  Entry entry;
  entry.lastUsed = frame_;
  if (TTF_Font* font = fonts_.font(fontPath, pixelSize, outline)) {
    if (SDL_Surface* surface = ttf().RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
      entry.text.texture = sdl().CreateTextureFromSurface(renderer_, surface);
      entry.text.width = surface->w;
      entry.text.height = surface->h;
      sdl().FreeSurface(surface);
      if (entry.text.texture != nullptr) sdl().SetTextureBlendMode(entry.text.texture, SDL_BLENDMODE_BLEND);
    }
  }
  auto added = lines_.emplace(std::move(key), entry).first;
  // Map nodes do not move, so a pointer to the key stays good until the entry is erased.
  recency_.push_front(&added->first);
  added->second.recency = recency_.begin();
  pixels_ += pixelsOf(entry.text);
  return entry.text;
}

// Unlinks the recency node before erasing the entry that holds its iterator and key.
SdlTextCache::Lines::iterator SdlTextCache::drop(Lines::iterator line) {
  if (line->second.text.texture != nullptr) sdl().DestroyTexture(line->second.text.texture);
  pixels_ -= pixelsOf(line->second.text);
  recency_.erase(line->second.recency);
  return lines_.erase(line);
}

void SdlTextCache::endFrame() {
  for (auto it = lines_.begin(); it != lines_.end();) {
    // A line last used in frame 10 goes at the end of frame 160.
    it = frame_ - it->second.lastUsed >= kKeepFrames ? drop(it) : std::next(it);
  }
  // The lines of the frame just drawn are kept whatever they hold: the next frame most likely draws them
  // again.
  while (pixels_ > kMostPixels && !recency_.empty()) {
    auto oldest = lines_.find(*recency_.back());
    // recency_ is sorted by use, so once the back belongs to this frame, so do all the others.
    if (oldest->second.lastUsed == frame_) break;
    drop(oldest);
  }
  ++frame_;
}

}  // namespace engine
