#pragma once
// A text label in the system font (or a font file; bitmap fonts are drawn
// with the TTF font as a stand-in). Without box dimensions it is one line per
// "\n" and sizes itself to its text; with a box width it wraps at that width,
// and a box height of 0 lets its height follow the wrapped lines. A text that
// does not fit its box either wraps and loses the lines below the box (the
// last one shown ends in "…") or shrinks its font until it fits, as the
// label's overflow says; it never draws over the box. A label shows at most
// kMostShownCharacters characters of its text, cut with "…".

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/TextMetrics.h"

namespace engine {

enum class LabelOverflow : uint8_t {
  Wrap,    // wrap at the box width; lines below a fixed box height are left out
  Shrink,  // make the font smaller until the wrapped text fits the box
};

class Label : public Node {
 public:
  static constexpr std::size_t kMostShownCharacters = 2000;
  // Fonts shrink to no less than this share of the label's font size.
  static constexpr float kSmallestShrink = 0.4f;

  static std::shared_ptr<Label> create(const TextMetrics& metrics, const std::string& text = "",
                                       float fontSize = 20);

  const std::string& text() const { return text_; }
  void setString(const std::string& text);
  float fontSize() const { return fontSize_; }
  void setFontSize(float size);
  const std::string& fontPath() const { return fontPath_; }
  void setFontPath(const std::string& path);
  // A bitmap font (".fnt"): remembered, but drawn and measured with the system font as a stand-in.
  void setBitmapFont(const std::string& fntPath);
  const std::string& bitmapFont() const { return bitmapFont_; }
  // The colour of the text itself (the node colour still tints it).
  Color3 textColor() const { return textColor_; }
  void setTextColor(Color3 color);
  // An outline of `width` points in `color` at `alpha` (the node's opacity still applies).
  void enableOutline(Color3 color, float width, uint8_t alpha = 255);
  void disableOutline();
  Size dimensions() const { return dimensions_; }
  void setDimensions(Size box);
  void setAlignment(TextAlign horizontal, TextVAlign vertical = TextVAlign::Top);
  TextAlign horizontalAlignment() const { return align_; }
  LabelOverflow overflow() const { return overflow_; }
  void setOverflow(LabelOverflow overflow);
  // The laid-out lines that are drawn (after the cap, "\n" splits, wrapping and the box).
  const std::vector<std::string>& lines() const { return lines_; }
  // The font size the lines are drawn at (smaller than fontSize() when the text shrank to fit).
  float shownFontSize() const { return shownFontSize_; }

  void draw(DrawContext& context) const override;

 protected:
  explicit Label(const TextMetrics& metrics) : metrics_(metrics) {}

 private:
  void relayout();
  std::vector<std::string> layOut(const std::string& shown, float fontSize) const;
  bool fitsBox(const std::vector<std::string>& lines, float fontSize) const;

  const TextMetrics& metrics_;
  std::string text_;
  float fontSize_ = 20;
  std::string fontPath_;
  std::string bitmapFont_;
  Color3 textColor_ = kWhite;
  Color3 outlineColor_{0, 0, 0};
  uint8_t outlineAlpha_ = 255;
  float outlineWidth_ = 0;
  LabelOverflow overflow_ = LabelOverflow::Wrap;
  float shownFontSize_ = 20;
  Size dimensions_;
  TextAlign align_ = TextAlign::Left;
  TextVAlign valign_ = TextVAlign::Top;
  std::vector<std::string> lines_;
};

}  // namespace engine
