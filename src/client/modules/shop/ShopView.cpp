/*
 * Draws the shop page from a ShopRecord and the role's values, and sends purchases and renewals
 * through the shop controller. Each shop answer reaches setInfo(), which lays out the tiles,
 * refreshes the role's money and restarts the countdown. When the countdown runs out, tick() asks
 * the shop again, and that answer starts the next round. Tiles are pooled: they are created on
 * demand, hidden when not needed and refilled by later answers. Renewing the shop and buying
 * everything ask for confirmation first.
 */
#include "client/modules/shop/ShopView.h"

#include <algorithm>
#include <string>

#include "client/ContextPlatform.h"
#include "client/common/Alert.h"
#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsUse.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/recharge/RechargeController.h"
#include "client/modules/recharge/VipPlate.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/role/RoleUtils.h"
#include "client/modules/shop/CurrencyIcon.h"
#include "client/modules/shop/ShopController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/DownTime.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/render/ArtLook.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

constexpr long long kTenThousandFrom = 100000000;
constexpr float kIconGap = 18;
constexpr int kCountdownColor = 2, kCountdownFontSize = 24;

}  // namespace

// Shortens only large amounts, cutting off the remainder: 99999999 is written in full, while
// 123456789 becomes 12345 followed by the unit text.
std::string shopCoins(long long coins, std::string_view tenThousand) {
  if (coins >= kTenThousandFrom) return std::to_string(coins / 10000) + std::string(tenThousand);
  return std::to_string(coins);
}

ShopView::ShopView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  addToUiGroup(root);
  grid_ = child<engine::ScrollView>(kGrid);
  time_ = child<engine::Label>(kTime);
  UITools& tools = uiToolsOf(ctx);
  // Wraps an action without arguments as a touch handler, dropping the widget and event type.
  auto tap = [](auto action) { return [action](engine::Widget&, engine::TouchEventType) { action(); }; };
  tools.initButtonEvent(*child<engine::Button>(kRecharge),
                        tap([this] { RechargeController::getInstance(this->ctx()).onEnter(); }));
  tools.initButtonEvent(*child<engine::Button>(kRenew), tap([this] { askRenew(); }));
  tools.initButtonEvent(*child<engine::Button>(kBuyAll), tap([this] { askBuyAll(); }));
  tools.initButtonEvent(*child<engine::Button>(kBuyCoins),
                        tap([this] { ShopController::getInstance(this->ctx()).openBuyView(); }));
  tools.initButtonEvent(*child<engine::Button>(kHelp),
                        tap([this] { sharedWidgets(this->ctx()).helpView().initInfo(kHelpPage); }));
}

ShopView::~ShopView() = default;

void ShopView::onEnter() {
  root()->bringToFront();
  BaseView::onEnter();
  setRoleValues();
}

void ShopView::onExit() {
  // Stopped on leaving, or a hidden page would go on counting and ask the server at zero.
  time_->stopActionByTag(kCountdownTag);
  BaseView::onExit();
}

// Reads the role afresh each time. After a purchase the controller has already stored the new
// money when the next shop answer leads here. With no role in play the old values stay.
void ShopView::setRoleValues() {
  const RoleVo* role = roleInPlay(ctx());
  if (role == nullptr) return;
  const RoleVo& vo = *role;
  RoleUtils::formatRoleLevel(*child<engine::Label>(kLevel), vo.turn, vo.turn_lv);
  std::string_view tenThousand = textsOf(ctx()).text("other_lang", "mainViewContent1").value_or("万");
  child<engine::Label>(kCoins)->setString(shopCoins(vo.coins, tenThousand));
  child<engine::Label>(kGolds)->setString(std::to_string(vo.golds));
  child<engine::ImageView>(kVip)->loadTexture(config::VipTables::imagePath(vo.vip_level));
  child<engine::ImageView>(kVip)->setArtLook(vipPlateLook(vo.vip_level));
  child<engine::ImageView>(kJob)->loadTexture("commonUI/res/role" + std::to_string(vo.job) + ".png");
}

