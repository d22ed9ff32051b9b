#pragma once
// The escort of goods: players send ships with gold coins or element shards
// along a sea route for 3600 s; others may rob a ship under way (at most two
// robberies a ship), and the owner's friends may fight the robbers off. The
// controller owns 62000-62006 and the escort model, makes the escort's screens
// on first use and hands them the server's answers; robberies and rescues
// are replayed from the server's fight reports.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/base/Controller.h"
#include "client/modules/escortGoods/EscortGoodsRecords.h"
#include "client/modules/fight/FightReport.h"

namespace client {

class EscortGoodsView;
class EscortGoodsStartView;
class EscortGoodsGrabView;
class EscortGoodsSetting;
class EscortGoodsFriend;
class GrabView;
class RecordView;

// A ship of the route with its owner's key text.
struct EscortShip : EscortShipVo {
  std::string uid;
};

class EscortGoodsController : public Controller<EscortGoodsController> {
 public:
  static constexpr int kTripSeconds = 3600;
  static constexpr int kGoldCargo = 1000;

  explicit EscortGoodsController(ClientContext& ctx);
  ~EscortGoodsController() override;
  const char* className() const override { return "EscortGoodsController"; }

  // Closes every open screen, shows the map (made on the first call), asks the state and records the map.
  void onEnter() override;
  void returnToMainView() { onEnter(); }
  // Stops the countdowns and closes the escort's screens: nothing runs for the role that left.
  void onLogout() override;

  void request62000();
  void request62001(int goodstype, int level);
  void request62002();
  void request62003(std::int32_t id, std::int16_t server, std::int16_t plat, int kind);
  void request62004();
  void request62005();
  void request62006(std::int32_t id, std::int16_t server, std::int16_t plat);
  void response62000(const EscortStateRecord& state);
  void response62001(const EscortStartAnswer& answer);
  void response62002(const EscortShipsRecord& ships);
  void response62003(const EscortFightHead& head);
  void response62004(const EscortRecordsRecord& records);
  void response62005(const EscortFriendsRecord& friends);
  void response62006(const EscortOwnerAnswer& owner);

  // The result text of `code` as a floating message, unless it is a fight's (1 or 9).
  void result(int code);
  // Plays a robbery's or rescue's report on the replay screen, over every other open screen.
  void openFightView(const FightReport& report, const std::string& name1, const std::string& name2);

  // The map's start buttons: the start popup for cargo kind 1 (gold) or 2 (shards) while escorts are left.
  void startEscort(int goodstype);
  // The map's ship tap: the rob popup for ship `index` of the route.
  void openGrab(std::size_t index);
  // The popups, made hidden on first use.
  void initStartView();
  void initGrabView();
  void initRecordView();
  void initSettingView();
  void initFriendView();
  void openRecords();
  void openSettings();
  void openFriends();

  // The price of grade `level` (1 to 3) in the last state answer; 0 before one.
  int costOf(int level) const;

  struct Model {
    int goodstype = 0;
    int level = 1;
    std::optional<int> escortTimes, grabTimes, state, lefttime, cost1, cost2, cost3;
    std::vector<int> ids, ach;
    std::vector<EscortShip> other;
    std::vector<EscortRecordVo> record;
    std::vector<EscortFriendVo> friendList;
    bool ifgrab = false;
    bool isfriendgoods = false;
    // The key texts of the player's friends; the friends filter hides their ships.
    std::set<std::string> friendKeys;
  };
  Model model;

  // The screens as made so far (nullptr before).
  EscortGoodsView* view() const { return view_.get(); }
  EscortGoodsStartView* startView() const { return startView_.get(); }
  EscortGoodsGrabView* grabView() const { return grabView_.get(); }
  RecordView* recordView() const { return recordView_.get(); }
  EscortGoodsSetting* settingView() const { return settingView_.get(); }
  EscortGoodsFriend* friendView() const { return friendView_.get(); }
  GrabView* fightView() const { return fightView_.get(); }

 private:
  std::unique_ptr<EscortGoodsView> view_;
  std::unique_ptr<EscortGoodsStartView> startView_;
  std::unique_ptr<EscortGoodsGrabView> grabView_;
  std::unique_ptr<RecordView> recordView_;
  std::unique_ptr<EscortGoodsSetting> settingView_;
  std::unique_ptr<EscortGoodsFriend> friendView_;
  std::unique_ptr<GrabView> fightView_;
};

}  // namespace client
