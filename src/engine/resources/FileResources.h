#pragma once
// Resources read from folders on disk: the writable update folder first, then
// res/. Image paths, image sizes and sheet frames are cached per name (a missing one too)
// until the search folders change or forgetCaches() is called. Names are
// relative: an absolute name or one with a ".." step finds nothing.

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "support/Console.h"

namespace engine {

class FileResources final : public Resources {
 public:
  FileResources() = default;
  explicit FileResources(std::vector<std::string> folders) { setSearchPaths(std::move(folders)); }

  void setSearchPaths(std::vector<std::string> folders) override;
  std::vector<std::string> searchPaths() const override { return folders_; }
  std::optional<std::string> fullPath(const std::string& relative) const override;
  std::optional<std::string> readFile(const std::string& relative) const override;
  std::optional<std::string> imagePath(const std::string& relative) override;
  std::optional<ImageSize> imageSize(const std::string& relative) override;
  std::vector<SheetFrame> sheetFrames(const std::string& plistRelative) override;

  // Drops the cached sizes and frames (after files in a search folder changed).
  void forgetCaches();
  // The images asked for that no search folder holds, in name order. Only the first one is said on the
  // console (a run asks for hundreds while res/ holds no art); the list is for a file a person reads.
  std::vector<std::string> missingImages() const;

 private:
  void noteMissing(const std::string& relative);
  std::vector<std::string> folders_;
  std::map<std::string, std::optional<std::string>, std::less<>> imagePaths_;
  std::map<std::string, std::optional<ImageSize>, std::less<>> sizes_;
  std::map<std::string, std::vector<SheetFrame>, std::less<>> sheets_;
  mutable std::mutex missingMutex_;
  std::set<std::string, std::less<>> missing_;
};

// True when `relative` names a file inside a search folder (not absolute, no ".." step, not empty).
bool isSafeResourceName(const std::string& relative);

}  // namespace engine
