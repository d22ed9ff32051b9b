#include "client/common/ChargeView.h"

#include "client/modules/recharge/RechargeController.h"
#include "engine/layout/LayoutLoader.h"
#include "support/Console.h"

namespace client {

namespace {

engine::NodePtr childOrStandIn(engine::Node& parent, const char* name) {
  engine::NodePtr child = parent.childByName(name);
  if (child) return child;
  console::print(std::string("ChargeView: missing child \"") + name + "\" in " + ChargeView::kLayout);
  child = engine::Node::create();
  child->setName(name);
  parent.addChild(child);
  return child;
}

}  // namespace

ChargeView::OpenTopUp ChargeView::topUpScreenOf(ClientContext& ctx) {
  return [&ctx] { RechargeController::getInstance(ctx).onEnter(); };
}

ChargeView::ChargeView(engine::WidgetContext context, const UITools& tools, engine::Node& topLayer,
                       OpenTopUp openTopUp)
    : openTopUp_(std::move(openTopUp)), alive_(std::make_shared<bool>(true)) {
  engine::LayoutResult loaded = engine::LayoutLoader(context).load(kLayout);
  if (!loaded) console::print("ChargeView: " + loaded.error);
  root_ = loaded ? loaded.root : engine::Node::create();
  UITools::alignCenter(*root_);
  root_->setVisible(false);
  topLayer.addChild(root_);
  panel_ = childOrStandIn(*root_, "panel");
  chargeBtn_ = childOrStandIn(*panel_, "chargeBtn");
  closeBtn_ = childOrStandIn(*panel_, "closeBtn");
  wordsPanel_ = childOrStandIn(*panel_, "wordsPanel");
  if (auto* widget = panel_->asWidget()) {
    widget->setTouchEnabled(true);
    widget->setSwallowTouches(true);
  }
  words_ = RichLabel::create(
      context, RichLabelOptions{std::nullopt, 24, {255, 255, 255}, {kWordsWidth, kWordsHeight}});
  words_->setPosition(kWordsX, kWordsY);
  wordsPanel_->addChild(words_);
  std::weak_ptr<bool> alive = alive_;
  if (auto* widget = chargeBtn_->asWidget()) {
    tools.initButtonEvent(*widget, [this, alive](engine::Widget&, engine::TouchEventType) {
      if (!alive.expired()) charge();
    });
  }
  if (auto* widget = closeBtn_->asWidget()) {
    tools.initButtonEvent(*widget, [this, alive](engine::Widget&, engine::TouchEventType) {
      if (!alive.expired()) onExit();
    });
  }
}

ChargeView::~ChargeView() {
  alive_.reset();
  root_->removeFromParent();
}

void ChargeView::onEnter(const std::string& richText) {
  UITools::showAnimate(*root_);
  root_->setVisible(true);
  words_->setLabelString(richText);
}

void ChargeView::onExit() { root_->setVisible(false); }

void ChargeView::charge() {
  onExit();
  if (openTopUp_) openTopUp_();
}

}  // namespace client
