// The parts of the hang-up screen around the fight itself: the statistics
// popup, the boss bubble, the kill finisher and the buttons.

#include <algorithm>
#include <cmath>

#include "client/ContextPlatform.h"
#include "client/common/AudioManager.h"
#include "client/core/scene/MainScene.h"
#include "client/language/RebirthLevelText.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/chat/ChatController.h"
#include "client/modules/copy/CopyController.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/fight/FightStats.h"
#include "client/modules/fight/FightView.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {

// The refusal message in addEvents spells out 20 in its own text, so changing this number means
// changing that sentence too.
constexpr int kFieldPkLevel = 20;
// Marks the bubble's bobbing action so that sumRate can tell whether it is already running.
constexpr int kBubbleTag = 6112;

engine::Color3 paletteColour(int index) {
  const Color3B c = ColorUtils::rgb(index);
  return {c.r, c.g, c.b};
}

}  // namespace

bool FightView::sumShown() const { return sumPanel_ && sumPanel_->isVisible(); }
bool FightView::bubbleShown() const { return boss_node && boss_node->isVisible(); }

std::vector<std::string> FightView::sumTexts() const {
  std::vector<std::string> texts;
  for (const auto& label : sumLabels_) texts.push_back(label->text());
  return texts;
}

// Only fills in the texts; making the panel visible is left to the caller. Without a rate it
// returns early and the labels keep what they had.
void FightView::showSum() {
  if (!sumPanel_ || !rate) return;
  const RoleVo* role = roleInPlay(ctx());
  FightStatsInput in;
  in.rad_level = rad_level;
  in.rate = *rate;
  if (role != nullptr) {
    in.level = role->level;
    // Clamped so that surplus experience never gives a negative need: max_exp 1000 with
    // current_exp 1200 yields 0, not -200.
    in.need = std::max<std::int64_t>(0, role->max_exp - role->current_exp);
    in.nextLevel = levelText(0, role->level + 1, rebirthWords(textsOf(ctx())));
  }
  const FightStats stats = computeFightStats(in, textsOf(ctx()));
  // The labels are built on the first call and reused afterwards; an empty sumLabels_ is the sign
  // that they are still missing.
  if (sumLabels_.empty()) {
    const float xs[] = {190, 465};
    const float ys[] = {195, 160, 125};
    for (int column = 0; column < 2; ++column) {
      for (int row = 0; row < 3; ++row) {
        auto caption = engine::Label::create(directorOf(ctx()).metrics(), "", 22);
        // Caption and value share one x. The caption's anchor is its right edge and the value's
        // its left, so in column 0 the caption ends at 190 and the value starts there, whatever
        // their lengths.
        caption->setAnchorPoint({1, 0.5f});
        caption->setPosition(xs[column], ys[row]);
        caption->setTextColor(paletteColour(10));
        auto value = engine::Label::create(directorOf(ctx()).metrics(), "", 22);
        value->setAnchorPoint({0, 0.5f});
        value->setPosition(xs[column], ys[row]);
        value->setTextColor(paletteColour(row == 2 ? 2 : 1));
        sumPanel_->addChild(caption);
        sumPanel_->addChild(value);
        // The push order fixes which text lands where: caption then value, down the left column,
        // then down the right. A caption's index is (column * 3 + row) * 2, so column 1, row 0
        // takes texts 6 and 7, and the closing line takes 12. computeFightStats has to deliver its
        // texts in this order.
        sumLabels_.push_back(caption);
        sumLabels_.push_back(value);
      }
    }
    auto line = engine::Label::create(directorOf(ctx()).metrics(), "", 20);
    line->setPosition(320, 60);
    line->setTextColor(paletteColour(9));
    sumPanel_->addChild(line);
    sumLabels_.push_back(line);
  }
  // Bounded by both sizes, so a shorter list of texts leaves the remaining labels unchanged and a
  // longer one is cut off.
  for (std::size_t i = 0; i < stats.texts.size() && i < sumLabels_.size(); ++i)
    sumLabels_[i]->setString(stats.texts[i]);
}

