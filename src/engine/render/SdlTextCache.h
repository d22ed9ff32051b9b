#pragma once
// Rendered text lines as white textures (tinted when drawn), by font, pixel
// size, outline and text. Lines not drawn for a while are dropped, so a
// changing counter does not grow the cache without bound; and the lines kept
// hold at most kMostPixels pixels, the ones drawn least recently going first
// (a text that animates its scale makes a new line every frame).

#include <cstdint>
#include <list>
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

  // One line of `utf8`; texture nullptr when it is empty or no font opens. The texture stays valid
  // until the frame ends.
  TextTexture line(const std::string& fontPath, int pixelSize, int outline, const std::string& utf8);
  // Ends a frame: drops the lines unused for `kKeepFrames` frames, and the least recent ones while
  // the lines hold more than kMostPixels.
  void endFrame();
  std::size_t size() const { return lines_.size(); }
  // The pixels of every line kept.
  std::uint64_t pixels() const { return pixels_; }

  static constexpr uint64_t kKeepFrames = 150;
  static constexpr std::uint64_t kMostPixels = 1u << 20;  // 4 MiB of 32-bit texels

 private:
  using Key = std::tuple<std::string, int, int, std::string>;
  struct Entry {
    TextTexture text;
    uint64_t lastUsed = 0;
    std::list<const Key*>::iterator recency;
  };
  using Lines = std::map<Key, Entry>;
  // Drops one line with its texture.
  Lines::iterator drop(Lines::iterator line);

  SDL_Renderer* renderer_;
  TtfFontCache& fonts_;
  Lines lines_;
  // The keys of lines_, the line drawn last in front.
  std::list<const Key*> recency_;
  std::uint64_t pixels_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace engine
