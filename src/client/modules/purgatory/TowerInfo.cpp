/*
 * Draws one tower's floor list from the records PurgatoryController holds, and sends the player's
 * taps back to it as requests. A tower update event leads to updateView(), which compares the new
 * record with the last one, refills reusable rows, scrolls to the lowest floor not yet passed and
 * starts the countdowns. Row nodes are created on demand and kept, so callbacks refer to them by
 * index. Timers and the button wobble run as tagged actions, so a new one replaces the old.
 * onEnter() and onExit() reset the comparison, so floors passed earlier are not animated as new.
 */
#include "client/modules/purgatory/TowerInfo.h"

#include <algorithm>

#include "client/ContextPlatform.h"
#include "client/base/ModulesManager.h"
#include "client/config/Config.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/bag/NewSigns.h"
#include "client/modules/mainUI/MainUIController.h"
#include "client/modules/purgatory/PurgatoryEvents.h"
#include "client/modules/purgatory/TowerHelp.h"
#include "client/modules/purgatory/TowerMain.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/DownTime.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "support/Console.h"

namespace client {
namespace {

constexpr float kBossScale = 1.4f;
constexpr const char* kStarImage = "pet/res/start.png";

// Runs `tick` every second on `node` under `tag`, replacing what ran there under it.
void everySecond(engine::Node& node, int tag, std::function<void()> tick) {
  node.stopActionByTag(tag);
  engine::Action* action = node.runAction(
      engine::repeatForever(engine::sequenceOf(engine::delayTime(1), engine::callFunc(std::move(tick)))));
  if (action != nullptr) action->setTag(tag);
}

}  // namespace

TowerInfo::TowerInfo(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiGroup(loadLayout(kLayout));
  root()->setVisible(false);
  EventSystem& events = globalEventsOf(ctx);
  bindings_ += events.bind(GlobalEventType::UPDATE_TOWERINFO,
                           [this](const TowerUpdate& update) { updateView(update.towerId); });
  bindings_ += events.bind(GlobalEventType::NEW_TOWER_PACKET,
                           [this](const std::vector<int>& towers) { showRewardBadge(towers); });
  auto animation = uiToolsOf(ctx).createAnimate("towerBoss", "towerBoss_", 1, 7, {}, 0.15, true);
  animation->setScale(kBossScale);
  child<engine::Node>(kBossAnim)->addChild(animation);
  auto& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Widget>(kHelp),
                        [&ctx](engine::Widget&, engine::TouchEventType) { TowerHelp::open(ctx); });
  // The handlers read towerId when tapped, not when bound, so they follow whichever tower
  // updateView() showed last.
  tools.initButtonEvent(*child<engine::Widget>(kChallenge), [this](engine::Widget&, engine::TouchEventType) {
    PurgatoryController::getInstance(this->ctx()).request55212(towerId);
  });
  tools.initButtonEvent(*child<engine::Widget>(kReward), [this](engine::Widget&, engine::TouchEventType) {
    PurgatoryController::getInstance(this->ctx()).request55203(towerId, 3);
  });
  tools.initButtonEvent(*child<engine::Widget>(kClear),
                        [this](engine::Widget&, engine::TouchEventType) { tapClear(); });
  // The wobble moves the button by relative steps, so its resting place is kept here for
  // showRewardBadge() to restore.
  rewardHome_ = child<engine::Node>(kReward)->position();
}

TowerInfo::~TowerInfo() = default;

void TowerInfo::onEnter() {
  root()->setVisible(true);
  modulesOf(ctx()).addOpenList(this);
  // The next updateView() then takes its record as the starting point and marks no floor as newly
  // passed.
  isFirstEnter = true;
  PurgatoryController& purgatory = PurgatoryController::getInstance(ctx());
  purgatory.request55211();
  purgatory.request55210();
}

// Dropping the record leaves the next one nothing to be compared with. The row nodes stay for
// reuse, and countdowns are stopped only by clear().
void TowerInfo::onExit() {
  root()->setVisible(false);
  isFirstEnter = true;
  towerInfo.reset();
  newPassTower.clear();
}

