/*
 * Answers resource lookups from what a test has added. Images and sheets come from maps alone, so
 * an image that exists on disk is still unknown until it is added. File contents come from the
 * added files first and then from the search folders in order.
 */
#pragma once
// Resources for engine tests: images and sheets are declared by the test;
// files are read from a folder on disk (res/ by default) or from memory.

#include <fstream>
#include <map>
#include <sstream>

#include "engine/resources/Resources.h"

namespace engine::testing {

class FakeResources final : public Resources {
 public:
  explicit FakeResources(std::string folder = CLIENT_SOURCE_RES_DIR) : folders_{std::move(folder)} {}

  void addImage(const std::string& path, int width, int height) { images_[path] = ImageSize{width, height}; }
  void addSheet(const std::string& plist, std::vector<SheetFrame> frames) {
    sheets_[plist] = std::move(frames);
  }
  void addFile(const std::string& path, std::string bytes) { files_[path] = std::move(bytes); }

  void setSearchPaths(std::vector<std::string> folders) override { folders_ = std::move(folders); }
  std::vector<std::string> searchPaths() const override { return folders_; }
  // Looks on disk only: a file given to addFile can be read but has no full path here.
  std::optional<std::string> fullPath(const std::string& relative) const override {
    for (const std::string& folder : folders_) {
      std::string full = folder + "/" + relative;
      if (std::ifstream(full).good()) return full;
    }
    return std::nullopt;
  }
  std::optional<std::string> readFile(const std::string& relative) const override {
    // Added bytes win over a file of the same name on disk.
    if (auto it = files_.find(relative); it != files_.end()) return it->second;
    auto full = fullPath(relative);
    if (!full) return std::nullopt;
    std::ifstream in(*full, std::ios::binary);
    std::stringstream bytes;
    // An empty file copies nothing and still gives an empty string, which differs from the nullopt
    // of a missing file.
    bytes << in.rdbuf();
    return bytes.str();
  }
  std::optional<ImageSize> imageSize(const std::string& relative) override {
    auto it = images_.find(relative);
    if (it == images_.end()) return std::nullopt;
    return it->second;
  }
  std::vector<SheetFrame> sheetFrames(const std::string& plist) override {
    // Counts lookups of unknown sheets too, so a test can tell whether its caller asks again.
    ++sheetLookups;
    auto it = sheets_.find(plist);
    return it == sheets_.end() ? std::vector<SheetFrame>{} : it->second;
  }

  int sheetLookups = 0;

 private:
  std::vector<std::string> folders_;
  std::map<std::string, ImageSize> images_;
  std::map<std::string, std::vector<SheetFrame>> sheets_;
  std::map<std::string, std::string> files_;
};

}  // namespace engine::testing
