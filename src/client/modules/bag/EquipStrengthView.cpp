/*
 * Shows one item with the gain and price of its next strengthening step, and sends the request for
 * that step. setInfo draws the item and asks for the cost; the answer arrives later as an event,
 * and onCost fills the three lines. A strengthening result that carries an item goes back through
 * setInfo, so the cost of the following step is asked at once. The pet must be set before setInfo,
 * which passes its job to the panel.
 */
#include "client/modules/bag/EquipStrengthView.h"

#include <algorithm>

#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/BagUtils.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

constexpr int kWhite = 1;
constexpr int kRed = 6;

// Without a role in play the player counts as having 0 coins, so any positive price is shown in
// red.
long long roleCoins(ClientContext& ctx) {
  const RoleVo* role = roleInPlay(ctx);
  return role ? role->coins : 0;
}

std::string text(ClientContext& ctx, std::string_view key) {
  return std::string(textsOf(ctx).text("goodsInfo_lang", key).value_or(""));
}

}  // namespace

EquipStrengthView::EquipStrengthView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  scroll_ = child<engine::ScrollView>(kScroll);
  gain_ = child<engine::Label>(kGain);
  stones_ = child<engine::Label>(kStones);
  coins_ = child<engine::Label>(kCoins);
  selfEquip = std::make_unique<GoodsInfo>(ctx, nullptr, 1);
  selfEquip->showGemProp(true);
  selfEquip->setGoodsPos(-80, -56);
  scroll_->addContentChild(selfEquip->root);
  UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent2(*child<engine::ImageView>(kPanel),
                         [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  tools.initButtonEvent(*child<engine::Button>(kStrengthen),
                        [this](engine::Widget&, engine::TouchEventType) { strengthen(); });
  tools.initButtonEvent(*child<engine::Button>(kClose),
                        [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  EventSystem& events = BagController::getInstance(ctx).bagEventDispatcher;
  bindings_ +=
      events.bind(BagEventType::EQUIP_STRENGTH_NEED, [this](const StrengthNeed& need) { onCost(need); });
  bindings_ += events.bind(BagEventType::EQUIP_STRENGTH,
                           [this](const StrengthResult& result) { onStrengthened(result); });
  UITools::showAnimate(*root);
  ScreenBase::onEnter();
}

// A screen already on view is left alone, so opening it again does not replay the fade.
void EquipStrengthView::onEnter() {
  if (isShown()) return;
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
}

void EquipStrengthView::setInfo(const GoodsPtr& item, int mode) {
  selfEquipInfo = item;
  type = mode;
  BagController& bag = BagController::getInstance(ctx());
  // The bag model's stone count is used when it has one; otherwise the stones in the bag are
  // counted. It is stored before the cost is requested because onCost compares the price with it.
  bagStoneNum = bag.model.bagStoneNum ? *bag.model.bagStoneNum
                                      : BagUtils::getBagGoodsNumByTypeId(ctx(), BagUtils::STRENGTH_STONE);
  // The panel has a pet type of its own, of which the job is the one value filled in.
  selfEquip->setPetEquipInfo(petInfo ? std::optional<GoodsInfo::PetInfo>(GoodsInfo::PetInfo{petInfo->pet_job})
                                     : std::nullopt);
  selfEquip->setGoodsInfo(item);
  if (item) bag.request16021(item->key());
  sizeArea();
}

// Keeps the panel 26 below the top of the inner area whatever its length. A text height of 400
// gives an area of 420 with the panel at 394; a text height of up to 300 fits the fixed 320, with
// the panel at 320 - 26 = 294.
void EquipStrengthView::sizeArea() {
  float height = selfEquip->getTextHeight() + 20;
  if (height > kAreaHeight) {
    scroll_->setInnerContainerSize({kAreaWidth, height});
    selfEquip->getRoot().setPosition(150, height - 26);
  } else {
    scroll_->setInnerContainerSize({kAreaWidth, kAreaHeight});
    selfEquip->getRoot().setPosition(150, 294);
  }
  // The inner size may just have changed, so the view goes back to the item's title.
  scroll_->jumpToTop();
}

void EquipStrengthView::onCost(const StrengthNeed& need) {
  gain_->setString(fillText(text(ctx(), "strength2"), need.add) + "%");
  stones_->setString(fillText(text(ctx(), "strength3"), need.stoneNum, bagStoneNum));
  // Holding exactly the needed amount is enough: 5 of 5 stones stays white, 4 of 5 turns red. The
  // coins below follow the same rule.
  stones_->setTextColor(ColorUtils::engineColor(bagStoneNum < need.stoneNum ? kRed : kWhite));
  long long coins = roleCoins(ctx());
  coins_->setString(fillText(text(ctx(), "strength4"), need.coins, coins));
  coins_->setTextColor(ColorUtils::engineColor(coins < need.coins ? kRed : kWhite));
}

void EquipStrengthView::onStrengthened(const StrengthResult& result) {
  // A result without an item leaves the screen as it is, with the last item and cost.
  if (!result.equipInfo) return;
  setInfo(result.equipInfo, type);
}

void EquipStrengthView::strengthen() {
  // Sends just the item's id and changes nothing here; the display waits for the result event.
  if (selfEquipInfo) BagController::getInstance(ctx()).request16020(selfEquipInfo->id);
}

}  // namespace client
