/*
 * Links the refining screen to the server. Requests leave with an item id, and successful answers
 * are fired on the controller's own dispatcher, which the view binds to, so the controller doesn't
 * call the view with results. The view is built on the first onEnter and reused later.
 */
#include "client/modules/refine/RefineController.h"

#include "client/base/ModulesManager.h"
#include "client/common/AudioManager.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/refine/RefineEventType.h"
#include "client/modules/refine/RefineView.h"
#include "client/utils/Message.h"

namespace client {

RefineController::RefineController(ClientContext& ctx) : Controller(ctx) {
  on(&RefineController::response16041);
  on(&RefineController::response16042);
}

RefineController::~RefineController() = default;

void RefineController::onEnter(const GoodsPtr& item) {
  // The view's constructor runs its own onEnter, so a freshly built one isn't entered a second
  // time.
  if (!view_)
    view_ = std::make_unique<RefineView>(ctx(), item);
  else
    view_->onEnter(item);
  modulesOf(ctx()).addOpenList(view_.get());
}

void RefineController::onExit() {
  if (view_) view_->onExit();
}

void RefineController::request16041(int id) { send<16041>(RefineItemRequest{id}); }
void RefineController::request16042(int id) { send<16042>(RefineItemRequest{id}); }

void RefineController::response16041(const RefineInfoRecord& info) {
  if (info.result != 1) return;
  refineEventDispatcher.fire(RefineEventType::EQUIP_REFINE_VIEW, info);
}

void RefineController::response16042(const RefineDoneRecord& done) {
  // On failure no event fires and the screen keeps its figures; a result without a text shows
  // nothing.
  if (done.result != 1) {
    std::string text(textsOf(ctx()).result("equipFire_lang", "result", done.result));
    if (!text.empty()) messageOf(ctx()).showMsg(text);
    return;
  }
  audioOf(ctx()).playEffect(kSound);
  BagController& bag = BagController::getInstance(ctx());
  // Both places are requested before the event, whose handler setInfo may send 16041 in turn.
  bag.request15001(GlobalConfigType::LOCATION_FIGURE);
  bag.request15001(GlobalConfigType::LOCATION_BAG);
  refineEventDispatcher.fire(RefineEventType::EQUIP_REFINE_SUCCESS, makeGoods(done.goods));
}

}  // namespace client