void TowerInfo::clear() {
  onExit();
  towerId = 0;
  child<engine::Node>(kResetTime)->stopActionByTag(kResetTag);
  child<engine::Label>(kResetTime)->setString("");
  for (TowerInfoItem& row : listItem_) {
    child<engine::Node>(*row.node, kRowTime)->stopActionByTag(kRowTimeTag);
    row.node->setVisible(false);
  }
  // Besides hiding the panel this gives the list its full height back, and lets the next boss pop
  // in again.
  showBoss(std::nullopt);
}

// Builds rows up to `index` and returns that one. The reference holds only until the list grows
// again, because push_back may move the elements.
TowerInfoItem& TowerInfo::rowAt(std::size_t index) {
  while (listItem_.size() <= index) {
    const std::size_t at = listItem_.size();
    TowerInfoItem row;
    row.node = loadPart(kItemLayout);
    list().addContentChild(row.node);
    listItem_.push_back(row);
    auto& tools = uiToolsOf(ctx());
    // The handlers capture the row's index, which stays valid because rows are never removed. They
    // look up the floor at the tap, since a reused row may stand for another floor by then.
    tools.initButtonEvent(*child<engine::Widget>(*row.node, kOnlyMe),
                          [this, at](engine::Widget&, engine::TouchEventType) {
                            const TowerFloorVo& floor = listItem_[at].floor;
                            PurgatoryController::getInstance(ctx()).request55207(floor.towerId, floor.id);
                          });
    tools.initButtonEvent(*child<engine::Widget>(*row.node, kTogether),
                          [this, at](engine::Widget&, engine::TouchEventType) {
                            const TowerFloorVo& floor = listItem_[at].floor;
                            PurgatoryController::getInstance(ctx()).request55208(floor.towerId, floor.id);
                          });
  }
  return listItem_[index];
}

engine::ScrollView& TowerInfo::list() const { return *child<engine::ScrollView>(kList); }

void TowerInfo::updateView(int id) {
  PurgatoryController& purgatory = PurgatoryController::getInstance(ctx());
  towerId = id;
  child<engine::Label>(kTitle)->setString(towerName(id));
  auto found = purgatory.towerInfoSet.find(id);
  TowerVo current = found == purgatory.towerInfoSet.end() ? TowerVo{id} : found->second;
  if (current.info.size() > kMostRows) {
    // A tower has a few dozen floors; a list far longer than that is shown in part, not built whole.
    console::print("TowerInfo: " + std::to_string(current.info.size()) + " floors, the lowest " +
                   std::to_string(kMostRows) + " shown");
    // Floors are listed top down, so cutting from the front keeps the lowest: of 250 floors the
    // first 50 go.
    current.info.erase(current.info.begin(), current.info.end() - static_cast<std::ptrdiff_t>(kMostRows));
  }
  newPassTower.clear();
  if (isFirstEnter) {
    isFirstEnter = false;
  } else if (towerInfo) {
    const auto& before = towerInfo->info;
    // Floors are compared by position, so both records must list the same floors in the same
    // order.
    for (std::size_t i = 0; i < before.size() && i < current.info.size(); ++i) {
      if (!before[i].isPass && current.info[i].isPass) newPassTower.push_back(current.info[i]);
    }
    // Turned round so that the lowest new floor comes first. If floors 3 and 2 were just passed,
    // they are collected as 3, 2 and become 2, 3; floor 2 gets order 1 and its stars start before
    // those of floor 3.
    std::reverse(newPassTower.begin(), newPassTower.end());
  }
  towerInfo = current;
  const std::vector<TowerFloorVo>& floors = towerInfo->info;
  if (floors.empty()) return;
  const float height = std::max(static_cast<float>(floors.size()) * kRowGap, kListHeight);
  // The inner height has to be set before showBoss(), whose resizing of the list computes with it.
  // Both must precede moveListTo(), which needs the final view and inner heights.
  list().setInnerContainerSize({kListWidth, height});
  showBoss(towerInfo->bossInfo);
  std::optional<std::size_t> currentRow;
  for (std::size_t i = 0; i < floors.size(); ++i) {
    TowerInfoItem& row = rowAt(i);
    auto fresh = std::find_if(newPassTower.begin(), newPassTower.end(),
                              [&](const TowerFloorVo& f) { return f.id == floors[i].id; });
    const bool isNew = fresh != newPassTower.end();
    updateRow(row, floors[i], isNew, isNew ? static_cast<int>(fresh - newPassTower.begin()) + 1 : 0);
    // Each row starts without buttons or countdown, since it may have been the current floor in
    // the previous record. Only the current row gets them back below.
    setCanFighting(row, false);
    setRemainTime(row, 0);
    // y grows upwards, so rows are placed down from the top: with 10 floors the height is 1800,
    // row 0 stands at 1620 and row 9 at 0.
    row.node->setPosition(0, height - kRowGap * static_cast<float>(i + 1));
    row.node->setVisible(true);
    if (!floors[i].isPass) currentRow = i;  // the last not passed from the top is the lowest
  }
  // The scroll lasts 0.1 seconds per newly passed floor, so two take 0.2 seconds. With none the
  // list jumps at once.
  const double seconds = 0.1 * static_cast<double>(newPassTower.size());
  if (currentRow) {
    moveListTo(*currentRow, seconds);
    setCanFighting(listItem_[*currentRow], true);
    // Must follow setCanFighting(), because a positive remaining time hides the buttons again
    // until it has run out.
    setRemainTime(listItem_[*currentRow], towerInfo->remainTime);
  } else if (seconds > 0) {
    list().scrollToTop(seconds);
  } else {
    list().jumpToTop();
  }
  // Rows left over from a longer list are hidden, not destroyed.
  for (std::size_t i = floors.size(); i < listItem_.size(); ++i) listItem_[i].node->setVisible(false);
  child<engine::Label>(kNowLevel)->setString(std::to_string(towerInfo->nowMaxStar));
  child<engine::Label>(kMaxLevel)->setString(std::to_string(towerInfo->maxStar));
  // A record without a positive reset time leaves a countdown that is already running untouched.
  if (towerInfo->resetTime && *towerInfo->resetTime > 0) startResetCountdown(*towerInfo->resetTime);
}

