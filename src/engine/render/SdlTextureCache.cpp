/*
 * Loads each image file once and keeps its texture, size and opacity by path until the cache is
 * destroyed. Nothing is evicted, so a file changed on disk is not read again.
 */
#include "engine/render/SdlTextureCache.h"

#include "engine/resources/ImageLibrary.h"
#include "engine/sdl/SdlLibrary.h"

namespace engine {
namespace {

// A format with no palette, alpha or colour key is opaque without a look at its pixels. Others are
// converted to ARGB and scanned up to the first alpha below 255. A failed conversion or lock
// counts as not opaque, which only costs extra drawing.
bool isOpaque(SDL_Surface* surface) {
  const Uint32 format = surface->format->format;
  if (!SDL_ISPIXELFORMAT_INDEXED(format) && !SDL_ISPIXELFORMAT_ALPHA(format) && !sdl().HasColorKey(surface))
    return true;
  SDL_Surface* argb = sdl().ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb == nullptr) return false;
  bool opaque = sdl().LockSurface(argb) == 0;
  for (int y = 0; opaque && y < argb->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      if ((row[x] >> 24) != 0xff) {
        opaque = false;
        break;
      }
    }
  }
  sdl().UnlockSurface(argb);
  sdl().FreeSurface(argb);
  return opaque;
}

}  // namespace

SdlTextureCache::~SdlTextureCache() {
  for (auto& [path, loaded] : textures_) {
    if (loaded.texture != nullptr) sdl().DestroyTexture(loaded.texture);
  }
}

LoadedTexture SdlTextureCache::get(const std::string& fullPath) {
  if (auto found = textures_.find(fullPath); found != textures_.end()) return found->second;
  LoadedTexture loaded;
  if (SDL_Surface* surface = loadImageFile(fullPath.c_str())) {
    loaded.texture = sdl().CreateTextureFromSurface(renderer_, surface);
    loaded.width = surface->w;
    loaded.height = surface->h;
    loaded.opaque = isOpaque(surface);
    sdl().FreeSurface(surface);
  }
  if (loaded.texture == nullptr) {
    failures_.print(fullPath, "render: cannot load image " + fullPath + ": " + sdlError());
  } else {
    sdl().SetTextureBlendMode(loaded.texture, SDL_BLENDMODE_BLEND);
  }
  // Failures are stored as well, so a bad file is not loaded again on later calls.
  textures_.emplace(fullPath, loaded);
  return loaded;
}

}  // namespace engine
