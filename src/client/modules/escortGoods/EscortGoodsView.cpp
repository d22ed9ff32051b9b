/*
 * Draws the escort map: the player's own trip, the other ships and the remaining counts.
 * transport(), onTheWay() and free() switch the own trip's display, while otherPlayer() matches
 * one picture to each entry of the model's ship list by index. A one-second schedule on the time
 * label drives both the countdown and the steps of the other ships, and asks for the state again
 * when time runs out.
 */
#include "client/modules/escortGoods/EscortGoodsView.h"

#include <cstdlib>
#include <string>

#include "client/ContextPlatform.h"
#include "client/base/ModulesManager.h"
#include "client/language/TextFormat.h"
#include "client/modules/escortGoods/EscortGoodsController.h"
#include "client/modules/escortGoods/EscortGoodsLang.h"
#include "client/modules/role/RoleController.h"
#include "client/utils/DownTime.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {

constexpr engine::Vec2 kOwnShipAt{130, 650};
constexpr engine::Vec2 kSignAt{312, 230};
constexpr engine::Vec2 kFlagAt{20, 60};
constexpr engine::Size kShipSize{90, 60};
constexpr float kBobRise = 5;
constexpr float kBobStretch = 1.1f;
constexpr int kLanes = 5;
constexpr float kSecondLaneY = 700;
constexpr int kRobberyLimit = 10;

struct EscortLimit {
  int limit;
  const char* hint;
};

// The escort limit and its hint by VIP level.
EscortLimit limitFor(int vip) {
  // Tested from the highest step down. Below VIP 8 each hint names the next step: VIP 6 gets 5
  // escorts and the hint for VIP 8.
  if (vip >= 8) return {6, EscortGoodsLang::tips[3]};
  if (vip >= 5) return {5, EscortGoodsLang::tips[2]};
  if (vip >= 3) return {4, EscortGoodsLang::tips[1]};
  return {3, EscortGoodsLang::tips[0]};
}

EscortGoodsController& escort(ClientContext& ctx) { return EscortGoodsController::getInstance(ctx); }

}  // namespace

EscortGoodsView::EscortGoodsView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiGroup(loadLayout(kLayout));
  lefttime_ = child<engine::Label>(kLefttime);
  lefttime_->setVisible(false);
  UITools& tools = uiToolsOf(ctx);
  auto on = [&tools, this](const ChildRef& ref, std::function<void()> action) {
    tools.initButtonEvent(
        *child<engine::Button>(ref),
        [action = std::move(action)](engine::Widget&, engine::TouchEventType) { action(); });
  };
  on(kGold, [&ctx] { escort(ctx).startEscort(1); });
  on(kEnergy, [&ctx] { escort(ctx).startEscort(2); });
  on(kRecord, [&ctx] { escort(ctx).openRecords(); });
  on(kSettings, [&ctx] { escort(ctx).openSettings(); });
  on(kFriend, [&ctx] { escort(ctx).openFriends(); });
}

// Maps time left to a place on the route: a full trip left gives kRouteStart, half a trip the
// middle, and 0 the far end. The float trip keeps the division from truncating.
float EscortGoodsView::routeX(int lefttime) {
  const float trip = EscortGoodsController::kTripSeconds;
  return kRouteStart + (trip - static_cast<float>(lefttime)) / trip * kRouteLength;
}

void EscortGoodsView::showTimes(int escortTimes, int grabTimes) {
  const auto& role = RoleController::getInstance(ctx()).model.mainRole;
  // Without a loaded role the limit is that of VIP 0, which is 3. At VIP 4 with 2 escorts the
  // label reads "2/4".
  const EscortLimit limit = limitFor(role ? role->vip_level : 0);
  child<engine::Label>(kEscortTimes)
      ->setString(std::to_string(escortTimes) + "/" + std::to_string(limit.limit));
  child<engine::Label>(kTips)->setString(limit.hint);
  child<engine::Label>(kGrabTimes)
      ->setString(std::to_string(grabTimes) + "/" + std::to_string(kRobberyLimit));
}

// The picture is returned without a parent or position; the caller sets both before bob(). The
// centre anchor makes the stretch spread evenly to both sides.
std::shared_ptr<engine::ImageView> EscortGoodsView::shipPicture(int kind, int grade) const {
  auto picture = engine::ImageView::create(widgetContext().resources);
  picture->setContentSize(kShipSize);
  picture->setAnchorPoint({0.5f, 0.5f});
  picture->loadTexture(
      fillText(kind == 1 ? EscortGoodsLang::kGoldRoute : EscortGoodsLang::kEnergyRoute, grade));
  engine::ArtLook look;
  look.role = engine::ArtRole::Icon;
  look.glyph = kind == 1 ? "金" : "晶";
  picture->setArtLook(std::move(look));
  picture->setTouchEnabled(true);
  return picture;
}