// Centres row `index` in the view as far as the ends of the list allow. With 10 rows (1800) in a
// view of 640, row 5 has its centre at 990, so the view starts 670 from the top, which is about
// 57.8 percent of the 1160 that can be scrolled. Row 9 would start at 1390 and is held at 1160,
// the bottom.
void TowerInfo::moveListTo(std::size_t index, double seconds) {
  engine::ScrollView& scroll = list();
  const float view = scroll.contentSize().height;
  const float inner = scroll.innerContainerSize().height;
  // With nothing to scroll, the division by inner - view below would be by zero or negative.
  if (inner <= view) {
    scroll.jumpToTop();
    return;
  }
  const float centre = kRowGap * static_cast<float>(index) + kRowGap / 2;
  const float fromTop = std::clamp(centre - view / 2, 0.0f, inner - view);
  const float percent = fromTop / (inner - view) * 100;
  if (seconds > 0)
    scroll.scrollToPercentVertical(percent, seconds);
  else
    scroll.jumpToPercentVertical(percent);
}

// Changes the view height while keeping its top edge and the scrolled distance from the top. Going
// from 640 to 440 with an inner height of 1800 and the list scrolled down by 300, the inner y goes
// from -860 to -1060, and the list itself moves up by 200. The cap at 0 keeps the content's lower
// end from rising above the bottom of the view.
void TowerInfo::resizeList(float height) {
  engine::ScrollView& scroll = list();
  const engine::Size size = scroll.contentSize();
  if (size.height == height) return;
  const float inner = scroll.innerContainerSize().height;
  const float fromTop = scroll.innerPosition().y - (size.height - inner);
  const float top = scroll.position().y + size.height;
  scroll.setContentSize({kListWidth, height});
  scroll.setPositionY(top - height);
  scroll.setInnerPosition({0, std::min(0.0f, (height - inner) + fromTop)});
}

void TowerInfo::showBoss(const std::optional<TowerBossVo>& boss) {
  auto panel = child<engine::Node>(kBoss);
  if (!boss) {
    panel->setVisible(false);
    resizeList(kListHeight);
    return;
  }
  // A panel already on show is left as it is, so repeated records do not restart the pop-in.
  if (panel->isVisible()) return;
  resizeList(kListHeightWithBoss);
  panel->setVisible(true);
  panel->setScale(0);
  panel->runAction(engine::sequenceOf(engine::scaleTo(0.2, 1.5f), engine::scaleTo(0.1, 1.0f)));
  const std::string head = configOf(ctx()).Mon().imagePath(boss->monId);
  if (!head.empty()) child<engine::ImageView>(kBossHead)->loadTexture(head);
  child<engine::Label>(kBossName)->setString(boss->monName);
  child<engine::Label>(kBossLv)->setString("等级：" + std::to_string(boss->monLv));
  child<engine::Label>(kBossCount)->setString("数量：" + std::to_string(boss->monCount));
}

