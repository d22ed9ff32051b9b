/*
 * Finds named resources in an ordered list of folders and answers for their path, bytes, image
 * size or sheet frames. Every lookup goes through fullPath(), which refuses absolute names and
 * ".." steps and takes the first folder holding the file. Image paths, sizes and frames are
 * remembered per name, failures included, until forgetCaches(). Names whose size or frames could
 * not be had are also gathered in a separate set that outlives those caches.
 */
#include "engine/resources/FileResources.h"

#include <filesystem>
#include <fstream>

#include "engine/resources/ImageLibrary.h"
#include "engine/resources/SheetPlist.h"
#include "engine/sdl/SdlLibrary.h"
#include "support/WholeFile.h"

namespace engine {
namespace {

uint32_t readBigEndian32(const std::string& bytes, std::size_t at) {
  // Through unsigned char first: a plain char may be signed, and a byte of 0x80 or above would
  // then fill the higher bytes with ones.
  auto byte = [&](std::size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// A PNG's size from its header, without decoding it.
std::optional<ImageSize> pngHeaderSize(const std::string& bytes) {
  static constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  // 24 bytes reach the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type, then
  // 4 each of width and height.
  if (bytes.size() < 24 || std::string_view(bytes).substr(0, 8) != kSignature) return std::nullopt;
  if (std::string_view(bytes).substr(12, 4) != "IHDR") return std::nullopt;
  uint32_t width = readBigEndian32(bytes, 16), height = readBigEndian32(bytes, 20);
  if (width == 0 || height == 0 || width > (1u << 16) || height > (1u << 16)) return std::nullopt;
  return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

// Any other format SDL_image reads: decode it once for its size.
std::optional<ImageSize> decodedSize(const std::string& path) {
  SDL_Surface* surface = loadImageFile(path.c_str());
  if (surface == nullptr) return std::nullopt;
  ImageSize size{surface->w, surface->h};
  sdl().FreeSurface(surface);
  return size;
}

}  // namespace

bool isSafeResourceName(const std::string& relative) {
  if (relative.empty() || relative.front() == '/' || relative.front() == '\\') return false;
  if (relative.find('\0') != std::string::npos) return false;
  std::size_t start = 0;
  while (start <= relative.size()) {
    std::size_t end = relative.find_first_of("/\\", start);
    if (end == std::string::npos) end = relative.size();
    // Only a whole step counts: "a/../b" is refused, "a/..b" is not.
    if (relative.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

void FileResources::setSearchPaths(std::vector<std::string> folders) {
  folders_ = std::move(folders);
  forgetCaches();
}

// missing_ is kept, so missingImages() still lists the names missed before the caches were
// dropped.
void FileResources::forgetCaches() {
  imagePaths_.clear();
  sizes_.clear();
  sheets_.clear();
}

void FileResources::noteMissing(const std::string& relative) {
  std::lock_guard lock(missingMutex_);
  // Only the insertion that brings the set to one name goes on to print; repeats and later names
  // are just recorded.
  if (!missing_.insert(relative).second || missing_.size() != 1) return;
  console::print(
      "missing image: " + relative +
      " (res/ holds no art: missing pictures are drawn in the flat theme; the client lists them all "
      "when it ends)");
}

std::vector<std::string> FileResources::missingImages() const {
  std::lock_guard lock(missingMutex_);
  return {missing_.begin(), missing_.end()};
}

std::optional<std::string> FileResources::fullPath(const std::string& relative) const {
  if (!isSafeResourceName(relative)) return std::nullopt;
  for (const std::string& folder : folders_) {
    std::filesystem::path candidate = std::filesystem::path(folder) / relative;
    // With an error code passed in, a candidate that cannot be examined counts as not found
    // instead of throwing.
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
  }
  return std::nullopt;
}

std::optional<std::string> FileResources::imagePath(const std::string& relative) {
  if (auto cached = imagePaths_.find(relative); cached != imagePaths_.end()) return cached->second;
  return imagePaths_.emplace(relative, fullPath(relative)).first->second;
}

std::optional<std::string> FileResources::readFile(const std::string& relative) const {
  auto path = fullPath(relative);
  if (!path) return std::nullopt;
  return support::readWholeFile(*path);
}

std::optional<ImageSize> FileResources::imageSize(const std::string& relative) {
  if (relative.empty()) return std::nullopt;  // no picture asked for: nothing is missing
  if (auto cached = sizes_.find(relative); cached != sizes_.end()) return cached->second;
  std::optional<ImageSize> size;
  if (auto path = fullPath(relative)) {
    std::ifstream in(*path, std::ios::binary);
    std::string header(24, '\0');
    in.read(header.data(), 24);
    header.resize(static_cast<std::size_t>(in.gcount()));
    size = pngHeaderSize(header);
    // Also taken for a PNG whose header is too short or gives a size outside the limits.
    if (!size) size = decodedSize(*path);
  }
  // Reached once per name until the caches are dropped, since a failed size is stored too.
  if (!size) noteMissing(relative);
  sizes_.emplace(relative, size);
  return size;
}

std::vector<SheetFrame> FileResources::sheetFrames(const std::string& plistRelative) {
  if (plistRelative.empty()) return {};
  if (auto cached = sheets_.find(plistRelative); cached != sheets_.end()) return cached->second;
  std::vector<SheetFrame> frames;
  if (auto xml = readFile(plistRelative)) frames = parseSheetPlist(*xml);
  // A sheet that exists but yields no frames counts as missing as well.
  if (frames.empty()) noteMissing(plistRelative);
  sheets_.emplace(plistRelative, frames);
  return frames;
}

}  // namespace engine
