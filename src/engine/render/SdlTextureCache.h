#pragma once
// Image textures by file path, loaded on first use and kept while the
// renderer lives. A file that does not load is reported once and gives
// nullptr (the caller draws a placeholder).

#include <map>
#include <string>

#include "support/Console.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct LoadedTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  bool opaque = false;  // every pixel fully opaque
};

class SdlTextureCache {
 public:
  explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // The texture of the image file at `fullPath`; texture nullptr when it does not load.
  LoadedTexture get(const std::string& fullPath);
  std::size_t size() const { return textures_.size(); }

 private:
  SDL_Renderer* renderer_;
  std::map<std::string, LoadedTexture, std::less<>> textures_;
  console::OncePerCause failures_;
};

}  // namespace engine
