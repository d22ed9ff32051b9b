/*
 * Shows one ship and sends the robbery request for it. onEnter() copies the ship, and the button
 * later acts on that copy, while the player's own remaining robberies are read from the
 * controller's model at the press. The owner's level and fight number come separately through
 * setData().
 */
#include "client/modules/escortGoods/EscortGoodsGrabView.h"

#include <string>

#include "client/language/TextFormat.h"
#include "client/modules/escortGoods/EscortGoodsLang.h"
#include "client/modules/role/RoleUtils.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"

namespace client {

EscortGoodsGrabView::EscortGoodsGrabView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, 3);
  root->setVisible(false);
  UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(kClose),
                        [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  tools.initButtonEvent(*child<engine::Button>(kStart),
                        [this](engine::Widget&, engine::TouchEventType) { rob(); });
}

void EscortGoodsGrabView::onEnter(const EscortShipVo& ship) {
  BaseView::onEnter();
  UITools::showAnimate(*root());
  ship_ = ship;
  // Any id other than gold cargo gets the shard picture. The amount follows the cargo text, so id
  // 1010 with 50 reads "火之碎晶*50".
  const bool gold = ship.goodsID == EscortGoodsController::kGoldCargo;
  auto pic = child<engine::ImageView>(kPic);
  pic->loadTexture(
      fillText(gold ? EscortGoodsLang::kGoldRoute : EscortGoodsLang::kEnergyRoute, ship.goodslevel));
  engine::ArtLook look;
  look.role = engine::ArtRole::Icon;
  look.glyph = gold ? "金" : "晶";
  pic->setArtLook(std::move(look));
  child<engine::Label>(kAchieve)->setString(std::string(EscortGoodsLang::content(ship.goodsID)) +
                                            std::to_string(ship.achieve));
  child<engine::Label>(kState)->setString(fillText(EscortGoodsLang::state, static_cast<int>(ship.times)));
  // With no robberies left on the ship the button reads as a close button, and rob() then sends
  // nothing.
  child<engine::Button>(kStart)->setTitleText(ship.times > 0 ? EscortGoodsLang::kRob
                                                             : EscortGoodsLang::kClose);
  child<engine::Label>(kName)->setString(ship.name);
}

// Fills the two labels that onEnter() does not touch.
void EscortGoodsGrabView::setData(int level, int fight) {
  RoleUtils::formatEquipLevel(*child<engine::Label>(kLevel), level);
  child<engine::Label>(kFight)->setString(std::to_string(fight));
}

void EscortGoodsGrabView::rob() {
  EscortGoodsController& escort = EscortGoodsController::getInstance(ctx());
  // A count not yet received is taken as 0, so no robbery is sent before it is known. This check
  // comes first, ahead of the ship's own limits.
  if (escort.model.grabTimes.value_or(0) <= 0) {
    messageOf(ctx()).showMsg(EscortGoodsLang::kNoRobberiesLeft);
  } else if (ship_.times > 0) {
    if (ship_.goodsstate == 1)
      messageOf(ctx()).showMsg(EscortGoodsLang::kCoolingDown);
    else
      escort.request62003(ship_.playerID, ship_.sever, ship_.plat, 1);
  }
  // The popup closes on every path, whether a request was sent, a message shown or neither.
  onExit();
}

}  // namespace client