// Rises and widens for one second, then returns in the next, forever. Both end points are fixed
// from the position at the call, so code that moves a ship must call this again or the running
// moves pull it back.
void EscortGoodsView::bob(engine::Node& ship) {
  ship.stopAllActions();
  ship.setScale(1);
  const engine::Vec2 at = ship.position();
  ship.runAction(engine::repeatForever(engine::sequenceOf(
      engine::spawnOf(engine::moveTo(1, {at.x, at.y + kBobRise}), engine::scaleTo(1, kBobStretch, 1)),
      engine::spawnOf(engine::moveTo(1, at), engine::scaleTo(1, 1, 1)))));
}

void EscortGoodsView::addSign() {
  // transport() and onTheWay() can both ask for the sign during one trip; this keeps it single
  // until removeOwn() clears it.
  if (transporting_) return;
  auto sign = engine::ImageView::create(widgetContext().resources, "escort/res/transporting.png");
  sign->setContentSize({200, 60});
  engine::ArtLook look;
  look.role = engine::ArtRole::Caption;
  look.glyph = "运送中";
  sign->setArtLook(std::move(look));
  sign->setPosition(kSignAt);
  sign->runAction(engine::repeatForever(
      engine::sequenceOf(engine::scaleTo(0.2, 1.2f), engine::scaleTo(0.2, 1.0f), engine::delayTime(0.6))));
  root()->addChild(sign, 1);
  transporting_ = sign;
}

void EscortGoodsView::removeOwn() {
  if (player_) player_->removeFromParent();
  player_.reset();
  if (transporting_) transporting_->removeFromParent();
  transporting_.reset();
}

// Shows the own ship with the cargo and grade held in the model, replacing any earlier picture,
// and hides the start buttons until free().
void EscortGoodsView::transport() {
  lefttime_->setVisible(true);
  const EscortGoodsController& controller = escort(ctx());
  if (player_) player_->removeFromParent();
  player_ = shipPicture(controller.model.goodstype, controller.model.level);
  player_->setName("ownShip");
  player_->setPosition(kOwnShipAt);
  root()->addChild(player_, 1);
  // Must follow setPosition(), because bob() takes its resting point from the current position.
  bob(*player_);
  uiToolsOf(ctx()).initButtonEvent2(*player_, [this](engine::Widget&, engine::TouchEventType) {
    messageOf(this->ctx()).showMsg(EscortGoodsLang::result[EscortGoodsLang::kOwnShip]);
  });
  child<engine::Node>(kGold)->setVisible(false);
  child<engine::Node>(kEnergy)->setVisible(false);
  addSign();
}

// Marks a trip under way as transport() does, but draws no own ship.
void EscortGoodsView::onTheWay() {
  lefttime_->setVisible(true);
  child<engine::Node>(kGold)->setVisible(false);
  child<engine::Node>(kEnergy)->setVisible(false);
  addSign();
}

void EscortGoodsView::free() {
  child<engine::Node>(kGold)->setVisible(true);
  child<engine::Node>(kEnergy)->setVisible(true);
  lefttime_->setVisible(false);
  removeOwn();
}

void EscortGoodsView::showDownTime(int seconds) {
  // Cancels the earlier countdown, which would otherwise go on ticking beside the new one.
  if (tick_) lefttime_->unschedule(*tick_);
  tick_.reset();
  countdown_ = seconds;
  tick_ = lefttime_->schedule([this](double) { countdownTick(); }, 1);
  // Ticks at once, so 90 seconds first show as 89. The schedule already exists here, which lets a
  // start at 0 cancel it.
  countdownTick();
}