// Brings the boss bubble in line with the current rate and map. Without a rate it leaves the
// bubble as it is; otherwise it either hides it or builds it on demand and shows it.
void FightView::sumRate() {
  if (!rate) return;
  auto& fight = FightController::getInstance(ctx());
  // A rate of 95 qualifies and 94 does not. The map must also be known and absent from boss_cache,
  // which openBubbleMap fills, and no titled fight may be pending.
  const bool show = *rate >= 95 && map_id && !fight.boss_cache.count(*map_id) && nextFightTitle().empty();
  if (!show) {
    if (boss_node) {
      // Stopping the bob also removes its tag, so the next showing starts a new one.
      boss_node->stopAllActions();
      boss_node->setVisible(false);
    }
    return;
  }
  if (!boss_node) {
    auto button = child<engine::Node>(kFastBtn);
    auto bubble = engine::NineSliceSprite::create(resourcesOf(ctx()), "recharge/res/paopao.png");
    bubble->setCapInsets({80, 20, 10, 10});
    bubble->setContentSize({300, 54});
    bubble->setAnchorPoint({0, 0});
    bubble->setName("bossBubble");
    auto words = engine::Label::create(directorOf(ctx()).metrics(), fightText("content77"), 22);
    words->setTextColor({114, 50, 12});
    words->setPosition(150, 27);
    bubble->addChild(words);
    auto touch = engine::Panel::create();
    touch->setName("tap");
    touch->setContentSize({300, 54});
    touch->setTouchEnabled(true);
    touch->addTouchEventListener([this](engine::Widget&, engine::TouchEventType type) {
      if (type == engine::TouchEventType::Ended) openBubbleMap();
    });
    bubble->addChild(touch);
    // As a child of the quick-fight button, the bubble moves and disappears together with it, and
    // its coordinates are relative to that button.
    button->addChild(bubble, 10);
    boss_node = bubble;
  }
  boss_node->setVisible(true);
  boss_node->setPosition(25, 85);
  // Repeated calls while the bubble is up must not stack a second bob on the first.
  if (!boss_node->actionByTag(kBubbleTag)) {
    auto bob = engine::repeatForever(
        engine::sequenceOf(engine::moveTo(0.3, {25, 95}), engine::moveTo(0.3, {25, 85})));
    bob->setTag(kBubbleTag);
    boss_node->runAction(std::move(bob));
  }
}

// Serves both a tap on the bubble and the copy button. The map is remembered only if the bubble
// was showing, so that test has to come before the bubble is hidden; afterwards sumRate keeps it
// away for this map.
void FightView::openBubbleMap() {
  auto& fight = FightController::getInstance(ctx());
  if (bubbleShown() && map_id) fight.boss_cache.insert(*map_id);
  if (boss_node) {
    boss_node->stopAllActions();
    boss_node->setVisible(false);
  }
  CopyController::getInstance(ctx()).onEnter(rate);
}

