#pragma once
// The escort's map: the sea route with every ship under way, the escorts and
// robberies left, the own trip's countdown, and the buttons that start an
// escort and open the records, the filters and the rescue list. A ship with
// t seconds left stands at x = 130 + (3600 - t) / 3600 x 390; tapping it
// opens the rob popup.

#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "engine/scene/Node.h"

namespace engine {
class ImageView;
class Label;
}  // namespace engine

namespace client {

struct EscortShip;

class EscortGoodsView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "escort/escort.layout";
  static constexpr ChildRef kGold{"goldBtn"};
  static constexpr ChildRef kEnergy{"energyBtn"};
  static constexpr ChildRef kEscortTimes{"escortTimesTxt"};
  static constexpr ChildRef kGrabTimes{"grabTimesTxt"};
  static constexpr ChildRef kRecord{"recordBtn"};
  static constexpr ChildRef kSettings{"settingsBtn"};
  static constexpr ChildRef kFriend{"friendBtn"};
  static constexpr ChildRef kLefttime{"lefttime"};
  static constexpr ChildRef kTips{"tips"};
  static constexpr ChildRef kViewChildren[] = {kGold,     kEnergy, kEscortTimes, kGrabTimes, kRecord,
                                               kSettings, kFriend, kLefttime,    kTips};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"EscortGoodsView", kLayouts};

  static constexpr float kRouteStart = 130;
  static constexpr float kRouteLength = 390;
  static constexpr float kLaneY = 650;
  static constexpr float kLaneStep = 120;
  static constexpr float kStepOnTick = 6.5f;
  static constexpr int kTicksPerStep = 60;

  explicit EscortGoodsView(ClientContext& ctx);

  // The escorts left over the VIP limit with its hint, and the robberies left of 10.
  void showTimes(int escortTimes, int grabTimes);
  // The ship sets out: countdown shown, own ship at the route's start, start buttons hidden.
  void transport();
  // The own ship is under way.
  void onTheWay();
  // No own ship under way: start buttons shown, countdown, sign and own ship gone.
  void free();
  // Restarts the countdown from `seconds`: one tick at once, then one a second; at 0 it asks the state.
  void showDownTime(int seconds);
  // Shows the ships of the controller's route list, reusing pictures by position.
  void otherPlayer();
  // Hides the map and removes every ship picture; the countdown goes on.
  void onExit() override;
  // Logout: the countdown stops too.
  void stopAtLogout();

  // The route position of a ship with `lefttime` seconds left.
  static float routeX(int lefttime);
  // The ship pictures by route position.
  const std::vector<std::shared_ptr<engine::ImageView>>& ships() const { return otherplayers_; }
  engine::ImageView* ownShip() const { return player_.get(); }
  bool underWaySign() const { return transporting_ != nullptr; }
  engine::Label& lefttimeLabel() const { return *lefttime_; }

 private:
  void countdownTick();
  void addSign();
  void removeOwn();
  std::shared_ptr<engine::ImageView> shipPicture(int kind, int grade) const;
  static void bob(engine::Node& ship);
  void fillShip(engine::ImageView& picture, const EscortShip& ship);

  std::shared_ptr<engine::Label> lefttime_;
  std::vector<std::shared_ptr<engine::ImageView>> otherplayers_;
  std::shared_ptr<engine::ImageView> player_;
  engine::NodePtr transporting_;
  int index_ = 0;
  int timecount_ = 0;
  int countdown_ = 0;
  std::optional<engine::ScheduleId> tick_;
  // When the countdown last asked the state at its end (so a state that stays at 0 asks once a second).
  std::optional<double> askedAt_;
};

}  // namespace client