void EscortGoodsView::countdownTick() {
  if (countdown_ > 0) {
    --countdown_;
    lefttime_->setString(std::string(EscortGoodsLang::kTimeLeft) + formatDownTime3(countdown_));
  } else {
    // A state that stays at 0 would ask again at once on every answer: the end asks at most once a second.
    const double now = clockSecondsOf(ctx());
    // If an answer of 0 arrives 0.2 seconds after asking, nothing is sent, but the schedule stays
    // and the next tick, at 1.2 seconds, asks. The small margin accepts a gap that rounding leaves
    // just under one second.
    if (!askedAt_ || now - *askedAt_ >= 1 - 1e-6) {
      askedAt_ = now;
      if (tick_) lefttime_->unschedule(*tick_);
      tick_.reset();
      escort(ctx()).request62000();
    }
  }
  // Counts each call, including the direct one from showDownTime(). At kTicksPerStep the other
  // ships move along the route, and bob() restarts from their new place.
  if (++timecount_ >= kTicksPerStep) {
    timecount_ = 0;
    for (const auto& ship : otherplayers_) {
      ship->stopAllActions();
      ship->setPosition(ship->position().x + kStepOnTick, ship->position().y);
      bob(*ship);
    }
  }
}

void EscortGoodsView::otherPlayer() {
  const auto& ships = escort(ctx()).model.other;
  float y = kLaneY;
  for (std::size_t i = 0; i < ships.size(); ++i) {
    const EscortShip& ship = ships[i];
    const int kind = ship.goodsID == EscortGoodsController::kGoldCargo ? 1 : 2;
    if (i < otherplayers_.size()) {
      // A reused picture keeps its place and only changes its image; position and lane are set
      // when a picture is created.
      otherplayers_[i]->loadTexture(
          fillText(kind == 1 ? EscortGoodsLang::kGoldRoute : EscortGoodsLang::kEnergyRoute, ship.goodslevel));
    } else {
      auto picture = shipPicture(kind, ship.goodslevel);
      uiToolsOf(ctx()).initButtonEvent2(
          *picture, [this, i](engine::Widget&, engine::TouchEventType) { escort(this->ctx()).openGrab(i); });
      picture->setName("ship_" + std::to_string(i + 1));
      root()->addChild(picture, 1);
      // Lanes alternate about the middle of the route, five to a round.
      if (index_ % 2 == 0) index_ = -index_;
      // From index_ 0 the steps are 0, +1, -2, +3 and -4, which puts the ships at 0, +1, -1, +2
      // and -2 lanes from the start. The next round does the same about kSecondLaneY.
      y += static_cast<float>(index_) * kLaneStep;
      picture->setPosition(routeX(ship.lefttime), y);
      index_ = std::abs(index_) + 1;
      if (index_ == kLanes) {
        index_ = 0;
        y = kSecondLaneY;
      }
      otherplayers_.push_back(picture);
    }
    fillShip(*otherplayers_[i], ship);
  }
  // Surplus pictures go from the back, so picture i still stands for ship i.
  while (otherplayers_.size() > ships.size()) {
    otherplayers_.back()->removeFromParent();
    otherplayers_.pop_back();
  }
}

void EscortGoodsView::fillShip(engine::ImageView& picture, const EscortShip& ship) {
  const EscortGoodsController& controller = escort(ctx());
  picture.setTouchEnabled(true);
  bool shown = true;
  // Filtered ships are hidden rather than removed, which keeps the pictures in step with the
  // model's list.
  if (controller.model.isfriendgoods && controller.model.friendKeys.count(ship.uid) != 0) shown = false;
  if (controller.model.ifgrab && (ship.times == 0 || ship.goodsstate == 1)) shown = false;
  const auto& role = RoleController::getInstance(ctx()).model.mainRole;
  const bool own = role && role->uid == ship.uid;
  // The slot may have held the player's own ship before, so an old flag goes first.
  picture.removeChildByName("flag");
  if (own) {
    auto flag = engine::Sprite::create(widgetContext().resources, "escort/res/flag.png");
    flag->setFlippedX(true);
    flag->setPosition(kFlagAt);
    picture.addChild(flag, 1, "flag");
    // The player's own ship overrides both filters.
    shown = true;
  }
  picture.setVisible(shown);
  bob(picture);
}

// Drops all ship pictures and restarts the lane pattern, so the next otherPlayer() builds them
// afresh. The countdown stays scheduled; stopAtLogout() cancels it.
void EscortGoodsView::onExit() {
  BaseView::onExit();
  removeOwn();
  for (const auto& ship : otherplayers_) ship->removeFromParent();
  otherplayers_.clear();
  index_ = 0;
}

void EscortGoodsView::stopAtLogout() {
  if (tick_) lefttime_->unschedule(*tick_);
  tick_.reset();
  // Forgets the last ask, so the one-second limit does not carry over past the logout.
  askedAt_.reset();
  onExit();
  lefttime_->setVisible(false);
}

}  // namespace client
