#pragma once
// The free-amount dialog: the player types an amount of whole yuan of at
// least the build's minimum and hands it to the channel with the free-amount
// offer. The input keeps what was typed between openings.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/base/ScreenBase.h"
#include "client/modules/recharge/RechargeRecords.h"

namespace engine {
class ImageView;
class TextField;
}  // namespace engine

namespace client {

struct BuildSettings;

class CustomRechargeView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "recharge/custom.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kAmount{"Panel_1/TextField_amount"},
      kCharge{"Panel_1/Button_charge"}, kCancel{"Panel_1/Button_cancel"}, kPrompt{"Panel_1/Text_prompt"},
      kBadge{"Panel_1/Image_badge"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kAmount, kCharge, kCancel, kPrompt, kBadge};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"CustomRechargeView", kLayouts};

  static constexpr const char* kNotAnAmount = "请输入正确金额";
  static constexpr const char* kBelowMinimum = "大额充值金额最少";

  explicit CustomRechargeView(ClientContext& ctx);

  // Keeps `offer` (the free-amount offer) and shows the dialog with its bonus badge.
  void onEnter(const ChargeOffer& offer);
  void onEnter() override { BaseView::onEnter(); }
  engine::TextField& amount() const { return *amount_; }

 private:
  void charge();

  ChargeOffer offer_;
  int least_price_ = 0;
  std::shared_ptr<engine::TextField> amount_;
  std::shared_ptr<engine::ImageView> badge_;
};

// The least free amount of the build's channel kind: "ios" 1000, any other 2000 (the android one).
int leastFreeAmount(const BuildSettings& build);
// The amount typed, when it is a whole number of yuan that a 32-bit amount holds; else nothing.
std::optional<int> wholeAmount(std::string_view typed);

}  // namespace client
