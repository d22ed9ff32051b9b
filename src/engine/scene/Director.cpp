#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/widgets/TextInput.h"

namespace engine {

namespace {

// Asks the processor for the first `bytes` of `object`, wherever its cache lines begin.
void prefetchBytes(const void* object, std::size_t bytes) {
  const char* at = static_cast<const char*>(object);
  for (std::size_t offset = 0; offset < bytes; offset += 64) __builtin_prefetch(at + offset);
  __builtin_prefetch(at + bytes - 1);
}

bool isPressEdge(InputKind kind) {
  return kind == InputKind::TouchBegan || kind == InputKind::TouchEnded || kind == InputKind::TouchCancelled;
}

}  // namespace

Director::Director(Resources& resources, const TextMetrics& metrics)
    : resources_(resources), metrics_(metrics) {}

Director::~Director() {
  if (scene_) scene_->exitTree();
}

void Director::runWithScene(std::shared_ptr<Scene> scene) {
  if (scene_) scene_->exitTree();
  if (scene_ && walking()) keepUntilWalkEnds(scene_);
  scene_ = std::move(scene);
  sceneReplaced_ = true;
  if (scene_) scene_->enterTree(this);
}

void Director::end() {
  ended_ = true;
  if (scene_) scene_->exitTree();
  if (scene_ && walking()) keepUntilWalkEnds(scene_);
  scene_.reset();
}

void Director::step(double dt) {
  settleLayouts();
  deliverInput();
  now_ += dt;
  ++pass_;
  inPass_ = true;
  tickAt_ = 0;
  scheduler_.update(dt);
  tickNodes(dt);
  inPass_ = false;
  releaseRetired();
}

void Director::keepUntilWalkEnds(NodePtr node) { retired_.push_back(std::move(node)); }

void Director::releaseRetired() {
  if (walking()) return;  // a draw asked for during a step: the step still holds them
  // Freeing a node may run code that retires more: those wait for the next release.
  std::vector<NodePtr> freed;
  freed.swap(retired_);
  freed.clear();
  if (retired_.empty()) retired_.swap(freed);  // keep the storage
}

void Director::settleLater(Node& node) { unsettled_.push_back(node.weak_from_this()); }

void Director::settleLayouts() {
  // A settling node may ask again (for itself or another): those wait for the next call.
  std::vector<std::weak_ptr<Node>> due;
  due.swap(unsettled_);
  for (const auto& weak : due) {
    if (NodePtr node = weak.lock(); node && node->director_ == this) node->settleLayout();
  }
}

void Director::track(Node& node) {
  if (node.tracked_) return;
  node.tracked_ = true;
  node.trackSlot_ = static_cast<uint32_t>(ticking_.size());
  ticking_.push_back(&node);
}

void Director::untrack(Node& node) {
  if (!node.tracked_) return;
  if (inPass_ && node.trackSlot_ >= tickAt_) return;  // the pass lets it go when it gets there
  ticking_[node.trackSlot_] = nullptr;
  node.tracked_ = false;
}

void Director::tickNodes(double dt) {
  // A node that leaves the tree meanwhile stays alive until the pass ends (retired_),
  // so every slot not emptied holds a live node. One sweep ticks each node and keeps
  // it, moved down over the empty slots, while it has work left; nodes tracked
  // during the pass were appended behind and wait for the next one.
  const std::size_t tracked = ticking_.size();
  // A busy node's step follows pointers (the node, its action list, its actions);
  // asking for each a few nodes ahead, the node first and what it points at a few
  // nodes later, lets the loads of many nodes overlap instead of coming one by one.
  constexpr std::size_t kNodeAhead = 32, kListAhead = 24, kActionsAhead = 20;
  auto ahead = [&](std::size_t i, std::size_t by) { return i + by < tracked ? ticking_[i + by] : nullptr; };
  std::size_t kept = 0;
  for (std::size_t i = 0; i < tracked; ++i) {
    if (Node* next = ahead(i, kNodeAhead)) prefetchBytes(next, Node::kSteppedBytes);
    if (Node* next = ahead(i, kListAhead)) next->prefetchActionList();
    if (Node* next = ahead(i, kActionsAhead)) next->prefetchActions();
    tickAt_ = i;
    Node* node = ticking_[i];
    if (!node) continue;
    if (node->director_ == this) node->tick(dt, pass_);
    keepTicking(*node, kept);
  }
  tickAt_ = tracked;
  for (std::size_t i = tracked; i < ticking_.size(); ++i) {
    if (Node* node = ticking_[i]) keepTicking(*node, kept);
  }
  ticking_.resize(kept);
}

void Director::keepTicking(Node& node, std::size_t& kept) {
  if (node.director_ == this && node.hasWork()) {
    node.trackSlot_ = static_cast<uint32_t>(kept);
    ticking_[kept++] = &node;
  } else {
    node.tracked_ = false;
  }
}

// ---------------------------------------------------------------- input

void Director::queueInput(InputEvent event) { input_.push_back(std::move(event)); }

void Director::deliverInput() {
  bool pressChanged = false;
  while (!input_.empty()) {
    bool edge = isPressEdge(input_.front().kind);
    if (edge && pressChanged) break;  // the rest waits for the next frame
    InputEvent event = std::move(input_.front());
    input_.pop_front();
    deliver(event);
    pressChanged = pressChanged || edge;
  }
}

void Director::deliver(const InputEvent& event) {
  TextInput* focused = focusedTextInput();
  switch (event.kind) {
    case InputKind::TouchBegan:
      if (focused && !focused->hitTest(event.point)) focused->unfocus();
      if (scene_) touches_.began(*scene_, event.point);
      break;
    case InputKind::TouchMoved:
      touches_.moved(event.point);
      break;
    case InputKind::TouchEnded:
      touches_.ended(event.point);
      break;
    case InputKind::TouchCancelled:
      touches_.cancelled(event.point);
      break;
    case InputKind::Text:
      if (focused) focused->insertText(event.text);
      break;
    case InputKind::Backspace:
      if (focused) focused->deleteBackward();
      break;
    case InputKind::Return:
      if (focused) focused->pressReturn();
      break;
  }
}

TextInput* Director::focusedTextInput() const {
  NodePtr node = focused_.lock();
  if (!node || node->director() != this) return nullptr;
  return dynamic_cast<TextInput*>(node.get());
}

void Director::setFocusedTextInput(TextInput* input) {
  if (input) {
    focused_ = input->weak_from_this();
  } else {
    focused_.reset();
  }
}

// ---------------------------------------------------------------- frames

bool Director::needsRedraw() const { return scene_ && (sceneReplaced_ || scene_->treeChanged()); }

const DrawList& Director::render() {
  settleLayouts();
  drawList_.clear();
  lastDiffers_ = true;
  if (!scene_) return drawList_;
  std::shared_ptr<Scene> scene = scene_;
  walkChildren_.clear();
  rendering_ = true;
  renderNode(*scene, Inherited{});  // a local reference: a draw may replace the scene
  rendering_ = false;
  walkChildren_.clear();
  releaseRetired();
  if (scene_) scene_->clearTreeChanged();
  sceneReplaced_ = false;
  lastDiffers_ = drawList_.changed();
  return drawList_;
}

// Under a clipping node (a scroll view, a clipped panel) a node whose box lies
// wholly outside the clip is skipped with its subtree, and a scroll view's content
// hands the walk only the rows that may meet it (ClipWalk): the rows of a long
// list cost nothing while scrolled out of sight.
void Director::renderNode(Node& node, const Inherited& parent) {
  if (!node.isVisible()) return;
  Inherited own;
  own.transform = multiply(parent.transform, node.nodeToParentTransform());
  if (parent.clip.skips(node, own.transform)) return;
  const Size size = node.contentSize();
  const RectF local{0, 0, size.width, size.height};
  own.opacity = static_cast<uint8_t>(parent.opacity * node.opacity() / 255);
  own.tint = Color3{static_cast<uint8_t>(parent.tint.r * node.color().r / 255),
                    static_cast<uint8_t>(parent.tint.g * node.color().g / 255),
                    static_cast<uint8_t>(parent.tint.b * node.color().b / 255)};
  const bool clip = node.clippingEnabled();
  own.clip = parent.clip.under(node, own.transform);
  // This node's children go on the shared stack, by index: deeper calls push theirs
  // above and take them off again before returning. They are asked for together as
  // they go on it, and each one's list of children while its older sibling is drawn,
  // so their loads overlap.
  const std::size_t first = walkChildren_.size();
  own.clip.children(node, own.transform, walkChildren_);
  const std::size_t end = walkChildren_.size();
  for (std::size_t at = first; at < end; ++at) prefetchBytes(walkChildren_[at], Node::kWalkedBytes);
  std::size_t split = first;
  while (split < end && walkChildren_[split]->localZOrder() < 0) ++split;
  auto drawChild = [&](std::size_t at) {
    if (at + 1 < end) __builtin_prefetch(walkChildren_[at + 1]->children_.data());
    Node& child = *walkChildren_[at];
    if (child.parent() == &node) renderNode(child, own);
  };
  DrawContext context{drawList_, own.transform, own.opacity, own.tint};
  if (clip) context.add(DrawKind::PushClip, local);
  for (std::size_t at = first; at < split; ++at) drawChild(at);
  node.draw(context);
  for (std::size_t at = split; at < end; ++at) drawChild(at);
  if (clip) context.add(DrawKind::PopClip, RectF{});
  walkChildren_.resize(first);
}

}  // namespace engine
