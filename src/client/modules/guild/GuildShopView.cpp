/*
 * Fills the shop page from the controller's model and turns taps into requests. Entering the page
 * asks for the stock with 18007; the GUILD_SHOW_INFO event then brings the costs and triggers
 * refresh, which reads stock and contribution from the model. Refreshing and upgrading first pass
 * through a confirmation built by ask, whereas buying an entry sends its request at once. The
 * costs remembered from the event gate both questions.
 */
#include "client/modules/guild/GuildShopView.h"

#include "client/common/Alert.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/guild/GuildController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

constexpr int kLineSize = 20;

// A missing key gives an empty string instead of an error.
std::string guildText(ClientContext& ctx, const char* key) {
  return std::string(textsOf(ctx).text("guild_lang", key).value_or(""));
}

}  // namespace

GuildShopItem::GuildShopItem(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  loadLayout(kLayout);
  cell_ = std::make_unique<GoodsItem>(ctx);
  child<engine::Node>(kCell)->addChild(cell_->root);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kBuy),
                                 [this](engine::Widget&, engine::TouchEventType) { buy(); });
}

GuildShopItem::~GuildShopItem() = default;

// Keeps a copy of the entry, because buy later sends its typeId. A type unknown to the goods table
// clears the cell and the name but still shows the price.
void GuildShopItem::setItemInfo(const GuildShopVo& entry) {
  entry_ = entry;
  std::optional<config::Goods> goods = GoodsUtils::getInstance(ctx()).getGoodsInfoByTypeId(entry.typeId);
  if (goods)
    cell_->setBaseGoodsInfo(BaseGoods{*goods, std::nullopt, 0, 0});
  else
    cell_->setBaseGoodsInfo(std::nullopt);
  child<engine::Label>(kName)->setString(goods ? goods->goods_name : "");
  child<engine::Label>(kPrice)->setString(std::to_string(entry.needBuild));
}

std::string GuildShopItem::name() const { return child<engine::Label>(kName)->text(); }
std::string GuildShopItem::price() const { return child<engine::Label>(kPrice)->text(); }

void GuildShopItem::buy() { GuildController::getInstance(ctx()).request18009(entry_.typeId); }

GuildShopView::GuildShopView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  child<engine::Label>(kText[0])->setString(guildText(ctx, "content16"));
  child<engine::Label>(kText[1])->setString(guildText(ctx, "content17"));
  child<engine::Button>(kButton[3])->setTitleText(guildText(ctx, "content15"));
  for (int i = 0; i < 4; ++i) {
    const int number = i + 1;
    uiToolsOf(ctx).initButtonEvent(
        *child<engine::Button>(kButton[i]),
        [this, number](engine::Widget&, engine::TouchEventType) { btnHandler(number); });
  }
  EventSystem& guild = GuildController::getInstance(ctx).guildDispatcher;
  bindings_ += guild.bind(GuildEventType::GUILD_SHOW_INFO,
                          [this](const std::optional<GuildEventType::ShopCosts>& costs) {
                            // An event without costs leaves the last known ones in place, so the
                            // refresh and upgrade buttons go on working.
                            if (costs) data_ = costs;
                            refresh();
                          });
  bindings_ += guild.bind(GuildEventType::GUILD_VIEW, [this] {
    // Written with this-> because the constructor's parameter hides the member function of the
    // same name.
    const auto& vo = GuildController::getInstance(this->ctx()).model.guildVo;
    showOwn(vo ? vo->guildOwnBuild : 0);
  });
  const auto& vo = GuildController::getInstance(ctx).model.guildVo;
  showOwn(vo ? vo->guildOwnBuild : 0);
  root->setVisible(false);
}

GuildShopView::~GuildShopView() = default;

void GuildShopView::onEnter() {
  BaseView::onEnter();
  UITools::showAnimate(*root());
  GuildController::getInstance(ctx()).request18007();
}

