#pragma once
// Where the engine finds files: an ordered list of search folders (the
// writable update folder first, then res/). Layouts, images, sheets and
// fonts are named by their path relative to a search folder.

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ImageSize {
  int width = 0;
  int height = 0;
};

// One frame of a sprite sheet: its name and its pixel rectangle in the sheet image.
struct SheetFrame {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
};

class Resources {
 public:
  virtual ~Resources() = default;

  // Replaces the search folders; earlier folders win.
  virtual void setSearchPaths(std::vector<std::string> folders) = 0;
  virtual std::vector<std::string> searchPaths() const = 0;
  // Full path of `relative` in the first folder that has it; nothing when none has it.
  virtual std::optional<std::string> fullPath(const std::string& relative) const = 0;
  // Full path of the image `relative`, as fullPath; a reader may remember it (and its
  // absence) until the search folders change, since images are looked up every frame.
  virtual std::optional<std::string> imagePath(const std::string& relative) { return fullPath(relative); }
  // Whole file as bytes; nothing when missing or unreadable.
  virtual std::optional<std::string> readFile(const std::string& relative) const = 0;
  // Pixel size of an image; nothing when the file is missing or not an image
  // (the caller then draws a placeholder of the node's size).
  virtual std::optional<ImageSize> imageSize(const std::string& relative) = 0;
  // Frames of the sheet "<name>.plist" (with its "<name>.png"); empty when the sheet is missing.
  virtual std::vector<SheetFrame> sheetFrames(const std::string& plistRelative) = 0;
};

}  // namespace engine
