/*
 * Runs a banner through a cycle of hidden, opening, showing and closing, driven by actions on the
 * banner sprite. showMsg queues a text and starts the cycle if needed; show then repeats tick,
 * which takes one text at a time and closes the banner once the queue is empty. Each step stops
 * the banner's actions before it starts its own, so only one phase runs at a time.
 */
#include "client/utils/Notice.h"

#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"

namespace client {

Notice::Notice(engine::WidgetContext context, engine::Node& uiUpLayer) {
  banner_ = engine::Sprite::create(context.resources, "recharge/res/bg.png");
  banner_->setAnchorPoint({0.5f, 0.5f});
  banner_->setPosition(320, 1065);
  banner_->setVisible(false);
  uiUpLayer.addChild(banner_, kDepth);
  label_ = RichLabel::create(context, RichLabelOptions{std::nullopt, 24, {255, 255, 255}, {550, 0}});
  label_->setPosition(320, 64);
  label_->setVisible(false);
  banner_->addChild(label_);
}

Notice::~Notice() {
  life_.end();
  banner_->stopAllActions();
  banner_->removeFromParent();
}

void Notice::showMsg(const std::string& richText) {
  string_list_.push_back(richText);
  // The ninth waiting text triggers the cut: the two oldest go and seven stay.
  if (string_list_.size() > kMaxWaiting) {
    while (string_list_.size() > kKeptWhenFull) string_list_.pop_front();
  }
  // While opening or showing, the running cycle reaches the new text by itself.
  if (state_ == kHidden || state_ == kClosing) open();
}

void Notice::open() {
  // When reopening during a close, this also cancels the callback that would hide the banner.
  banner_->stopAllActions();
  label_->setVisible(false);
  state_ = kOpening;
  banner_->setVisible(true);
  banner_->setScale(0.1f, 0.1f);
  support::LifetimeGuard::Watch alive = life_.watch();
  banner_->runAction(engine::sequenceOf(engine::scaleTo(0.2, 0.1f, 1), engine::scaleTo(0.3, 1, 1),
                                        engine::callFunc([this, alive] {
                                          if (alive) show();
                                        })));
}

void Notice::show() {
  banner_->stopAllActions();
  label_->setVisible(true);
  state_ = kShowing;
  support::LifetimeGuard::Watch alive = life_.watch();
  auto step = engine::callFunc([this, alive] {
    if (alive) tick();
  });
  // The step comes before the delay, so the first text is set without waiting and the last one
  // gets its full time before the tick that finds the queue empty.
  banner_->runAction(
      engine::repeatForever(engine::sequenceOf(std::move(step), engine::delayTime(kTextSeconds))));
}

void Notice::tick() {
  if (string_list_.empty()) {
    close();
    return;
  }
  label_->setLabelString(string_list_.front());
  string_list_.pop_front();
}

void Notice::close() {
  banner_->stopAllActions();
  label_->setVisible(false);
  state_ = kClosing;
  support::LifetimeGuard::Watch alive = life_.watch();
  banner_->runAction(engine::sequenceOf(engine::scaleTo(0.2, 0.1f, 1), engine::scaleTo(0.3, 0.1f, 0.1f),
                                        engine::callFunc([this, alive] {
                                          if (!alive) return;
                                          state_ = kHidden;
                                          banner_->setVisible(false);
                                        })));
}

}  // namespace client
