/*
 * Shows one fight as a row and, for the fight in progress, plays its course. updateView fills the
 * labels and either shows the result pictures or starts playEffect, which takes the HP values from
 * getUtilVo and runs step once per value. Each step swings the names and then prints the next HP.
 * When the turns run out, showResultView ends the play and asks the feed again, which brings the
 * next update.
 */
#include "client/modules/tianGong/TianGongFightResultItem.h"

#include <algorithm>
#include <cmath>

#include "client/ContextPlatform.h"
#include "client/base/ScreenParts.h"
#include "client/language/TextFormat.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {

// updateView puts the names back here, since a swing stopped halfway leaves them displaced.
constexpr engine::Vec2 kName1Rest{158, 28}, kName2Rest{307, 28};
constexpr const char* kWinImage = "teambattle/res/win.png";
constexpr const char* kLoseImage = "teambattle/res/lose.png";
// A swing lasts 0.3 + 0.3 + 0.3 = 0.9 seconds. With 0.1 more the HP changes after 1 second, the
// same as kStepSeconds; with 2.1 more a quick kill changes it after 3 seconds, as long as three
// normal steps.
constexpr double kWait = 0.3, kMoveSeconds = 0.3, kShowAfter = 0.1, kQuickShowAfter = 2.1;

// The HP values of one side: a little first and most in the second step, or the other way about.
std::vector<int> sideSteps(int start, int end, int loss, int p, int q) {
  // p is a percentage of the whole loss, q of what is left after the first step. From 100 to 40
  // with p 20 and q 50: 100 - 12 = 88, then 88 - 24 = 64, then 40. Ending on the given value keeps
  // rounding out of the final HP.
  const int first = start - static_cast<int>(std::floor(p / 100.0 * loss));
  const int second = first - static_cast<int>(std::floor(q / 100.0 * (first - end)));
  return {first, second, end};
}

}  // namespace

bool TianGongFightResultItem::isSecKill(int loss1, int loss2) {
  const int larger = std::max(loss1, loss2), smaller = std::min(loss1, loss2);
  // Handled apart to avoid dividing by 0; two losses of 0 are no quick kill.
  if (smaller == 0) return larger > 0;
  // Integer division is enough here: 30 / 6 gives 5 and counts, 29 / 6 gives 4 and does not.
  return larger / smaller >= 5;
}

TianGongFightResultItem::Steps TianGongFightResultItem::getUtilVo(ClientContext& ctx,
                                                                  const TianGongPair& pair) {
  const TianGongSide& a = pair.sides[0];
  const TianGongSide& b = pair.sides[1];
  const int loss1 = a.blood1Per - a.blood12Per, loss2 = b.blood1Per - b.blood12Per;
  seedFromClock(ctx);
  Steps steps;
  steps.quickKill = isSecKill(loss1, loss2);
  if (steps.quickKill) {
    // One value per side, the final HP, so the play has a single step.
    steps.side1 = {a.blood12Per};
    steps.side2 = {b.blood12Per};
    return steps;
  }
  // Side 1 takes its small share first and side 2 its large one, so the two do not fall in
  // parallel. The order of the four draws decides which value each gets from a given seed.
  const int p1 = randomIntOf(ctx, 10, 30), q1 = randomIntOf(ctx, 40, 60);
  const int p2 = randomIntOf(ctx, 40, 60), q2 = randomIntOf(ctx, 10, 30);
  steps.side1 = sideSteps(a.blood1Per, a.blood12Per, loss1, p1, q1);
  steps.side2 = sideSteps(b.blood1Per, b.blood12Per, loss2, p2, q2);
  return steps;
}

TianGongFightResultItem::TianGongFightResultItem(ClientContext& ctx, engine::Node& container,
                                                 TianGongResultType type)
    : ctx_(ctx), type_(type) {
  ScreenParts parts(layoutsOf(ctx), kChildren);
  node_ = parts.load(kLayout);
  container.addChild(node_);
  panel_ = parts.child<engine::Node>(*node_, kPanel);
  name1_ = parts.child<engine::Label>(*panel_, kName1);
  name2_ = parts.child<engine::Label>(*panel_, kName2);
  sign1_ = parts.child<engine::ImageView>(*panel_, kSign1);
  sign2_ = parts.child<engine::ImageView>(*panel_, kSign2);
  vs_ = parts.child<engine::Node>(*panel_, kVs);
  for (const ChildRef& kept : {kLayer1, kLayer2, kSelect}) parts.child<engine::Node>(*panel_, kept);
  uiToolsOf(ctx).initButtonEvent(*parts.child<engine::Button>(*node_, kView), [this](engine::Widget&, auto) {
    // The key is read at the press, so a reused row replays the fight it shows now.
    TianGongFightController::getInstance(ctx_).viewFightLog(fightVo_.key);
  });
}

