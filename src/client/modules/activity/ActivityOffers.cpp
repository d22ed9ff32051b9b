// The activity controller's wheels, pack purchases, red-packet openings,
// treasure box, rebate wheel, fruit tree and growth fund: what each answer
// stores, fires and asks next.

#include <algorithm>
#include <unordered_set>

#include "client/common/Alert.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/ActivityWords.h"
#include "client/modules/activity/FloatingText.h"
#include "client/modules/activity/FundInvestPane.h"
#include "client/modules/activity/LimitedPurchasePanel.h"
#include "client/modules/activity/RedPacketRebatePanel.h"
#include "client/modules/activity/TreePane.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/role/RoleEvents.h"
#include "client/utils/ColorUtils.h"

namespace client {
namespace {

// These ids are passed to panel(), and each use casts the result to the class that
// makeActivityPanel builds for that id: 10 gives FundInvestPane, 11 TreePane and 14
// RedPacketRebatePanel. If an id and its class drift apart, dynamic_cast yields null and the pane
// silently stops being told of answers.
constexpr int kGrowthFund = 10;
constexpr int kFruitTree = 11;
constexpr int kRedPacketRebate = 14;

// The tree's own refusals show their text; a code without one shows nothing.
void showTreeRefusal(ClientContext& ctx, int code) {
  std::string text = tableEntry(ctx, "activity_lang", "result", code);
  if (!text.empty()) showFloating(ctx, text);
}

void showWord(ClientContext& ctx, int row) { showFloating(ctx, std::string(activityWord(row))); }

}  // namespace

// A handler bound with a number takes a record type that several messages share, such as
// ActivityResult or GiftPackListRecord (30000 and 30170), so the type alone could not tell which
// message is meant. The handlers without a number each take a record type that no other handler
// here uses.
void ActivityController::bindOffers() {
  on(&ActivityController::response30020);
  on<30021>(&ActivityController::response30021);
  on<30071>(&ActivityController::response30071);
  on<30001>(&ActivityController::response30001);
  on<30170>(&ActivityController::response30170);
  on<30171>(&ActivityController::response30171);
  on(&ActivityController::response30121);
  on(&ActivityController::response30140);
  on<30141>(&ActivityController::response30141);
  on<30161>(&ActivityController::response30161);
  on(&ActivityController::response30110);
  on<30111>(&ActivityController::response30111);
  on<30112>(&ActivityController::response30112);
  on<30113>(&ActivityController::response30113);
  on(&ActivityController::response36001);
  on<36002>(&ActivityController::response36002);
  on<36003>(&ActivityController::response36003);
}

// The new balance is stored before the event fires, so that listeners reading it from the role
// controller find the new value.
void ActivityController::setRoleGolds(int golds) {
  RoleController::getInstance(ctx()).setGolds(golds);
  globalEventsOf(ctx()).fire(GlobalEventType::COIN_AND_GOLD_UPDATE);
}

// --- Prize wheels ---

void ActivityController::response30020(const SpendWheelRecord& answer) {
  // Neither event carries the data, so the model has to be filled before they fire.
  model.roll_leftTimes = answer.leftTimes;
  model.roll_needGolds = answer.needGolds;
  model.gift_list3 = answer.slots;
  actDispatcher.fire(ActivityEventType::ACTIVITY_3);
  globalEventsOf(ctx()).fire(GlobalEventType::NEW_ACTIVITY_3);
}

// Both wheels share this; `stops` is the event of the wheel that was spun. The slot indexes go out
// in the order of the answer and before the result is checked, so a refused spin fires the event
// too. Only result 1 changes the gold. Nothing is returned, which is why the callers test the
// result again.
void ActivityController::spinAnswered(const SpinAnswer& answer, const Event<std::vector<int>>& stops) {
  std::vector<int> slots;
  slots.reserve(answer.stops.size());
  for (const SpinStop& stop : answer.stops) slots.push_back(stop.index);
  actDispatcher.fire(stops, slots);
  if (answer.result != 1) return showResultText(ctx(), "activity_lang", "result", answer.result);
  setRoleGolds(answer.golds);
}

void ActivityController::response30021(const SpinAnswer& answer) {
  spinAnswered(answer, ActivityEventType::ACTIVITY_ROLL);
  if (answer.result != 1) return;
  // A spin that went through changes the wheel's own record and may add to the bag, so both are
  // asked again.
  request30020();
  BagController::getInstance(ctx()).request15001(GlobalConfigType::LOCATION_BAG);
}

void ActivityController::response30071(const SpinAnswer& answer) {
  spinAnswered(answer, ActivityEventType::ACTIVITY_BIG_ROLL_START);
  if (answer.result != 1) return;
  request30070();
  BagController::getInstance(ctx()).request15001(GlobalConfigType::LOCATION_BAG);
}

// --- Limited purchases ---

void ActivityController::purchaseAnswered(const PurchaseAnswer& answer) {
  if (answer.result != 1) return showResultText(ctx(), "activity_lang", "result", answer.result);
  setRoleGolds(answer.golds);
}

// purchaseAnswered shows the refusal or sets the gold; the pack list is asked again only after a
// purchase, because the numbers left and bought have then changed.
void ActivityController::response30001(const PurchaseAnswer& answer) {
  purchaseAnswered(answer);
  if (answer.result == 1) request30000();
}

void ActivityController::response30170(const GiftPackListRecord& answer) {
  // The packs are kept in the model even while the panel does not exist; the cast then gives null
  // and only the refresh is skipped.
  model.gift_list_cross = answer.packs;
  if (auto* cross = dynamic_cast<LimitedPurchasePanel*>(panel(kCrossLimit)))
    cross->initInfo(model.gift_list_cross);
}

void ActivityController::response30171(const PurchaseAnswer& answer) {
  purchaseAnswered(answer);
  if (answer.result == 1) request30170();
}

// --- Red-packet rebate ---

void ActivityController::response30121(const RebateOpenAnswer& answer) {
  if (answer.result != 1) {
    // An existing rebate panel hears of the refusal before the text is shown; without one the text
    // is all that happens.
    if (auto* rebate = dynamic_cast<RedPacketRebatePanel*>(panel(kRedPacketRebate))) rebate->refused();
    return showResultText(ctx(), "activity_lang", "result", answer.result);
  }
  // The diamonds topped up that the rebate was paid on; a share of 0 names none.
  long long topped = answer.share > 0 ? static_cast<long long>(answer.diamonds) * 100 / answer.share : 0;
  TextTables& texts = textsOf(ctx());
  // With 30 diamonds and a share of 10, topped is 30 * 100 / 10 = 300, and the line holds the
  // act14_tips1 text filled with 300, then "10%", the comma, "30" and the closing word. Palette 2
  // sets off the share and the diamonds. The division drops any remainder (10 diamonds at a share
  // of 3 give 333), and the product is taken as long long so that it cannot overflow an int.
  std::string markup =
      ColorUtils::formatRichText(
          1, fillText(texts.text("activity_lang", "act14_tips1").value_or("%s"), topped)) +
      ColorUtils::formatRichText(2, std::to_string(answer.share) + "%") +
      ColorUtils::formatRichText(1, "，") + ColorUtils::formatRichText(2, std::to_string(answer.diamonds)) +
      ColorUtils::formatRichText(1, texts.text("activity_lang", "act14_tips1_1").value_or("钻石"));
  AlertOptions options;
  options.content = markup;
  options.type = 2;
  options.confirmOnly = true;
  // The effect event waits for the confirm button instead of firing together with the alert.
  options.confirm = [this] { actDispatcher.fire(ActivityEventType::ACTIVITY_14_Eff); };
  alertOf(ctx()).showAlert(std::move(options));
}

// --- Treasure box ---

void ActivityController::response30140(const BoxRecord& answer) {
  actDispatcher.fire(ActivityEventType::ACTIVITY_13, answer);
}

void ActivityController::response30141(const ActivityResult& answer) {
  if (answer.result != 1) return showResultText(ctx(), "activity_lang", "result", answer.result);
  // The box's new state comes back through response30140, which passes it on as ACTIVITY_13; the
  // effect event carries no data of its own.
  request30140();
  actDispatcher.fire(ActivityEventType::ACTIVITY_13_Eff);
}

// --- Rebate wheel ---

void ActivityController::response30161(const ActivityResult& answer) {
  if (answer.result == 1) return getRedateInfos(true);
  showFloating(ctx(), std::string(activityResultWord(answer.result)));
}

// The model holds ten times the multiplier: 20 gives "2" and 15 gives "1.5". Division truncates
// towards zero, so for -5 the whole part is 0 and the tenth is -5; the sign would be lost from the
// whole part, so it is written separately to give "-0.5".
std::string ActivityController::timesRedateText() const {
  int whole = model.timesRedate / 10;
  int tenth = model.timesRedate % 10;
  if (tenth == 0) return std::to_string(whole);
  if (model.timesRedate < 0) return "-" + std::to_string(-whole) + "." + std::to_string(-tenth);
  return std::to_string(whole) + "." + std::to_string(tenth);
}

// --- Fruit tree ---

void ActivityController::response30110(const TreeRecord& answer) {
  // The tree's record is not kept in the model, so without a tree panel the answer is dropped.
  if (auto* tree = dynamic_cast<TreePane*>(panel(kFruitTree))) tree->updateView(answer);
}

void ActivityController::response30111(const ActivityResult& answer) {
  if (answer.result != 1) return showTreeRefusal(ctx(), answer.result);
  getFruitTreeData();
}

void ActivityController::response30112(const ActivityResult& answer) {
  if (answer.result != 1) return showTreeRefusal(ctx(), answer.result);
  // The action starts straight after the request and does not wait for the fresh data.
  getFruitTreeData();
  if (auto* tree = dynamic_cast<TreePane*>(panel(kFruitTree))) tree->startAction();
}

void ActivityController::response30113(const ActivityResult& answer) {
  if (answer.result != 1) return showTreeRefusal(ctx(), answer.result);
  showWord(ctx(), 26);
  getFruitTreeData();
}

// --- Growth fund ---

void ActivityController::response36001(const FundRecord& answer) {
  FundRecord fund = answer;
  // Rewards are ordered from the highest level down, and rows of equal level keep the order of the
  // answer. getRewardVoList hands them on in this order.
  std::stable_sort(fund.rewardVoList.begin(), fund.rewardVoList.end(),
                   [](const FundRewardRow& a, const FundRewardRow& b) { return a.lev > b.lev; });
  // update() is passed nothing, so the record has to be in the model before the pane is called.
  model.investFundVo = std::move(fund);
  if (auto* pane = dynamic_cast<FundInvestPane*>(panel(kGrowthFund))) pane->update();
}

void ActivityController::response36002(const ActivityResult& answer) {
  // The result is the index and the value a row of the activity words, so result 4 shows row 13.
  // The range check below keeps the index inside the array; a code outside 0 to 4 shows nothing.
  constexpr int kWordOf[] = {0, 1, 2, 3, 13};
  if (answer.result < 0 || answer.result > 4) return;
  showWord(ctx(), kWordOf[answer.result]);
  if (answer.result == 1) getInvestFundInfos();
}

void ActivityController::response36003(const ActivityResult& answer) {
  // This table has its own last row: result 2 shows row 4 here, but row 2 in response36002.
  constexpr int kWordOf[] = {0, 1, 4};
  if (answer.result < 0 || answer.result > 2) return;
  showWord(ctx(), kWordOf[answer.result]);
  if (answer.result == 1) getInvestFundInfos();
}

// Before the first fund record arrives the answer is false. Any type other than Normal is read as
// the high fund.
bool ActivityController::isGetted(int fundType) const {
  if (!model.investFundVo) return false;
  return (fundType == FundTypeList::Normal ? model.investFundVo->normal : model.investFundVo->high) == 1;
}

std::vector<FundRewardVo> ActivityController::getRewardVoList(int fundType) const {
  std::vector<FundRewardVo> rows;
  if (!model.investFundVo) return rows;
  const FundRecord& fund = *model.investFundVo;
  // The claimed levels are put in a set so that each reward needs one lookup. If level 10 is
  // claimed and the rewards are 30, 20 and 10, only the last row gets a true status.
  std::unordered_set<int> claimed;
  for (const FundLevel& level : fundType == FundTypeList::Normal ? fund.normalVoList : fund.highVoList)
    claimed.insert(level.level);
  rows.reserve(fund.rewardVoList.size());
  for (const FundRewardRow& reward : fund.rewardVoList) {
    FundRewardVo row;
    row.goodsVoList = fundType == FundTypeList::Normal ? reward.normalGoosList : reward.highGoosList;
    row.level = reward.lev;
    row.fundType = fundType;
    row.status = claimed.count(reward.lev) > 0;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace client
