/*
 * Creates the recharge screens on first use and keeps what the server last sent in the model.
 * Answers are stored even while no top-up window exists; one that exists is redrawn from them.
 * Purchases pass straight through to the channel module.
 */
#include "client/modules/recharge/RechargeController.h"

#include <array>

#include "client/core/event/EventSystem.h"
#include "client/modules/recharge/CustomRechargeView.h"
#include "client/modules/recharge/RechargeView.h"
#include "client/modules/recharge/VIPView.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/role/RoleEvents.h"
#include "client/sdk/sdkUtils.h"
#include "support/Console.h"

namespace client {

RechargeController::RechargeController(ClientContext& ctx) : Controller(ctx) {
  on(&RechargeController::response28000);
  on(&RechargeController::response29000);
}

// Defined here because the unique_ptr members need the complete view types to delete them.
RechargeController::~RechargeController() = default;

void RechargeController::onEnter() {
  if (!view_) view_ = std::make_unique<RechargeView>(ctx());
  view_->onEnter();
}

void RechargeController::onExit() {
  if (view_) view_->onExit();
}

void RechargeController::openVIP() {
  if (!vipView_) vipView_ = std::make_unique<VIPView>(ctx());
  vipView_->onEnter();
}

void RechargeController::showCustomView() {
  // Tests for an empty list first, since back() on one is undefined. Only the last offer is
  // examined, so the free-amount offer must end the list.
  if (model.charge_list.empty() || model.charge_list.back().id < kFreeAmountOffer) return;
  if (!customView_) customView_ = std::make_unique<CustomRechargeView>(ctx());
  customView_->onEnter(model.charge_list.back());
}

void RechargeController::charge(double price, int offerId, std::optional<int> offerType) {
  if (sdkUtils* channel = sdkUtilsOf(ctx())) return channel->charge(price, offerId, offerType);
  console::print("charge: no channel module, nothing charged");
}

// The role and the model are updated before the event fires, so its listeners can already read the
// new values.
void RechargeController::response28000(const VipRecord& answer) {
  if (RoleController* role = RoleController::Instance(ctx())) role->setVip(answer.vip_level, answer.vip_exp);
  model.vip_times = answer.vip_times;
  globalEventsOf(ctx()).fire(GlobalEventType::FIGURE_UPDATE);
  if (view_) view_->setVipLevel();
}

void RechargeController::response29000(const ChargeListRecord& answer) {
  model.charge_list = answer.offers;
  // Passes the stored list, not the answer, because initItem takes a mutable reference and may
  // change offers in place.
  if (view_) view_->initItem(model.charge_list);
}

std::string RechargeController::errorCode(int state) {
  static constexpr std::array<const char*, 3> kTexts = {
      "失败", "成功", "您已经是月卡会员，需要月卡剩余时间小于5天时，才能再次续费购买。"};
  // The range check comes before the cast, which would turn a negative state into a huge index.
  if (state < 0 || state >= static_cast<int>(kTexts.size())) return "";
  return kTexts[static_cast<std::size_t>(state)];
}

}  // namespace client
