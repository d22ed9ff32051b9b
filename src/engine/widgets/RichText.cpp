/*
 * Turns a list of text, image and newline elements into placed runs and draws them. An edit sets
 * changed_ and asks for one later layout; formatText then feeds the elements through a
 * LineBuilder, which fixes x at once, and works out y when the height of each line is known. Runs
 * refer to their elements by index, so they hold only until the next edit, and readers go through
 * layoutIfChanged first.
 */
#include "engine/widgets/RichText.h"

#include <algorithm>

#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/TextWrap.h"

namespace engine {

namespace {

// The side of the square a missing image takes up, so that the text around it still flows.
constexpr float kMissingImageSide = 24;

// Collects runs line by line; the vertical places are fixed once all lines are known.
struct LineBuilder {
  float width;
  std::vector<std::vector<RichRun>> lines{1};
  std::vector<float> heights{0};
  float x = 0;

  // A width of 0 means no wrapping, so the room is a number no real line reaches.
  float room() const { return width > 0 ? width - x : 1e9f; }
  void newLine() {
    lines.emplace_back();
    heights.push_back(0);
    x = 0;
  }
  void add(RichRun run, float lineHeight) {
    run.rect.x = x;
    x += run.rect.width;
    heights.back() = std::max(heights.back(), lineHeight);
    lines.back().push_back(std::move(run));
  }
};

// Cuts the text at newlines, then cuts each paragraph into pieces that fit the room left. The
// first piece continues the line the previous element ended on.
void layoutText(LineBuilder& lines, const RichElement& e, std::size_t index, const TextMetrics& metrics) {
  float lineHeight = metrics.lineHeight(e.fontSize);
  std::string_view rest = e.text;
  while (!rest.empty()) {
    if (rest.front() == '\n') {
      lines.newLine();
      rest.remove_prefix(1);
      continue;
    }
    std::string_view paragraph = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(paragraph.size());
    while (!paragraph.empty()) {
      std::size_t take = fittingPrefix(metrics, paragraph, e.fontSize, lines.room(), lines.x == 0);
      // Nothing fits behind what is already on the line, so the same text is tried again on a
      // fresh one. The loop ends only because fittingPrefix, told that the line is empty, then
      // takes at least something.
      if (take == 0) {
        lines.newLine();
        continue;
      }
      std::string piece(paragraph.substr(0, take));
      RichRun run{index, piece, RectF{0, 0, metrics.width(piece, e.fontSize), lineHeight}, true};
      lines.add(std::move(run), lineHeight);
      paragraph.remove_prefix(take);
      if (!paragraph.empty()) lines.newLine();
    }
  }
  // An empty text, or one ending in a newline, leaves a line without height. Giving it this font's
  // height keeps formatText from dropping it as a trailing empty line.
  if (lines.heights.back() == 0) lines.heights.back() = lineHeight;
}

void layoutImage(LineBuilder& lines, const RichElement& e, std::size_t index, Resources& resources) {
  std::optional<ImageSize> size = resources.imageSize(e.image);
  float w = size ? static_cast<float>(size->width) : kMissingImageSide;
  float h = size ? static_cast<float>(size->height) : kMissingImageSide;
  // Only a line that already holds something is broken: at width 100 and x 90 an image 24 wide
  // moves down, while one wider than the whole line stays at x 0 and sticks out.
  if (lines.width > 0 && lines.x > 0 && lines.x + w > lines.width) lines.newLine();
  lines.add(RichRun{index, {}, RectF{0, 0, w, h}, size.has_value()}, h);
}

}  // namespace

RichElement RichElement::makeText(int tag, Color3 color, uint8_t opacity, std::string text, std::string font,
                                  float size) {
  RichElement e;
  e.kind = Kind::Text;
  e.tag = tag;
  e.color = color;
  e.opacity = opacity;
  e.text = std::move(text);
  e.fontPath = std::move(font);
  e.fontSize = size;
  return e;
}

RichElement RichElement::makeImage(int tag, Color3 color, uint8_t opacity, std::string image) {
  RichElement e;
  e.kind = Kind::Image;
  e.tag = tag;
  e.color = color;
  e.opacity = opacity;
  e.image = std::move(image);
  return e;
}

RichElement RichElement::makeNewLine(int tag) {
  RichElement e;
  e.kind = Kind::NewLine;
  e.tag = tag;
  return e;
}

std::shared_ptr<RichText> RichText::create(Resources& resources, const TextMetrics& metrics) {
  std::shared_ptr<RichText> text(new RichText(resources, metrics));
  text->setAnchorPoint({0.5f, 0.5f});
  return text;
}

void RichText::pushBackElement(RichElement element) {
  elements_.push_back(std::move(element));
  changed();
}

void RichText::insertElement(RichElement element, std::size_t index) {
  elements_.insert(elements_.begin() + static_cast<std::ptrdiff_t>(std::min(index, elements_.size())),
                   std::move(element));
  changed();
}

void RichText::removeElement(std::size_t index) {
  if (index >= elements_.size()) return;
  elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(index));
  changed();
}

