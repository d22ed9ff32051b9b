#pragma once
// Where the pixels of an image name come from: a plain image file, or a
// frame of a sprite sheet named "sheet.plist#frame" (its pixels lie in the
// sheet's "sheet.png").

#include <optional>
#include <string>

#include "engine/resources/Resources.h"

namespace engine {

struct ImageSource {
  std::string file;  // full path of the image file
  // Pixel rectangle within the file; width 0 = the whole image.
  int x = 0, y = 0, width = 0, height = 0;
};

// The file (and rectangle) behind `image`; nothing when the file or the frame is missing.
std::optional<ImageSource> locateImage(Resources& resources, const std::string& image);

}  // namespace engine
