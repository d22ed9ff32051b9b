/*
 * Opens fonts through SDL_ttf on demand and keeps them for reuse. font() clamps the request and
 * picks a file, then open() finds it in fonts_ or opens it from the bytes that mapped() holds.
 * Open fonts go on reading from those mappings, so files_ has to outlive them. Each hit or new
 * entry takes the next number from uses_, which closeLeastRecent() compares to choose what to
 * close.
 */
#include "engine/text/TtfFontCache.h"

#include <algorithm>
#include <cstdint>

#include "engine/sdl/SdlLibrary.h"

namespace engine {
namespace {

bool isOutlineFontFile(const std::string& path) {
  std::size_t dot = path.rfind('.');
  if (dot == std::string::npos) return false;
  std::string extension = path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == "ttf" || extension == "ttc" || extension == "otf";
}

}  // namespace

std::string chooseFontPath(const char* environmentValue, const std::string& flagValue) {
  if (!flagValue.empty()) return flagValue;
  if (environmentValue != nullptr && environmentValue[0] != '\0') return environmentValue;
  return kDefaultFontPath;
}

TtfFontCache::TtfFontCache(std::string systemFont) : systemFont_(std::move(systemFont)) {}

bool TtfFontCache::started() {
  if (start_ == Start::NotTried) {
    // Recorded as failed before the attempt, so a missing library or a failed Init() is not tried
    // again.
    start_ = Start::Failed;
    if (const TtfLibrary* library = ttfLibrary()) {
      if (library->Init() == 0) {
        start_ = Start::Started;
      } else {
        console::print(std::string("text: font library failed: ") + sdlError());
      }
    }
  }
  return start_ == Start::Started;
}

TtfFontCache::~TtfFontCache() {
  // Fonts close before Quit(), and both happen before the members are destroyed, while files_
  // still holds the bytes the fonts read.
  for (auto& [key, opened] : fonts_) {
    if (opened.font != nullptr) ttf().CloseFont(opened.font);
  }
  if (start_ == Start::Started) ttf().Quit();
}

bool TtfFontCache::systemFontLoads() { return font("", 20) != nullptr; }

TTF_Font* TtfFontCache::font(const std::string& fontPath, int pixelSize, int outline) {
  // Clamping comes before the lookup, so sizes 0 and -5 share the entry for size 1.
  pixelSize = std::clamp(pixelSize, 1, 512);
  outline = std::clamp(outline, 0, 32);
  if (isOutlineFontFile(fontPath)) {
    if (TTF_Font* own = open(fontPath, pixelSize, outline)) return own;
  }
  return open(systemFont_, pixelSize, outline);
}

TTF_Font* TtfFontCache::open(const std::string& file, int pixelSize, int outline) {
  auto key = std::make_tuple(file, pixelSize, outline);
  if (auto found = fonts_.find(key); found != fonts_.end()) {
    found->second.lastUse = ++uses_;
    return found->second.font;
  }
  if (openFonts() >= kMostOpenFonts) closeLeastRecent();
  TTF_Font* font = nullptr;
  if (started()) {
    const support::MappedFile& bytes = mapped(file);
    // RWFromConstMem() takes an int length, so a larger or unmapped file is opened by path
    // instead. The 1 hands the stream to SDL_ttf to close; the bytes stay with files_.
    font = bytes.data() != nullptr && bytes.size() <= INT32_MAX
               ? ttf().OpenFontRW(sdl().RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                                  pixelSize)
               : ttf().OpenFont(file.c_str(), pixelSize);
  }
  if (font == nullptr) {
    failures_.print(file, "text: cannot open font " + file);
  } else if (outline > 0) {
    ttf().SetFontOutline(font, outline);
  }
  fonts_.emplace(key, Opened{font, ++uses_});
  return font;
}

std::size_t TtfFontCache::openFonts() const {
  return static_cast<std::size_t>(std::count_if(
      fonts_.begin(), fonts_.end(), [](const auto& entry) { return entry.second.font != nullptr; }));
}

void TtfFontCache::closeLeastRecent() {
  auto oldest = fonts_.end();
  for (auto it = fonts_.begin(); it != fonts_.end(); ++it) {
    // Null entries are passed over, since they record files that failed; among open fonts with
    // lastUse 3, 7 and 5, the 3 goes.
    if (it->second.font != nullptr && (oldest == fonts_.end() || it->second.lastUse < oldest->second.lastUse))
      oldest = it;
  }
  if (oldest == fonts_.end()) return;
  ttf().CloseFont(oldest->second.font);
  fonts_.erase(oldest);
}

const support::MappedFile& TtfFontCache::mapped(const std::string& file) {
  if (auto found = files_.find(file); found != files_.end()) return *found->second;
  return *files_.emplace(file, support::MappedFile::shared(file)).first->second;
}

}  // namespace engine
