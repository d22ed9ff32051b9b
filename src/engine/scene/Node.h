#pragma once
// A node of the scene graph. Nodes are owned by their parent through shared
// pointers (a callback that can outlive its node holds a std::weak_ptr).
// Children are kept ordered by depth (local z-order), then by insertion.
// A node is "running" while it hangs under the director's running scene; only
// running nodes step their actions and schedules, and they do so whether they
// are visible or not.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/CreationOrderPool.h"
#include "engine/scene/DrawContext.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/MemorySpan.h"
#include "engine/scene/PoolAllocator.h"
#include "engine/scene/Timer.h"

namespace engine {

class Action;
class ChildPlaces;
class Director;
class Node;
class Widget;
using NodePtr = std::shared_ptr<Node>;
using ActionPtr = std::unique_ptr<Action>;

inline constexpr int kNoTag = -1;

// The axis a node's index of its children's places sorts them along: the one a list grows in.
enum class PlaceAxis : uint8_t { Vertical, Horizontal };
using ScheduleId = int;

class Node : public std::enable_shared_from_this<Node> {
 public:
  ENGINE_POOLED_IN(forNodes)
  static NodePtr create();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- Tree ---
  // Adds `child` (which must have no parent) at depth `localZOrder`.
  void addChild(NodePtr child, int localZOrder = 0);
  void addChild(NodePtr child, int localZOrder, int tag);
  void addChild(NodePtr child, int localZOrder, std::string_view name);
  // Detaches `child`; with `cleanup` its actions and schedules (and its subtree's) stop.
  void removeChild(Node& child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(std::string_view name, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  // Detaches this node from its parent; no effect without a parent.
  void removeFromParent(bool cleanup = true);
  Node* parent() const { return parent_; }
  // Children in drawing order (depth, then insertion).
  const std::vector<NodePtr>& children() const {
    if (sortedCount_ != children_.size()) sortChildren();
    return children_;
  }
  std::size_t childCount() const { return children_.size(); }
  // First direct child with `tag` / `name`; nullptr when none.
  NodePtr childByTag(int tag) const;
  NodePtr childByName(std::string_view name) const;
  // Descendant by a path of names and "#tag" steps separated by "/", e.g. "panel/list/#12";
  // nullptr when any step is missing.
  NodePtr findByPath(std::string_view path) const;
  template <class T>
  std::shared_ptr<T> findAs(std::string_view path) const {
    return std::dynamic_pointer_cast<T>(findByPath(path));
  }
  // The tree's top node (this one when it has no parent).
  Node& root();

  int localZOrder() const { return localZOrder_; }
  void setLocalZOrder(int z);
  // Makes this node the latest arrival of its depth: drawn over its siblings of that depth, and
  // touched before them. No effect without a parent.
  void bringToFront();
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& name() const;
  void setName(std::string_view name);
  // What this node's art stands for when its image is missing (an icon's name, a frame's quality colour);
  // a role of Guess leaves the role to the widget.
  const ArtLook& artLook() const;
  void setArtLook(ArtLook look);

  // --- Geometry (parent space; rotation and skew in degrees, rotation clockwise) ---
  Vec2 position() const { return position_; }
  void setPosition(Vec2 position);
  void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
  void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
  void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
  Vec2 anchorPoint() const { return anchor_; }
  void setAnchorPoint(Vec2 anchor);
  Size contentSize() const { return size_; }
  virtual void setContentSize(Size size);
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // The uniform scale (scaleX; meaningful when both are equal).
  float scale() const { return scaleX_; }
  void setScale(float scale) { setScale(scale, scale); }
  void setScale(float sx, float sy);
  void setScaleX(float sx) { setScale(sx, scaleY_); }
  void setScaleY(float sy) { setScale(scaleX_, sy); }
  float rotation() const { return rotation_; }
  void setRotation(float degrees);
  float skewX() const { return skewX_; }
  float skewY() const { return skewY_; }
  void setSkewX(float degrees);
  void setSkewY(float degrees);

  // --- Appearance ---
  uint8_t opacity() const { return opacity_; }
  // Cascades to children: a child shows its own opacity times its parents'.
  void setOpacity(uint8_t opacity);
  // This node's opacity with its ancestors' applied.
  uint8_t displayedOpacity() const;
  Color3 color() const { return color_; }
  // Tint, cascading to children like opacity.
  void setColor(Color3 color);
  bool isVisible() const { return visible_; }
  void setVisible(bool visible);
  // True when this node and every ancestor are visible.
  bool isVisibleInTree() const;
  // Clipping: children (and this node's own drawing) are cut to (0, 0, width, height).
  bool clippingEnabled() const { return clipping_; }
  void setClippingEnabled(bool clip);

  // --- Transforms ---
  Affine nodeToParentTransform() const;
  Affine nodeToWorldTransform() const;
  Affine worldToNodeTransform() const;
  Vec2 convertToNodeSpace(Vec2 world) const;
  Vec2 convertToWorldSpace(Vec2 local) const;
  // (0, 0, width, height) mapped into the parent's space.
  RectF boundingBox() const;
  // True when `world` lies in this node's rectangle and inside every clipping ancestor's.
  bool hitTest(Vec2 world) const;

  // --- Clips ---
  // The box, in this node's space, that holds all this node and its subtree draw,
  // for a node whose own rectangle does not (a sizeless group whose origin is its
  // centre, such as a grid cell). Under a clip, a node whose box lies wholly
  // outside it is neither drawn nor touched, with its subtree.
  void setDrawBounds(RectF bounds);
  // That box: the bounds set, else the node's own rectangle when it has an area;
  // none for a sizeless node without bounds, which is always visited.
  std::optional<RectF> clipBox() const;
  // Keeps an index of the children's places along `axis` (a scroll view's content),
  // so that a walk under a clip visits only the children that may meet it.
  void indexChildrenByPlace(PlaceAxis axis);
  bool indexesChildren() const { return places_ != nullptr; }
  // With an index: appends, in drawing order, the children that may meet `rect` (this
  // node's space) and those without a box, and returns true; without one, false.
  bool childrenMeeting(const RectF& rect, std::vector<Node*>& out) const;

  // --- Actions (run only while the node is running; an action added during a pass starts next pass) ---
  // Starts `action` on this node; returns it (owned by the node) for stopAction.
  Action* runAction(ActionPtr action);
  void stopAction(const Action* action);
  void stopActionByTag(int tag);
  void stopAllActions();
  // A running action with `tag`; nullptr when none.
  Action* actionByTag(int tag) const;
  int numberOfRunningActions() const;

  // --- Schedules ---
  // Calls `callback` every `interval` seconds (0 = every pass) with the time since its last call.
  ScheduleId schedule(std::function<void(double)> callback, double interval,
                      FirstCall first = FirstCall::AfterInterval, int calls = kRepeatForever);
  // Calls `callback` once, `delay` seconds from now.
  ScheduleId scheduleOnce(std::function<void(double)> callback, double delay);
  void unschedule(ScheduleId id);
  void unscheduleAll();
  bool isScheduled(ScheduleId id) const;

  // --- Running state ---
  bool isRunning() const { return director_ != nullptr; }
  // The director of the running scene this node hangs under; nullptr when not running.
  Director* director() const { return director_; }
  // Steps this node's schedules and actions; the director's ticker calls it once per pass.
  void tick(double dt, uint64_t pass);
  bool hasWork() const;
  // The first bytes of a node that a step reads (its director, actions, schedules
  // and place in the ticking list, and the geometry and opacity its actions
  // change), and those the draw walk reads (also where it lies, how it looks,
  // its parent and children): see the fields' order below.
  static constexpr std::size_t kSteppedBytes = 128, kWalkedBytes = 176;
  // Hints to the processor to fetch what this node's step of its actions reads
  // (the director asks a few nodes ahead): the action list and every part of the
  // actions when they lie close together, as actions made together do; otherwise
  // the list, then (later, once the list is in) each action's first bytes.
  void prefetchActionList() const {
    if (actionLines_ == 0) __builtin_prefetch(actions_.data());
  }
  void prefetchActions() const {
    if (actionLines_ == 0) {
      for (const ActionPtr& action : actions_) __builtin_prefetch(action.get());
      return;
    }
    for (std::size_t line = 0; line < actionLines_; ++line)
      __builtin_prefetch(actionMemory_ + line * MemorySpan::kLine);
  }

  // --- Drawing ---
  // Adds this node's own commands in node space (children are drawn by the walk).
  virtual void draw(DrawContext& context) const;
  // The widget behind this node, for touch dispatch; nullptr for plain nodes.
  virtual Widget* asWidget() { return nullptr; }
  // Notes a visible change, so the director redraws the next frame.
  void markChanged();
  bool treeChanged() const { return treeChanged_; }
  void clearTreeChanged() { treeChanged_ = false; }

  // Places what this node put off placing (a list's items after insertions);
  // the director calls it before its next step, draw or tap.
  virtual void settleLayout() {}

  // Attaches/detaches this subtree to a director (Director and parents call these).
  void enterTree(Director* director);
  void exitTree();

 protected:
  Node();
  virtual void onEnter() {}
  virtual void onExit() {}
  // Asks the director for a settleLayout() call before its next step, draw or tap.
  void settleLater();

 private:
  friend class Director;
  struct NodeSchedule;
  struct Schedules;
  struct Labels;
  void insertChild(NodePtr child, int localZOrder);
  void detachChild(std::size_t index, bool cleanup);
  // Brings the children that arrived out of order into drawing order.
  void sortChildren() const;
  // Takes `child` out of the order and puts it back as the latest arrival (its depth changed).
  void moveToUnsortedTail(Node& child);
  void cleanupSubtree();
  // This node's place or box changed: its parent's index of places is made again.
  void placeChanged() const;
  // The children's places changed (one came, went or moved in the order).
  void childrenPlacesChanged() const;
  void trackIfBusy();
  uint64_t currentPass() const;
  void stepSchedules(double dt, uint64_t pass);
  void stepActions(double dt, uint64_t pass);
  // Notes where the action list and the actions lie, for prefetchActions().
  void measureActionMemory();

  // Nodes start on cache lines (their pool's grain). The first two lines hold what
  // a busy node's step reads and writes: its director, actions, schedules and
  // place in the ticking list, and the geometry and opacity its actions change.
  // The third holds the rest of what the draw walk reads. What only some nodes
  // have (a name, a look for missing art) lies apart, so the walk over a large
  // tree streams three lines a node.
  // Line 0 (behind the table pointer and the weak self-reference):
  Director* director_ = nullptr;
  // In the actions' pool, beside the actions themselves.
  std::vector<ActionPtr, PoolAllocator<ActionPtr, &CreationOrderPool::forActions>> actions_;
  uint8_t opacity_ = 255;
  bool visible_ = true;
  bool clipping_ = false;
  bool treeChanged_ = true;
  bool tracked_ = false;  // in the director's list of ticking nodes, at trackSlot_
  Color3 color_ = kWhite;
  // Line 1:
  // The cache lines the list and its actions lie in; none when they lie too far apart.
  const char* actionMemory_ = nullptr;
  uint8_t actionLines_ = 0;
  bool indexedByParent_ = false;  // the parent keeps an index of its children's places
  bool bounded_ = false;          // draw bounds were set (they lie in labels_)
  uint32_t trackSlot_ = 0;
  std::unique_ptr<Schedules> schedules_;  // made with the first schedule
  Vec2 position_;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, skewX_ = 0, skewY_ = 0;
  int localZOrder_ = 0;
  // Drawing order holds for the first sortedCount_ children; a child added behind a
  // deeper one waits in the tail until the order is next asked for, so adding N
  // children in any order costs O(N log N) in all.
  mutable uint32_t sortedCount_ = 0;
  int tag_ = kNoTag;
  // Line 2:
  Vec2 anchor_;
  Size size_;
  Node* parent_ = nullptr;
  mutable std::vector<NodePtr> children_;
  std::unique_ptr<Labels> labels_;               // made with the first name, look or draw bounds
  mutable std::unique_ptr<ChildPlaces> places_;  // made when asked to index the children
};

}  // namespace engine
