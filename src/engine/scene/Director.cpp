#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/widgets/TextInput.h"

namespace engine {

namespace {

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
  scene_ = std::move(scene);
  sceneReplaced_ = true;
  if (scene_) scene_->enterTree(this);
}

void Director::end() {
  ended_ = true;
  if (scene_) scene_->exitTree();
  scene_.reset();
}

void Director::step(double dt) {
  deliverInput();
  now_ += dt;
  ++pass_;
  inPass_ = true;
  scheduler_.update(dt);
  tickNodes(dt);
  inPass_ = false;
}

void Director::track(Node& node) {
  if (node.tracked_) return;
  node.tracked_ = true;
  ticking_.push_back(node.weak_from_this());
}

void Director::tickNodes(double dt) {
  // Strong references for the whole pass: a node removed meanwhile is skipped, and freed after the pass.
  std::vector<NodePtr> pass;
  pass.reserve(ticking_.size());
  for (const auto& weak : ticking_)
    if (NodePtr node = weak.lock()) pass.push_back(std::move(node));
  for (const NodePtr& node : pass)
    if (node->director_ == this) node->tick(dt, pass_);
  pass.clear();
  std::erase_if(ticking_, [this](const std::weak_ptr<Node>& weak) {
    NodePtr node = weak.lock();
    if (!node) return true;
    if (node->director_ == this && node->hasWork()) return false;
    node->tracked_ = false;
    return true;
  });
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

DrawList Director::render() {
  DrawList list;
  if (!scene_) return list;
  renderNode(*scene_, Affine{}, 255, kWhite, list);
  scene_->clearTreeChanged();
  sceneReplaced_ = false;
  return list;
}

void Director::renderNode(Node& node, const Affine& parent, uint8_t opacity, Color3 color, DrawList& list) {
  if (!node.isVisible()) return;
  Affine transform = multiply(parent, node.nodeToParentTransform());
  auto shown = static_cast<uint8_t>(opacity * node.opacity() / 255);
  Color3 tint{static_cast<uint8_t>(color.r * node.color().r / 255),
              static_cast<uint8_t>(color.g * node.color().g / 255),
              static_cast<uint8_t>(color.b * node.color().b / 255)};
  std::vector<NodePtr> children = node.children();  // a node removed meanwhile lives until the walk ends
  auto split =
      std::find_if(children.begin(), children.end(), [](const NodePtr& c) { return c->localZOrder() >= 0; });
  bool clip = node.clippingEnabled();
  if (clip) {
    DrawContext context{list, transform, shown, tint};
    context.add(DrawKind::PushClip, RectF{0, 0, node.contentSize().width, node.contentSize().height});
  }
  for (auto it = children.begin(); it != split; ++it)
    if ((*it)->parent() == &node) renderNode(**it, transform, shown, tint, list);
  DrawContext context{list, transform, shown, tint};
  node.draw(context);
  for (auto it = split; it != children.end(); ++it)
    if ((*it)->parent() == &node) renderNode(**it, transform, shown, tint, list);
  if (clip) context.add(DrawKind::PopClip, RectF{});
}

}  // namespace engine
