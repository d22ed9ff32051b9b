/*
 * Loads a screen's layouts and finds children in them, putting empty or hidden nodes in place of
 * what is missing. Each loaded tree is recorded by its root's address, and a look-up climbs from
 * the given node to that record to learn which layout it belongs to. The record decides whether
 * the child was declared and whether a miss is worth a console line.
 */
#include "client/base/ScreenParts.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <deque>

#include "engine/layout/LayoutCache.h"
#include "engine/widgets/WidgetContext.h"

namespace client {
namespace {

// The nearest descendant of `from` (breadth first, `from` excluded) that `step` names.
engine::NodePtr nearest(const engine::Node& from, std::string_view step) {
  // Unnamed and untagged nodes are never looked up.
  if (step.empty() || step == "#" + std::to_string(engine::kNoTag)) return nullptr;
  // Tags are compared as text, so a step "#20" matches a node whose tag is 20.
  auto matches = [step](const engine::Node& node) {
    if (!step.starts_with('#')) return node.name() == step;
    return step.substr(1) == std::to_string(node.tag());
  };
  std::deque<const engine::Node*> waiting{&from};
  while (!waiting.empty()) {
    const engine::Node* at = waiting.front();
    waiting.pop_front();
    for (const engine::NodePtr& child : at->children()) {
      if (matches(*child)) return child;
      waiting.push_back(child.get());
    }
  }
  return nullptr;
}

std::string_view lastStep(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

// With "Panel_1/ScrollView_2", the nearest Panel_1 is found at any depth, then "ScrollView_2" is
// resolved from it. Without a slash, substr(0, npos) is the whole path and the first match is the
// answer.
engine::NodePtr findChild(const engine::Node& from, const ChildRef& ref) {
  if (ref.tag != ChildRef::kNoTag) return nearest(from, "#" + std::to_string(ref.tag));
  std::string_view path = ref.path;
  std::size_t slash = path.find('/');
  engine::NodePtr first = nearest(from, path.substr(0, slash));
  if (!first || slash == std::string_view::npos) return first;
  return first->findByPath(path.substr(slash + 1));
}

// Both arguments are kept by reference, so the cache and the declared lists must outlive this
// object.
ScreenParts::ScreenParts(engine::LayoutCache& layouts, const ScreenChildren& declared)
    : layouts_(layouts), declared_(declared) {}

engine::WidgetContext ScreenParts::widgetContext() const { return layouts_.widgetContext(); }

const LayoutChildren* ScreenParts::declaredLayout(const char* layout) const {
  for (const LayoutChildren& entry : declared_.layouts) {
    if (std::string_view(entry.layout) == layout) return &entry;
  }
  return nullptr;
}

engine::NodePtr ScreenParts::load(const char* layout) {
  const LayoutChildren* declared = declaredLayout(layout);
  assert(declared != nullptr && "a screen loads only the layouts it declares");
  engine::LayoutResult result = layouts_.load(layout);
  if (!result) console::print(std::string(declared_.screen) + ": " + result.error);
  engine::NodePtr root = result ? result.root : engine::Node::create();
  // Doubling the limit keeps sweeps rare: with 50 trees alive after a sweep the next comes at 100
  // entries, with 20 alive at 64.
  if (loaded_.size() >= pruneAt_) {
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.root.expired(); });
    pruneAt_ = std::max(kFirstPrune, 2 * loaded_.size());
  }
  loaded_[root.get()] = Loaded{root, declared, !result};
  return root;
}

bool ScreenParts::failed(const engine::Node& root) const {
  const Loaded* tree = treeOf(root);
  return tree != nullptr && tree->failed;
}

const ScreenParts::Loaded* ScreenParts::treeOf(const engine::Node& node) const {
  for (const engine::Node* at = &node; at != nullptr; at = at->parent()) {
    auto found = loaded_.find(at);
    // A freed root's address may be reused by a new node. The weak pointer must still lead to this
    // very node, or the entry is stale and the climb goes on.
    if (found != loaded_.end() && found->second.root.lock().get() == at) return &found->second;
  }
  return nullptr;
}

engine::NodePtr ScreenParts::lookUp(const engine::Node& within, const ChildRef& ref) const {
  [[maybe_unused]] const Loaded* tree = treeOf(within);
  assert(tree != nullptr && "look children up in a tree the screen loaded");
  assert((tree == nullptr || tree->layout == nullptr ||
          std::ranges::find(tree->layout->children, ref) != tree->layout->children.end()) &&
         "declare every child a screen looks up in its list for that layout");
  return findChild(within, ref);
}

void ScreenParts::adopt(engine::Node& within, const ChildRef& ref, const engine::NodePtr& standIn,
                        bool wrongKind) const {
  const Loaded* tree = treeOf(within);
  if (tree == nullptr || !tree->failed) {
    std::string layout = tree != nullptr && tree->layout != nullptr ? tree->layout->layout : "its layout";
    std::string what = ref.describe() + " in " + layout;
    missing_.print(what, std::string(declared_.screen) + (wrongKind ? ": child " : ": missing child ") +
                             what + (wrongKind ? " is of another kind" : ""));
  }
  standIn->setVisible(false);
  std::string_view step = lastStep(ref.path);
  int tag = ref.tag;
  // For a path ending in "#20" this sets tag to 20; if no number can be read, tag keeps its value
  // and the step serves as a name.
  if (step.starts_with('#')) std::from_chars(step.data() + 1, step.data() + step.size(), tag);
  if (tag != ChildRef::kNoTag) {
    within.addChild(standIn, 0, tag);
  } else {
    within.addChild(standIn, 0, step);
  }
}

}  // namespace client