void ShopView::setInfo(const ShopRecord& model) {
  child<engine::Label>(kLuck)->setString(std::to_string(model.luck_rate) + "%");
  // Hides the whole pool first, so tiles left over from a longer list do not stay on show.
  for (const auto& tile : tiles_) tile->node->setVisible(false);
  // Rounds up to whole rows: with 4 columns, 9 slots would give (9 + 3) / 4 = 3.
  std::size_t rows = (model.goods_list.size() + kColumns - 1) / kColumns;
  // Never less than the visible grid, so that a short list still starts at its top edge.
  float height = std::max(grid_->contentSize().height, (kTileHeight + kTileGap) * static_cast<float>(rows));
  grid_->setInnerContainerSize({grid_->contentSize().width, height});
  for (std::size_t i = 0; i < model.goods_list.size(); ++i) {
    Tile& tile = tileAt(i);
    auto column = static_cast<float>(i % kColumns);
    auto row = static_cast<float>(i / kColumns);
    // y grows upwards from the bottom of the container, so row 0 is placed one tile and gap below
    // the top, and later rows further down.
    tile.node->setPosition(column * (kTileWidth + kTileGap), height - (row + 1) * (kTileHeight + kTileGap));
    setTile(tile, model.goods_list[i]);
    tile.node->setVisible(true);
  }
  setRoleValues();
  showDownTime(model.refresh_time);
}

// Grows the pool until index exists and returns that tile. Handlers are attached once, at
// creation, and not on refilling.
ShopView::Tile& ShopView::tileAt(std::size_t index) {
  while (tiles_.size() <= index) {
    auto tile = std::make_unique<Tile>();
    tile->node = loadPart(kTileLayout);
    tile->name = child<engine::Label>(*tile->node, kTileName);
    tile->price = child<engine::Label>(*tile->node, kTilePrice);
    tile->priceIcon = child<engine::ImageView>(*tile->node, kTilePriceIcon);
    tile->badge = child<engine::ImageView>(*tile->node, kTileBadge);
    tile->buy = child<engine::Button>(*tile->node, kTileBuy);
    child<engine::ImageView>(*tile->node, kTileIcon)->setVisible(false);
    tile->cell = std::make_unique<GoodsItem>(ctx());
    child<engine::Node>(*tile->node, kTileCell)->addChild(tile->cell->root);
    // The handlers keep this pointer. It stays valid while tiles_ grows because the vector moves
    // the unique_ptrs and not the tiles. They read held->slot at the moment of the tap, so a
    // reused tile acts on the slot it shows now.
    Tile* held = tile.get();
    tile->cell->setClickFun([this, held](engine::Widget&, engine::TouchEventType) { openItem(held->slot); });
    uiToolsOf(ctx()).initButtonEvent(*tile->buy,
                                     [this, held](engine::Widget& touched, engine::TouchEventType) {
                                       // Ignores a touch on a button that isInScroll() does not
                                       // place within the grid.
                                       if (!UITools::isInScroll(*grid_, touched)) return;
                                       ShopController::getInstance(ctx()).request26001({held->slot.index});
                                     });
    grid_->addContentChild(tile->node);
    tiles_.push_back(std::move(tile));
  }
  return *tiles_[index];
}

void ShopView::setTile(Tile& tile, const ShopSlot& slot) {
  tile.slot = slot;
  // The badge shows whole tenths of the full price: 80 and 85 percent both give 8. Full price (100
  // gives 10) and anything under 10 percent (gives 0) show no badge.
  int badge = slot.percent / 10;
  tile.badge->setVisible(badge != 10 && badge != 0);
  if (badge != 10 && badge != 0) {
    tile.badge->loadTexture("shop/res/" + std::to_string(badge) + "per.png");
    tile.badge->setArtLook(engine::captionLook(std::to_string(badge) + "折"));  // the art carries "8折"
  }
  std::optional<config::Goods> row = GoodsUtils::getInstance(ctx()).getGoodsInfoByTypeId(slot.type_id);
  tile.name->setString(row ? row->goods_name : "");
  if (row) {
    tile.cell->setBaseGoodsInfo(BaseGoods{*row, slot.num});
  } else {
    // A type_id without a goods row clears the cell and the name, so a reused tile does not keep
    // the previous goods.
    tile.cell->setBaseGoodsInfo(std::nullopt);
  }
  tile.price->setString(std::to_string(slot.price));
  tile.priceIcon->loadTexture(slot.price_type == 1 ? "commonUI/res/coin.png" : "commonUI/res/gold.png");
  tile.priceIcon->setArtLook(currencyIconLook(slot.price_type == 1 ? Currency::Coins : Currency::Diamonds));
  // Has to follow setString(), as it uses the width of the new price text. A price at x 100 and 60
  // wide puts the icon at 178.
  tile.priceIcon->setPositionX(tile.price->position().x + tile.price->contentSize().width + kIconGap);
}

