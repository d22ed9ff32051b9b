/*
 * Turns a text into finished lines and a content size ahead of drawing. Setters that can affect
 * the layout call relayout(), which caps, wraps, shrinks and cuts the text into lines_; colour,
 * outline and alignment only mark the node changed. draw() joins the stored lines without
 * measuring again, so a new setter that changes text, size or box must go through relayout().
 */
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
  // The check on lines_ lets the first call lay out even an empty text, which equals the initial
  // text_.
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

void Label::enableOutline(Color3 color, float width, uint8_t alpha) {
  outlineColor_ = color;
  outlineWidth_ = width;
  outlineAlpha_ = alpha;
  markChanged();
}

void Label::disableOutline() { enableOutline(outlineColor_, 0, outlineAlpha_); }

void Label::setOverflow(LabelOverflow overflow) {
  overflow_ = overflow;
  relayout();
}

void Label::setDimensions(Size box) {
  dimensions_ = box;
  relayout();
}

void Label::setAlignment(TextAlign horizontal, TextVAlign vertical) {
  align_ = horizontal;
  valign_ = vertical;
  markChanged();
}

std::vector<std::string> Label::layOut(const std::string& shown, float fontSize) const {
  return wrapText(metrics_, shown, fontSize, dimensions_.width);
}

bool Label::fitsBox(const std::vector<std::string>& lines, float fontSize) const {
  // The 0.001 keeps a box exactly as high as its lines from failing through float rounding.
  if (dimensions_.height > 0)
    return metrics_.lineHeight(fontSize) * static_cast<float>(lines.size()) <= dimensions_.height + 0.001f;
  if (dimensions_.width <= 0) return true;
  return lines.size() <= 1;  // a box without a height holds one line when shrinking
}

void Label::relayout() {
  std::string shown = utf8Shortened(text_, kMostShownCharacters);
  shownFontSize_ = fontSize_;
  lines_ = layOut(shown, fontSize_);
  bool boxed = dimensions_.width > 0 || dimensions_.height > 0;
  if (boxed && overflow_ == LabelOverflow::Shrink) {
    // With a font size of 20 this tries 19, 18 and so on down to 8, wrapping afresh each time; if
    // 8 is still too big, the cut below handles a box that has a height.
    for (float size = fontSize_ - 1; !fitsBox(lines_, shownFontSize_) && size >= fontSize_ * kSmallestShrink;
         size -= 1) {
      shownFontSize_ = size;
      lines_ = layOut(shown, size);
    }
  }
  if (dimensions_.height > 0) {  // lines below the box are left out; the last one kept says so
    float lineHeight = metrics_.lineHeight(shownFontSize_);
    // A height of 50 with lines of 24 gives 2.08, so 2 lines; at least one is kept however low the
    // box is.
    auto fit = static_cast<std::size_t>(std::max(1.0f, (dimensions_.height + 0.001f) / lineHeight));
    if (lines_.size() > fit) {
      lines_.resize(fit);
      std::string& last = lines_.back();
      while (!last.empty() && dimensions_.width > 0 &&
             metrics_.width(last + "…", shownFontSize_) > dimensions_.width + 0.001f) {
        // Removes one whole UTF-8 character: bytes of the form 10xxxxxx continue a character, so
        // for the two bytes C3 A9 the cut steps back to C3.
        std::size_t cut = last.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(last[cut]) & 0xC0) == 0x80) --cut;
        last.resize(cut);
      }
      last += "…";
    }
  }
  float widest = 0;
  for (const std::string& line : lines_) widest = std::max(widest, metrics_.width(line, shownFontSize_));
  float height = metrics_.lineHeight(shownFontSize_) * static_cast<float>(lines_.size());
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
  DrawDetails& text = context.list.details(command);
  for (const std::string& line : lines_) {
    // Comparing addresses, not contents, puts the break between lines even when a later line
    // equals the first.
    if (&line != &lines_.front()) text.text += '\n';
    text.text += line;
  }
  text.fontSize = shownFontSize_;
  text.fontPath = fontPath_;
  text.outlineColor = Color4{outlineColor_.r, outlineColor_.g, outlineColor_.b, outlineAlpha_};
  text.outlineWidth = outlineWidth_;
  text.align = align_;
  text.valign = valign_;
}

}  // namespace engine
