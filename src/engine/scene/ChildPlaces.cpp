#include "engine/scene/ChildPlaces.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

void ChildPlaces::rebuild(const std::vector<NodePtr>& children) {
  entries_.clear();
  unboxed_.clear();
  const bool vertical = axis_ == PlaceAxis::Vertical;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Node& child = *children[i];
    const auto order = static_cast<uint32_t>(i);
    const std::optional<RectF> box = child.clipBox();
    if (!box) {
      unboxed_.push_back(order);
      continue;
    }
    const RectF placed = applyToRect(child.nodeToParentTransform(), *box);
    const float x0 = placed.x, x1 = placed.x + placed.width, y0 = placed.y, y1 = placed.y + placed.height;
    entries_.push_back(vertical ? Entry{y0, y1, x0, x1, order} : Entry{x0, x1, y0, y1, order});
  }
  // Rows are most often placed in order, from the top down or from the left: no sort then.
  auto byLo = [](const Entry& a, const Entry& b) { return a.lo < b.lo; };
  if (!std::is_sorted(entries_.begin(), entries_.end(), byLo)) {
    if (std::is_sorted(entries_.rbegin(), entries_.rend(), byLo)) {
      std::reverse(entries_.begin(), entries_.end());
    } else {
      std::sort(entries_.begin(), entries_.end(), byLo);
    }
  }
  blockHigh_.assign((entries_.size() + kBlock - 1) / kBlock, -INFINITY);
  for (std::size_t i = 0; i < entries_.size(); ++i)
    blockHigh_[i / kBlock] = std::max(blockHigh_[i / kBlock], entries_[i].hi);
  stale_ = false;
}

void ChildPlaces::meeting(const std::vector<NodePtr>& children, const RectF& rect, std::vector<Node*>& out) {
  if (stale_) rebuild(children);
  const bool vertical = axis_ == PlaceAxis::Vertical;
  float lo = vertical ? rect.y : rect.x, hi = lo + (vertical ? rect.height : rect.width);
  float crossLo = vertical ? rect.x : rect.y, crossHi = crossLo + (vertical ? rect.width : rect.height);
  // The walk tests each child it visits exactly; the index only has to keep every
  // child that may meet, so it widens the rectangle by more than rounding moves it.
  auto widen = [](float& low, float& high) {
    const float pad = 1 + 1e-5f * std::max(std::abs(low), std::abs(high));
    low -= pad;
    high += pad;
  };
  widen(lo, hi);
  widen(crossLo, crossHi);
  found_.clear();
  const auto end =
      static_cast<std::size_t>(std::upper_bound(entries_.begin(), entries_.end(), hi,
                                                [](float at, const Entry& e) { return at < e.lo; }) -
                               entries_.begin());
  for (std::size_t block = 0; block * kBlock < end; ++block) {
    if (blockHigh_[block] < lo) continue;
    const std::size_t last = std::min(end, (block + 1) * kBlock);
    for (std::size_t i = block * kBlock; i < last; ++i) {
      const Entry& e = entries_[i];
      if (e.hi >= lo && e.crossLo <= crossHi && e.crossHi >= crossLo) found_.push_back(e.order);
    }
  }
  std::sort(found_.begin(), found_.end());
  const std::size_t boxed = found_.size();
  found_.insert(found_.end(), unboxed_.begin(), unboxed_.end());
  std::inplace_merge(found_.begin(), found_.begin() + static_cast<std::ptrdiff_t>(boxed), found_.end());
  for (uint32_t order : found_) out.push_back(children[order].get());
}

}  // namespace engine
