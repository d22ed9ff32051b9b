#pragma once
// A text label in the system font (or a font file; bitmap fonts are drawn
// with the TTF font as a stand-in). Without box dimensions it is one line per
// "\n" and sizes itself to its text; with a box width it wraps at that width,
// and a box height of 0 lets its height follow the wrapped lines.

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/TextMetrics.h"

namespace engine {

class Label : public Node {
 public:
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
  void enableOutline(Color3 color, float width);
  void disableOutline();
  Size dimensions() const { return dimensions_; }
  void setDimensions(Size box);
  void setAlignment(TextAlign horizontal, TextVAlign vertical = TextVAlign::Top);
  TextAlign horizontalAlignment() const { return align_; }
  // The laid-out lines (after "\n" splits and wrapping).
  const std::vector<std::string>& lines() const { return lines_; }

  void draw(DrawContext& context) const override;

 protected:
  explicit Label(const TextMetrics& metrics) : metrics_(metrics) {}

 private:
  void relayout();

  const TextMetrics& metrics_;
  std::string text_;
  float fontSize_ = 20;
  std::string fontPath_;
  std::string bitmapFont_;
  Color3 textColor_ = kWhite;
  Color3 outlineColor_{0, 0, 0};
  float outlineWidth_ = 0;
  Size dimensions_;
  TextAlign align_ = TextAlign::Left;
  TextVAlign valign_ = TextVAlign::Top;
  std::vector<std::string> lines_;
};

}  // namespace engine
