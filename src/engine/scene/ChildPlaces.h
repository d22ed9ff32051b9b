#pragma once
// An index of a node's children by where they lie in its space, so that a walk
// under a clip (the content of a scroll view: thousands of rows, a screenful on
// show) visits only the children that may meet the clip instead of all of them.
// Each child with a box (Node::clipBox) is filed by its box in the parent's
// space, sorted along one axis; a child without one is always visited. The
// index is made again, when next asked, after a child is removed, reordered,
// moved, resized, scaled, turned or given other bounds. Children added at the
// back of the order (a list being filled) join it without that, when they lie
// wholly before or after the ones filed (a grid filled from the top down).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

class ChildPlaces {
 public:
  explicit ChildPlaces(PlaceAxis axis) : axis_(axis) {}
  PlaceAxis axis() const { return axis_; }
  // Something of the children's places changed: the index is made again when next asked.
  void stale() {
    stale_ = true;
    pending_.clear();
  }
  // `child` was added at the back of the drawing order.
  void appended(const Node& child);
  // `child`'s place or box changed.
  void moved(const Node& child);
  // Appends to `out`, in the order of `children` (the parent's drawing order),
  // every child whose box may meet `rect` (the parent's space) and every child
  // without a box. A child whose box only touches `rect` may be among them.
  void meeting(const std::vector<std::shared_ptr<Node>>& children, const RectF& rect,
               std::vector<Node*>& out);

 private:
  // A child's box along the sorted axis (lo, hi) and across it (crossLo, crossHi).
  struct Entry {
    float lo, hi, crossLo, crossHi;
    uint32_t order;  // its index among the children
  };
  void rebuild(const std::vector<std::shared_ptr<Node>>& children);
  // Files the children added since the index was made; false when it must be made again.
  bool catchUp(const std::vector<std::shared_ptr<Node>>& children);
  // Files child `order` in `into`, or among the children without a box.
  void file(const Node& child, uint32_t order, std::vector<Entry>& into);
  void measureBlocks();

  // Entries are scanned in blocks whose highest `hi` is kept, so that boxes lying
  // wholly before the rectangle are passed over a block at a time.
  static constexpr std::size_t kBlock = 32;
  // More children added than this before the next walk: the index is made again.
  static constexpr std::size_t kMostPending = 256;
  PlaceAxis axis_;
  bool stale_ = true;
  std::vector<Entry> entries_;  // by lo
  std::vector<float> blockHigh_;
  std::vector<uint32_t> unboxed_;     // children without a box, in order
  std::size_t filed_ = 0;             // the children filed: the first filed_ of the order
  std::vector<const Node*> pending_;  // added at the back since, in order
  std::vector<Entry> arrivals_;
  std::vector<uint32_t> found_;
};

}  // namespace engine
