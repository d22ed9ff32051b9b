/*
 * Translates between nodes and script paths in both directions. nodeAtPath() walks down from the
 * root one parsed step at a time, while pathOf() climbs from the node and builds the steps in
 * reverse. Both judge a child with matches(), so an index counted while writing means the same
 * while reading. The hit search uses pathOf() to pass over widgets that a script could not name.
 */
#include "engine/automation/NodePath.h"

#include <charconv>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace {

// Touchable widgets under `point` in front-to-back order (children before parents, later siblings first).
void collectHits(const Node& node, Vec2 point, std::vector<const Node*>& hits) {
  // A hidden node hides its whole subtree, so its children are not searched either.
  if (!node.isVisible()) return;
  const auto& children = node.children();
  // The children are searched whether or not the point hits this node, so a child that sticks out
  // of its parent is still found.
  for (auto it = children.rbegin(); it != children.rend(); ++it) collectHits(**it, point, hits);
  auto* widget = dynamic_cast<const Widget*>(&node);
  if (widget != nullptr && widget->isTouchEnabled() && node.hitTest(point)) hits.push_back(&node);
}

// One step of a path: a name or a tag, and which of the matching siblings (from 1).
struct PathStep {
  std::optional<int> tag;
  std::string_view name;
  int index = 1;
};

std::optional<int> integer(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters: "12a" is no integer, although from_chars() reads 12
  // from it.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<PathStep> parseStep(std::string_view text) {
  PathStep step;
  // For "tab[2]" the bracket opens at 3, the index text is the 6 - 3 - 2 = 1 character after it,
  // and "tab" remains as the name.
  if (text.size() > 2 && text.back() == ']') {
    std::size_t open = text.rfind('[');
    if (open == std::string_view::npos || open == 0) return std::nullopt;
    auto index = integer(text.substr(open + 1, text.size() - open - 2));
    if (!index || *index < 1) return std::nullopt;
    step.index = *index;
    text = text.substr(0, open);
  }
  // `text` must not be empty here: nodeAtPath() skips empty steps, and a step that starts with its
  // only "[" was refused above.
  if (text.front() == '#') {
    step.tag = integer(text.substr(1));
    if (!step.tag) return std::nullopt;
  } else {
    step.name = text;
  }
  return step;
}

bool matches(const Node& child, const PathStep& step) {
  // A tag step ignores names, so "#5" also matches a named child whose tag is 5.
  return step.tag ? child.tag() == *step.tag : child.name() == step.name;
}

// Refuses names that would not read back: "/" splits steps, a leading "#" reads as a tag, a
// closing "]" as an index, and a blank ends the path in a script line.
bool usableName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.front() != '#' && name.back() != ']' &&
         name.find_first_of(" \t") == std::string::npos;
}

// The step that finds `node` among its parent's children.
std::string stepOf(const Node& parent, const Node& node, bool byName) {
  PathStep step;
  std::string text = byName ? node.name() : "#" + std::to_string(node.tag());
  if (byName)
    step.name = node.name();
  else
    step.tag = node.tag();
  // Counts the matching siblings up to and including `node`. The third child named "tab" becomes
  // "tab[3]", while the first stays plain "tab", because a step without an index means 1.
  int index = 0;
  for (const NodePtr& child : parent.children()) {
    if (matches(*child, step)) ++index;
    if (child.get() == &node) break;
  }
  return index > 1 ? text + "[" + std::to_string(index) + "]" : text;
}

}  // namespace

NodePtr nodeAtPath(const Node& root, std::string_view path) {
  NodePtr current;
  const Node* at = &root;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view text = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Extra slashes are ignored, so "/a//b" equals "a/b". A path with no steps at all leaves
    // `current` null.
    if (text.empty()) continue;
    std::optional<PathStep> step = parseStep(text);
    if (!step) return nullptr;
    NodePtr found;
    int seen = 0;
    for (const NodePtr& child : at->children()) {
      // `seen` goes up only for children that match, so the index counts matches and not positions
      // among all children.
      if (matches(*child, *step) && ++seen == step->index) {
        found = child;
        break;
      }
    }
    if (!found) return nullptr;
    current = std::move(found);
    at = current.get();
  }
  return current;
}

std::optional<std::string> pathOf(const Node& root, const Node& node) {
  std::vector<std::string> steps;
  for (const Node* at = &node; at != &root; at = at->parent()) {
    // Reaching a node without a parent before meeting `root` means that `node` is not below it.
    if (at == nullptr || at->parent() == nullptr) return std::nullopt;
    if (usableName(at->name())) {
      steps.push_back(stepOf(*at->parent(), *at, true));
    } else if (at->tag() != kNoTag) {
      steps.push_back(stepOf(*at->parent(), *at, false));
    } else {
      return std::nullopt;
    }
  }
  // `node` was `root` itself, which has no path.
  if (steps.empty()) return std::nullopt;
  std::string path;
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
  // Resolves the finished path once more and gives it out only if it leads to this very node.
  if (nodeAtPath(root, path).get() != &node) return std::nullopt;
  return path;
}

const Node* frontMostHitWithPath(const Node& root, Vec2 point) {
  std::vector<const Node*> hits;
  collectHits(root, point, hits);
  for (const Node* hit : hits) {
    // A hit without a path is passed over for the next one behind it, which may be the widget that
    // encloses it.
    if (pathOf(root, *hit)) return hit;
  }
  return nullptr;
}

}  // namespace engine
