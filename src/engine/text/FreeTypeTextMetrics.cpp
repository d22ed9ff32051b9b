#include "engine/text/FreeTypeTextMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "support/Console.h"
#include "support/MappedFile.h"

namespace engine {
namespace {

// Hinted glyphs as SDL_ttf loads them at its default (normal) hinting.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;
// A shaping buffer grown past this many glyphs by one long text is let go after it.
constexpr unsigned kKeptBufferGlyphs = 4096;

// 26.6 fixed point to whole pixels.
int floorPixels(long value) { return static_cast<int>((value & -64) / 64); }
int ceilPixels(long value) { return static_cast<int>(((value + 63) & -64) / 64); }

// The glyph's left edge and width in whole pixels, as its bitmap would cover them, and its
// hinted advance in 26.6: all three from one load of the glyph.
struct GlyphSpan {
  std::uint32_t key = 0;  // glyph index + 1; 0 = an empty slot
  int left = 0;
  int width = 0;
  hb_position_t advance = 0;
};

// The 32-bit Unicode map when the font has one, else the first Unicode or symbol map.
void chooseCharmap(FT_Face face) {
  FT_CharMap chosen = nullptr;
  for (int i = 0; i < face->num_charmaps && chosen == nullptr; ++i) {
    FT_CharMap map = face->charmaps[i];
    if (map->platform_id == 3 && map->encoding_id == 10) chosen = map;
  }
  for (int i = 0; i < face->num_charmaps && chosen == nullptr; ++i) {
    FT_CharMap map = face->charmaps[i];
    if ((map->platform_id == 3 && (map->encoding_id == 1 || map->encoding_id == 0)) ||
        (map->platform_id == 2 && map->encoding_id == 1) || map->platform_id == 0)
      chosen = map;
  }
  if (chosen != nullptr) FT_Set_Charmap(face, chosen);
}

}  // namespace

// The font file, the faces opened from it (one per pixel size) and the shaping buffer.
struct FreeTypeTextMetrics::Font {
  struct Size {
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;     // HarfBuzz's own FreeType font
    hb_font_t* measuring = nullptr;  // the shaper with its advances taken from `spans`
    int lineSkip = 0;
    std::array<GlyphSpan, 1024> spans{};  // by glyph index modulo the count
  };

  FT_Library library = nullptr;
  std::shared_ptr<const support::MappedFile> file;  // shared with the drawing fonts
  std::array<std::unique_ptr<Size>, 512> sizes;     // by pixel size - 1
  std::array<bool, 512> failed{};
  hb_buffer_t* buffer = nullptr;
  hb_font_funcs_t* advanceFuncs = nullptr;

  ~Font() {
    for (auto& size : sizes) {
      if (size == nullptr) continue;
      hb_font_destroy(size->measuring);
      hb_font_destroy(size->shaper);
      FT_Done_Face(size->face);
    }
    if (buffer != nullptr) hb_buffer_destroy(buffer);
    if (advanceFuncs != nullptr) hb_font_funcs_destroy(advanceFuncs);
    if (library != nullptr) FT_Done_FreeType(library);
  }

  Size* size(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, static_cast<int>(sizes.size()));
    std::unique_ptr<Size>& slot = sizes[static_cast<std::size_t>(pixelSize - 1)];
    if (slot == nullptr && !failed[static_cast<std::size_t>(pixelSize - 1)]) {
      slot = open(pixelSize);
      failed[static_cast<std::size_t>(pixelSize - 1)] = slot == nullptr;
    }
    return slot.get();
  }

