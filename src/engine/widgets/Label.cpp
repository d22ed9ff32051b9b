#include "engine/widgets/Label.h"

#include <algorithm>

#include "engine/widgets/TextWrap.h"

namespace engine {

std::shared_ptr<Label> Label::create(const TextMetrics& metrics, const std::string& text, float fontSize) {
  std::shared_ptr<Label> label(new Label(metrics));
  label->setAnchorPoint({0.5f, 0.5f});
  label->fontSize_ = fontSize;
  label->setString(text);
  label->relayout();
  return label;
}

void Label::setString(const std::string& text) {
  if (text == text_ && !lines_.empty()) return;
  text_ = text;
  relayout();
}

void Label::setFontSize(float size) {
  fontSize_ = size;
  relayout();
}

void Label::setFontPath(const std::string& path) {
  fontPath_ = path;
  relayout();
}

void Label::setBitmapFont(const std::string& fntPath) {
  bitmapFont_ = fntPath;
  fontPath_.clear();
  relayout();
}

void Label::setTextColor(Color3 color) {
  textColor_ = color;
  markChanged();
}

void Label::enableOutline(Color3 color, float width) {
  outlineColor_ = color;
  outlineWidth_ = width;
  markChanged();
}

void Label::disableOutline() { enableOutline(outlineColor_, 0); }

void Label::setDimensions(Size box) {
  dimensions_ = box;
  relayout();
}

void Label::setAlignment(TextAlign horizontal, TextVAlign vertical) {
  align_ = horizontal;
  valign_ = vertical;
  markChanged();
}

void Label::relayout() {
  lines_ = wrapText(metrics_, text_, fontSize_, dimensions_.width);
  float widest = 0;
  for (const std::string& line : lines_) widest = std::max(widest, metrics_.width(line, fontSize_));
  float height = metrics_.lineHeight(fontSize_) * static_cast<float>(lines_.size());
  Size size{dimensions_.width > 0 ? dimensions_.width : widest,
            dimensions_.height > 0 ? dimensions_.height : height};
  setContentSize(size);
  markChanged();
}

void Label::draw(DrawContext& context) const {
  if (text_.empty()) return;
  Color4 base{textColor_.r, textColor_.g, textColor_.b, 255};
  float width = dimensions_.width > 0 ? contentSize().width : 0;
  DrawCommand& command = context.add(DrawKind::Text, RectF{0, 0, width, contentSize().height}, base);
  command.text = text_;
  command.fontSize = fontSize_;
  command.fontPath = fontPath_;
  command.outlineColor = Color4{outlineColor_.r, outlineColor_.g, outlineColor_.b, context.tinted().a};
  command.outlineWidth = outlineWidth_;
  command.align = align_;
  command.valign = valign_;
}

}  // namespace engine
