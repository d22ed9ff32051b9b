/*
 * Plays queued messages one at a time as groups of animated labels. showMsgs stores a message
 * under the next index and registers with the runner; Update takes the message at str_index_ once
 * show_sign_ allows it and hands it to play. From there scene actions drive the work: a timer on
 * the holder adds the lines, and a delay on the pause node sets show_sign_ again. Labels move from
 * label_list_ to the pool in lable_stack_ when their fade ends, and callbacks check the lifetime
 * watch before they touch the object.
 */
#include "client/utils/Message.h"

#include <algorithm>

#include "client/utils/ColorUtils.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/Panel.h"

namespace client {

Message::Message(engine::WidgetContext context, engine::Node& topLayer, Runner& runner)
    : context_(context), runner_(runner) {
  holder_ = engine::Node::create();
  holder_->setName(kHolderName);
  holder_->setPosition(320, 568);
  topLayer.addChild(holder_);
  pause_ = engine::Node::create();
  topLayer.addChild(pause_);
}

Message::~Message() {
  // Ended first, so that a callback still pending finds its watch dead and leaves this object
  // alone.
  life_.end();
  runner_.RemoveRunObj(this);
  holder_->removeFromParent();
  pause_->removeFromParent();
}

void Message::showMsg(const std::string& text, std::optional<int> fontSize, std::optional<Color4B> color) {
  showMsgs({MessageLine{text, color, fontSize}});
}

void Message::showMsg(long long number, std::optional<int> fontSize, std::optional<Color4B> color) {
  showMsg(std::to_string(number), fontSize, color);
}

void Message::showMsgs(std::vector<MessageLine> lines) {
  if (lines.empty()) return;
  if (lines.size() > kMostLines) {
    lines.resize(kMostLines);
    // The last kept line gives up its text but keeps its color and size: of 25 lines, 19 show and
    // the twentieth reads "……".
    lines.back().text = "……";
  }
  ++total_index_;
  queue_[total_index_] = std::move(lines);
  // Keeps the newest six by dropping the oldest. With str_index_ 1 and total_index_ 7 the
  // difference is 6, so str_index_ becomes 2 and entries 2 to 7 stay.
  if (total_index_ - str_index_ > kMaxWaiting - 1) {
    str_index_ = total_index_ - (kMaxWaiting - 1);
    queue_.erase(queue_.begin(), queue_.lower_bound(str_index_));
  }
  runner_.AddRunObj(this, kRunPriority);
}

void Message::Update(double, double) {
  // Nothing is waiting, so the object leaves the runner until showMsgs adds it again. The pause
  // that sets show_sign_ is a scene action and goes on without Update.
  if (str_index_ > total_index_) {
    runner_.RemoveRunObj(this);
    return;
  }
  if (!show_sign_) return;
  // Blocks the next message until the pause after this one's last line has run out.
  show_sign_ = false;
  auto found = queue_.find(str_index_);
  std::vector<MessageLine> lines =
      found != queue_.end() ? std::move(found->second) : std::vector<MessageLine>{};
  if (found != queue_.end()) queue_.erase(found);
  ++str_index_;
  play(std::move(lines));
}

void Message::makeWay(std::size_t lines) {
  if (label_list_.empty()) return;
  float lowest = label_list_.front()->position().y;
  for (const auto& label : label_list_) lowest = std::min(lowest, label->position().y);
  // The new group's top line stands at n/2 x spacing: the old lines go one spacing above it.
  const float top = static_cast<float>(lines) / 2 * kLineSpacing;
  // One lift for all labels, measured from the lowest, keeps their spacing. A single old line at
  // 18 before a new single line gives 18 + 36 + 6 - 18 = 42, so it rises to 60; labels already
  // high enough stay where they are.
  const float lift = std::max(0.0f, top + kLineSpacing + kGroupGap - lowest);
  support::LifetimeGuard::Watch alive = life_.watch();
  for (const auto& label : label_list_) {
    // Drops the label's own show-and-fade sequence, whose release would otherwise compete with the
    // one below. The scale is reset because the label may have been stopped halfway through
    // growing.
    label->stopAllActions();
    label->setScale(1);
    std::weak_ptr<engine::Label> weak = label;
    label->runAction(
        engine::spawnOf(engine::moveBy(kMakeWaySeconds, {0, lift}),
                        engine::sequenceOf(engine::fadeTo(0.5, 0), engine::callFunc([this, alive, weak] {
                                             if (!alive) return;
                                             if (auto l = weak.lock()) release(l);
                                           }))));
  }
  // These labels are no longer part of the current group, so the next makeWay does not lift them
  // again; their fade callback still returns them to the pool.
  label_list_.clear();
}

void Message::play(std::vector<MessageLine> lines) {
  support::LifetimeGuard::Watch alive = life_.watch();
  makeWay(lines.size());
  holder_->stopActionByTag(kLineTimerTag);
  auto shared = std::make_shared<std::vector<MessageLine>>(std::move(lines));
  auto next = std::make_shared<int>(1);
  // Runs every 0.1 s, first after one interval, by which time the old lines have moved up. Three
  // lines appear at 0.1, 0.2 and 0.3 s; the tick at 0.4 s finds none left, stops the timer and
  // starts the 0.6 s pause, so the next message may start after about 1 s.
  auto tick = engine::callFunc([this, alive, shared, next] {
    if (!alive) return;
    if (*next <= static_cast<int>(shared->size())) {
      addLine(*shared, (*next)++);
      return;
    }
    holder_->stopActionByTag(kLineTimerTag);
    pause_->runAction(engine::sequenceOf(engine::delayTime(kPauseAfterLines), engine::callFunc([this, alive] {
                                           if (alive) show_sign_ = true;
                                         })));
  });
  auto timer = engine::repeatForever(engine::sequenceOf(engine::delayTime(kLineInterval), std::move(tick)));
  timer->setTag(kLineTimerTag);
  holder_->runAction(std::move(timer));
}

// `k` counts from 1 and must not exceed the number of lines.
void Message::addLine(const std::vector<MessageLine>& lines, int k) {
  const MessageLine& line = lines[static_cast<size_t>(k - 1)];
  Color4B color = line.color.value_or(ColorUtils::getc4bColor(2));
  std::shared_ptr<engine::Label> label;
  if (!lable_stack_.empty()) {
    label = lable_stack_.back();
    lable_stack_.pop_back();
    // A pooled label still carries the state of its last use, so its actions, size and text are
    // replaced here, and its color, opacity, position and scale below.
    label->stopAllActions();
    label->setFontSize(static_cast<float>(line.fontSize.value_or(kDefaultFontSize)));
    label->setString(line.text);
  } else {
    label = engine::Label::create(context_.metrics, line.text,
                                  static_cast<float>(line.fontSize.value_or(kDefaultFontSize)));
    label->setAnchorPoint({0.5f, 0.5f});
  }
  label->setTextColor({color.r, color.g, color.b});
  label->setOpacity(color.a);
  label->enableOutline({0, 0, 0}, 2, kOutlineAlpha);
  fitPlate(*label);
  const float n = static_cast<float>(lines.size());
  // Three lines stand at 54, 18 and -18.
  label->setPosition(0, n / 2 * kLineSpacing - static_cast<float>(k - 1) * kLineSpacing);
  // Starts wide and flat; the first action brings it to normal scale.
  label->setScale(2.8f, 0.2f);
  holder_->addChild(label);
  label_list_.push_back(label);
  support::LifetimeGuard::Watch alive = life_.watch();
  // The action belongs to the label, so a strong pointer in its callback would make the label own
  // itself.
  std::weak_ptr<engine::Label> weak = label;
  label->runAction(engine::sequenceOf(engine::scaleTo(0.25, 1), engine::delayTime(1.2),
                                      engine::fadeTo(0.5, 0), engine::callFunc([this, alive, weak] {
                                        if (!alive) return;
                                        if (auto l = weak.lock()) release(l);
                                      })));
}

void Message::fitPlate(engine::Label& label) {
  // A pooled label brings its plate along, so only a new label needs one made.
  engine::NodePtr plate = label.childByName(kPlateName);
  if (plate == nullptr) {
    auto made = engine::Panel::create();
    made->setName(kPlateName);
    made->setBackgroundColor(kPlateColor);
    made->setBackgroundColorOpacity(kPlateOpacity);
    label.addChild(made, -1);
    plate = made;
  }
  const engine::Size text = label.contentSize();
  // Refitted on every use, since the text may have changed. The negative x offset spreads the
  // extra width over both sides, and the y offset centres the plate on the text: a text 40 high
  // gives (40 - 36) / 2 = 2.
  plate->setContentSize({text.width + 2 * kPlateMargin, kLineSpacing});
  plate->setPosition(-kPlateMargin, (text.height - kLineSpacing) / 2);
}

void Message::release(const std::shared_ptr<engine::Label>& label) {
  // Labels that makeWay has taken over are no longer in the list, so not finding one is normal.
  auto onScreen = std::find(label_list_.begin(), label_list_.end(), label);
  if (onScreen != label_list_.end()) label_list_.erase(onScreen);
  label->removeFromParent(false);
  label->setOpacity(255);
  // A label pooled twice would be handed to two lines at once.
  if (std::find(lable_stack_.begin(), lable_stack_.end(), label) == lable_stack_.end()) {
    lable_stack_.push_back(label);
  }
}

}  // namespace client
