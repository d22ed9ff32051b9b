#pragma once
// A label of rich-text markup (see RichTextMarkup.h): one engine rich-text widget
// whose elements are rebuilt only when the text changes. The label's anchor is the
// middle of its top edge, so stacked labels are placed by their top; its height is
// the laid-out height when the options give none.

#include <optional>
#include <string>

#include "client/utils/RichTextMarkup.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/WidgetContext.h"

namespace client {

struct RichLabelOptions {
  std::optional<std::string> text;
  int fontSize = 24;
  Color3B fontColor{255, 255, 255};
  engine::Size dimensions{0, 0};
};

class RichLabel : public engine::Node {
 public:
  static std::shared_ptr<RichLabel> create(engine::WidgetContext context,
                                           const RichLabelOptions& options = {});

  // Shows `text`; the same text as now changes nothing (not even the layout).
  void setLabelString(const std::string& text);
  const std::string& labelString() const { return text_; }
  // Height of the laid-out content.
  float getLabelHeight() const;
  engine::RichText& widget() const { return *widget_; }

 protected:
  RichLabel() = default;

 private:
  void fitToContent();
  std::shared_ptr<engine::RichText> widget_;
  std::string text_;
  RichDefaults defaults_;
  engine::Size dimensions_;
};

}  // namespace client
