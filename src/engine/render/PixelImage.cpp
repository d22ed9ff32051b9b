/*
 * Decodes an image file through SDL into a tightly packed RGBA buffer and looks single pixels up
 * in it.
 */
#include "engine/render/PixelImage.h"

#include <cstring>

#include "engine/resources/ImageLibrary.h"
#include "engine/sdl/SdlLibrary.h"

namespace engine {

Color4 PixelImage::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color4{0, 0, 0, 0};
  // Four bytes a pixel, rows without padding: in an image 10 wide, (3, 2) starts at byte (2 * 10 +
  // 3) * 4 = 92.
  std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return Color4{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

std::optional<PixelImage> loadPixelImage(const std::string& path) {
  SDL_Surface* loaded = loadImageFile(path.c_str());
  if (loaded == nullptr) return std::nullopt;
  // RGBA32 means bytes in the order r, g, b, a on either endianness, the order at() reads them in.
  SDL_Surface* converted = sdl().ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  sdl().FreeSurface(loaded);
  if (converted == nullptr) return std::nullopt;
  PixelImage image;
  image.width = converted->w;
  image.height = converted->h;
  image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
  sdl().LockSurface(converted);
  // Copied row by row because a surface's pitch may be larger than width * 4.
  for (int row = 0; row < image.height; ++row) {
    std::memcpy(
        image.rgba.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width) * 4,
        static_cast<const uint8_t*>(converted->pixels) + static_cast<std::ptrdiff_t>(row) * converted->pitch,
        static_cast<std::size_t>(image.width) * 4);
  }
  sdl().UnlockSurface(converted);
  sdl().FreeSurface(converted);
  return image;
}

}  // namespace engine