// Runs as a timed chain: the root shakes for 0.5 s, the strike follows, and 3 s after that
// playResultEffect takes over. The role sprite's run of 2.6 s and the ground's zoom and darkening
// start at once, alongside the shake.
void FightView::KillAnimate() {
  const RoleVo* role = roleInPlay(ctx());
  const int job = role != nullptr ? role->job : 1;
  if (auto clip = clip_) {
    // The sprite of the previous finisher has only faded out and is still a child of the clip, so
    // it is removed before a new one is added.
    if (role_sp) role_sp->removeFromParent();
    role_sp = engine::Sprite::create(resourcesOf(ctx()), "role/role" + std::to_string(job) + ".png");
    role_sp->setContentSize({300, 380});
    role_sp->setScale(-0.7f, 0.7f);
    role_sp->setAnchorPoint({0.5f, 0});
    role_sp->setPosition(-100, 40);
    clip->addChild(role_sp);
    role_sp->runAction(engine::sequenceOf(engine::moveTo(0.6, {180, 40}), engine::moveTo(0.7, {120, 40}),
                                          engine::delayTime(0.3), engine::fadeOut(1)));
  }
  addFightText(ColorUtils::formatRichText(12, fightText("content74")));
  auto ground = groundNode_;
  if (ground)
    ground->runAction(engine::spawnOf(engine::scaleTo(0.2, 1.3f), engine::tintTo(0.3, {100, 100, 100})));

  auto strike = [this, ground] {
    bool first = true;
    for (auto& avatar : defense_) {
      if (!avatar->isVisible() || avatar->isDeath) continue;
      FightAvatar* a = avatar.get();
      a->playEffect("kill_effect", "effect_", 1, 20, 0.08, 1.6, 0, 50);
      a->doKillAction();
      // Each struck defender has its own counter, held by shared pointer so that it survives
      // between calls and copies of the callback.
      auto ticks = std::make_shared<int>(0);
      // Only the first struck defender plays the hit sound, so simultaneous hits don't multiply
      // it.
      const bool sound = first;
      first = false;
      // Fires every 0.2 s: calls 1 to 5 each throw up a random damage number, the fifth also
      // darkens the avatar, and the sixth, about 1.2 s in, ends the schedule and restores scale
      // and resting position.
      a->root().schedule(
          [this, a, ticks, sound](double) {
            ++*ticks;
            if (*ticks <= 5) {
              a->flyLabel("fnt/perplefont.fnt", "-" + std::to_string(randomIntOf(ctx(), 5000000, 9999999)));
              if (sound && onShow) audioOf(ctx()).playEffect("sounds/beattack.mp3");
              if (*ticks == 5) a->root().runAction(engine::tintTo(0.3, {80, 80, 80}));
              return;
            }
            a->root().unscheduleAll();
            a->setScale(1);
            a->setPosition(a->getDefaultPos());
          },
          0.2, engine::FirstCall::AfterInterval, 6);
    }
    utils_->killFast();
    addFightText(ColorUtils::formatRichText(6, fightText("content75")));
    addFightText(" ");
    // The ground jolts sideways around x 320 for 1 s in total, then takes 0.5 s to undo the zoom
    // to 1.3 and the darkening begun earlier. That fits within the 3 s before the result.
    if (ground) {
      std::vector<engine::ActionPtr> shake;
      const float xs[] = {350, 310, 340, 300, 350, 290, 320};
      const double ts[] = {0.1, 0.15, 0.1, 0.2, 0.1, 0.15, 0.2};
      for (int i = 0; i < 7; ++i) shake.push_back(engine::moveTo(ts[i], {xs[i], 894}));
      shake.push_back(engine::spawnOf(engine::scaleTo(0.2, 1.0f), engine::tintTo(0.5, engine::kWhite)));
      ground->runAction(engine::sequence(std::move(shake)));
    }
    root()->runAction(
        engine::sequenceOf(engine::delayTime(3), engine::callFunc([this] { playResultEffect(); })));
  };
  // The screen's root shakes vertically, then the strike begins.
  std::vector<engine::ActionPtr> shake;
  // The moves are absolute, so the last one, to 0, is what puts the root back in place.
  for (float y : {4.0f, -3.0f, 3.0f, -2.0f, 0.0f}) shake.push_back(engine::moveTo(0.1, {0, y}));
  shake.push_back(engine::callFunc(strike));
  root()->runAction(engine::sequence(std::move(shake)));
}

void FightView::addEvents() {
  auto on = [this](const ChildRef& ref, std::function<void()> action) {
    auto button = child<engine::Widget>(ref);
    uiToolsOf(ctx()).initButtonEvent(*button,
                                     [action](engine::Widget&, engine::TouchEventType) { action(); });
  };
  on(kCopyBtn, [this] { openBubbleMap(); });
  on(kFastBtn, [this] { FightController::getInstance(ctx()).request12103(); });
  on(kSetBtn, [this] { FightController::getInstance(ctx()).openSettings(); });
  on(kChatBtn, [this] {
    ChatController::getInstance(ctx()).onEnter();
    setVisible(false);
  });
  on(kPkBtn, [this] {
    const RoleVo* role = roleInPlay(ctx());
    // A missing role is refused just like a low level: 19 gets the message, 20 goes through.
    if (role == nullptr || role->level < kFieldPkLevel) {
      messageOf(ctx()).showMsg("野外PK玩法20级开启");
      return;
    }
    FightController::getInstance(ctx()).openFieldPk();
  });
  on(kSumBtn, [this] {
    if (!sumPanel_ || !foughtOnce_) return;
    if (sumShown()) {
      sumPanel_->setVisible(false);
      return;
    }
    sumPanel_->setVisible(true);
    showSum();
  });
  // The popup closes on a tap on itself only if its layout node is a widget; a plain node takes no
  // touch listener.
  if (auto popup = std::dynamic_pointer_cast<engine::Widget>(sumPanel_)) {
    popup->addTouchEventListener([this](engine::Widget&, engine::TouchEventType type) {
      if (type == engine::TouchEventType::Ended) sumPanel_->setVisible(false);
    });
  }
}

}  // namespace client
