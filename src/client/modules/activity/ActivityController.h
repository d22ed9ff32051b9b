#pragma once
// The one owner of the timed activities: it keeps the latest answers of the
// activities in its model, tells the main screen through global events and
// its own screens through `actDispatcher`, opens the activity list and the
// panel of any activity by id (ActivityCatalogue.h), and gives the level
// caption other features show. The model survives logout; each answer
// replaces its own fields.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/activity/ActivityEvents.h"
#include "client/modules/activity/ActivityRecords.h"
#include "client/modules/activity/ClaimRecords.h"
#include "client/modules/activity/OfferRecords.h"

namespace client {

class ActivityView;
class ActivityPanel;

// The two growth funds.
namespace FundTypeList {
inline constexpr int Normal = 1;
inline constexpr int High = 2;
}  // namespace FundTypeList

// One reward row of a growth fund: its goods at a level and whether that level was claimed.
struct FundRewardVo {
  std::vector<FundGoods> goodsVoList;
  int level = 0;
  int fundType = 0;
  bool status = false;
};

class ActivityController : public Controller<ActivityController> {
 public:
  static constexpr int kCrossTitles = 20;
  static constexpr int kCrossLimit = 18;
  static constexpr int kCrossCarnival = 19;
  static constexpr int kMonthCard = 6;
  static constexpr int kHighestListed = 20;

  explicit ActivityController(ClientContext& ctx);
  ~ActivityController() override;
  const char* className() const override { return "ActivityController"; }

  // Opens the activity list (made on the first call), which asks the list again.
  void onEnter() override;
  void onExit() override;
  // Keeps `act_type` and opens that activity's panel; an id without one opens nothing.
  void openActivityById(int act_type);
  void openCrossLimit();
  void openCrossCarnival();
  // The level caption of the activity and skill rows ("100级", "1转1", "2转").
  std::string getLevelDec(int lv) const;

  // --- What the main screen asks once per login ---
  void request30030() { send<30030>(ActivityInfoRequest{}); }
  void request30070() { send<30070>(ActivityInfoRequest{}); }
  void request30120() { send<30120>(ActivityInfoRequest{}); }
  void request30150() { send<30150>(ActivityInfoRequest{}); }
  void getRedateInfos(bool flush = false);
  void request30000() { send<30000>(ActivityInfoRequest{}); }
  void request30090() { send<30090>(ActivityInfoRequest{}); }

  // --- The claim lists ---
  void request30010() { send<30010>(ActivityPanelRequest{}); }
  void request30011(int gift_number) {
    send<30011>(ActivityNumberRequest{static_cast<std::int8_t>(gift_number)});
  }
  void request30040() { send<30040>(ActivityPanelRequest{}); }
  void request30041(int act_id) { send<30041>(ActivityIdRequest{static_cast<std::int16_t>(act_id)}); }
  void request30060() { send<30060>(ActivityPanelRequest{}); }
  void request30061(int act_id) { send<30061>(ActivityIdRequest{static_cast<std::int16_t>(act_id)}); }
  void request30100() { send<30100>(ActivityPanelRequest{}); }
  void request30101() { send<30101>(ActivityActionRequest{}); }
  void request30151(int act_id) { send(DailyRechargeClaimRequest{act_id}); }
  void request39000() { send<39000>(ActivityPanelRequest{}); }
  void request39001(int id) { send<39001>(ActivityNumberRequest{static_cast<std::int8_t>(id)}); }
  void request30172() { send<30172>(ActivityPanelRequest{}); }
  void request30173(int gift_number) {
    send<30173>(ActivityNumberRequest{static_cast<std::int8_t>(gift_number)});
  }
  void request30050() { send<30050>(ActivityPanelRequest{}); }
  void request30051() { send<30051>(ActivityActionRequest{}); }
  void request30130() { send<30130>(ActivityPanelRequest{}); }
  void request30131() { send<30131>(ActivityActionRequest{}); }

  // --- Wheels, purchases, fund, tree, box and red packets ---
  void request30020() { send<30020>(ActivityPanelRequest{}); }
  void request30021(int times) { send<30021>(ActivityNumberRequest{static_cast<std::int8_t>(times)}); }
  void request30071(int times) { send<30071>(ActivityNumberRequest{static_cast<std::int8_t>(times)}); }
  void request30001(int number) { send<30001>(ActivityNumberRequest{static_cast<std::int8_t>(number)}); }
  void request30170() { send<30170>(ActivityPanelRequest{}); }
  void request30171(int number) { send<30171>(ActivityNumberRequest{static_cast<std::int8_t>(number)}); }
  void request30121() { send<30121>(ActivityActionRequest{}); }
  void request30140() { send<30140>(ActivityPanelRequest{}); }
  void request30141(int kind) { send<30141>(ActivityNumberRequest{static_cast<std::int8_t>(kind)}); }
  void startRedate() { send<30161>(ActivityActionRequest{}); }
  void getFruitTreeData() { send<30110>(ActivityPanelRequest{}); }
  void getFruitGift(int value) { send<30111>(ActivityIdRequest{static_cast<std::int16_t>(value)}); }
  void addWater() { send<30112>(ActivityActionRequest{}); }
  void watering() { send<30113>(ActivityActionRequest{}); }
  void getInvestFundInfos() { send<36001>(ActivityPanelRequest{}); }
  void buyInvestFund(int fundType) { send<36002>(ActivityNumberRequest{static_cast<std::int8_t>(fundType)}); }
  void getAward(int fundType, int level) {
    send(FundAwardRequest{static_cast<std::int8_t>(fundType), static_cast<std::int16_t>(level)});
  }