void RichText::removeAllElements() {
  elements_.clear();
  changed();
}

void RichText::setFixedWidth(float width) {
  width_ = std::max(0.0f, width);
  changed();
}

void RichText::setFixedHeight(float height) {
  height_ = std::max(0.0f, height);
  changed();
}

void RichText::changed() {
  // A layout is already due, so further edits before it cost nothing more.
  if (changed_) return;
  changed_ = true;
  settleLater();
}

void RichText::onEnter() {
  // While changed_ is set, changed() does not ask again, so the request is renewed here.
  if (changed_) settleLater();
}

void RichText::layoutIfChanged() const {
  // The layout is a cache of the elements: making it does not change what the text is.
  if (changed_) const_cast<RichText*>(this)->formatText();
}

void RichText::formatText() {
  changed_ = false;
  LineBuilder lines{width_};
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    const RichElement& e = elements_[i];
    if (e.kind == RichElement::Kind::Text) layoutText(lines, e, i, metrics_);
    if (e.kind == RichElement::Kind::Image) layoutImage(lines, e, i, resources_);
    if (e.kind == RichElement::Kind::NewLine) lines.newLine();
  }
  // A closing NewLine element opens a line that nothing fills; it is not counted. A sole line
  // stays, so there is at least one.
  if (lines.lines.size() > 1 && lines.lines.back().empty() && lines.heights.back() == 0) {
    lines.lines.pop_back();
    lines.heights.pop_back();
  }
  float total = 0, widest = 0;
  for (std::size_t i = 0; i < lines.lines.size(); ++i) {
    total += lines.heights[i];
    // Runs are added left to right, so the right edge of the last one is the line's width.
    float w = lines.lines[i].empty() ? 0 : lines.lines[i].back().rect.x + lines.lines[i].back().rect.width;
    widest = std::max(widest, w);
  }
  // The builder starts with one line even without elements, hence the explicit zeros.
  bool empty = elements_.empty();
  laidOutHeight_ = empty ? 0 : total;
  lineCount_ = empty ? 0 : static_cast<int>(lines.lines.size());
  float height = height_ > 0 ? height_ : laidOutHeight_;
  runs_.clear();
  // With y up, lines are placed from the top edge down: heights 30 and 20 in a fixed height of 100
  // give y 70 and 50, so spare room stays below the text.
  float top = height;
  for (std::size_t i = 0; i < lines.lines.size(); ++i) {
    for (RichRun& run : lines.lines[i]) {
      run.rect.y = top - lines.heights[i];
      runs_.push_back(std::move(run));
    }
    top -= lines.heights[i];
  }
  setContentSize(Size{width_ > 0 ? width_ : widest, height});
  markChanged();
}

void RichText::draw(DrawContext& context) const {
  layoutIfChanged();
  for (const RichRun& run : runs_) {
    const RichElement& e = elements_[run.element];
    Color4 base{e.color.r, e.color.g, e.color.b, e.opacity};
    if (e.kind == RichElement::Kind::Image) {
      DrawCommand& image = context.add(run.found ? DrawKind::Image : DrawKind::Placeholder, run.rect, base);
      context.list.setImage(image, e.image);
      context.list.setArt(image, artLookOf(*this, ArtRole::Icon));
      continue;
    }
    DrawCommand& command =
        context.add(DrawKind::Text, RectF{run.rect.x, run.rect.y, 0, run.rect.height}, base);
    DrawDetails& text = context.list.details(command);
    text.text = run.text;
    text.fontSize = e.fontSize;
    text.fontPath = e.fontPath;
  }
}

}  // namespace engine