// The container was given the node too, so dropping this row's pointer alone would leave it on
// screen.
TianGongFightResultItem::~TianGongFightResultItem() { node_->removeFromParent(); }

void TianGongFightResultItem::showSigns(bool shown) {
  sign1_->setVisible(shown);
  sign2_->setVisible(shown);
  vs_->setVisible(shown);
}

void TianGongFightResultItem::updateView(const TianGongPair& pair) {
  // A copy, because the play counts down turnCount and clears isFight without touching the
  // controller's list.
  fightVo_ = pair;
  name1_->setPosition(kName1Rest);
  name2_->setPosition(kName2Rest);
  const TianGongSide& a = pair.sides[0];
  const TianGongSide& b = pair.sides[1];
  if (type_ == TianGongResultType::Fight) {
    // A fight in progress starts from the HP before it; a finished one shows the HP left.
    name1_->setString(fillText(TianGongWords::kNameAndHp, a.name, pair.isFight ? a.blood1Per : a.blood12Per));
    name2_->setString(fillText(TianGongWords::kNameAndHp, b.name, pair.isFight ? b.blood1Per : b.blood12Per));
  } else {
    name1_->setString(a.name);
    name2_->setString(b.name);
  }
  name1_->setTextColor(ColorUtils::engineColor(2));
  name2_->setTextColor(ColorUtils::engineColor(3));
  sign1_->loadTexture(a.result == 1 ? kWinImage : kLoseImage);
  // Side 2 gets the opposite of side 1's picture; its own result is not read.
  sign2_->loadTexture(a.result == 1 ? kLoseImage : kWinImage);
  // A fight in progress without a replay shows its pictures at once and plays nothing.
  if (pair.isFight && !isNoReplayKey(pair.key)) {
    showSigns(false);
    playEffect();
  } else {
    showSigns(true);
  }
}

void TianGongFightResultItem::playEffect() {
  steps_ = getUtilVo(ctx_, fightVo_);
  // Drops a timer left from an earlier play, which would start steps twice as often.
  panel_->stopAllActions();
  index = 1;
  started_ = 0;
  if (!effect_) {
    effect_ = uiToolsOf(ctx_).createAnimate("fighting_eff", "fighting_eff", 1, 12, {}, 0.06, true);
    effect_->setPosition(232, -28);
    node_->addChild(effect_);
  }
  if (steps_.quickKill) {
    step();
    return;
  }
  // The first step starts at once and the timer adds the others after 1 and 2 seconds. started_
  // stops further steps at the third, while the timer itself runs on until showResultView.
  step();
  panel_->runAction(
      engine::repeatForever(engine::sequenceOf(engine::delayTime(kStepSeconds), engine::callFunc([this] {
                                                 if (started_ < static_cast<int>(steps_.side1.size())) step();
                                               }))));
}

void TianGongFightResultItem::step() {
  ++started_;
  const double showAfter = steps_.quickKill ? kQuickShowAfter : kShowAfter;
  auto swing = [](float by) {
    return engine::sequenceOf(engine::delayTime(kWait), engine::moveBy(kMoveSeconds, {by, 0}),
                              engine::moveBy(kMoveSeconds, {-by, 0}));
  };
  name1_->runAction(swing(-kMove));
  name2_->runAction(engine::sequenceOf(
      swing(kMove), engine::delayTime(showAfter), engine::callFunc([this] {
        // index is the 1-based number of the next HP value to print, whereas started_ counts the
        // swings begun, which run ahead of it.
        const std::size_t at = static_cast<std::size_t>(index - 1);
        if (at >= steps_.side1.size()) return;
        name1_->setString(fillText(TianGongWords::kNameAndHp, fightVo_.sides[0].name, steps_.side1[at]));
        name2_->setString(fillText(TianGongWords::kNameAndHp, fightVo_.sides[1].name, steps_.side2[at]));
        ++index;
        --fightVo_.turnCount;
        // Three turns go 2, 1, 0, so the third HP value ends the play; a quick kill ends after its
        // one value.
        if (steps_.quickKill || fightVo_.turnCount <= 0) showResultView();
      })));
}

void TianGongFightResultItem::showResultView() {
  showSigns(true);
  panel_->stopAllActions();
  if (effect_) {
    effect_->removeFromParent();
    effect_ = nullptr;
  }
  fightVo_.isFight = false;
  TianGongFightController::getInstance(ctx_).getFightResultInfos();
}

void TianGongFightResultItem::onExit() {
  panel_->stopAllActions();
  // The names' actions need stopping too: the callback on name2 would otherwise still print HP and
  // could ask the feed from a hidden row.
  name1_->stopAllActions();
  name2_->stopAllActions();
  if (effect_) {
    effect_->removeFromParent();
    effect_ = nullptr;
  }
  node_->setVisible(false);
}

}  // namespace client