  // True when the fund of that kind is bought.
  bool isGetted(int fundType) const;
  // The reward rows of that fund, highest level first.
  std::vector<FundRewardVo> getRewardVoList(int fundType) const;
  // The rebate multiplier in its shortest decimal form ("0", "2.2", "3").
  std::string timesRedateText() const;

  // --- Answers ---
  void response30000(const GiftPackListRecord& answer);
  void response30030(const DoubleFlagsRecord& answer);
  void response30070(const BigWheelRecord& answer);
  void response30090(const ActivityListRecord& answer);
  void response30120(const RebateRecord& answer);
  void response30150(const DailyRechargeRecord& answer);
  void response30160(const RebateWheelRecord& answer);

  void response30010(const RechargeDaysRecord& answer);
  void response30040(const CumulativeRecord& answer);
  void response30060(const CumulativeRecord& answer);
  void response30100(const VipGiftsRecord& answer);
  void response39000(const GoalsRecord& answer);
  void response30172(const CarnivalRecord& answer);
  void response30050(const FirstChargeRecord& answer);
  void response30130(const OneGiftRecord& answer);
  void response30011(const ActivityResult& answer);
  void response30041(const ActivityResult& answer);
  void response30061(const ActivityResult& answer);
  void response30101(const ActivityResult& answer);
  void response30151(const ActivityResult& answer);
  void response39001(const ActivityResult& answer);
  void response30173(const ActivityResult& answer);
  void response30051(const ActivityResult& answer);
  void response30131(const ActivityResult& answer);

  void response30020(const SpendWheelRecord& answer);
  void response30021(const SpinAnswer& answer);
  void response30071(const SpinAnswer& answer);
  void response30001(const PurchaseAnswer& answer);
  void response30170(const GiftPackListRecord& answer);
  void response30171(const PurchaseAnswer& answer);
  void response30121(const RebateOpenAnswer& answer);
  void response30140(const BoxRecord& answer);
  void response30141(const ActivityResult& answer);
  void response30161(const ActivityResult& answer);
  void response30110(const TreeRecord& answer);
  void response30111(const ActivityResult& answer);
  void response30112(const ActivityResult& answer);
  void response30113(const ActivityResult& answer);
  void response36001(const FundRecord& answer);
  void response36002(const ActivityResult& answer);
  void response36003(const ActivityResult& answer);

  struct Model {
    std::vector<GiftPackRow> gift_list2;
    std::vector<GiftPackRow> gift_list_cross;
    std::vector<CarnivalRow> gift_list_cross2;
    std::vector<ActivityVo1> gift_list1;
    int roll_leftTimes = 0;
    int roll_needGolds = 0;
    std::vector<WheelSlotRow> gift_list3;
    std::vector<ActivityVo4> gift_list4;
    std::vector<ActivityVo4> gift_list7;
    std::vector<VipGiftRow> gift_list9;
    int bigRoll_leftTimes = 0;
    int bigRoll_needGolds = 0;
    int bigRoll_needGolds10 = 0;
    std::vector<WheelSlotRow> big_roll_list;
    // The last list by id (closed entries too) and the entries the list screen shows, in order.
    ActivityTable act_list;
    std::vector<ActivityState> openList;
    // The growth funds, reward levels from highest to lowest; nothing before the first answer.
    std::optional<FundRecord> investFundVo;
    int timesRedate = 0;  // multiplier x 10
    int surplusCountRedate = 0;
    int needGoldRedate = 0;
  };
  Model model;
  EventSystem actDispatcher;
  // The activity last asked for by id.
  int act_type = 0;
  // The flag of the last getRedateInfos.
  bool isFlush = false;
  ActivityView* view() const { return view_.get(); }
  // The panel of activity `id` this controller keeps, or nullptr before its first opening.
  ActivityPanel* panel(int id) const;

 private:
  void bindClaims();
  void bindOffers();
  void openPanel(int act_type);
  template <class Panel>
  Panel* heldPanel(int id) const;
  // A claim's answer: success asks the list again, anything else shows the result text of `table`.
  template <class Ask>
  void claimAnswered(const ActivityResult& answer, Ask askAgain, const char* key = "result");
  void spinAnswered(const SpinAnswer& answer, const Event<std::vector<int>>& stops);
  void purchaseAnswered(const PurchaseAnswer& answer);
  // The role's diamonds after a draw or purchase.
  void setRoleGolds(int golds);

  std::unique_ptr<ActivityView> view_;
  std::map<int, std::unique_ptr<ActivityPanel>> panels_;
};

}  // namespace client
