/*
 * Shows a list of goods in a growing pool of item cells placed by a caller's function. Each show
 * hides the whole pool, then fills and reveals the first cells through cellAt, which makes those
 * still lacking.
 */
#include "client/modules/activity/GiftCells.h"

#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsUse.h"
#include "client/utils/ColorUtils.h"
#include "engine/widgets/Label.h"

namespace client {

GiftCells::GiftCells(ClientContext& ctx, engine::Node& parent, Placement placement, float scale)
    : ctx_(ctx), parent_(parent), placement_(std::move(placement)), scale_(scale) {}

GiftCells::~GiftCells() = default;

GoodsItem& GiftCells::cellAt(std::size_t i) {
  while (cells_.size() <= i) {
    auto cell = std::make_unique<GoodsItem>(ctx_);
    cell->root->setScale(scale_);
    parent_.addChild(cell->root);
    GoodsItem* held = cell.get();
    ClientContext* ctx = &ctx_;
    // The closure keeps a plain pointer to the cell, which stays valid when cells_ grows because
    // the vector moves only the unique_ptr. The goods are read at the tap, so a refilled cell
    // opens its present goods.
    cell->setClickFun([ctx, held](engine::Widget&, engine::TouchEventType) {
      if (held->getBaseGoodsInfo())
        BagController::getInstance(*ctx).goodsUse().setGoodsInfo(*held->getBaseGoodsInfo(), GoodsUse::kLook);
    });
    cells_.push_back(std::move(cell));
  }
  return *cells_[i];
}

void GiftCells::show(const std::vector<BaseGoods>& goods, bool showCount, bool glow) {
  for (const auto& cell : cells_) cell->root->setVisible(false);
  for (std::size_t i = 0; i < goods.size(); ++i) {
    GoodsItem& cell = cellAt(i);
    // A copy, so dropping the count leaves the caller's list as it was.
    BaseGoods entry = goods[i];
    if (!showCount) entry.num.reset();
    cell.setBaseGoodsInfo(entry, glow);
    cell.goodLv->setString(entry.row.goods_name);
    cell.goodLv->setTextColor(ColorUtils::engineColor(entry.row.color + 1));
    cell.goodLv->setVisible(true);
    cell.root->setPosition(placement_(i));
    cell.onEnter();
  }
  shown_ = goods.size();
}

GiftCells::Placement gridPlacement(engine::Vec2 origin, engine::Vec2 step, std::size_t columns) {
  return [origin, step, columns](std::size_t i) {
    // With 3 columns, index 4 falls in column 1, row 1; 0 columns means a single endless row.
    std::size_t column = columns == 0 ? i : i % columns;
    std::size_t row = columns == 0 ? 0 : i / columns;
    return engine::Vec2{origin.x + step.x * static_cast<float>(column),
                        origin.y - step.y * static_cast<float>(row)};
  };
}

}  // namespace client
