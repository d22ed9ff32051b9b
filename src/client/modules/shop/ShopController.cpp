/*
 * Holds the last shop answer and passes it to the shop page and the coin popup, which are created
 * on first opening and then kept. Purchases follow one loop: a request goes out, its answer
 * updates the role's money and fires the money event, and a success sends 26000 again.
 * response26000() then replaces the model and refreshes whichever views exist. A refused purchase
 * shows an error text and leaves the model as it was.
 */
#include "client/modules/shop/ShopController.h"

#include <algorithm>

#include "client/base/ModulesManager.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/activity/FloatingText.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/role/RoleEvents.h"
#include "client/modules/shop/BuyGoldsView.h"
#include "client/modules/shop/ShopView.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "support/Console.h"

namespace client {
namespace {

constexpr int kCritColor = 6, kCritFontSize = 32;
constexpr int kCoinColor = 12, kCoinFontSize = 28;

}  // namespace

ShopController::ShopController(ClientContext& ctx) : Controller(ctx) {
  on(&ShopController::response26000);
  on(&ShopController::response26001);
  on(&ShopController::response26002);
  on(&ShopController::response26003);
}

// Defined here because the header only declares the two view classes, and their unique_ptr members
// need the complete types to delete them.
ShopController::~ShopController() = default;

void ShopController::onEnter() {
  if (!view_) view_ = std::make_unique<ShopView>(ctx());
  view_->onEnter();
  request26000();
  // The other views are closed before this one joins the open list; the other way round the shop
  // would be on the list being closed.
  modulesOf(ctx()).closeAllView();
  modulesOf(ctx()).addOpenList(view_.get());
}

void ShopController::onExit() {
  if (view_) view_->onExit();
}

void ShopController::openBuyView() {
  if (!buyView_) buyView_ = std::make_unique<BuyGoldsView>(ctx());
  buyView_->onEnter();
}

void ShopController::request26001(const std::vector<int>& indexes) {
  ShopBuyRequest request;
  for (int index : indexes) request.indexes.push_back({static_cast<std::int8_t>(index)});
  console::print("send to Game 26001");
  for (int index : indexes) console::print("index:" + std::to_string(index));
  send(request);
}

void ShopController::buyAll() {
  if (!model) return;
  std::vector<int> indexes;
  for (const ShopSlot& slot : model->goods_list) indexes.push_back(slot.index);
  request26001(indexes);
}

// Gives 0 before the first answer as well, so a result above 0 also tells callers that model is
// set.
int ShopController::purchasesLeft() const {
  return model ? std::max(0, static_cast<int>(model->least_num)) : 0;
}

void ShopController::setMoney(std::uint32_t coins, std::optional<std::uint32_t> golds) {
  if (RoleController* role = RoleController::Instance(ctx())) {
    role->setCoins(coins);
    if (golds) role->setGolds(*golds);
  }
  // Fired after the role has its new values, so that listeners reading the role see the new
  // amounts.
  globalEventsOf(ctx()).fire(GlobalEventType::COIN_AND_GOLD_UPDATE);
}

void ShopController::response26000(const ShopRecord& answer) {
  model = answer;
  // The model is replaced before this, because the coin popup reads it from the controller instead
  // of taking it as an argument.
  if (view_) view_->setInfo(*model);
  if (buyView_) buyView_->setInfo();
}

void ShopController::response26001(const ShopBuyAnswer& answer) {
  // Runs before the result check, since the answer carries the current totals even when the
  // purchase was refused.
  setMoney(answer.coins, answer.golds);
  if (answer.result != 1) return showResultText(ctx(), "shop_lang", "error", answer.result);
  request26000();
  // The bought goods are not taken from the answer; the bag is asked for again instead.
  BagController::getInstance(ctx()).request15001(GlobalConfigType::LOCATION_BAG);
}

void ShopController::response26002(const ShopRenewAnswer& answer) {
  // A renewal answer carries no coins, so this sets the diamonds alone instead of going through
  // setMoney().
  if (RoleController* role = RoleController::Instance(ctx())) role->setGolds(answer.golds);
  globalEventsOf(ctx()).fire(GlobalEventType::COIN_AND_GOLD_UPDATE);
  if (answer.result != 1) return showResultText(ctx(), "shop_lang", "error", answer.result);
  request26000();
}

void ShopController::response26003(const CoinBuyAnswer& answer) {
  setMoney(answer.coins, answer.golds);
  if (answer.result != 1) return showResultText(ctx(), "shop_lang", "error", answer.result);
  std::vector<MessageLine> lines;
  for (const CoinBuyRow& purchase : answer.purchases) {
    // One message can cover up to ten purchases, each with its own line. A rate of 1 names only
    // the coins; a rate of 2 or more puts the rate before the coins, in a larger font and another
    // colour, so the content3 text must keep that order.
    if (purchase.rate > 1) {
      std::string_view format = textsOf(ctx()).text("shop_lang", "content3").value_or("%s %s");
      lines.push_back({fillText(format, purchase.rate, purchase.coins), ColorUtils::getc4bColor(kCritColor),
                       kCritFontSize});
    } else {
      std::string_view format = textsOf(ctx()).text("shop_lang", "content4").value_or("%s");
      lines.push_back({fillText(format, purchase.coins), ColorUtils::getc4bColor(kCoinColor), kCoinFontSize});
    }
  }
  request26000();
  if (!lines.empty()) messageOf(ctx()).showMsgs(std::move(lines));
}

}  // namespace client
