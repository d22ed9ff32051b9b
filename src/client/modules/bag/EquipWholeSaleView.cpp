/*
 * Counts the bag's equipment by colour and sells one colour per button press. A press sends the
 * request, and the sale event bound in the constructor runs refreshCounts(), which walks the bag
 * list again and rewrites the four labels. The counts are not stored in a field; countText() reads
 * them back from the labels.
 */
#include "client/modules/bag/EquipWholeSaleView.h"

#include <array>

#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/utils/UITools.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace client {

EquipWholeSaleView::EquipWholeSaleView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr layout = loadLayout(kLayout);
  UITools::alignCenter(*layout);
  addToUiUpGroup(layout);
  for (int color = 0; color < 4; ++color) {
    uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kSales[color]),
                                   [this, color](engine::Widget&, engine::TouchEventType) {
                                     // A bare ctx would name the constructor's parameter, which
                                     // the lambda does not capture.
                                     BagController::getInstance(this->ctx()).request15002(color);
                                   });
  }
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kB5),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  child<engine::Label>(kT6)->setString(
      std::string(textsOf(ctx).text("bag_lang", "saleContent3").value_or("")));
  bindings_ += BagController::getInstance(ctx).bagEventDispatcher.bind(BagEventType::EQUIP_WHOLE_SALE,
                                                                       [this] { refreshCounts(); });
  onEnter();
}

void EquipWholeSaleView::onEnter() {
  ScreenBase::onEnter();
  UITools::showAnimate(*root());
  refreshCounts();
}

void EquipWholeSaleView::refreshCounts() {
  std::array<int, 4> counts{};
  const config::GoodsTable& catalogue = configOf(ctx()).Goods();
  for (const GoodsPtr& item : BagController::getInstance(ctx()).currentList(GlobalConfigType::LOCATION_BAG)) {
    const config::Goods* row = catalogue.row(item->type_id);
    // The type comes from the catalogue but the colour from the item itself. The range check
    // guards the index into counts, and items without a catalogue row are left out.
    if (row && row->type == GoodsUtils::EQUIP && item->color >= 0 && item->color < 4)
      ++counts[static_cast<std::size_t>(item->color)];
  }
  for (int color = 0; color < 4; ++color) {
    // Text entries start at 1, so colour 0 reads entry 1. A missing entry gives an empty format.
    std::string_view format = textsOf(ctx()).entry("bag_lang", "saleColor", color + 1).value_or("");
    child<engine::Label>(kCounts[color])
        ->setString(fillText(format, counts[static_cast<std::size_t>(color)]));
  }
}

std::string EquipWholeSaleView::countText(int color) const {
  return child<engine::Label>(kCounts[color])->text();
}

}  // namespace client
