/*
 * Shows the honour shop and turns its buttons into requests. initInfo takes a shop record, keeps a
 * copy for the refresh question and fills slots that slotAt builds on first need and later records
 * reuse. The buy and refresh handlers only send through ArenaController, so the goods shown stay
 * as they are until initInfo runs again.
 */
#include "client/modules/arena/ArenaShop.h"

#include "client/common/Alert.h"
#include "client/modules/arena/ArenaController.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsUse.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace client {

ArenaShop::ArenaShop(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  engine::Node& panel = *child<engine::Node>(kPanel);
  honor_ = child<engine::Label>(panel, kHonor);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(panel, kClose),
                                 [this](engine::Widget&, auto) { onExit(); });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(panel, kRefresh),
                                 [this](engine::Widget&, auto) { confirmRefresh(); });
  UITools::showAnimate(*root);
}

ArenaShop::~ArenaShop() = default;

void ArenaShop::onEnter() {
  root()->setVisible(true);
  UITools::showAnimate(*root());
}

void ArenaShop::confirmRefresh() {
  // Before the first record there is no refresh cost to put in the question.
  if (!vo_) return;
  AlertOptions options;
  options.type = 2;
  options.title = "提示";
  options.content = ColorUtils::formatRichText(1, "是否消耗") +
                    ColorUtils::formatRichText(2, std::to_string(vo_->refresh_cost)) +
                    ColorUtils::formatRichText(1, "荣誉，刷新荣誉商店？");
  // Captures the context rather than this, so confirming does not depend on the shop object.
  options.confirm = [&ctx = ctx()] { ArenaController::getInstance(ctx).request21012(); };
  alertOf(ctx()).showAlert(std::move(options));
}

void ArenaShop::initInfo(const ArenaShopRecord& shop) {
  vo_ = shop;
  honor_->setString(std::to_string(shop.honor));
  for (std::size_t i = 0; i < kSlots; ++i) {
    // A shorter list hides the slots it does not fill instead of destroying them: with 4 goods,
    // indexes 4 and 5 are hidden. Goods past the sixth are not shown.
    if (i >= shop.info.size()) {
      if (slots_[i]) slots_[i]->node->setVisible(false);
      continue;
    }
    Slot& slot = slotAt(i);
    slot.vo = shop.info[i];
    slot.node->setVisible(true);
    fillSlot(slot);
  }
}

ArenaShop::Slot& ArenaShop::slotAt(std::size_t index) {
  if (slots_[index]) return *slots_[index];
  auto slot = std::make_unique<Slot>();
  slot->node = loadPart(kSlotLayout);
  // Three columns 196 apart and rows 260 apart going down: index 4 is column 1 of row 1, at (210,
  // 20).
  slot->node->setPosition(14 + 196.0f * static_cast<float>(index % 3),
                          280 - 260.0f * static_cast<float>(index / 3));
  child<engine::Node>(*child<engine::Node>(kPanel), kContainer)->addChild(slot->node);
  child<engine::Node>(*slot->node, kSlotIcon)->setVisible(false);
  child<engine::Node>(*slot->node, kSlotPriceIcon)->setVisible(false);
  child<engine::Node>(*slot->node, kSlotBadge)->setVisible(false);
  slot->cell = std::make_unique<GoodsItem>(ctx());
  child<engine::Node>(*slot->node, kSlotCell)->addChild(slot->cell->root);
  // The handlers keep the slot's address. It stays valid when the unique_ptr moves into slots_,
  // and they read vo at the press, so a refilled slot buys its current goods.
  Slot* raw = slot.get();
  slot->cell->setClickFun([this, raw](engine::Widget&, engine::TouchEventType) { openItem(raw->vo); });
  uiToolsOf(ctx()).initButtonEvent(
      *child<engine::Button>(*slot->node, kSlotBuy),
      [raw, this](engine::Widget&, auto) { ArenaController::getInstance(ctx()).request21011(raw->vo.id); });
  slots_[index] = std::move(slot);
  return *slots_[index];
}

void ArenaShop::fillSlot(Slot& slot) {
  child<engine::Label>(*slot.node, kSlotName)->setString(slot.vo.name);
  child<engine::Label>(*slot.node, kSlotCost)->setString(std::to_string(slot.vo.price) + "荣誉");
  std::optional<config::Goods> row = GoodsUtils::getInstance(ctx()).getGoodsInfoByTypeId(slot.vo.type);
  // Slots are reused, so a type without a catalogue row must pass nullopt rather than leave the
  // cell with the previous goods.
  if (row)
    slot.cell->setBaseGoodsInfo(BaseGoods{*row, slot.vo.num});
  else
    slot.cell->setBaseGoodsInfo(std::nullopt);
}

void ArenaShop::openItem(const ArenaShopSlot& vo) {
  std::optional<config::Goods> row = GoodsUtils::getInstance(ctx()).getGoodsInfoByTypeId(vo.type);
  if (!row) return;
  BagController::getInstance(ctx()).goodsUse().setGoodsInfo(BaseGoods{*row, vo.num}, GoodsUse::kLook);
}

}  // namespace client