std::string GuildShopView::text(int i) const { return child<engine::Label>(kText[i - 1])->text(); }
std::string GuildShopView::level() const { return child<engine::Label>(kLevel)->text(); }

// The contribution comes from the caller, since refresh takes it from the model's ownBuild and the
// GUILD_VIEW handler from the guild record. The shop level is read from the guild record in both
// cases, 0 without one.
void GuildShopView::showOwn(int contribution) {
  child<engine::Label>(kText[2])->setString(std::to_string(contribution));
  const auto& vo = GuildController::getInstance(ctx()).model.guildVo;
  child<engine::Label>(kLevel)->setString(fillText(guildText(ctx(), "content20"), vo ? vo->guildShopLv : 0));
}

void GuildShopView::refresh() {
  const GuildController::Model& model = GuildController::getInstance(ctx()).model;
  showOwn(model.ownBuild.value_or(0));
  const auto& stock = model.guildShopList;
  // An empty stock changes only the contribution and level; the cells stay as they were.
  if (stock.empty()) return;
  for (std::size_t i = 0; i < stock.size(); ++i) {
    // Cells are created only when the stock outgrows the existing ones and are then reused in
    // order.
    if (i == cells_.size()) {
      cells_.push_back(std::make_unique<GuildShopItem>(ctx()));
      child<engine::Node>(kGrid)->addChild(cells_.back()->root());
    }
    GuildShopItem& cell = *cells_[i];
    cell.setItemInfo(stock[i]);
    // Three to a row, going down: entry 4 gives column 1 and row 1, so it sits at x 197, y -260.
    cell.root()->setPosition(kColumnGap * static_cast<float>(i % 3), -kRowGap * static_cast<float>(i / 3));
    cell.root()->setVisible(true);
  }
  // After a stock of 6, one of 4 hides cells 4 and 5 but keeps them for later.
  for (std::size_t i = stock.size(); i < cells_.size(); ++i) cells_[i]->root()->setVisible(false);
}

// Shows cost and held amount as text and does not compare them, so the question appears even when
// the funds fall short.
void GuildShopView::ask(int cost, const char* first, const char* second, const char* third, int held,
                        void (GuildController::*send)()) {
  ClientContext& c = ctx();
  AlertOptions options;
  options.type = 2;
  options.content =
      std::vector<std::string>{ColorUtils::formatRichText(1, guildText(c, first), kLineSize) +
                                   ColorUtils::formatRichText(2, std::to_string(cost), kLineSize) +
                                   ColorUtils::formatRichText(1, guildText(c, second), kLineSize),
                               ColorUtils::formatRichText(1, guildText(c, third), kLineSize) +
                                   ColorUtils::formatRichText(2, std::to_string(held), kLineSize)};
  // Captures the context and the method pointer, not the view, so confirming does not depend on
  // this page. The cost shown is not sent along.
  options.confirm = [&c, send] { (GuildController::getInstance(c).*send)(); };
  alertOf(c).showAlert(std::move(options));
}

void GuildShopView::btnHandler(int index) {
  const auto& vo = GuildController::getInstance(ctx()).model.guildVo;
  // Button 2 has no case of its own and falls to the default, which does nothing.
  switch (index) {
    case 1:
      return onExit();
    case 3:
      // Before the first stock answer no cost is known: nothing to ask.
      if (!data_) return;
      // A refresh is weighed against the player's contribution, the upgrade below against the
      // guild's funds.
      return ask(data_->refresh, "shopContent2_1", "shopContent2_2", "shopContent2_3",
                 vo ? vo->guildOwnBuild : 0, &GuildController::request18008);
    case 4:
      if (!data_) return;
      return ask(data_->upgrade, "shopContent1_1", "shopContent1_2", "shopContent1_3",
                 vo ? vo->guildMoney : 0, &GuildController::request18010);
    default:
      return;
  }
}

}  // namespace client
