/*
 * Splits a sheet name at ".plist#", looks the frame up in the sheet and points into its PNG; other
 * names are taken as plain image files.
 */
#include "engine/resources/ImageSource.h"

namespace engine {

std::optional<ImageSource> locateImage(Resources& resources, const std::string& image) {
  std::size_t hash = image.find(".plist#");
  if (hash == std::string::npos) {
    auto file = resources.imagePath(image);
    if (!file) return std::nullopt;
    return ImageSource{*file};
  }
  // "ui.plist#ok" has hash 2, which gives "ui.plist", "ok" and later "ui.png".
  std::string plist = image.substr(0, hash + 6);
  std::string frameName = image.substr(hash + 7);
  for (const SheetFrame& frame : resources.sheetFrames(plist)) {
    if (frame.name != frameName) continue;
    auto file = resources.imagePath(image.substr(0, hash) + ".png");
    if (!file) return std::nullopt;
    return ImageSource{*file, frame.x, frame.y, frame.width, frame.height};
  }
  return std::nullopt;
}

}  // namespace engine
