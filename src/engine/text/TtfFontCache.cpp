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
  for (auto& [key, font] : fonts_) {
    if (font != nullptr) ttf().CloseFont(font);
  }
  if (start_ == Start::Started) ttf().Quit();
}

bool TtfFontCache::systemFontLoads() { return font("", 20) != nullptr; }

TTF_Font* TtfFontCache::font(const std::string& fontPath, int pixelSize, int outline) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  outline = std::clamp(outline, 0, 32);
  if (isOutlineFontFile(fontPath)) {
    if (TTF_Font* own = open(fontPath, pixelSize, outline)) return own;
  }
  return open(systemFont_, pixelSize, outline);
}

TTF_Font* TtfFontCache::open(const std::string& file, int pixelSize, int outline) {
  auto key = std::make_tuple(file, pixelSize, outline);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  TTF_Font* font = nullptr;
  if (started()) {
    const support::MappedFile& bytes = mapped(file);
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
  fonts_.emplace(key, font);
  return font;
}

const support::MappedFile& TtfFontCache::mapped(const std::string& file) {
  if (auto found = files_.find(file); found != files_.end()) return found->second;
  return files_.emplace(file, support::MappedFile(file)).first->second;
}

}  // namespace engine
