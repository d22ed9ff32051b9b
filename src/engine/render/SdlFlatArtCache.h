#pragma once
// Missing art that stays put, kept as textures. The flat theme draws a panel
// as fans of triangles, and the rasteriser walks each triangle's whole box, so
// a panel costs many times its area; drawn again under every changed box that
// touches it, that is most of a frame's cost. An opaque piece of missing art
// (full alpha) drawn a second time with the very same command is rasterised
// once into a texture of its canvas box, at the same pixel offsets, and copied
// from it from then on: its pixels are either its own opaque colours or
// untouched, so the copy gives the very pixels of drawing it. An icon's
// character is not in the texture: the caller draws it over the copy
// (drawFlatGlyph), last, as the theme does. Textures unused for a while are
// dropped, and their total size is bounded.

#include <cstdint>
#include <unordered_map>

#include "engine/render/FlatTheme.h"
#include "engine/render/FrameDamage.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlCanvas;

class SdlFlatArtCache {
 public:
  SdlFlatArtCache(SDL_Renderer* renderer, FlatThemeOptions theme) : renderer_(renderer), theme_(theme) {}
  ~SdlFlatArtCache();
  SdlFlatArtCache(const SdlFlatArtCache&) = delete;
  SdlFlatArtCache& operator=(const SdlFlatArtCache&) = delete;

  // Draws `command` of `list` on `canvas` from its kept texture, all but its icon character; false
  // when it has none (the caller draws it).
  bool draw(SdlCanvas& canvas, const DrawList& list, const DrawCommand& command);
  // Ends a frame: drops the textures unused for `kKeepFrames` frames.
  void endFrame();

  static constexpr uint64_t kKeepFrames = 150;
  static constexpr long long kMostPixels = 3 << 19;  // 6 MiB of textures, two screens of opaque art

 private:
  struct Entry {
    DrawList command;  // the one command it was made for, with its names
    SDL_Texture* texture = nullptr;
    PixelBox box;
    uint64_t lastUsed = 0;
    bool tried = false;  // a texture was asked for (and may have been refused)
  };
  bool keepable(const SdlCanvas& canvas, const DrawCommand& command) const;
  SDL_Texture* rasterise(SdlCanvas& canvas, const DrawList& list, const DrawCommand& command, PixelBox& box);

  SDL_Renderer* renderer_;
  FlatThemeOptions theme_;
  std::unordered_multimap<uint64_t, Entry> entries_;
  long long pixels_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace engine
