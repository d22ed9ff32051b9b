/*
 * Keeps the children's boxes sorted along one axis, to find those that may meet a rectangle
 * without testing them all. appended() and moved() only take notes; the work waits for meeting(),
 * which files the pending children through catchUp() or, failing that, rebuilds the index. Entries
 * refer to children by their position in the list passed in, so a change to that list has to be
 * noted before the next query. Children without a box cannot be sorted and are reported for every
 * rectangle.
 */
#include "engine/scene/ChildPlaces.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

void ChildPlaces::appended(const Node& child) {
  if (stale_) return;
  if (pending_.size() >= kMostPending) return stale();
  pending_.push_back(&child);
}

void ChildPlaces::moved(const Node& child) {
  if (stale_) return;
  // A child added since is filed where it lies when the index catches up.
  if (std::find(pending_.rbegin(), pending_.rend(), &child) == pending_.rend()) stale();
}

void ChildPlaces::file(const Node& child, uint32_t order, std::vector<Entry>& into) {
  const std::optional<RectF> box = child.clipBox();
  if (!box) {
    unboxed_.push_back(order);
    return;
  }
  // Boxes are filed in the parent's space, the one in which meeting() compares its rectangle.
  const RectF placed = applyToRect(child.nodeToParentTransform(), *box);
  const float x0 = placed.x, x1 = placed.x + placed.width, y0 = placed.y, y1 = placed.y + placed.height;
  into.push_back(axis_ == PlaceAxis::Vertical ? Entry{y0, y1, x0, x1, order} : Entry{x0, x1, y0, y1, order});
}

void ChildPlaces::rebuild(const std::vector<NodePtr>& children) {
  entries_.clear();
  unboxed_.clear();
  // Filing in list order keeps unboxed_ ascending, which the merge in meeting() relies on.
  for (std::size_t i = 0; i < children.size(); ++i) file(*children[i], static_cast<uint32_t>(i), entries_);
  // Rows are most often placed in order, from the top down or from the left: no sort then.
  auto byLo = [](const Entry& a, const Entry& b) { return a.lo < b.lo; };
  if (!std::is_sorted(entries_.begin(), entries_.end(), byLo)) {
    if (std::is_sorted(entries_.rbegin(), entries_.rend(), byLo)) {
      std::reverse(entries_.begin(), entries_.end());
    } else {
      std::sort(entries_.begin(), entries_.end(), byLo);
    }
  }
  filed_ = children.size();
  pending_.clear();
  measureBlocks();
  stale_ = false;
}

bool ChildPlaces::catchUp(const std::vector<NodePtr>& children) {
  // The list must be the filed children followed by exactly the pending ones: with 10 filed and 2
  // pending, 12 children whose positions 10 and 11 match. Comparing the pointers first also means
  // that a pending child is only read once the list is known to hold it.
  if (children.size() != filed_ + pending_.size()) return false;
  for (std::size_t k = 0; k < pending_.size(); ++k)
    if (children[filed_ + k].get() != pending_[k]) return false;
  arrivals_.clear();
  const std::size_t unboxedBefore = unboxed_.size();
  for (std::size_t k = 0; k < pending_.size(); ++k)
    file(*pending_[k], static_cast<uint32_t>(filed_ + k), arrivals_);
  auto byLo = [](const Entry& a, const Entry& b) { return a.lo < b.lo; };
  std::sort(arrivals_.begin(), arrivals_.end(), byLo);
  if (!arrivals_.empty()) {
    // Arrivals go in only as a run wholly before or wholly after the old entries, which keeps
    // entries_ sorted without sorting it again.
    if (entries_.empty() || arrivals_.back().lo <= entries_.front().lo) {
      entries_.insert(entries_.begin(), arrivals_.begin(), arrivals_.end());
    } else if (arrivals_.front().lo >= entries_.back().lo) {
      entries_.insert(entries_.end(), arrivals_.begin(), arrivals_.end());
    } else {
      // Takes back the unboxed children filed above, so a false return leaves the index as it was.
      unboxed_.resize(unboxedBefore);
      return false;
    }
  }
  filed_ = children.size();
  pending_.clear();
  measureBlocks();
  return true;
}

// Sorting by lo says nothing about hi, as an early child may reach far along the axis. The highest
// hi of each block lets meeting() pass over blocks that end before the rectangle, so it has to be
// taken again whenever entries_ changes.
void ChildPlaces::measureBlocks() {
  blockHigh_.assign((entries_.size() + kBlock - 1) / kBlock, -INFINITY);
  for (std::size_t i = 0; i < entries_.size(); ++i)
    blockHigh_[i / kBlock] = std::max(blockHigh_[i / kBlock], entries_[i].hi);
}

void ChildPlaces::meeting(const std::vector<NodePtr>& children, const RectF& rect, std::vector<Node*>& out) {
  if (stale_ || (!pending_.empty() && !catchUp(children))) rebuild(children);
  const bool vertical = axis_ == PlaceAxis::Vertical;
  float lo = vertical ? rect.y : rect.x, hi = lo + (vertical ? rect.height : rect.width);
  float crossLo = vertical ? rect.x : rect.y, crossHi = crossLo + (vertical ? rect.width : rect.height);
  // The walk tests each child it visits exactly; the index only has to keep every
  // child that may meet, so it widens the rectangle by more than rounding moves it.
  auto widen = [](float& low, float& high) {
    // At a coordinate of 1000 the pad is 1.01.
    const float pad = 1 + 1e-5f * std::max(std::abs(low), std::abs(high));
    low -= pad;
    high += pad;
  };
  widen(lo, hi);
  widen(crossLo, crossHi);
  found_.clear();
  // Entries from here on begin past the rectangle, and a binary search finds the place because lo
  // is sorted.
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
  // Back from axis order to list order, so that after the merge the children are appended to out
  // in the order the list has them.
  std::sort(found_.begin(), found_.end());
  const std::size_t boxed = found_.size();
  found_.insert(found_.end(), unboxed_.begin(), unboxed_.end());
  std::inplace_merge(found_.begin(), found_.begin() + static_cast<std::ptrdiff_t>(boxed), found_.end());
  for (uint32_t order : found_) out.push_back(children[order].get());
}

}  // namespace engine
