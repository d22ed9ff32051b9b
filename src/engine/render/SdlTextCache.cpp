#include "engine/render/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/text/TtfFontCache.h"

namespace engine {

SdlTextCache::~SdlTextCache() {
  for (auto& [key, entry] : lines_) {
    if (entry.text.texture != nullptr) SDL_DestroyTexture(entry.text.texture);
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
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
      entry.text.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      entry.text.width = surface->w;
      entry.text.height = surface->h;
      SDL_FreeSurface(surface);
      if (entry.text.texture != nullptr) SDL_SetTextureBlendMode(entry.text.texture, SDL_BLENDMODE_BLEND);
    }
  }
  lines_.emplace(std::move(key), entry);
  return entry.text;
}

void SdlTextCache::endFrame() {
  ++frame_;
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.text.texture != nullptr) SDL_DestroyTexture(it->second.text.texture);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