  std::unique_ptr<Size> open(int pixelSize) const {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, file->data(), static_cast<FT_Long>(file->size()), 0, &face) != 0)
      return nullptr;
    chooseCharmap(face);
    // A font of bitmaps only has its strikes numbered from 0: the pixel size picks one, the last at most.
    if (FT_IS_SCALABLE(face)
            ? FT_Set_Char_Size(face, 0, pixelSize * 64, 0, 0) != 0
            : face->num_fixed_sizes <= 0 ||
                  FT_Select_Size(face, std::min(pixelSize, face->num_fixed_sizes - 1)) != 0) {
      FT_Done_Face(face);
      return nullptr;
    }
    auto size = std::make_unique<Size>();
    size->face = face;
    size->shaper = hb_ft_font_create(face, nullptr);
    hb_ft_font_set_load_flags(size->shaper, kLoadFlags);
    size->measuring = hb_font_create_sub_font(size->shaper);
    hb_font_set_funcs(size->measuring, advanceFuncs, size.get(), nullptr);
    size->lineSkip = FT_IS_SCALABLE(face) ? ceilPixels(FT_MulFix(face->height, face->size->metrics.y_scale))
                                          : ceilPixels(face->size->metrics.height);
    return size;
  }

  // Advances for the shaper from the glyph spans, so that a glyph is loaded and hinted once for
  // both; a glyph that does not load advances 0 (and fails the measuring after shaping).
  static void advances(hb_font_t*, void* sizeData, unsigned count, const hb_codepoint_t* glyphs,
                       unsigned glyphStride, hb_position_t* advances, unsigned advanceStride, void*) {
    Size& size = *static_cast<Size*>(sizeData);
    for (unsigned i = 0; i < count; ++i) {
      const GlyphSpan* glyph = span(size, *glyphs);
      *advances = glyph != nullptr ? glyph->advance : 0;
      glyphs = reinterpret_cast<const hb_codepoint_t*>(reinterpret_cast<const char*>(glyphs) + glyphStride);
      advances = reinterpret_cast<hb_position_t*>(reinterpret_cast<char*>(advances) + advanceStride);
    }
  }

  static const GlyphSpan* span(Size& size, std::uint32_t glyph) {
    GlyphSpan& slot = size.spans[glyph % size.spans.size()];
    if (slot.key == glyph + 1) return &slot;
    if (FT_Load_Glyph(size.face, glyph, kLoadFlags) != 0) return nullptr;
    const FT_GlyphSlot loaded = size.face->glyph;
    slot.key = glyph + 1;
    slot.advance = static_cast<hb_position_t>(loaded->advance.x);
    slot.left = loaded->bitmap_left;
    slot.width = static_cast<int>(loaded->bitmap.width);
    if (slot.left == 0 && slot.width == 0 && loaded->bitmap_top == 0 && loaded->bitmap.rows == 0) {
      // No bitmap box given: take it from the glyph's own metrics.
      const FT_Glyph_Metrics& metrics = loaded->metrics;
      slot.left = floorPixels(metrics.horiBearingX);
      slot.width = ceilPixels(metrics.horiBearingX + metrics.width) - slot.left;
    }
    return &slot;
  }

  std::optional<int> width(std::string_view utf8, int pixelSize) {
    utf8 = utf8.substr(0, std::min(utf8.find('\0'), static_cast<std::size_t>(INT_MAX)));
    Size* at = size(pixelSize);
    if (at == nullptr) return std::nullopt;
    if (utf8.empty()) return 0;
    hb_buffer_reset(buffer);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_UNKNOWN);
    const int length = static_cast<int>(utf8.size());
    hb_buffer_add_utf8(buffer, utf8.data(), length, 0, length);
    const hb_feature_t kerning{HB_TAG('k', 'e', 'r', 'n'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(at->measuring, buffer, &kerning, 1);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    long x = 0;
    int left = 0, right = 0;
    bool loaded = true;
    for (unsigned i = 0; i < count && loaded; ++i) {
      const GlyphSpan* glyph = span(*at, glyphs[i].codepoint);
      loaded = glyph != nullptr;
      if (!loaded) break;
      const int start = floorPixels(x + positions[i].x_offset) + glyph->left;
      left = std::min(left, start);
      right = std::max(right, start + glyph->width);
      x += positions[i].x_advance;
    }
    if (count > kKeptBufferGlyphs) {
      hb_buffer_destroy(buffer);
      buffer = hb_buffer_create();
    }
    if (!loaded) return std::nullopt;
    return std::max(right, floorPixels(x)) - left;
  }
};

std::unique_ptr<FreeTypeTextMetrics> FreeTypeTextMetrics::open(const std::string& fontPath) {
  auto font = std::make_unique<Font>();
  font->file = support::MappedFile::shared(fontPath);
  if (font->file->data() == nullptr || FT_Init_FreeType(&font->library) != 0) return nullptr;
  font->buffer = hb_buffer_create();
  font->advanceFuncs = hb_font_funcs_create();
  hb_font_funcs_set_glyph_h_advances_func(font->advanceFuncs, Font::advances, nullptr, nullptr);
  hb_font_funcs_make_immutable(font->advanceFuncs);
  if (!hb_buffer_allocation_successful(font->buffer) || font->size(20) == nullptr) return nullptr;
  return std::unique_ptr<FreeTypeTextMetrics>(new FreeTypeTextMetrics(std::move(font)));
}

FreeTypeTextMetrics::FreeTypeTextMetrics(std::unique_ptr<Font> font) : font_(std::move(font)) {}
FreeTypeTextMetrics::~FreeTypeTextMetrics() = default;

std::optional<int> FreeTypeTextMetrics::pixelWidth(std::string_view utf8, int pixelSize) const {
  return font_->width(utf8, pixelSize);
}

std::optional<int> FreeTypeTextMetrics::pixelLineSkip(int pixelSize) const {
  const Font::Size* size = font_->size(pixelSize);
  if (size == nullptr) return std::nullopt;
  return size->lineSkip;
}

float FreeTypeTextMetrics::width(std::string_view utf8, float fontSize) const {
  if (utf8.empty()) return 0;
  const int pixels = textPixelSize(fontSize);
  const std::optional<int> measured = pixelWidth(utf8, pixels);
  if (!measured) return fallback_.width(utf8, fontSize);
  return static_cast<float>(*measured) * fontSize / static_cast<float>(pixels);
}

float FreeTypeTextMetrics::lineHeight(float fontSize) const {
  const int pixels = textPixelSize(fontSize);
  const std::optional<int> skip = pixelLineSkip(pixels);
  if (!skip) return fallback_.lineHeight(fontSize);
  return static_cast<float>(*skip) * fontSize / static_cast<float>(pixels);
}

std::unique_ptr<TextMetrics> makeTextMetrics(const std::string& fontPath) {
  if (auto measurer = FreeTypeTextMetrics::open(fontPath)) return measurer;
  console::print("text: font " + fontPath + " does not open; measuring text with fixed widths");
  return std::make_unique<FixedTextMetrics>();
}

}  // namespace engine
