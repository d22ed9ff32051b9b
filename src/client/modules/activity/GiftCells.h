#pragma once
// A pool of item cells that shows a list of goods on a panel: each cell with
// its icon and frame, its count ("x" and the count, nothing for 1) and the
// name under it in the goods quality colour; a tap opens the item popup to
// look at the goods. Cells are made on first need and hidden, never
// destroyed, when a shorter list comes.

#include <memory>
#include <vector>

#include "client/modules/bag/GoodsItem.h"
#include "engine/scene/Geometry.h"

namespace client {

class ClientContext;

class GiftCells {
 public:
  // Where cell i (from 0) stands in the parent.
  using Placement = std::function<engine::Vec2(std::size_t i)>;

  GiftCells(ClientContext& ctx, engine::Node& parent, Placement placement, float scale = 1.0f);
  ~GiftCells();

  // Shows `goods`, one cell each; `showCount` false leaves the count out; `glow` plays the highlight loop.
  void show(const std::vector<BaseGoods>& goods, bool showCount = true, bool glow = false);
  // The number of cells on show.
  std::size_t shown() const { return shown_; }
  GoodsItem& cell(std::size_t i) const { return *cells_[i]; }

 private:
  GoodsItem& cellAt(std::size_t i);

  ClientContext& ctx_;
  engine::Node& parent_;
  Placement placement_;
  float scale_;
  std::vector<std::unique_ptr<GoodsItem>> cells_;
  std::size_t shown_ = 0;
};

// Placement of a grid of `columns` cells a row, `step` apart, the first at `origin`, rows downwards.
GiftCells::Placement gridPlacement(engine::Vec2 origin, engine::Vec2 step, std::size_t columns);

}  // namespace client