void ShopView::openItem(const ShopSlot& slot) {
  std::optional<config::Goods> row = GoodsUtils::getInstance(ctx()).getGoodsInfoByTypeId(slot.type_id);
  // Goods missing from the table open no popup.
  if (!row) return;
  GoodsUse& popup = BagController::getInstance(ctx()).goodsUse();
  popup.setShopItemInfo(ShopEntry{slot.index, slot.price, slot.price_type, slot.percent});
  popup.setGoodsInfo(BaseGoods{*row, slot.num}, GoodsUse::kBuy);
}

// Restarts the countdown from the given seconds; a negative value counts as 0. The first tick runs
// at once, so 3 seconds show as 2 immediately, 1 and 0 follow a second apart, and the shop is
// asked at the third second.
void ShopView::showDownTime(int seconds) {
  // Without this, each new shop answer would add another countdown and count_ would fall several
  // times a second.
  time_->stopActionByTag(kCountdownTag);
  time_->setTextColor(ColorUtils::engineColor(kCountdownColor));
  time_->setFontSize(kCountdownFontSize);
  count_ = std::max(0, seconds);
  tick();
  auto repeat =
      engine::repeatForever(engine::sequenceOf(engine::delayTime(1), engine::callFunc([this] { tick(); })));
  repeat->setTag(kCountdownTag);
  time_->runAction(std::move(repeat));
}

void ShopView::tick() {
  if (count_ > 0) {
    --count_;
    std::string_view format = textsOf(ctx()).text("shop_lang", "content2").value_or("%s");
    time_->setString(fillText(format, formatDownTime(count_)));
    return;
  }
  // A shop that answers again with no time left is asked once a second at most.
  double now = directorOf(ctx()).now();
  // A negative lastAsk_ means no ask so far. Returning here leaves the repeating action running,
  // so the next tick tries again: an answer with no time left that comes 0.2 seconds after the
  // last ask is skipped, and the tick at 1.2 asks. The small tolerance lets ticks one second apart
  // pass despite rounding.
  if (lastAsk_ >= 0 && now - lastAsk_ < 1 - 1e-6) return;
  lastAsk_ = now;
  time_->stopActionByTag(kCountdownTag);
  ShopController::getInstance(ctx()).request26000();
}

void ShopView::askRenew() {
  const std::optional<ShopRecord>& model = ShopController::getInstance(ctx()).model;
  // The cost is read when the question opens; the renewal request itself carries no price.
  int cost = model ? model->refresh_cost : 0;
  std::string_view format = textsOf(ctx()).text("shop_lang", "content1").value_or("%s");
  AlertOptions options;
  options.content = fillText(format, ColorUtils::formatRichText(kRenewColor, std::to_string(cost)));
  options.title = "刷新商城";
  options.type = 2;
  options.confirm = [this] { ShopController::getInstance(ctx()).request26002(); };
  alertOf(ctx()).showAlert(std::move(options));
}

void ShopView::askBuyAll() {
  if (!ShopController::getInstance(ctx()).model) return;  // nothing to buy before the first answer
  AlertOptions options;
  options.content = std::string("是否购买所有商品？");
  options.title = "提示";
  // buyAll() collects the slots when confirmed, so it buys those of the latest answer, even if the
  // shop changed while the question was open.
  options.confirm = [this] { ShopController::getInstance(ctx()).buyAll(); };
  options.key = "shop_buy_all";
  alertOf(ctx()).showAlert(std::move(options));
}

}  // namespace client
