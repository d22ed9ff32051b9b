/*
 * Loads the prompt once, hidden, and from then on only switches its visibility: onEnter() shows it
 * with a new text, and either button hides it, the charge button going on to the caller's
 * callback. The button handlers hold a bare this, so they ask a lifetime watch before using it.
 */
#include "client/common/ChargeView.h"

#include "engine/widgets/WidgetContext.h"

namespace client {

ChargeView::ChargeView(engine::LayoutCache& layouts, const UITools& tools, engine::Node& topLayer,
                       OpenTopUp openTopUp)
    : parts_(layouts, kChildren), openTopUp_(std::move(openTopUp)) {
  root_ = parts_.load(kLayout);
  UITools::alignCenter(*root_);
  root_->setVisible(false);
  topLayer.addChild(root_);
  panel_ = parts_.child<engine::Node>(*root_, kPanel);
  chargeBtn_ = parts_.child<engine::Node>(*root_, kChargeButton);
  closeBtn_ = parts_.child<engine::Node>(*root_, kCloseButton);
  wordsPanel_ = parts_.child<engine::Node>(*root_, kWordsPanel);
  if (auto* widget = panel_->asWidget()) {
    // The panel takes and swallows touches, so a tap on it does not reach what lies beneath.
    widget->setTouchEnabled(true);
    widget->setSwallowTouches(true);
  }
  words_ =
      RichLabel::create(parts_.widgetContext(),
                        RichLabelOptions{std::nullopt, 24, {255, 255, 255}, {kWordsWidth, kWordsHeight}});
  words_->setPosition(kWordsX, kWordsY);
  wordsPanel_->addChild(words_);
  support::LifetimeGuard::Watch alive = life_.watch();
  if (auto* widget = chargeBtn_->asWidget()) {
    tools.initButtonEvent(*widget, [this, alive](engine::Widget&, engine::TouchEventType) {
      if (alive) charge();
    });
  }
  if (auto* widget = closeBtn_->asWidget()) {
    tools.initButtonEvent(*widget, [this, alive](engine::Widget&, engine::TouchEventType) {
      if (alive) onExit();
    });
  }
}

ChargeView::~ChargeView() {
  // Ended first, so a handler that outlives the view finds its watch false and does nothing.
  life_.end();
  root_->removeFromParent();
}

void ChargeView::onEnter(const std::string& richText) {
  UITools::showAnimate(*root_);
  root_->setVisible(true);
  words_->setLabelString(richText);
}

void ChargeView::onExit() { root_->setVisible(false); }

void ChargeView::charge() {
  // The prompt is already hidden when the callback runs; with an empty callback the button merely
  // closes it.
  onExit();
  if (openTopUp_) openTopUp_();
}

}  // namespace client
