#pragma once
// Rendered text lines as white textures (tinted when drawn), by font, pixel
// size, outline and text. Lines not drawn for a while are dropped, so a
// changing counter does not grow the cache without bound.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TtfFontCache;

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
};

class SdlTextCache {
 public:
  SdlTextCache(SDL_Renderer* renderer, TtfFontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // One line of `utf8`; texture nullptr when it is empty or no font opens.
  TextTexture line(const std::string& fontPath, int pixelSize, int outline, const std::string& utf8);
  // Ends a frame: drops the lines unused for `kKeepFrames` frames.
  void endFrame();
  std::size_t size() const { return lines_.size(); }

  static constexpr uint64_t kKeepFrames = 150;

 private:
  struct Entry {
    TextTexture text;
    uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  TtfFontCache& fonts_;
  std::map<std::tuple<std::string, int, int, std::string>, Entry> lines_;
  uint64_t frame_ = 0;
};

}  // namespace engine
