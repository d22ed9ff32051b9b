/*
 * Shows one rune stone with the price and luck of its next upgrade and sends the upgrade request.
 * Showing a stone and pricing it are two steps: setInfo stores the stone and asks for the price,
 * and setRuneInfo fills in the texts when the answer comes. After a successful upgrade the
 * controller passes the new stone to setInfo, which starts the same round again until the highest
 * stone is reached.
 */
#include "client/modules/rune/RuneView.h"

#include <algorithm>

#include "client/ContextPlatform.h"
#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/rune/RuneController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"

namespace client {
namespace {

constexpr int kGreen = 2;
constexpr int kTopFontSize = 36;
constexpr float kCellX = 300, kCellY = 420, kTopY = 280;

}  // namespace

RuneView::RuneView(ClientContext& ctx, const GoodsPtr& stone) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  auto background = child<engine::Widget>(kBackground);
  background->setSwallowTouches(true);
  cell_ = std::make_unique<GoodsItem>(ctx);
  cell_->getRoot().setPosition(kCellX, kCellY);
  background->addChild(cell_->root, 3);
  UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(kClose),
                        [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  tools.initButtonEvent(*child<engine::Button>(kUpgrade),
                        [this](engine::Widget&, engine::TouchEventType) { upgrade(); });
  onEnter(stone);
}

RuneView::~RuneView() = default;

engine::Label& RuneView::costText() const { return *child<engine::Label>(kCostText); }
engine::Label& RuneView::luckText() const { return *child<engine::Label>(kLuckText); }
engine::LoadingBar& RuneView::luckBar() const { return *child<engine::LoadingBar>(kLuckBar); }

bool RuneView::priceShown() const {
  return child<engine::Node>(kCost)->isVisible() && child<engine::Node>(kUpgrade)->isVisible();
}

void RuneView::onEnter(const GoodsPtr& stone) {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
  setInfo(stone);
}

void RuneView::setInfo(const GoodsPtr& stone) {
  if (!stone) return;
  info_ = stone;
  cell_->setGoodsInfo(stone, true);
  cell_->setGoodsNum(std::nullopt);
  // The last two digits of the type id give the stone's place in its family, 3 for 400103. At
  // rune_max the price is hidden and not asked for.
  const bool top = stone->type_id % 100 == rune_max;
  showTop(top);
  if (!top) RuneController::getInstance(ctx()).request35002(stone->key());
}

void RuneView::showTop(bool top) {
  child<engine::Node>(kCost)->setVisible(!top);
  child<engine::Node>(kUpgrade)->setVisible(!top);
  // The label is made when a highest stone is first shown; from then on only its visibility
  // changes, so it disappears again for a lower stone.
  if (top && !top_) {
    top_ = engine::Label::create(directorOf(ctx()).metrics(), RuneController::text(ctx(), "content10"),
                                 kTopFontSize);
    top_->setTextColor(ColorUtils::engineColor(kGreen));
    top_->setAnchorPoint({0.5F, 0.5F});
    top_->setPosition(kCellX, kTopY);
    child<engine::Node>(kBackground)->addChild(top_, 3);
  }
  if (top_) top_->setVisible(top);
}

void RuneView::setRuneInfo(const RuneUpgradeInfo& upgrade) {
  // The price arrives later than the request, and another stone may be on display by then; all
  // three ids must match or the answer is dropped.
  if (!info_ || upgrade.id != info_->id || upgrade.sid != info_->server_id || upgrade.pid != info_->plat_id)
    return;
  const RoleVo* role = roleInPlay(ctx());
  // Without a role in play the balance reads as 0.
  const std::int64_t coins = role ? role->coins : 0;
  std::string cost = fillText(RuneController::text(ctx(), "content1"), upgrade.cost, coins) + "\n";
  // The material line appears only when the upgrade needs a material.
  if (upgrade.need_num > 0)
    cost += fillText(RuneController::text(ctx(), "content2"), configOf(ctx()).Goods().name(upgrade.need_id),
                     upgrade.need_num, upgrade.have_num);
  costText().setString(cost);
  luckText().setString(std::to_string(upgrade.luck) + "/" + std::to_string(upgrade.luck_max));
  luckBar().setPercent(luckPercent(upgrade.luck, upgrade.luck_max));
}

float RuneView::luckPercent(int luck, int most) {
  // A limit of 0 or less counts as a full bar and keeps the division below away from zero.
  // Otherwise luck 30 of 120 gives 25, and luck beyond the limit stays at 100.
  if (most <= 0) return 100;
  return std::clamp(static_cast<float>(luck) * 100 / static_cast<float>(most), 0.0F, 100.0F);
}

// The stone on display changes only when the answer to 35003 brings the new one.
void RuneView::upgrade() {
  if (info_) RuneController::getInstance(ctx()).request35003(info_->key());
}

}  // namespace client
