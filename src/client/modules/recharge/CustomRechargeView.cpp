/*
 * Runs the dialog in which a player types an amount to top up. The constructor loads the layout
 * and wires both buttons, each opening stores the offer to buy against, and charge() checks the
 * typed text before it passes the amount and the offer's id to RechargeController. The minimum is
 * read once from the build settings, so the prompt and the check use the same number.
 */
#include "client/modules/recharge/CustomRechargeView.h"

#include <charconv>

#include "client/core/BuildSettings.h"
#include "client/modules/activity/FloatingText.h"
#include "client/modules/recharge/RechargeController.h"
#include "client/modules/recharge/RechargeView.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"

namespace client {

int leastFreeAmount(const BuildSettings& build) { return build.VARNOLT_SDK_TYPE == "ios" ? 1000 : 2000; }

// Trims spaces, then requires the number to fill the rest: " 2500 " gives 2500, while "25.5" stops
// at the dot and gives nothing. A value too large for int comes back as an error.
std::optional<int> wholeAmount(std::string_view typed) {
  std::size_t first = typed.find_first_not_of(' ');
  std::size_t last = typed.find_last_not_of(' ');
  // Must precede substr, which would throw on npos.
  if (first == std::string_view::npos) return std::nullopt;
  typed = typed.substr(first, last - first + 1);
  int amount = 0;
  auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), amount);
  // from_chars accepts a minus sign, so it is refused here, "-0" included.
  if (error != std::errc() || end != typed.data() + typed.size() || typed.front() == '-') return std::nullopt;
  return amount;
}

CustomRechargeView::CustomRechargeView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, 1);
  amount_ = child<engine::TextField>(kAmount);
  badge_ = child<engine::ImageView>(kBadge);
  least_price_ = leastFreeAmount(buildOf(ctx));
  child<engine::Label>(kPrompt)->setString("请输入充值金额，最少" + std::to_string(least_price_));
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kCharge),
                                 [this](engine::Widget&, engine::TouchEventType) { charge(); });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kCancel),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
}

void CustomRechargeView::onEnter(const ChargeOffer& offer) {
  offer_ = offer;
  showBonusBadge(*badge_, offer.per);
  UITools::showAnimate(*root());
  root()->bringToFront();
  BaseView::onEnter();
}

void CustomRechargeView::charge() {
  std::optional<int> amount = wholeAmount(amount_->text());
  // A refused amount leaves the dialog open for another try.
  if (!amount) return showFloating(ctx(), kNotAnAmount);
  if (*amount < least_price_) return showFloating(ctx(), kBelowMinimum + std::to_string(least_price_));
  RechargeController::getInstance(ctx()).charge(*amount, offer_.id, std::nullopt);
  onExit();
}

}  // namespace client
