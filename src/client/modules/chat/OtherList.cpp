/*
 * Fills a popup with one tile for each player in the chat controller's other_list and turns a tap
 * on a tile into a request for that player. The tiles are built anew on each onEnter and dropped
 * on onExit, so the grid shows the list as it stood when the popup opened.
 */
#include "client/modules/chat/OtherList.h"

#include <algorithm>

#include "client/core/ClientInfo.h"
#include "client/modules/role/RoleController.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

namespace client {

OtherList::OtherList(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  list_ = child<engine::ScrollView>(kList);
  auto close = [this](engine::Widget&, engine::TouchEventType) { onExit(); };
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose), close);
  uiToolsOf(ctx).initButtonEvent2(*std::static_pointer_cast<engine::Widget>(root), close);
}

void OtherList::onEnter() {
  BaseView::onEnter();
  UITools::showAnimate(*root());
  showOthers();
}

void OtherList::onExit() {
  BaseView::onExit();
  for (const engine::NodePtr& tile : item_list) tile->removeFromParent();
  item_list.clear();
}

void OtherList::showOthers() {
  for (const engine::NodePtr& tile : item_list) tile->removeFromParent();
  item_list.clear();
  const auto& others = ChatController::getInstance(ctx()).other_list;
  // Rounds up to whole rows: 9 players give (9 + 3) / 4 = 3 rows, and none give 0.
  const int rows = (static_cast<int>(others.size()) + kPerRow - 1) / kPerRow;
  // Three rows need only 390, so the height stays at 480; five rows make it 650.
  const float height = std::max(kMinHeight, kRowHeight * static_cast<float>(rows));
  list_->setInnerContainerSize({kWidth, height});
  list_->jumpToTop();
  int i = 0;
  for (const auto& [key, other] : others) {
    engine::NodePtr tile = makeHead(other);
    const int column = i % kPerRow, row = i / kPerRow;
    // Rows are counted down from the top while y grows upward: at height 480, tile 5 is column 1
    // of row 1 and lands at x 122, y 220.
    tile->setPosition(kLeft + kAcross * static_cast<float>(column),
                      height - kRowHeight * static_cast<float>(row + 1));
    list_->addContentChild(tile);
    item_list.push_back(tile);
    ++i;
  }
}

engine::NodePtr OtherList::makeHead(const ChatOther& other) {
  engine::NodePtr tile = loadPart(kHeadLayout);
  child<engine::Sprite>(*tile, kHead)->setTexture("icon/head/role/role" + std::to_string(other.job) + ".png");
  child<engine::Label>(*tile, kName)->setString(other.name);
  auto panel = child<engine::Widget>(*tile, kTile);
  // Shared, so that the Began and Ended calls of the listener see the same press time.
  auto pressedAt = std::make_shared<double>(0);
  engine::ScrollView* list = list_.get();
  // The listener keeps its own copy, so a tap does not depend on other_list staying unchanged
  // while the tile is up.
  ChatOther entry = other;
  panel->addTouchEventListener(
      [this, pressedAt, list, entry](engine::Widget& widget, engine::TouchEventType type) {
        if (type == engine::TouchEventType::Began) *pressedAt = infoOf(ctx()).now_time;
        if (type != engine::TouchEventType::Ended) return;
        // A press of 0.25 s or longer is ignored, as is a tile that fails the isInScroll test
        // against the list.
        if (infoOf(ctx()).now_time - *pressedAt >= kQuickTap || !UITools::isInScroll(*list, widget)) return;
        RoleController::getInstance(ctx()).request13004(entry.id, entry.server_id, entry.plat_id);
      });
  return tile;
}

}  // namespace client
