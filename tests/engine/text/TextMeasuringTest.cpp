// The FreeType measurer against SDL_ttf's own sizing of the same font file:
// every text of the text tables the client reads, and the awkward cases, at
// every pixel size the layouts use, must come out the same to the pixel.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/text/FreeTypeTextMetrics.h"
#include "engine/text/TtfFontCache.h"
#include "support/Console.h"
#include "support/WholeFile.h"

namespace engine {
namespace {

// Gathers a large set of strings and measures each with two independent engines, expecting equal
// widths and line skips at 40 pixel sizes. Strings come from walking the JSON language tables
// recursively, where object values count but keys do not, and from a hand-made list of hard
// inputs. The remaining tests go through makeTextMetrics: one checks how fractional sizes are
// scaled from whole-pixel figures, the other what is returned when the font cannot be opened. The
// first two are skipped when the default font file is absent; the last needs no font.
void collectTexts(const nlohmann::json& value, std::vector<std::string>& texts) {
  if (value.is_string()) texts.push_back(value.get<std::string>());
  if (value.is_structured()) {
    for (const auto& item : value) collectTexts(item, texts);
  }
}

std::vector<std::string> tableTexts() {
  std::vector<std::string> texts;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(CLIENT_SOURCE_RES_DIR) + "/language")) {
    if (entry.path().extension() != ".json") continue;
    auto bytes = support::readWholeFile(entry.path().string());
    EXPECT_TRUE(bytes.has_value()) << entry.path();
    if (bytes) collectTexts(nlohmann::json::parse(*bytes), texts);
  }
  return texts;
}

std::vector<std::string> awkwardTexts() {
  // The phrase is 34 bytes in UTF-8, so the loop stops after 1177 rounds at 40018 bytes.
  std::string longLine;
  while (longLine.size() < 40000) longLine += "攻击力+120，暴击 3.5% Lv.99 ";
  // The byte escapes near the end are invalid UTF-8: a three-byte character cut short, an overlong
  // NUL, a surrogate and a value above U+10FFFF.
  return {
      "",
      " ",
      "    ",
      "\n",
      "第一行\n第二行",
      "\t",
      "名字\t等级",
      "Lv.12 战士 VIP3 (满)",
      "ffi fl AV To Wa",  // ligatures and kerning pairs
      "！？。，「」（）【】",
      "😀",
      "a😀b👨‍👩‍👧",
      "ᚠᛇᚻ 𓀀 ꙮ",  // glyphs the font lacks
      "e\u0301 a\u0308\u0323 中\u0301",
      "\u200b\u200d\u00ad\ufeff",
      "שלום مرحبا สวัสดี",
      "\xff\xfe broken",
      "\xe4\xb8",
      "\xc0\x80 \xed\xa0\x80 \xf4\x90\x80\x80",
      longLine,
      std::string("ab\0cd", 5),
      "123,456,789",
  };
}

TEST(TextMeasuringTest, GivesTheTtfWidthsAndLineSkipsToThePixel) {
  if (!std::filesystem::exists(kDefaultFontPath)) GTEST_SKIP() << "no font at " << kDefaultFontPath;
  TtfFontCache fonts(kDefaultFontPath);
  auto measurer = FreeTypeTextMetrics::open(kDefaultFontPath);
  ASSERT_NE(measurer, nullptr);
  std::vector<std::string> texts = tableTexts();
  // Guards against a nearly empty comparison passing when the language folder yields few texts.
  ASSERT_GT(texts.size(), 500u);
  for (std::string& text : awkwardTexts()) texts.push_back(std::move(text));

  std::vector<int> sizes;
  for (int size = 10; size <= 48; ++size) sizes.push_back(size);
  sizes.push_back(68);
  int compared = 0;
  std::ostringstream differences;
  int different = 0;
  for (int size : sizes) {
    TTF_Font* font = fonts.font("", size);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(measurer->pixelLineSkip(size), TTF_FontLineSkip(font)) << "size " << size;
    for (const std::string& text : texts) {
      int w = 0, h = 0;
      std::optional<int> expected;
      // c_str() ends at the first NUL, so for "ab\0cd" SDL_ttf sees just "ab", while the measurer
      // receives all five bytes and must still agree. If both sides fail, both optionals are empty
      // and count as equal.
      if (TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0) expected = w;
      std::optional<int> measured = measurer->pixelWidth(text, size);
      ++compared;
      if (measured == expected) continue;
      // Every mismatch is counted, but only the first 20 are written out.
      if (++different <= 20) {
        differences << "size " << size << " \"" << text.substr(0, 60) << "\": ttf "
                    << (expected ? std::to_string(*expected) : "failed") << ", measured "
                    << (measured ? std::to_string(*measured) : "failed") << "\n";
      }
    }
  }
  EXPECT_EQ(different, 0) << different << " of " << compared << " differ, first ones:\n" << differences.str();
}

TEST(TextMeasuringTest, ScalesWholePixelFiguresToTheDesignSize) {
  if (!std::filesystem::exists(kDefaultFontPath)) GTEST_SKIP() << "no font at " << kDefaultFontPath;
  auto metrics = makeTextMetrics(kDefaultFontPath);
  auto* measurer = dynamic_cast<FreeTypeTextMetrics*>(metrics.get());
  ASSERT_NE(measurer, nullptr);
  EXPECT_EQ(metrics->width("", 20), 0);
  // 20.4 is measured at 20 pixels and the result multiplied by 1.02.
  EXPECT_FLOAT_EQ(metrics->width("载入中", 20.4f),
                  static_cast<float>(*measurer->pixelWidth("载入中", 20)) * 20.4f / 20);
  // 19.6 must round up to 20, not truncate to 19, before scaling down by 0.98.
  EXPECT_FLOAT_EQ(metrics->lineHeight(19.6f), static_cast<float>(*measurer->pixelLineSkip(20)) * 19.6f / 20);
  EXPECT_GT(metrics->width("载入中", 20), 50);
  EXPECT_LT(metrics->width("载入中", 20), 70);
}

TEST(TextMeasuringTest, FallsBackToFixedWidthsWhenTheFontDoesNotOpen) {
  for (const std::string& path :
       {std::string("/no/such/font.ttf"), std::string(CLIENT_SOURCE_RES_DIR) + "/config/startup.json"}) {
    // Made anew for each path, before the font is tried, so the message found belongs to this
    // path.
    console::Capture capture;
    auto metrics = makeTextMetrics(path);
    EXPECT_NE(dynamic_cast<FixedTextMetrics*>(metrics.get()), nullptr) << path;
    EXPECT_EQ(metrics->width("中a", 20), 30);
    EXPECT_TRUE(capture.contains("font " + path + " does not open")) << path;
  }
}

}  // namespace
}  // namespace engine
