/*
 * Shows the coin-buying offer held in the shop controller's model and turns button taps into coin
 * purchase requests. The view keeps no offer data of its own: setInfo() runs on opening and again
 * when the controller receives a new shop answer. Buying one is sent at once, while buying more
 * goes through askMore() and a confirmation that names the price.
 */
#include "client/modules/shop/BuyGoldsView.h"

#include <string>

#include "client/common/Alert.h"
#include "client/modules/activity/FloatingText.h"
#include "client/modules/shop/ShopController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {
// Code for the message shown when no purchases are left; it is looked up in the same error table
// as the result codes of the server's shop answers.
constexpr int kNoneLeft = 5;
}  // namespace

BuyGoldsView::BuyGoldsView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, 1);
  UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(kClose),
                        [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  tools.initButtonEvent(*child<engine::Button>(kBuy), [this](engine::Widget&, engine::TouchEventType) {
    ShopController::getInstance(this->ctx()).request26003(1);
  });
  tools.initButtonEvent(*child<engine::Button>(kBuyMore),
                        [this](engine::Widget&, engine::TouchEventType) { askMore(); });
}

engine::Button& BuyGoldsView::buyMore() const { return *child<engine::Button>(kBuyMore); }

void BuyGoldsView::onEnter() {
  UITools::showAnimate(*root());
  root()->bringToFront();
  BaseView::onEnter();
  setInfo();
}

void BuyGoldsView::setInfo() {
  ShopController& shop = ShopController::getInstance(ctx());
  // Before the first shop answer the texts stay as they are; the answer itself calls this method
  // again.
  if (!shop.model) return;
  const ShopRecord& model = *shop.model;
  int left = shop.purchasesLeft();
  child<engine::Label>(kVipLine)->setString("您当前等级为VIP" + std::to_string(model.vip_level) +
                                            "，每日可以购买" + std::to_string(model.buy_num) + "次");
  child<engine::Label>(kLeft)->setString("剩余购买次数：" + std::to_string(left));
  child<engine::Label>(kCoins)->setString("金币：" + std::to_string(model.get_coins));
  child<engine::Label>(kPrice)->setString("售价：" + std::to_string(model.need_golds) + "钻石");
  buyMore().setTitleText(left >= kTen ? "购买十次" : "购买全部");
}

void BuyGoldsView::askMore() {
  ShopController& shop = ShopController::getInstance(ctx());
  int left = shop.purchasesLeft();
  // With 12 left this buys 10 at need_golds_10; with 3 left it buys 3 at need_golds_all. The
  // caption set in setInfo() uses the same limit, so the two must change together.
  int times = left >= kTen ? kTen : left;
  if (times == 0) return showResultText(ctx(), "shop_lang", "error", kNoneLeft);
  // The model can be read unchecked here: purchasesLeft() gives 0 without one, and 0 has already
  // returned above.
  int price = times == kTen ? shop.model->need_golds_10 : shop.model->need_golds_all;
  AlertOptions options;
  options.content =
      ColorUtils::formatRichText(1, "是否消耗 ") + ColorUtils::formatRichText(9, std::to_string(price)) +
      ColorUtils::formatRichText(1, " 钻石，购买金币 ") +
      ColorUtils::formatRichText(12, std::to_string(times)) + ColorUtils::formatRichText(1, " 次？");
  options.title = "购买";
  options.type = 2;
  // times is captured by value, so the request matches the number in the question even if a new
  // shop answer arrives while it is open.
  options.confirm = [this, times] { ShopController::getInstance(ctx()).request26003(times); };
  alertOf(ctx()).showAlert(std::move(options));
}

}  // namespace client
