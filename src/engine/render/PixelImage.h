#pragma once
// Decoded RGBA pixels of an image file, for checks on screenshots.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

struct PixelImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel

  // The pixel at (x, y), y counted from the top; transparent black outside the image.
  Color4 at(int x, int y) const;
  // The pixel under design point (x, y) (origin bottom-left) of a design-size image.
  Color4 atDesign(float x, float y) const {
    return at(static_cast<int>(x), height - 1 - static_cast<int>(y));
  }
};

// The pixels of the PNG (or other image) at `path`; nothing when it does not decode.
std::optional<PixelImage> loadPixelImage(const std::string& path);

}  // namespace engine
