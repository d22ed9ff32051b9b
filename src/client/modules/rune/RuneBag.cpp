/*
 * Fills a scrolling grid with the rune stones found in the bag and hands a tapped one, with the
 * socket the picker was opened for, to the rune controller. The constructor wires the layout once
 * and then enters the same way as a later reopening, so the stones are read from the bag again at
 * each opening. Cells outlive an opening and are reused; cell n shows stone n of the current list.
 */
#include "client/modules/rune/RuneBag.h"

#include <algorithm>

#include "client/modules/bag/BagUtils.h"
#include "client/modules/rune/RuneController.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace client {

RuneBag::RuneBag(ClientContext& ctx, int socket) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  child<engine::Widget>(kBackground)->setSwallowTouches(true);
  list_ = child<engine::ScrollView>(kList);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  onEnter(socket);
}

RuneBag::~RuneBag() = default;

void RuneBag::onEnter(int socket) {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
  index_ = socket;
  fill();
}

void RuneBag::fill() {
  stones_.clear();
  for (int subtype : kStoneSubtypes) {
    std::vector<GoodsPtr> group = BagUtils::getBagGoodsInfoArr(ctx(), kStoneType, subtype);
    std::copy_if(group.begin(), group.end(), std::back_inserter(stones_),
                 [](const GoodsPtr& s) { return s; });
  }
  // Rounds up to whole rows: 13 stones give (13 + 3) / 4 = 4 rows and a height of 560, while 5
  // stones need only 280 and get the least height of 480.
  const std::size_t rows = (stones_.size() + kColumns - 1) / kColumns;
  const float height = std::max(kLeastHeight, kRowHeight * static_cast<float>(rows));
  list_->setInnerContainerSize({kListWidth, height});
  for (std::size_t n = 0; n < stones_.size(); ++n) {
    // The handler keeps the index and not the stone, because the same cell shows another stone
    // after the next fill.
    if (n == item_list.size()) {
      auto cell = std::make_unique<GoodsItem>(ctx());
      cell->setClickFun([this, n](engine::Widget& widget, engine::TouchEventType) { tapCell(n, widget); });
      list_->addContentChild(cell->root);
      item_list.push_back(std::move(cell));
    }
    placeCell(n, height);
    item_list[n]->setGoodsInfo(stones_[n], true);
    item_list[n]->getRoot().setVisible(true);
  }
  // Cells left over from a longer earlier list are hidden, not destroyed.
  for (std::size_t n = stones_.size(); n < item_list.size(); ++n) item_list[n]->getRoot().setVisible(false);
  list_->jumpToTop();
}

// Row 0 hangs from the top of the content, so a cell's y depends on the height and every used cell
// is placed again at each fill. With height 560, n = 5 is column 1, row 1, at (181, 362).
void RuneBag::placeCell(std::size_t n, float height) {
  const auto column = static_cast<float>(n % kColumns);
  const auto row = static_cast<float>(n / kColumns);
  item_list[n]->getRoot().setPosition(64 + 117 * column, height - kRowHeight * row - 58);
}

void RuneBag::tapCell(std::size_t n, engine::Widget& cell) {
  if (!isShown() || n >= stones_.size() || !UITools::isInScroll(*list_, cell)) return;
  // The local pointer keeps the choice independent of what closing the picker does to the list.
  GoodsPtr stone = stones_[n];
  onExit();
  RuneController::getInstance(ctx()).putRuneUp(*stone, index_);
}

}  // namespace client