void TowerInfo::updateRow(TowerInfoItem& row, const TowerFloorVo& floor, bool isNew, int order) {
  row.floor = floor;
  row.isNew = isNew;
  row.order = order;
  engine::Node& node = *row.node;
  const std::string head = configOf(ctx()).Mon().imagePath(floor.monId);
  if (!head.empty()) child<engine::ImageView>(node, kHead)->loadTexture(head);
  auto level = child<engine::Label>(node, kLevel);
  level->setString(std::to_string(floor.id));
  // The suffix follows the number, whose width depends on its digits, so this must come after the
  // number is set.
  child<engine::Node>(node, kSuffix)->setPositionX(level->position().x + level->contentSize().width);
  showStars(row);
  child<engine::Node>(node, kWon)->setVisible(floor.isPass);
  child<engine::Label>(node, kMonName)->setString(floor.monName);
  child<engine::Label>(node, kMonLevel)->setString("等级：" + std::to_string(floor.monLv));
  child<engine::Label>(node, kMonCount)->setString("数量：" + std::to_string(floor.monCount));
}

// Stars of an already known floor are written as text, one '1' per star. Those of a newly passed
// floor are sprites that shrink into place one after another.
void TowerInfo::showStars(TowerInfoItem& row) {
  auto stars = child<engine::Label>(*row.node, kStar);
  // A reused row may still hold sprites from an earlier animation.
  stars->removeAllChildren();
  // The lower bound matters for the conversion to size_t below, where a negative count would
  // become a huge length.
  const int count = std::clamp(row.floor.star, 0, 10);
  if (!row.isNew) {
    stars->setString(std::string(static_cast<std::size_t>(count), '1'));
    return;
  }
  stars->setString("");
  for (int k = 1; k <= count; ++k) {
    auto star = engine::Sprite::create(resourcesOf(ctx()), kStarImage);
    star->setPosition(66.0f * static_cast<float>(k - 1) + 33, 35);
    star->setScale(30);
    star->setOpacity(0);
    stars->addChild(star);
    // Later rows and later stars start later: the third star of the row with order 2 waits 0.2 +
    // 0.2 = 0.4 seconds.
    const double delay = row.order * 0.1 + (k - 1) * 0.1;
    star->runAction(engine::sequenceOf(engine::delayTime(delay),
                                       engine::spawnOf(engine::scaleTo(0.2, 1.0f), engine::fadeIn(0.2))));
  }
}

void TowerInfo::setCanFighting(TowerInfoItem& row, bool shown) {
  child<engine::Node>(*row.node, kOnlyMe)->setVisible(shown);
  child<engine::Node>(*row.node, kTogether)->setVisible(shown);
}

// Shows a countdown in place of the challenge buttons and swaps them back when it ends. With 3
// seconds the label shows 3, 2, 1 and the buttons return on the third tick. Zero or less hides the
// countdown and leaves the buttons as they are.
void TowerInfo::setRemainTime(TowerInfoItem& row, int seconds) {
  auto holder = child<engine::Node>(*row.node, kNodeTime);
  auto time = child<engine::Label>(*row.node, kRowTime);
  time->stopActionByTag(kRowTimeTag);
  if (seconds <= 0) {
    holder->setVisible(false);
    return;
  }
  holder->setVisible(true);
  setCanFighting(row, false);
  time->setString(formatDownTime(seconds));
  // The count is held outside the callback, so it carries over from tick to tick even if the
  // callback is copied.
  auto left = std::make_shared<int>(seconds);
  TowerInfoItem* target = &row;
  // `row` must be an element of listItem_. The callback keeps its index because a pointer would
  // dangle once the vector grows.
  const std::size_t index = static_cast<std::size_t>(target - listItem_.data());
  everySecond(*time, kRowTimeTag, [this, left, index] {
    TowerInfoItem& counted = listItem_[index];
    auto label = child<engine::Label>(*counted.node, kRowTime);
    if (--*left > 0) {
      label->setString(formatDownTime(*left));
      return;
    }
    label->stopActionByTag(kRowTimeTag);
    child<engine::Node>(*counted.node, kNodeTime)->setVisible(false);
    setCanFighting(counted, true);
  });
}

