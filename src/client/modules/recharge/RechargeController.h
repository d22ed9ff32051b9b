#pragma once
// Top-ups and VIP: the offers (29000) and the VIP state (28000), the top-up
// window with its offer tiles and VIP header, the free-amount dialog and the
// VIP privileges pager. A purchase goes to the channel facade and the client
// waits for nothing: the server credits the diamonds and pushes them (13013,
// the role's), which asks the offers and the VIP state again.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/base/Controller.h"
#include "client/modules/recharge/RechargeRecords.h"

namespace client {

class CustomRechargeView;
class RechargeView;
class VIPView;

class RechargeController : public Controller<RechargeController> {
 public:
  static constexpr int kFreeAmountOffer = 99;
  static constexpr int kMonthCard = 2;

  explicit RechargeController(ClientContext& ctx);
  ~RechargeController() override;
  const char* className() const override { return "RechargeController"; }

  // Opens the top-up window (made on the first call); every showing asks the offers (29000).
  void onEnter() override;
  void onExit() override;
  // Opens the VIP privileges pager.
  void openVIP();
  // Opens the free-amount dialog for the last offer, when that is the free-amount offer.
  void showCustomView();
  // Hands a purchase to the channel; nothing comes back here.
  void charge(double price, int offerId, std::optional<int> offerType);

  void request28000() { send<28000>(RechargeRequest{}); }
  void request29000() { send<29000>(RechargeRequest{}); }
  void response28000(const VipRecord& answer);
  void response29000(const ChargeListRecord& answer);

  // Why an offer in `state` cannot be bought ("" for a state without a text).
  static std::string errorCode(int state);

  struct Model {
    std::vector<ChargeOffer> charge_list;
    // Absent until the first VIP answer of the run (counted as 0).
    std::optional<int> vip_times;
  };
  Model model;

  RechargeView* view() const { return view_.get(); }
  VIPView* vipView() const { return vipView_.get(); }
  CustomRechargeView* customView() const { return customView_.get(); }

 private:
  std::unique_ptr<RechargeView> view_;
  std::unique_ptr<VIPView> vipView_;
  std::unique_ptr<CustomRechargeView> customView_;
};

}  // namespace client
