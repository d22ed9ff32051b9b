#include "engine/render/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

SdlTextureCache::~SdlTextureCache() {
  for (auto& [path, loaded] : textures_) {
    if (loaded.texture != nullptr) SDL_DestroyTexture(loaded.texture);
  }
}

LoadedTexture SdlTextureCache::get(const std::string& fullPath) {
  if (auto found = textures_.find(fullPath); found != textures_.end()) return found->second;
  LoadedTexture loaded;
  if (SDL_Surface* surface = IMG_Load(fullPath.c_str())) {
    loaded.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    loaded.width = surface->w;
    loaded.height = surface->h;
    SDL_FreeSurface(surface);
  }
  if (loaded.texture == nullptr) {
    failures_.print(fullPath, "render: cannot load image " + fullPath + ": " + IMG_GetError());
  } else {
    SDL_SetTextureBlendMode(loaded.texture, SDL_BLENDMODE_BLEND);
  }
  textures_.emplace(fullPath, loaded);
  return loaded;
}

}  // namespace engine
