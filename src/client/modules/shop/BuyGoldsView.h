#pragma once
// The coin-buying popup: the VIP line, the purchases left, the coins and the
// price of one purchase, and the buy-one and buy-ten (or buy-all) buttons,
// always from the last shop answer.

#include "client/base/ScreenBase.h"

namespace engine {
class Button;
}  // namespace engine

namespace client {

class BuyGoldsView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "recharge/buyGolds.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kClose{"Panel_1/Button_close"}, kVipLine{"Panel_1/Text_vip"},
      kLeft{"Panel_1/Text_left"}, kCoins{"Panel_1/Text_coins"}, kPrice{"Panel_1/Text_price"},
      kBuy{"Panel_1/Button_buy"}, kBuyMore{"Panel_1/Button_buyMore"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kClose, kVipLine, kLeft,
                                               kCoins, kPrice, kBuy,     kBuyMore};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"BuyGoldsView", kLayouts};

  static constexpr int kTen = 10;

  explicit BuyGoldsView(ClientContext& ctx);

  void onEnter() override;
  // The texts from the last shop answer (empty before the first).
  void setInfo();
  engine::Button& buyMore() const;

 private:
  void askMore();
};

}  // namespace client
