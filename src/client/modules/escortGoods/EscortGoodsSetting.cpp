/*
 * Writes two filter flags straight into the controller's model as the boxes change. The map reads
 * them when it fills its ship pictures, so a tick alone changes nothing on screen. Confirming asks
 * for the ship list again; closing keeps the ticked values.
 */
#include "client/modules/escortGoods/EscortGoodsSetting.h"

#include "client/modules/escortGoods/EscortGoodsController.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"

namespace client {

EscortGoodsSetting::EscortGoodsSetting(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, 3);
  root->setVisible(false);
  UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(kClose),
                        [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  tools.initButtonEvent(*child<engine::Button>(kSure), [this](engine::Widget&, engine::TouchEventType) {
    EscortGoodsController::getInstance(this->ctx()).request62002();
    onExit();
  });
  // The handlers hold ctx by reference, so it must outlive the boxes.
  child<engine::CheckBox>(kShow)->addEventListener([&ctx](engine::CheckBox&, bool ticked) {
    EscortGoodsController::getInstance(ctx).model.ifgrab = ticked;
  });
  child<engine::CheckBox>(kNo)->addEventListener([&ctx](engine::CheckBox&, bool ticked) {
    EscortGoodsController::getInstance(ctx).model.isfriendgoods = ticked;
  });
}

void EscortGoodsSetting::onEnter() {
  BaseView::onEnter();
  UITools::showAnimate(*root());
}

}  // namespace client
