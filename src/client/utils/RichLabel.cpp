/*
 * Shows markup text through one engine rich-text widget. setLabelString parses the text into
 * segments, turns each into an element for the widget, lays the widget out and then sizes this
 * node around it. The defaults and dimensions set in create apply to every later text.
 */
#include "client/utils/RichLabel.h"

#include "support/Console.h"

namespace client {

namespace {

engine::Color3 toEngine(Color3B c) { return engine::Color3{c.r, c.g, c.b}; }

}  // namespace

std::shared_ptr<RichLabel> RichLabel::create(engine::WidgetContext context, const RichLabelOptions& options) {
  // The constructor is protected, so std::make_shared could not call it.
  std::shared_ptr<RichLabel> label(new RichLabel());
  label->defaults_ = RichDefaults{options.fontColor, options.fontSize};
  label->dimensions_ = options.dimensions;
  label->widget_ = engine::RichText::create(context.resources, context.metrics);
  label->widget_->setFixedWidth(options.dimensions.width);
  label->widget_->setFixedHeight(options.dimensions.height);
  label->widget_->setAnchorPoint({0, 0});
  label->addChild(label->widget_);
  label->setAnchorPoint({0.5f, 1.0f});
  // Needed even without a text: an empty options.text equals the initial text_, so setLabelString
  // would return before sizing the label.
  label->fitToContent();
  if (options.text) label->setLabelString(*options.text);
  return label;
}

void RichLabel::setLabelString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  widget_->removeAllElements();
  int tag = 0;
  for (const RichSegment& segment : parseRichText(text, defaults_.color)) {
    RichElement element = richElementFor(segment, defaults_);
    switch (element.kind) {
      case RichElement::Kind::Text:
        widget_->pushBackElement(engine::RichElement::makeText(
            ++tag, toEngine(element.color), element.opacity, element.text, "", element.fontSize));
        break;
      case RichElement::Kind::Image:
        widget_->pushBackElement(
            engine::RichElement::makeImage(++tag, engine::kWhite, element.opacity, element.text));
        break;
      case RichElement::Kind::Nothing:
        // An empty text still parses to one segment that yields no element; that is a normal way
        // to clear the label and is not reported.
        if (!text.empty()) console::print("not define");
        break;
    }
  }
  // The layout must come first, as fitToContent reads the height it produces.
  widget_->formatText();
  fitToContent();
}

float RichLabel::getLabelHeight() const { return widget_->laidOutHeight(); }

void RichLabel::fitToContent() {
  // A dimension of 0 means "take it from the content": {550, 0} fixes the width and lets the
  // height follow the text.
  float height = dimensions_.height > 0 ? dimensions_.height : widget_->laidOutHeight();
  float width = dimensions_.width > 0 ? dimensions_.width : widget_->contentSize().width;
  setContentSize({width, height});
  widget_->setPosition(0, 0);
}

}  // namespace client
