#include "engine/automation/NodePath.h"

#include <vector>

#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace {

// Touchable widgets under `point` in front-to-back order (children before parents, later siblings first).
void collectHits(const Node& node, Vec2 point, std::vector<const Node*>& hits) {
  if (!node.isVisible()) return;
  const auto& children = node.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) collectHits(**it, point, hits);
  auto* widget = dynamic_cast<const Widget*>(&node);
  if (widget != nullptr && widget->isTouchEnabled() && node.hitTest(point)) hits.push_back(&node);
}

}  // namespace

std::optional<std::string> pathOf(const Node& root, const Node& node) {
  std::vector<std::string> steps;
  for (const Node* at = &node; at != &root; at = at->parent()) {
    if (at == nullptr) return std::nullopt;
    if (!at->name().empty() && at->name().find('/') == std::string::npos && at->name().front() != '#' &&
        at->name().find_first_of(" \t") == std::string::npos) {
      steps.push_back(at->name());
    } else if (at->tag() != kNoTag) {
      steps.push_back("#" + std::to_string(at->tag()));
    } else {
      return std::nullopt;
    }
  }
  if (steps.empty()) return std::nullopt;
  std::string path;
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
  if (root.findByPath(path).get() != &node) return std::nullopt;
  return path;
}

const Node* frontMostHitWithPath(const Node& root, Vec2 point) {
  std::vector<const Node*> hits;
  collectHits(root, point, hits);
  for (const Node* hit : hits) {
    if (pathOf(root, *hit)) return hit;
  }
  return nullptr;
}

}  // namespace engine