void TowerInfo::startResetCountdown(int seconds) {
  auto label = child<engine::Label>(kResetTime);
  label->setString(formatDownTime(seconds));
  auto left = std::make_shared<int>(seconds);
  // The action belongs to the label, so a raw pointer is enough; a shared one would let the label
  // keep itself alive through its own action.
  engine::Label* target = label.get();
  everySecond(*label, kResetTag, [this, left, target] {
    --*left;
    target->setString(formatDownTime(std::max(0, *left)));
    if (*left > 0) return;
    modulesOf(ctx()).closeAllView();
    MainUIController::getInstance(ctx()).onEnter();
    *left = kDaySeconds + 1;  // the next second shows 24:00:00
  });
}

// Stops the old wobble and puts the button upright at its resting place first, so an animation cut
// off halfway leaves no offset. Badge and wobble then start again only if the shown tower is in
// `towers`.
void TowerInfo::showRewardBadge(const std::vector<int>& towers) {
  auto button = child<engine::Node>(kReward);
  button->stopActionByTag(kWobbleTag);
  button->setPosition(rewardHome_);
  button->setSkewX(0);
  button->setSkewY(0);
  auto& signs = NewSigns::getInstance(ctx());
  if (std::find(towers.begin(), towers.end(), towerId) == towers.end()) {
    signs.removeNewSign(kRewardBadge);
    return;
  }
  signs.addNewSign(*button, kRewardBadge, 0.5f);
  // One round takes 2.3 seconds including the pause. Its skews end at 0 and its moves cancel out,
  // so repeating it does not make the button drift.
  engine::Action* wobble = button->runAction(engine::repeatForever(engine::sequenceOf(
      engine::skewTo(0.2, 10, 10), engine::skewTo(0.2, -10, -10), engine::skewTo(0.1, 0, 0),
      engine::moveBy(0.2, {0, 20}), engine::moveBy(0.2, {0, -20}), engine::moveBy(0.2, {0, 20}),
      engine::moveBy(0.2, {0, -20}), engine::delayTime(1))));
  if (wobble != nullptr) wobble->setTag(kWobbleTag);
}

void TowerInfo::tapClear() {
  const RoleVo* roles = roleInPlay(ctx());
  // Without a role the VIP level counts as 0, so the tap ends with the message and no request is
  // sent.
  const int vip = roles != nullptr ? roles->vip_level : 0;
  if (vip < 1) {
    messageOf(ctx()).showMsg("VIP1开启扫荡功能！");
    return;
  }
  PurgatoryController& purgatory = PurgatoryController::getInstance(ctx());
  purgatory.request55209(towerId);
  purgatory.request55210();
}

bool TowerInfo::rowCanFight(std::size_t index) const {
  return index < listItem_.size() && child<engine::Node>(*listItem_[index].node, kOnlyMe)->isVisible();
}

bool TowerInfo::rowWon(std::size_t index) const {
  return index < listItem_.size() && child<engine::Node>(*listItem_[index].node, kWon)->isVisible();
}

bool TowerInfo::rowCounting(std::size_t index) const {
  return index < listItem_.size() && child<engine::Node>(*listItem_[index].node, kNodeTime)->isVisible();
}

// Empty for a newly passed floor too, whose stars are sprites; rowStarSprites() counts those.
std::string TowerInfo::rowStars(std::size_t index) const {
  return index < listItem_.size() ? child<engine::Label>(*listItem_[index].node, kStar)->text() : "";
}

int TowerInfo::rowStarSprites(std::size_t index) const {
  if (index >= listItem_.size()) return 0;
  return static_cast<int>(child<engine::Label>(*listItem_[index].node, kStar)->children().size());
}

bool TowerInfo::bossShown() const { return child<engine::Node>(kBoss)->isVisible(); }

std::string TowerInfo::text(const ChildRef& ref) const { return child<engine::Label>(ref)->text(); }

bool TowerInfo::rewardBadged() const { return NewSigns::getInstance(ctx()).has(kRewardBadge); }

}  // namespace client
