/*
 * Wraps one row layout whose button action and text are both set from outside: setCallback() and
 * updateView() may come in either order after construction, and a press without a callback does
 * nothing.
 */
#include "client/modules/element/ElementItem.h"

#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"

namespace client {

ElementItem::ElementItem(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  setRoot(loadLayout(kLayout));
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kSure),
                                 [this](engine::Widget& button, engine::TouchEventType) {
                                   if (callback_) callback_(button);
                                 });
}

ElementItem::~ElementItem() = default;

void ElementItem::updateView(const std::string& text) {
  // Built on the first text and reused, so each later update replaces the words instead of
  // stacking labels.
  if (!words_) {
    RichLabelOptions options;
    options.fontSize = kFontSize;
    options.dimensions = {kTextWidth, 0};
    words_ = RichLabel::create(widgetContext(), options);
    words_->setName("words");
    child<engine::Node>(kWords)->addChild(words_);
  }
  words_->setLabelString(text);
}

std::string ElementItem::text() const { return words_ ? words_->labelString() : std::string(); }

}  // namespace client
