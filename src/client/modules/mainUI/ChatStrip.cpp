/*
 * Queues chat lines and plays them through four states. A line that arrives while the strip is
 * hidden or closing opens it; the last action of the opening starts a repeat that takes one line
 * off the queue per tick; the tick that finds the queue empty closes the strip. Each change of
 * state first stops the node's actions, so one animation or repeat drives it at a time.
 */
#include "client/modules/mainUI/ChatStrip.h"

#include "client/utils/RichLabel.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/ImageView.h"

namespace client {
namespace {
constexpr float kClosedScale = 0.1f;
constexpr float kOneLineHeight = 30;
constexpr float kOneLineCentre = 48;
constexpr float kTwoLineCentre = 64;
}  // namespace

void ChatStrip::insertChat(const std::string& line) {
  chat_list_.push_back(line);
  // The sixth waiting line cuts the queue to the newest four: with 1 to 5 waiting, adding 6 drops
  // 1 and 2.
  if (chat_list_.size() > kMaxQueued) {
    while (chat_list_.size() > kKeptWhenFull) chat_list_.pop_front();
  }
  if (!chatNode_) create();
  // In the other two states the line waits for a later step().
  if (state_ == HIDDEN || state_ == CLOSING) open();
}

void ChatStrip::create() {
  chatNode_ = engine::ImageView::create(context_.resources, kImage);
  chatNode_->setName("chatNode");
  if (chatNode_->contentSize().width <= 0) chatNode_->setContentSize({600, 110});
  chatNode_->setPosition(parent_.contentSize().width / 2, kHeight);
  chatNode_->setVisible(false);
  chatLabel_ =
      RichLabel::create(context_, RichLabelOptions{std::nullopt, 22, {255, 255, 255}, {kLabelWidth, 0}});
  chatLabel_->setName("chatLabel");
  chatLabel_->setPosition(chatNode_->contentSize().width / 2, kOneLineCentre);
  chatNode_->addChild(chatLabel_);
  parent_.addChild(chatNode_, 8);
}

void ChatStrip::open() {
  state_ = OPENING;
  chatNode_->stopAllActions();
  chatLabel_->setVisible(false);
  chatNode_->setVisible(true);
  chatNode_->setScale(kClosedScale, kClosedScale);
  chatNode_->runAction(engine::sequenceOf(engine::scaleTo(0.2, kClosedScale, 1), engine::scaleTo(0.3, 1, 1),
                                          engine::callFunc([this] { show(); })));
}

void ChatStrip::show() {
  state_ = SHOWING;
  chatNode_->stopAllActions();
  chatLabel_->setVisible(true);
  step();
  // If step() closed the strip, a repeat started now would tick beside the closing animation.
  if (state_ != SHOWING) return;
  chatNode_->runAction(engine::repeatForever(
      engine::sequenceOf(engine::delayTime(kLineSeconds), engine::callFunc([this] { step(); }))));
}

void ChatStrip::step() {
  if (chat_list_.empty()) {
    close();
    return;
  }
  chatLabel_->setLabelString(chat_list_.front());
  chat_list_.pop_front();
  float height = chatLabel_->getLabelHeight();
  // A label 26 high gets its top edge at 48 + 13 = 61, one 52 high at 64 + 26 = 90.
  float centre = height < kOneLineHeight ? kOneLineCentre : kTwoLineCentre;
  // The label hangs from the middle of its top edge.
  chatLabel_->setPosition(chatNode_->contentSize().width / 2, centre + height / 2);
}

void ChatStrip::close() {
  state_ = CLOSING;
  chatNode_->stopAllActions();
  chatLabel_->setVisible(false);
  chatNode_->runAction(engine::sequenceOf(engine::scaleTo(0.2, kClosedScale, 1),
                                          engine::scaleTo(0.3, kClosedScale, kClosedScale),
                                          engine::callFunc([this] {
                                            // Reached only if no line came meanwhile, as open()
                                            // stops this sequence.
                                            state_ = HIDDEN;
                                            chatNode_->setVisible(false);
                                          })));
}

}  // namespace client
