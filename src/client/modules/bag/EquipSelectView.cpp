/*
 * Shows a popup of filter buttons, each captioned with the number of bag items it would match, and
 * reports the chosen one as an event. Entries are numbered from 1, and that number is at once the
 * button index plus one, the key into the counts, the index of the title text and the value sent
 * with GOODS_SELECT. Counts are rebuilt on each entry and, while the popup is shown, on each goods
 * update.
 */
#include "client/modules/bag/EquipSelectView.h"

#include "client/config/Config.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/BagUtils.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/utils/UITools.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace client {

EquipSelectView::EquipSelectView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr layout = loadLayout(kLayout);
  UITools::alignCenter(*layout);
  addToUiUpGroup(layout);
  for (int entry = 1; entry <= kCloseButton; ++entry) {
    // The entry is captured by value, as the loop variable is gone by the time a button is
    // pressed. Entry 3 uses kButtons[2], which is Button_3; entry 18 closes without choosing.
    uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kButtons[entry - 1]),
                                   [this, entry](engine::Widget&, engine::TouchEventType) {
                                     if (entry == kCloseButton) {
                                       onExit();
                                     } else {
                                       choose(entry);
                                     }
                                   });
  }
  bindings_ += globalEventsOf(ctx).bind(GlobalEventType::GOODS_UPDATE, [this](int) {
    // A hidden popup can skip the recount because onEnter does one before it is used again.
    if (isShown()) refreshCounts();
  });
  onEnter();
}

void EquipSelectView::onEnter() {
  ScreenBase::onEnter();
  UITools::showAnimate(*root());
  refreshCounts();
}

void EquipSelectView::refreshCounts() {
  std::map<int, int> counts = BagUtils::sortSelectEquip(ctx());
  const config::GoodsTable& catalogue = configOf(ctx()).Goods();
  int all = 0;
  for (const GoodsPtr& item : BagController::getInstance(ctx()).currentList(GlobalConfigType::LOCATION_BAG)) {
    const config::Goods* row = catalogue.row(item->type_id);
    if (row && row->type == GoodsUtils::EQUIP) ++all;
  }
  // The total is counted separately from the slot and quality counts, since one item can fall
  // under both a slot and a quality and adding those up would count it twice.
  counts[BagUtils::kAllEquipment] = all;
  for (int entry = 1; entry <= BagUtils::kFilterEntries; ++entry) {
    std::string_view title = textsOf(ctx()).entry("bag_lang", "equipSelectContent", entry).value_or("");
    // Indexing the map adds a 0 for an entry without items, so its caption shows 0.
    child<engine::Button>(kButtons[entry - 1])->setTitleText(fillText(title, counts[entry]));
  }
}

std::string EquipSelectView::caption(int entry) const {
  return child<engine::Button>(kButtons[entry - 1])->titleText();
}

void EquipSelectView::choose(int entry) {
  BagController::getInstance(ctx()).bagEventDispatcher.fire(BagEventType::GOODS_SELECT, entry);
  onExit();
}

}  // namespace client
