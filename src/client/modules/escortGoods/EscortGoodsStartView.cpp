/*
 * Lets the player pick a grade and start an escort. The chosen grade lives in the controller's
 * model, not here, so it outlasts the popup and is what start() prices and sends. The cargo kind
 * given to onEnter() selects pictures only; the kind sent is the model's goodstype.
 */
#include "client/modules/escortGoods/EscortGoodsStartView.h"

#include <string>

#include "client/modules/escortGoods/EscortGoodsController.h"
#include "client/modules/escortGoods/EscortGoodsLang.h"
#include "client/modules/role/RoleController.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace client {

EscortGoodsStartView::EscortGoodsStartView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, 3);
  root->setVisible(false);
  UITools& tools = uiToolsOf(ctx);
  // Each action is moved into its button's handler, so it outlives this helper; tools is used only
  // during the constructor.
  auto on = [&tools, this](const ChildRef& ref, std::function<void()> action) {
    tools.initButtonEvent(
        *child<engine::Button>(ref),
        [action = std::move(action)](engine::Widget&, engine::TouchEventType) { action(); });
  };
  on(kClose, [this] { onExit(); });
  on(kNormal, [this] { choose(1); });
  on(kMedium, [this] { choose(2); });
  on(kAdvanced, [this] { choose(3); });
  on(kStart, [this] { start(); });
  const int chosen = EscortGoodsController::getInstance(ctx).model.level;
  for (int i = 0; i < 3; ++i) {
    // Grades count from 1 and the arrays from 0: grade 2 lights kShine[1].
    child<engine::Node>(kShine[i])->setVisible(i + 1 == chosen);
    // Both pictures of a grade get their look here; onEnter() later shows one and hides the other.
    for (auto [ref, glyph] : {std::pair{kCoin[i], "金"}, std::pair{kEnergy[i], "晶"}}) {
      engine::ArtLook look;
      look.role = engine::ArtRole::Icon;
      look.glyph = glyph;
      child<engine::Node>(ref)->setArtLook(std::move(look));
    }
  }
}

void EscortGoodsStartView::showCost(int cost1, int cost2, int cost3) {
  // Only the first grade turns a price of 0 into the free text; the other two would read "0".
  child<engine::Label>(kCost[0])->setString(cost1 == 0 ? EscortGoodsLang::kFree : std::to_string(cost1));
  child<engine::Label>(kCost[1])->setString(std::to_string(cost2));
  child<engine::Label>(kCost[2])->setString(std::to_string(cost3));
}

void EscortGoodsStartView::onEnter(int kind) {
  BaseView::onEnter();
  UITools::showAnimate(*root());
  for (int i = 0; i < 3; ++i) {
    child<engine::Node>(kCoin[i])->setVisible(kind == 1);
    child<engine::Node>(kEnergy[i])->setVisible(kind != 1);
  }
}

void EscortGoodsStartView::choose(int level) {
  EscortGoodsController::getInstance(ctx()).model.level = level;
  for (int i = 0; i < 3; ++i) child<engine::Node>(kShine[i])->setVisible(i + 1 == level);
}

void EscortGoodsStartView::start() {
  EscortGoodsController& escort = EscortGoodsController::getInstance(ctx());
  // The price is the chosen grade's as the last state answer gave it, read at each press.
  const int cost = escort.costOf(escort.model.level);
  const auto& role = RoleController::getInstance(ctx()).model.mainRole;
  // Having exactly the price is enough, and a free grade passes with 0 diamonds. A role not yet
  // loaded takes the same branch as too few diamonds.
  if (role && role->golds >= cost)
    escort.request62001(escort.model.goodstype, escort.model.level);
  else
    messageOf(ctx()).showMsg(EscortGoodsLang::result[3]);
  onExit();
}

}  // namespace client
