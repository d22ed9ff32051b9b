/*
 * Keeps the latest tree record on screen and turns taps into requests. updateView stores the
 * record and redraws growth, time, bottle and fruits; between records, two one-second timers on
 * the root count down the activity's time and the bottle's refill. A tap on the bottle either
 * plays the watering animation, which sends watering() at its end, or offers a paid refill. The
 * timers and the animation run on different nodes, so a new record does not cut off a watering.
 */
#include "client/modules/activity/TreePane.h"

#include <algorithm>

#include "client/common/Alert.h"
#include "client/language/TextFormat.h"
#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/ActivityWords.h"
#include "client/modules/activity/FloatingText.h"
#include "client/modules/activity/PanelTools.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/DownTime.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"

namespace client {
namespace {

constexpr int kCountdownWord = 19, kClosedWord = 20, kRefillWord = 21, kRefillTitle = 22, kGrowingWord = 23,
              kRipeWord = 24, kHarvestedWord = 25, kWateringWord = 27;
constexpr int kAllHarvested = 16;
constexpr int kHarvested = 1, kRipe = 2;  // a fruit still growing is 0

// The full bar is one day: 43200 s gives 50, and anything above 86400 s stays at 100.
float barPercent(int seconds) {
  return std::min(100.0f, static_cast<float>(seconds) / static_cast<float>(TreePane::ActivityTime) * 100.0f);
}

}  // namespace

TreePane::TreePane(ClientContext& ctx) : ActivityPanel(ctx, kChildren) {
  build(kLayout);
  grow_ = child<engine::Label>(kGrow);
  time_ = child<engine::Label>(kTime);
  bottleLbl_ = child<engine::Label>(kBottleLbl);
  bar_ = child<engine::LoadingBar>(kBar);
  bottle_ = child<engine::ImageView>(kBottle);
  bottleRest_ = bottle_->position();
  bottle_->setTouchEnabled(true);
  onTap(kClose, [this] { onExit(); });
  onTap(kCharge, [this] { openTopUp(this->ctx()); });
  onTap(kBottle, [this] { tapBottle(); });
  for (int i = 0; i < FruitCount; ++i) {
    Fruit& fruit = fruits_[static_cast<std::size_t>(i)];
    fruit.button = child<engine::Button>(kFruits[i]);
    for (auto* label : {&fruit.value, &fruit.state}) {
      *label = engine::Label::create(widgetContext().metrics);
      (*label)->setFontSize(22);
      (*label)->setAnchorPoint({0.5f, 0.5f});
      fruit.button->addChild(*label, 2);
    }
    engine::Size size = fruit.button->contentSize();
    fruit.value->setPosition(size.width / 2, size.height + 14);
    fruit.state->setPosition(size.width / 2, -14);
    // The index is captured by value, so each fruit's handler keeps its own number after the loop
    // ends.
    onTap(kFruits[i], [this, i] { tapFruit(i); });
  }
  onEnter();
}

TreePane::~TreePane() = default;

void TreePane::updateView(const TreeRecord& treeVo) {
  // Stored first, because showBottle reads and changes the stored copy, not the argument.
  treeVo_ = treeVo;
  grow_->setString(std::to_string(treeVo.curGrowValue));
  showTime(treeVo.surplusTime);
  showBottle();
  // Rows past the tenth have no button and are left out, which keeps the index inside fruits_.
  std::size_t shown = std::min<std::size_t>(treeVo.fruitList.size(), FruitCount);
  for (std::size_t i = 0; i < shown; ++i) showFruit(static_cast<int>(i), treeVo.fruitList[i]);
}

void TreePane::showTime(int seconds) {
  // The old timer goes first; two running together would take off two seconds each second.
  root()->stopActionByTag(kTimeTag);
  timeLeft_ = std::max(0, seconds);
  bar_->setPercent(barPercent(timeLeft_));
  if (timeLeft_ == 0) return time_->setString(std::string(activityWord(kClosedWord)));
  std::string prefix(activityWord(kCountdownWord));
  time_->setString(prefix + formatDownTime(timeLeft_));
  // The prefix is copied into the callback because the local is gone by the time it runs. The
  // result tells whether time is left: from 1, the step sets the bar to 0 and returns false.
  runEverySecond(*root(), kTimeTag, [this, prefix] {
    if (timeLeft_ <= 0) return false;
    --timeLeft_;
    bar_->setPercent(barPercent(timeLeft_));
    if (timeLeft_ > 0) time_->setString(prefix + formatDownTime(timeLeft_));
    return timeLeft_ > 0;
  });
}

void TreePane::showBottle() {
  root()->stopActionByTag(kBottleTag);
  if (treeVo_->fullSurplusTime <= 0) {
    // Negative times become exactly 0, since tapBottle compares with 0 to tell a full bottle.
    treeVo_->fullSurplusTime = 0;
    bottleLbl_->setVisible(false);
    return bottle_->loadTexture(kBottleFull);
  }
  bottle_->loadTexture(kBottleEmpty);
  bottleLbl_->setString(formatDownTime(treeVo_->fullSurplusTime));
  bottleLbl_->setVisible(true);
  runEverySecond(*root(), kBottleTag, [this] {
    // Counts down in the stored record itself, so tapBottle sees the bottle as full once the time
    // runs out, without waiting for a new record.
    if (--treeVo_->fullSurplusTime > 0) {
      bottleLbl_->setString(formatDownTime(treeVo_->fullSurplusTime));
      return true;
    }
    treeVo_->fullSurplusTime = 0;
    bottleLbl_->setVisible(false);
    bottle_->loadTexture(kBottleFull);
    return false;
  });
}

void TreePane::showFruit(int i, const FruitRow& fruit) {
  Fruit& shown = fruits_[static_cast<std::size_t>(i)];
  shown.value->setString(std::to_string(fruit.groupValue));
  const char* picture = fruit.status == kRipe ? "activity/res/hulu2.png" : "activity/res/hulu1.png";
  shown.button->loadTextures(picture, picture, picture);
  // A harvested fruit's button is hidden, while a growing or ripe one is shown again, so a record
  // that brings new fruits needs no other reset.
  shown.button->setVisible(fruit.status != kHarvested);
  if (fruit.status == kHarvested) return shown.state->setString(std::string(activityWord(kHarvestedWord)));
  bool ripe = fruit.status == kRipe;
  shown.state->setString(std::string(activityWord(ripe ? kRipeWord : kGrowingWord)));
  shown.state->setTextColor(ColorUtils::engineColor(ripe ? 2 : 5));
}

bool TreePane::allHarvested() const {
  const std::vector<FruitRow>& fruits = treeVo_->fruitList;
  std::size_t counted = std::min<std::size_t>(fruits.size(), FruitCount);
  // all_of is true for an empty range, so the count is checked first: a record without fruits does
  // not pass as fully harvested.
  return counted > 0 && std::all_of(fruits.begin(), fruits.begin() + static_cast<std::ptrdiff_t>(counted),
                                    [](const FruitRow& fruit) { return fruit.status == kHarvested; });
}

void TreePane::tapFruit(int i) {
  if (!treeVo_ || static_cast<std::size_t>(i) >= treeVo_->fruitList.size()) return;
  // The fruit is named to the server by its groupValue, not by its index, and the request goes out
  // whatever its status. Taps before the first record, or on a button without a row, stop above.
  controller().getFruitGift(treeVo_->fruitList[static_cast<std::size_t>(i)].groupValue);
}

void TreePane::tapBottle() {
  // The order of checks matters: a running animation answers first, then a missing record ends the
  // tap before allHarvested reads it. A harvested tree gets only a message, even with a full
  // bottle.
  if (running_) return showFloating(ctx(), std::string(activityWord(kWateringWord)));
  if (!treeVo_) return;
  if (allHarvested()) return showResultText(ctx(), "activity_lang", "result", kAllHarvested);
  if (treeVo_->fullSurplusTime == 0) return startAction();
  AlertOptions options;
  options.content = fillText(activityWord(kRefillWord), treeVo_->fullNeedGold);
  options.title = std::string(activityWord(kRefillTitle));
  options.key = "TreePane_addWater";
  // Nothing is sent until the player confirms; the price shown comes from the record's
  // fullNeedGold.
  options.confirm = [this] { controller().addWater(); };
  alertOf(ctx()).showAlert(std::move(options));
}

void TreePane::startAction() {
  if (running_) return;
  running_ = true;
  // No watering is under way here, as running_ was false, so this cannot cut off the callback that
  // clears the flag.
  bottle_->stopAllActions();
  // The two moves cancel out, (-150, 50) against (150, -50), so the bottle ends where it began.
  // The four steps take 2 s, and only then is the request sent and the next watering allowed.
  bottle_->runAction(engine::sequenceOf(engine::moveBy(0.5, {-150, 50}), engine::rotateTo(0.5, -20),
                                        engine::rotateTo(0.5, 20), engine::moveBy(0.5, {150, -50}),
                                        engine::callFunc([this] {
                                          controller().watering();
                                          running_ = false;
                                        })));
}

}  // namespace client
