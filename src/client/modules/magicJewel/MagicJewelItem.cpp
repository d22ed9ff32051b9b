/*
 * Builds one row from its layout, puts an item cell into it and hangs it in the feed list. Both
 * taps first ask isInScroll about the tapped widget and the list, then go through feed or
 * openPopup, which act on the entry last set. The row sends no bag changes of its own: it hands
 * the item to the treasure's or the bag's controller.
 */
#include "client/modules/magicJewel/MagicJewelItem.h"

#include "client/ContextPlatform.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsUse.h"
#include "client/modules/magicJewel/MagicJewelController.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {

MagicJewelItem::MagicJewelItem(ClientContext& ctx, engine::ScrollView& list)
    : ctx_(ctx), list_(list), parts_(layoutsOf(ctx), kChildren) {
  root_ = parts_.load(kLayout);
  root_->setVisible(false);
  cell_ = std::make_unique<GoodsItem>(ctx);
  parts_.child<engine::Node>(*root_, kCell)->addChild(cell_->root);
  text_ = parts_.child<engine::Label>(*root_, kText);
  button_ = parts_.child<engine::Button>(*root_, kFeed);
  // The callbacks hold this, so the row must stay at one address for as long as its widgets can be
  // tapped.
  cell_->setClickFun([this](engine::Widget& tapped, engine::TouchEventType) {
    if (UITools::isInScroll(list_, tapped)) openPopup();
  });
  uiToolsOf(ctx).initButtonEvent(*button_, [this](engine::Widget& tapped, engine::TouchEventType) {
    if (UITools::isInScroll(list_, tapped)) feed();
  });
  list.addContentChild(root_);
}

// Takes the node out of the list's content; otherwise a dropped row would stay on show with
// callbacks to a dead object.
MagicJewelItem::~MagicJewelItem() { root_->removeFromParent(); }

// Fills the row but leaves its visibility and place to the owner.
void MagicJewelItem::setItemInfo(const JewelFeedEntry& entry) {
  entry_ = entry;
  cell_->setGoodsInfo(entry.item, true);
  text_->setString(fillText(textsOf(ctx_).result("magicJewel_lang", "content", 5), entry.exp));
}

void MagicJewelItem::feed() {
  const GoodsPtr& item = entry_.item;
  if (!item) return;
  // A count of zero or less matches neither branch, so nothing is sent or opened.
  if (item->num == 1) {
    MagicJewelController::getInstance(ctx_).request37001({{item->id, item->server_id, item->plat_id, 1}});
  } else if (item->num > 1) {
    openPopup();
  }
}

void MagicJewelItem::openPopup() {
  if (entry_.item) BagController::getInstance(ctx_).openGoodsUse(entry_.item, GoodsUse::kFeedJewel);
}

}  // namespace client
