#include "engine/render/SdlTextCache.h"

#include "engine/sdl/SdlLibrary.h"
#include "engine/text/TtfFontCache.h"

namespace engine {

SdlTextCache::~SdlTextCache() {
  for (auto& [key, entry] : lines_) {
    if (entry.text.texture != nullptr) sdl().DestroyTexture(entry.text.texture);
  }
}

TextTexture SdlTextCache::line(const std::string& fontPath, int pixelSize, int outline,
                               const std::string& utf8) {
  if (utf8.empty()) return {};
  auto key = std::make_tuple(fontPath, pixelSize, outline, utf8);
  if (auto found = lines_.find(key); found != lines_.end()) {
    found->second.lastUsed = frame_;
    return found->second.text;
  }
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
  lines_.emplace(std::move(key), entry);
  return entry.text;
}

void SdlTextCache::endFrame() {
  ++frame_;
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.text.texture != nullptr) sdl().DestroyTexture(it->second.text.texture);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
