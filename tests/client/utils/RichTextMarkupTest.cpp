/*
 * Checks the path from markup text to drawable elements: parseRichText cuts the text into
 * segments, and richElementFor turns each segment into a text, an image or nothing, filling gaps
 * from the defaults. Tables cover attribute order, colours, font sizes, unbalanced brackets and
 * image paths. Further tests check that escaped player text survives the trip through ColorUtils
 * and the parser unchanged, and that the palette's string and numeric forms agree.
 */
#include <gtest/gtest.h>

#include "client/utils/ColorUtils.h"
#include "client/utils/RichTextMarkup.h"

namespace client {
namespace {

using Kind = RichElement::Kind;

const Color3B kWhite{255, 255, 255};
const Color3B kRed{255, 0, 0};
const Color3B kGreen{0, 255, 0};

// Runs both stages as one. The default colour is used twice: by the parser for broken colour
// components and by the element step for what a segment leaves open.
std::vector<RichElement> elementsOf(std::string_view text, RichDefaults defaults = {}) {
  std::vector<RichElement> elements;
  for (const RichSegment& segment : parseRichText(text, defaults.color)) {
    elements.push_back(richElementFor(segment, defaults));
  }
  return elements;
}

// What one element should be. For Nothing only the kind is compared, and fontSize counts for Text
// alone, so the zeros in the other rows are fillers.
struct Shown {
  Kind kind;
  std::string text;
  Color3B color;
  int fontSize;
};

struct MarkupCase {
  const char* markup;
  std::vector<Shown> shown;
};

TEST(RichTextMarkup, ShowsWhatTheMarkupSays) {
  // The rows pin down how attributes are read. Text without a colour shows nothing, except a
  // single blank. When fontColor and image meet, the first one wins. Attributes are parted by
  // exactly one blank, so a doubled blank loses the fontSize behind it, as does an unknown
  // attribute in between. Bracketed text without an equals sign stays text.
  const MarkupCase cases[] = {
      {"[fontColor=ff0000]a[/fontColor][fontColor=00ff00 fontSize=30]b[/fontColor]",
       {{Kind::Text, "a", kRed, 24}, {Kind::Text, "b", kGreen, 30}}},
      {"提示", {{Kind::Nothing, "", kWhite, 0}}},
      {" ", {{Kind::Text, " ", kWhite, 24}}},
      {"[image=icon/job/job1.png][/image]", {{Kind::Image, "icon/job/job1.png", kWhite, 0}}},
      {"[fontSize=30 fontColor=ff0000]t[/fontSize]", {{Kind::Text, "t", kRed, 30}}},
      {"[fontColor=zz0000]t[/fontColor]", {{Kind::Text, "t", kRed, 24}}},
      {"[fontColor=ff0000  fontSize=30]t[/fontColor]", {{Kind::Text, "t", kRed, 24}}},
      {"[fontColor=00ff00][系统公告][/fontColor]", {{Kind::Text, "[系统公告]", kGreen, 24}}},
      {"[fontSize=30]t[/fontSize]", {{Kind::Nothing, "", kWhite, 0}}},
      {"[fontColor=ff0000 image=a.png]t[/fontColor]", {{Kind::Text, "t", kRed, 24}}},
      {"[image=a.png fontColor=ff0000][/image]", {{Kind::Image, "a.png", kWhite, 0}}},
      {"[fontColor=ff0000 other=1 fontSize=30]t[/fontColor]", {{Kind::Text, "t", kRed, 24}}},
      {"[image=a.png]", {{Kind::Image, "a.png", kWhite, 0}}},
      {"", {{Kind::Nothing, "", kWhite, 0}}},
  };
  for (const MarkupCase& c : cases) {
    std::vector<RichElement> elements = elementsOf(c.markup);
    ASSERT_EQ(elements.size(), c.shown.size()) << c.markup;
    for (size_t i = 0; i < elements.size(); ++i) {
      EXPECT_EQ(elements[i].kind, c.shown[i].kind) << c.markup;
      if (c.shown[i].kind == Kind::Nothing) continue;
      EXPECT_EQ(elements[i].text, c.shown[i].text) << c.markup;
      EXPECT_EQ(elements[i].color, c.shown[i].color) << c.markup;
      if (c.shown[i].kind == Kind::Text) {
        EXPECT_EQ(elements[i].fontSize, c.shown[i].fontSize) << c.markup;
      }
    }
  }
}

TEST(RichTextMarkup, ColourPairsFallBackPerComponent) {
  const Color3B fallback{10, 20, 30};
  // Digits are paired from the right as blue, green, red, and a missing or unreadable pair keeps
  // the fallback's component. "12345" gives 45, 23 and 1, so {1, 35, 69}; "f00" gives blue 0 and
  // green 15 and leaves red at 10; "12ff00ff" uses its last six digits only.
  const std::pair<const char*, Color3B> cases[] = {
      {"ff0000", {255, 0, 0}},  {"00A0E9", {0, 160, 233}},   {"zz0000", {10, 0, 0}},
      {"00zz00", {0, 20, 0}},   {"12ff00ff", {255, 0, 255}}, {"f00", {10, 15, 0}},
      {"0a", {10, 20, 10}},     {"", {10, 20, 30}},          {"12345", {1, 35, 69}},
      {"-1-1-1", {10, 20, 30}}, {"0x1234", {10, 18, 52}},
  };
  for (auto [value, colour] : cases) EXPECT_EQ(richTextColor(value, fallback), colour) << value;
}

TEST(RichTextMarkup, FontSizesOutsideReasonStayBounded) {
  // Too large a size is capped, a negative or unreadable one falls back to 24, and a fraction is
  // cut off, so 22.5 becomes 22.
  EXPECT_EQ(elementsOf("[fontColor=ff0000 fontSize=99999999999]x[/fontColor]")[0].fontSize,
            kRichTextMaxFontSize);
  EXPECT_EQ(elementsOf("[fontColor=ff0000 fontSize=-3]x[/fontColor]")[0].fontSize, 24);
  EXPECT_EQ(elementsOf("[fontColor=ff0000 fontSize=big]x[/fontColor]")[0].fontSize, 24);
  EXPECT_EQ(elementsOf("[fontColor=ff0000 fontSize=nan]x[/fontColor]")[0].fontSize, 24);
  EXPECT_EQ(elementsOf("[fontColor=ff0000 fontSize=22.5]x[/fontColor]")[0].fontSize, 22);
}

TEST(RichTextMarkup, MalformedMarkupStaysInsideTheText) {
  // No closing tag: the segment runs to the end.
  auto unclosed = parseRichText("[fontColor=ff0000]abc", kWhite);
  ASSERT_EQ(unclosed.size(), 1u);
  EXPECT_EQ(unclosed[0].text, "abc");
  // Opening tags inside a segment's text belong to that text; text between segments is skipped.
  auto nested =
      parseRichText("[fontColor=ff0000]a[b=c]d[/fontColor]gap[fontColor=00ff00]e[/fontColor]", kWhite);
  ASSERT_EQ(nested.size(), 2u);
  EXPECT_EQ(nested[0].text, "a[b=c]d");
  EXPECT_EQ(nested[1].text, "e");
  // Brackets that never balance start no group.
  auto stray = parseRichText("[[fontColor=ff0000]x[/fontColor]", kWhite);
  ASSERT_EQ(stray.size(), 1u);
  EXPECT_EQ(stray[0].text, "x");
  // A tag inside a bracket pair that does balance is that pair's text.
  auto enclosed = parseRichText("[/ [fontColor=ff0000]x[/fontColor] ]", kWhite);
  ASSERT_EQ(enclosed.size(), 1u);
  // The outer pair is taken as the tag, so the colour inside it is not applied.
  EXPECT_FALSE(enclosed[0].color);
  EXPECT_FALSE(parseRichText("[=][/][ =]", kWhite).empty());
}

TEST(RichTextMarkup, ImagesMustStayInsideTheResources) {
  // Parent steps, absolute paths, drive letters, backslashes, URLs and the empty path all give no
  // image. Two dots are refused as a whole path component only, so "a..b/c.png" passes below.
  for (const char* path :
       {"../secret.png", "a/../../b.png", "/etc/passwd", "C:\\x.png", "a\\b.png", "http://host/x.png", ""}) {
    std::string markup = std::string("[image=") + path + "][/image]";
    EXPECT_EQ(elementsOf(markup)[0].kind, Kind::Nothing) << path;
  }
  EXPECT_TRUE(isSafeResourcePath("icon/job/job1.png"));
  EXPECT_TRUE(isSafeResourcePath("a..b/c.png"));
}

TEST(RichTextMarkup, EscapedPlayerTextCannotOpenOrCloseTagsAndShowsAsWritten) {
  for (std::string written : {"[image=../x][/fontColor][fontColor=ff0000]", "[系统公告]", "a\\[b]\\", "]["}) {
    // Palette entry 2 is the green of kGreen. The trailing "!" shows that the first segment closed
    // where it should and swallowed nothing after it.
    std::string line =
        ColorUtils::formatRichText(2, escapeMarkup(written)) + ColorUtils::formatRichText(6, "!");
    auto segments = parseRichText(line, kWhite);
    ASSERT_EQ(segments.size(), 2u) << written;
    EXPECT_EQ(segments[0].text, written);
    EXPECT_EQ(segments[0].color, kGreen);
    EXPECT_EQ(segments[1].text, "!");
  }
  EXPECT_EQ(escapeMarkup("a[b]c"), "a\\[b\\]c");
  // Outside a segment the escapes resolve too.
  EXPECT_EQ(parseRichText("\\[x\\]", kWhite)[0].text, "[x]");
}

TEST(ColorUtils, BuildsSegmentsAndColoursFromThePalette) {
  EXPECT_EQ(ColorUtils::formatRichText(4, "x", 20), "[fontColor=c204c9 fontSize=20]x[/fontColor]");
  EXPECT_EQ(ColorUtils::formatRichText(2, "abc"), "[fontColor=00ff00]abc[/fontColor]");
  EXPECT_EQ(ColorUtils::formatRichText(3, "b"), "[fontColor=00A0E9]b[/fontColor]");
  EXPECT_EQ(ColorUtils::getc4bColor(12), (Color4B{255, 255, 0, 255}));
  EXPECT_EQ(ColorUtils::getc4bColor(8, 100), (Color4B{165, 165, 165, 100}));
  // 0 and 13 lie outside the palette and give opaque white; alpha is 255 unless passed.
  EXPECT_EQ(ColorUtils::getc4bColor(0), (Color4B{255, 255, 255, 255}));
  EXPECT_EQ(ColorUtils::getc4bColor(13), (Color4B{255, 255, 255, 255}));
  for (int i = ColorUtils::kFirst; i <= ColorUtils::kLast; ++i) {
    // The hex strings used in markup and the numeric colours are separate tables and must be
    // changed together.
    EXPECT_EQ(richTextColor(ColorUtils::Color[i], kWhite), ColorUtils::c3bColor[i]) << i;
  }
}

}  // namespace
}  // namespace client
