/*
 * Holds a tree of nodes that carry geometry, appearance, actions and schedules, and steps the work
 * of those attached to a director. Changes in the child list leave an unsorted tail that
 * children() sorts on demand, while visible changes flag the top of the tree through markChanged.
 * Entering a tree hands the director down from parent to child and registers nodes that have work;
 * leaving it runs from the leaves up. Stopping an action or cancelling a schedule only marks it,
 * and the next tick erases what is marked, so callbacks may stop anything while the lists are
 * being stepped.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/scene/ChildPlaces.h"
#include "engine/scene/Director.h"

namespace engine {

// Held through a shared_ptr so that stepSchedules can work on a copy of the list while a callback
// changes the real one.
struct Node::NodeSchedule {
  ScheduleId id;
  Timer timer;
  std::function<void(double)> callback;
  // stepSchedules skips the entry during the pass with this number, so a schedule made inside a
  // pass gets its first step in a later one.
  uint64_t bornInPass = 0;
  bool cancelled = false;
};

struct Node::Labels {
  std::string name;
  ArtLook artLook;
  RectF drawBounds;  // when bounded_
};

struct Node::Schedules {
  std::vector<std::shared_ptr<NodeSchedule>> list;
  // Only grows, so the id of a finished schedule is not handed out again by this node. Ids are
  // counted per node: two nodes can both have a schedule 1.
  ScheduleId nextId = 1;
};

// Three cache lines (see the fields' order): a field added to the hot lines
// moves the walk's and the step's bytes, which kSteppedBytes and kWalkedBytes tell.
static_assert(sizeof(Node) <= 3 * CreationOrderPool::kCacheLine);

// The constructor is protected, which std::make_shared could not reach, hence the plain new.
NodePtr Node::create() { return NodePtr(new Node()); }

Node::Node() = default;

// A child can outlive its parent when someone else holds a reference to it. Its raw parent pointer
// is cleared, and the index flag with it, because placeChanged follows parent_ whenever that flag
// is set.
Node::~Node() {
  for (NodePtr& child : children_) {
    child->parent_ = nullptr;
    child->indexedByParent_ = false;
  }
}

// ---------------------------------------------------------------- tree

void Node::addChild(NodePtr child, int localZOrder) {
  assert(child && child->parent_ == nullptr && child.get() != this);
  // Repeats the assert's test for builds where asserts are compiled out: a null child, one that
  // already has a parent, or the node itself is then ignored.
  if (!child || child->parent_ != nullptr || child.get() == this) return;
  insertChild(std::move(child), localZOrder);
}

void Node::addChild(NodePtr child, int localZOrder, int tag) {
  // Set before the child is added, so its onEnter can already read the tag.
  if (child) child->setTag(tag);
  addChild(std::move(child), localZOrder);
}

void Node::addChild(NodePtr child, int localZOrder, std::string_view name) {
  if (child) child->setName(name);
  addChild(std::move(child), localZOrder);
}

namespace {

bool drawsBefore(const NodePtr& l, const NodePtr& r) {
  if (l->localZOrder() != r->localZOrder()) return l->localZOrder() < r->localZOrder();
  // Returning false for equal depths also gives the strict ordering that the standard algorithms
  // require.
  return false;  // equal depth: arrival decides, which the stable sort and merge keep
}

}  // namespace

void Node::insertChild(NodePtr child, int localZOrder) {
  Node& added = *child;
  added.parent_ = this;
  added.localZOrder_ = localZOrder;
  added.indexedByParent_ = places_ != nullptr;
  // The usual case, a child at the back of the order, keeps the list sorted as it is.
  const bool atBack = children_.empty() || children_.back()->localZOrder_ <= localZOrder;
  children_.push_back(std::move(child));
  // The sorted head grows only if it covered the whole list before the push. With depths 0, 5 and
  // a new child at 2, the count stays 2 of 3 and the next children() call sorts.
  if (atBack && sortedCount_ == children_.size() - 1) sortedCount_ = static_cast<uint32_t>(children_.size());
  // The index can take a single addition only while the whole list is in drawing order; otherwise
  // it is marked stale as a whole.
  if (places_ && sortedCount_ == children_.size()) {
    places_->appended(added);
  } else {
    childrenPlacesChanged();
  }
  // Comes after the child is linked, so its onEnter finds its parent and its place in the list.
  if (director_) added.enterTree(director_);
  markChanged();
}

void Node::sortChildren() const {
  // The tail is in arrival order and arrived after the sorted head (a child whose depth
  // changes moves to the tail), so a stable sort of the tail and a stable merge give
  // depth, then arrival.
  const auto head = children_.begin() + static_cast<std::ptrdiff_t>(sortedCount_);
  std::stable_sort(head, children_.end(), drawsBefore);
  // On equal depths the merge takes from the head first, which keeps earlier arrivals in front of
  // later ones. A head of 0, 5 and a tail of 2, 5 become 0, 2, 5, 5 with the tail's 5 last.
  std::inplace_merge(children_.begin(), head, children_.end(), drawsBefore);
  sortedCount_ = static_cast<uint32_t>(children_.size());
}

void Node::detachChild(std::size_t index, bool cleanup) {
  NodePtr child = children_[index];  // kept alive until this call ends
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  // Taking one child out of the sorted head leaves the rest in order, so the head just shrinks by
  // one and nothing needs sorting.
  if (index < sortedCount_) --sortedCount_;
  // During a walk the director is given a reference of its own, as the local one ends with this
  // call and may be the last.
  if (child->director_ && child->director_->walking()) child->director_->keepUntilWalkEnds(child);
  // Runs while parent_ is still set, so onExit can still reach the parent.
  if (child->director_) child->exitTree();
  if (cleanup) child->cleanupSubtree();
  child->parent_ = nullptr;
  child->indexedByParent_ = false;
  childrenPlacesChanged();
  markChanged();
}

void Node::removeChild(Node& child, bool cleanup) {
  // From the back: the child removed is most often one of the latest added, and
  // taking children off a long row from its end moves none of the others.
  for (std::size_t i = children_.size(); i-- > 0;) {
    if (children_[i].get() == &child) return detachChild(i, cleanup);
  }
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (NodePtr child = childByTag(tag)) removeChild(*child, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
  if (NodePtr child = childByName(name)) removeChild(*child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  // Sorting first makes the children leave in reverse drawing order, the last drawn first.
  sortChildren();
  while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(*this, cleanup);
}

// Only marks the work as stopped. The entries stay in their lists until the node's next step
// erases them.
void Node::cleanupSubtree() {
  stopAllActions();
  unscheduleAll();
  for (const NodePtr& child : children_) child->cleanupSubtree();
}

NodePtr Node::childByTag(int tag) const {
  // Goes through children(), which sorts when needed, so among children sharing a tag the first in
  // drawing order is found.
  for (const NodePtr& child : children())
    if (child->tag_ == tag) return child;
  return nullptr;
}

NodePtr Node::childByName(std::string_view name) const {
  for (const NodePtr& child : children())
    if (child->name() == name) return child;
  return nullptr;
}

// Walks down one step at a time. Empty steps are skipped, so "/panel//list" equals "panel/list",
// and a path without a real step gives nullptr.
NodePtr Node::findByPath(std::string_view path) const {
  NodePtr current;
  const Node* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (step.empty()) continue;
    if (step.front() == '#') {
      int tag = 0;
      auto [end, error] = std::from_chars(step.data() + 1, step.data() + step.size(), tag);
      // The whole step after "#" must be a number: "#" and "#12x" both end the search with
      // nullptr. A child whose name starts with "#" therefore cannot be reached by a path.
      if (error != std::errc{} || end != step.data() + step.size()) return nullptr;
      current = at->childByTag(tag);
    } else {
      current = at->childByName(step);
    }
    if (!current) return nullptr;
    at = current.get();
  }
  return current;
}

const std::string& Node::name() const {
  static const std::string kNone;
  return labels_ ? labels_->name : kNone;
}

void Node::setName(std::string_view name) {
  // Clearing a name that was never set must not allocate the labels.
  if (!labels_ && name.empty()) return;
  if (!labels_) labels_ = std::make_unique<Labels>();
  labels_->name = std::string(name);
}

const ArtLook& Node::artLook() const {
  static const ArtLook kNone;
  return labels_ ? labels_->artLook : kNone;
}

void Node::setArtLook(ArtLook look) {
  // A default look on a node without labels is what artLook() already returns, so nothing is
  // allocated for it.
  if (labels_ || !(look == ArtLook{})) {
    if (!labels_) labels_ = std::make_unique<Labels>();
    labels_->artLook = std::move(look);
  }
  markChanged();
}

Node& Node::root() {
  Node* node = this;
  while (node->parent_) node = node->parent_;
  return *node;
}

void Node::setLocalZOrder(int z) {
  // Setting the same depth keeps the node's rank among its siblings; a real change makes it the
  // latest arrival at the new depth.
  if (z == localZOrder_) return;
  localZOrder_ = z;
  if (parent_) parent_->moveToUnsortedTail(*this);
  markChanged();
}

void Node::bringToFront() {
  if (!parent_) return;
  parent_->moveToUnsortedTail(*this);
  markChanged();
}

// The list keeps its length while the sorted head never covers the moved child, so the next
// children() call is sure to sort. With A, B, C at one depth, moving A gives head B, C and tail A,
// and the stable merge leaves A last.
void Node::moveToUnsortedTail(Node& child) {
  auto at =
      std::find_if(children_.begin(), children_.end(), [&](const NodePtr& c) { return c.get() == &child; });
  if (at == children_.end()) return;
  NodePtr moved = std::move(*at);
  const auto index = static_cast<std::size_t>(at - children_.begin());
  children_.erase(at);
  if (index < sortedCount_) --sortedCount_;
  children_.push_back(std::move(moved));
  childrenPlacesChanged();
}

// ---------------------------------------------------------------- geometry and appearance

void Node::setPosition(Vec2 position) {
  // An unchanged value returns early, as in the other setters, so an action that writes the same
  // value each step causes no redraw and no index update.
  if (position == position_) return;
  position_ = position;
  placeChanged();
  markChanged();
}

void Node::setAnchorPoint(Vec2 anchor) {
  if (anchor == anchor_) return;
  anchor_ = anchor;
  placeChanged();
  markChanged();
}

void Node::setContentSize(Size size) {
  if (size == size_) return;
  size_ = size;
  placeChanged();
  markChanged();
}

void Node::setScale(float sx, float sy) {
  if (sx == scaleX_ && sy == scaleY_) return;
  scaleX_ = sx;
  scaleY_ = sy;
  placeChanged();
  markChanged();
}

void Node::setRotation(float degrees) {
  if (degrees == rotation_) return;
  rotation_ = degrees;
  placeChanged();
  markChanged();
}

void Node::setSkewX(float degrees) {
  if (degrees == skewX_) return;
  skewX_ = degrees;
  placeChanged();
  markChanged();
}

void Node::setSkewY(float degrees) {
  if (degrees == skewY_) return;
  skewY_ = degrees;
  placeChanged();
  markChanged();
}

void Node::setOpacity(uint8_t opacity) {
  if (opacity == opacity_) return;
  opacity_ = opacity;
  markChanged();
}

// Each level multiplies and divides in integers, rounding down: 128 under a parent of 128 gives
// 128 * 128 / 255 = 64, and a further ancestor of 128 gives 32. The product is held in an int
// because it exceeds a uint8_t.
uint8_t Node::displayedOpacity() const {
  int shown = opacity_;
  for (const Node* p = parent_; p; p = p->parent_) shown = shown * p->opacity_ / 255;
  return static_cast<uint8_t>(shown);
}

void Node::setColor(Color3 color) {
  if (color == color_) return;
  color_ = color;
  markChanged();
}

void Node::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  markChanged();
}

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible_) return false;
  return true;
}

void Node::setClippingEnabled(bool clip) {
  if (clip == clipping_) return;
  clipping_ = clip;
  markChanged();
}

// The flag is kept on the top node alone, so one check there tells whether anything in the tree
// changed.
void Node::markChanged() {
  // A running node's top is the director's scene: no walk up the tree.
  if (director_ != nullptr && director_->runningScene() != nullptr) {
    static_cast<Node*>(director_->runningScene())->treeChanged_ = true;
    return;
  }
  Node* node = this;
  while (node->parent_) node = node->parent_;
  node->treeChanged_ = true;
}

// ---------------------------------------------------------------- transforms

Affine Node::nodeToParentTransform() const {
  // Most nodes neither turn nor lean: the general product below reduces to this
  // (the same values, up to the sign of a zero), without its sines and tangents.
  if (rotation_ == 0 && skewX_ == 0 && skewY_ == 0) {
    // The anchor point lands on the position. With width 100, anchor 0.5, scale 2 and position 300
    // the offset is -0.5 * 100 * 2 + 300 = 200, and the local middle 50 maps to 2 * 50 + 200 =
    // 300.
    return Affine{scaleX_,
                  0,
                  0,
                  scaleY_,
                  -anchor_.x * size_.width * scaleX_ + position_.x,
                  -anchor_.y * size_.height * scaleY_ + position_.y};
  }
  constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
  // Negated because degrees count clockwise while positive angles turn counter-clockwise with y
  // up. At 90 degrees the sine is -1, so a vector pointing right ends up pointing down.
  float angle = -rotation_ * kDegrees;
  Affine rotate{std::cos(angle), std::sin(angle), -std::sin(angle),
                std::cos(angle), position_.x,     position_.y};
  Affine skew{1, std::tan(skewY_ * kDegrees), std::tan(skewX_ * kDegrees), 1, 0, 0};
  Affine scale{
      scaleX_, 0, 0, scaleY_, -anchor_.x * size_.width * scaleX_, -anchor_.y * size_.height * scaleY_};
  // Applied from right to left: scale with the anchor offset, then skew, then rotation and
  // position. Turning and leaning thus happen about the anchor.
  return multiply(multiply(rotate, skew), scale);
}

Affine Node::nodeToWorldTransform() const {
  Affine m = nodeToParentTransform();
  // Each ancestor goes on the outside, since its transform applies after those of the nodes below
  // it.
  for (const Node* p = parent_; p; p = p->parent_) m = multiply(p->nodeToParentTransform(), m);
  return m;
}

Affine Node::worldToNodeTransform() const { return invert(nodeToWorldTransform()); }

Vec2 Node::convertToNodeSpace(Vec2 world) const { return apply(worldToNodeTransform(), world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return apply(nodeToWorldTransform(), local); }

RectF Node::boundingBox() const {
  return applyToRect(nodeToParentTransform(), RectF{0, 0, size_.width, size_.height});
}

// Tests in each node's own space, so rotated or skewed rectangles are matched exactly and not by
// their bounding boxes. Visibility plays no part here.
bool Node::hitTest(Vec2 world) const {
  if (!contains(RectF{0, 0, size_.width, size_.height}, convertToNodeSpace(world))) return false;
  for (const Node* p = parent_; p; p = p->parent_) {
    if (p->clipping_ && !contains(RectF{0, 0, p->size_.width, p->size_.height}, p->convertToNodeSpace(world)))
      return false;
  }
  return true;
}

// ---------------------------------------------------------------- clips

void Node::setDrawBounds(RectF bounds) {
  // bounded_ is tested before labels_ is followed: labels_ may be null, or may exist only for a
  // name or a look.
  if (bounded_ && labels_->drawBounds == bounds) return;
  if (!labels_) labels_ = std::make_unique<Labels>();
  labels_->drawBounds = bounds;
  bounded_ = true;
  placeChanged();
  markChanged();
}

std::optional<RectF> Node::clipBox() const {
  // Bounds that were set win even over a node's own area, and even when they are empty themselves.
  if (bounded_) return labels_->drawBounds;
  if (size_.width > 0 && size_.height > 0) return RectF{0, 0, size_.width, size_.height};
  return std::nullopt;
}

void Node::indexChildrenByPlace(PlaceAxis axis) {
  // Asking again for the same axis keeps the present index; another axis replaces it.
  if (places_ && places_->axis() == axis) return;
  places_ = std::make_unique<ChildPlaces>(axis);
  for (const NodePtr& child : children_) child->indexedByParent_ = true;
}

void Node::placeChanged() const {
  // The flag implies a parent that holds an index. insertChild, detachChild, indexChildrenByPlace
  // and the destructor keep the two in step.
  if (indexedByParent_) parent_->places_->moved(*this);
}

void Node::childrenPlacesChanged() const {
  if (places_) places_->stale();
}

bool Node::childrenMeeting(const RectF& rect, std::vector<Node*>& out) const {
  if (!places_) return false;
  places_->meeting(children(), rect, out);
  return true;
}

// ---------------------------------------------------------------- running

uint64_t Node::currentPass() const { return director_ ? director_->passInProgress() : 0; }

void Node::settleLater() {
  if (director_) director_->settleLater(*this);
}

void Node::enterTree(Director* director) {
  director_ = director;
  // Work added before the node entered a tree, or kept by a removal without cleanup, is registered
  // with the director here.
  trackIfBusy();
  onEnter();
  // A copy, because a child's onEnter may change this node's list. The parent check then skips
  // children that have been removed meanwhile.
  std::vector<NodePtr> copy = children();
  for (const NodePtr& child : copy)
    if (child->parent_ == this) child->enterTree(director);
}

void Node::exitTree() {
  std::vector<NodePtr> copy = children();
  for (const NodePtr& child : copy)
    if (child->parent_ == this) child->exitTree();
  // Children have left by now, while director_ is still set, so onExit can use the director.
  onExit();
  if (director_) director_->untrack(*this);
  director_ = nullptr;
}

void Node::trackIfBusy() {
  if (director_ && hasWork()) director_->track(*this);
}

// Stopped actions and cancelled schedules count as work until a step erases them.
bool Node::hasWork() const { return !actions_.empty() || (schedules_ && !schedules_->list.empty()); }

void Node::tick(double dt, uint64_t pass) {
  stepSchedules(dt, pass);
  stepActions(dt, pass);
}

// ---------------------------------------------------------------- actions

Action* Node::runAction(ActionPtr action) {
  assert(action);
  if (!action) return nullptr;
  Action* raw = action.get();
  raw->setBornInPass(currentPass());
  // Start comes before the action joins the list, so it is not yet found by actionByTag or stopped
  // by stopAllActions during its own start.
  raw->start(*this);
  actions_.push_back(std::move(action));
  measureActionMemory();
  trackIfBusy();
  return raw;
}

void Node::measureActionMemory() {
  // Beyond this many lines, asking for every one would fetch memory the step
  // never reads (actions made at different times lie apart).
  constexpr std::size_t kMostLines = 16;
  MemorySpan span;
  span.add(actions_.data(), actions_.size() * sizeof(ActionPtr));
  for (const ActionPtr& action : actions_) action->addMemory(span);
  const std::size_t lines = span.lines();
  // Zero makes the prefetch functions fall back to the list and the single actions. The limit of
  // 16 also keeps the count within a uint8_t.
  actionLines_ = lines <= kMostLines ? static_cast<uint8_t>(lines) : 0;
  // Rounded down to the start of a cache line, so that stepping by 64 bytes meets each counted
  // line: address 200 becomes 192. With no actions the span is empty, giving a null pointer and
  // zero lines.
  actionMemory_ = reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(span.begin) /
                                                MemorySpan::kLine * MemorySpan::kLine);
}

void Node::stopAction(const Action* action) {
  // Marks without erasing, so an action can stop itself or a sibling from within its step. The
  // pointer is only compared, so one that matches nothing has no effect.
  for (ActionPtr& a : actions_)
    if (a.get() == action) a->markStopped();
}

void Node::stopActionByTag(int tag) {
  // Stops just the first live action with the tag; others sharing it go on.
  for (ActionPtr& a : actions_)
    if (a->tag() == tag && !a->stopped()) return a->markStopped();
}

void Node::stopAllActions() {
  for (ActionPtr& a : actions_) a->markStopped();
}

Action* Node::actionByTag(int tag) const {
  for (const ActionPtr& a : actions_)
    if (a->tag() == tag && !a->stopped() && !a->isDone()) return a.get();
  return nullptr;
}

int Node::numberOfRunningActions() const {
  return static_cast<int>(std::count_if(actions_.begin(), actions_.end(),
                                        [](const ActionPtr& a) { return !a->stopped() && !a->isDone(); }));
}

void Node::stepActions(double dt, uint64_t pass) {
  if (actions_.empty()) return;
  std::size_t count = actions_.size();  // actions added during the pass wait for the next one
  // Works by index because a step may start further actions, and the growing list can move its
  // storage. The action object itself stays where it is.
  for (std::size_t i = 0; i < count && i < actions_.size(); ++i) {
    Action* action = actions_[i].get();
    // The pass number catches actions started earlier in the same pass, before this node's turn,
    // which the fixed count would let through.
    if (action->stopped() || action->bornInPass() == pass) continue;
    action->step(dt);
    if (action->isDone()) action->markStopped();
  }
  // The only place where actions leave the list, after the loop has finished. The memory span is
  // measured again only if something went.
  if (std::erase_if(actions_, [](const ActionPtr& a) { return a->stopped(); }) > 0) measureActionMemory();
}

// ---------------------------------------------------------------- schedules

ScheduleId Node::schedule(std::function<void(double)> callback, double interval, FirstCall first, int calls) {
  if (!schedules_) schedules_ = std::make_unique<Schedules>();
  auto entry = std::make_shared<NodeSchedule>(NodeSchedule{
      schedules_->nextId++, Timer(interval, first, calls), std::move(callback), currentPass(), false});
  schedules_->list.push_back(entry);
  // The node may have been idle until now, so the director has to be told that it needs ticking.
  trackIfBusy();
  return entry->id;
}

ScheduleId Node::scheduleOnce(std::function<void(double)> callback, double delay) {
  return schedule(std::move(callback), delay, FirstCall::AfterInterval, 1);
}

void Node::unschedule(ScheduleId id) {
  if (!schedules_) return;
  for (auto& s : schedules_->list)
    if (s->id == id) s->cancelled = true;
}

void Node::unscheduleAll() {
  if (!schedules_) return;
  for (auto& s : schedules_->list) s->cancelled = true;
}

bool Node::isScheduled(ScheduleId id) const {
  if (!schedules_) return false;
  for (const auto& s : schedules_->list)
    if (s->id == id && !s->cancelled && !s->timer.finished()) return true;
  return false;
}

void Node::stepSchedules(double dt, uint64_t pass) {
  if (!schedules_ || schedules_->list.empty()) return;
  // Callbacks may add or cancel schedules. The copy keeps the loop valid and each entry alive,
  // with the function being run, while additions wait for a later step.
  std::vector<std::shared_ptr<NodeSchedule>> copy = schedules_->list;
  for (const auto& s : copy) {
    if (s->cancelled || s->bornInPass == pass) continue;
    // The last argument lets the timer ask whether the entry is still wanted, as the callback may
    // have cancelled it.
    s->timer.advance(dt, s->callback, [&s] { return !s->cancelled; });
    // A finished timer is marked like a cancelled one, so the single erase below removes both.
    if (s->timer.finished()) s->cancelled = true;
  }
  std::erase_if(schedules_->list, [](const auto& s) { return s->cancelled; });
}

// A plain node draws nothing of its own; derived classes override this.
void Node::draw(DrawContext&) const {}

}  // namespace engine
