#pragma once
// The item shop and coin buying: the shop model (26000, replaced whole by
// each answer), buying slots, renewing them for diamonds and buying coins.
// Every answer that spends sets the role's coins and diamonds; a success asks
// the shop again. The shop page is a full page on the open-view list.

#include <memory>
#include <optional>
#include <vector>

#include "client/base/Controller.h"
#include "client/modules/shop/ShopRecords.h"

namespace client {

class BuyGoldsView;
class ShopView;

class ShopController : public Controller<ShopController> {
 public:
  explicit ShopController(ClientContext& ctx);
  ~ShopController() override;
  const char* className() const override { return "ShopController"; }

  // Opens the shop page (closing the other open views) and asks the shop.
  void onEnter() override;
  void onExit() override;
  void openBuyView();

  void request26000() { send<26000>(ShopRequest{}); }
  // Buys the slots of these indexes in one message.
  void request26001(const std::vector<int>& indexes);
  // Buys every slot of the shop shown; nothing before the first shop answer.
  void buyAll();
  void request26002() { send<26002>(ShopRequest{}); }
  void request26003(int times) { send(CoinBuyRequest{static_cast<std::int8_t>(times)}); }

  void response26000(const ShopRecord& answer);
  void response26001(const ShopBuyAnswer& answer);
  void response26002(const ShopRenewAnswer& answer);
  void response26003(const CoinBuyAnswer& answer);

  // The coin purchases left today (a count below 0 counts as 0).
  int purchasesLeft() const;

  // The last shop answer; nothing before the first.
  std::optional<ShopRecord> model;
  ShopView* view() const { return view_.get(); }
  BuyGoldsView* buyView() const { return buyView_.get(); }

 private:
  void setMoney(std::uint32_t coins, std::optional<std::uint32_t> golds);
  std::unique_ptr<ShopView> view_;
  std::unique_ptr<BuyGoldsView> buyView_;
};

}  // namespace client
