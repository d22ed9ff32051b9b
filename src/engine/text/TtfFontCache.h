#pragma once
// The TTF fonts in use, opened once per (file, pixel size, outline width) and
// shared by text measuring and drawing. Owns SDL_ttf's initialisation from the
// first font asked for (opening the library then, engine/sdl/SdlLibrary.h) to
// its end. A file that does not open is reported once and gives nullptr.
// Each file is mapped into memory once (the mapping text measuring uses too)
// and every size is opened from there: read through a file stream, the font
// library seeks before every read.
// At most kMostOpenFonts stay open: a text that animates its scale passes a
// new pixel size every frame, and each open size holds its glyph caches, so
// the one used least recently is closed to open another.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "support/Console.h"
#include "support/MappedFile.h"

struct _TTF_Font;

namespace engine {

// The font used when no setting names another one.
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class TtfFontCache {
 public:
  // `systemFont` is the file used for text that names no font (or a bitmap font).
  explicit TtfFontCache(std::string systemFont);
  ~TtfFontCache();
  TtfFontCache(const TtfFontCache&) = delete;
  TtfFontCache& operator=(const TtfFontCache&) = delete;

  static constexpr std::size_t kMostOpenFonts = 12;

  // The font for `fontPath` (empty or not a TTF/OTF/TTC file = the system font) at `pixelSize`
  // with an outline of `outline` pixels; nullptr when neither that file nor the system font opens.
  // The font stays valid until the next call (which may close it to open another).
  _TTF_Font* font(const std::string& fontPath, int pixelSize, int outline = 0);
  // The fonts open now (never more than kMostOpenFonts).
  std::size_t openFonts() const;
  // True when the system font opens.
  bool systemFontLoads();
  const std::string& systemFont() const { return systemFont_; }

 private:
  _TTF_Font* open(const std::string& file, int pixelSize, int outline);
  const support::MappedFile& mapped(const std::string& file);
  // True once the font library is open and initialised; tried once.
  bool started();

  enum class Start { NotTried, Started, Failed };
  struct Opened {
    _TTF_Font* font = nullptr;  // nullptr: the file does not open at that size (not tried again)
    std::uint64_t lastUse = 0;
  };
  // Closes the open font used least recently.
  void closeLeastRecent();

  std::string systemFont_;
  Start start_ = Start::NotTried;
  std::map<std::tuple<std::string, int, int>, Opened> fonts_;
  std::uint64_t uses_ = 0;
  std::map<std::string, std::shared_ptr<const support::MappedFile>> files_;
  console::OncePerCause failures_;
};

// The font file chosen by the settings: the --font flag, else the CLIENT_FONT
// environment value, else the default font.
std::string chooseFontPath(const char* environmentValue, const std::string& flagValue);

}  // namespace engine
