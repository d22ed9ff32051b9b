#pragma once
// The layouts one screen loaded and the look-up of the children it declared in
// them (see ChildRef.h). Used by ScreenBase, and directly by the shared widgets
// that are not views.
//
// A layout that fails to load becomes an empty node, with one console line
// "<screen>: <what is wrong>". A child that is missing (or of another kind)
// gets a stand-in: a new, hidden node of the asked kind, added under the node
// looked in with the ref's name or tag, and one console line
// "<screen>: missing child <ref> in <layout>" (once per child and layout, so
// a thousand rows of one broken file tell it once; none when the layout
// itself failed, which was told already). Looking up a child the screen did not
// declare for that layout is a programming error: it asserts in debug builds.

#include <memory>
#include <type_traits>
#include <unordered_map>

#include "client/base/ChildRef.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetContext.h"
#include "support/Console.h"

namespace engine {
class LayoutCache;
}  // namespace engine

namespace client {

// The descendant of `from` that `ref` names (rule in ChildRef.h); nullptr when none.
engine::NodePtr findChild(const engine::Node& from, const ChildRef& ref);

class ScreenParts {
 public:
  ScreenParts(engine::LayoutCache& layouts, const ScreenChildren& declared);

  // A fresh tree of `layout` (one the screen declared), or an empty stand-in.
  engine::NodePtr load(const char* layout);
  // The child `ref` below `within` (a node of a tree this screen loaded), or its stand-in.
  template <class T>
  std::shared_ptr<T> child(engine::Node& within, const ChildRef& ref) const {
    engine::NodePtr found = lookUp(within, ref);
    if (auto typed = std::dynamic_pointer_cast<T>(found)) return typed;
    std::shared_ptr<T> made = makeStandIn<T>();
    adopt(within, ref, made, found != nullptr);
    return made;
  }
  // True when `root` is the stand-in of a layout that failed to load.
  bool failed(const engine::Node& root) const;
  engine::WidgetContext widgetContext() const;
  const char* screen() const { return declared_.screen; }

 private:
  struct Loaded {
    std::weak_ptr<engine::Node> root;
    const LayoutChildren* layout;
    bool failed;
  };

  template <class T>
  std::shared_ptr<T> makeStandIn() const {
    engine::WidgetContext wc = widgetContext();
    if constexpr (std::is_same_v<T, engine::Widget>) {
      return engine::Panel::create();
    } else if constexpr (requires { T::create(wc.resources, wc.metrics); }) {
      return T::create(wc.resources, wc.metrics);
    } else if constexpr (requires { T::create(wc.resources); }) {
      return T::create(wc.resources);
    } else if constexpr (requires { T::create(wc.metrics); }) {
      return T::create(wc.metrics);
    } else {
      return T::create();
    }
  }

  engine::NodePtr lookUp(const engine::Node& within, const ChildRef& ref) const;
  void adopt(engine::Node& within, const ChildRef& ref, const engine::NodePtr& standIn, bool wrongKind) const;
  const LayoutChildren* declaredLayout(const char* layout) const;
  // The loaded tree `node` belongs to; nullptr when none.
  const Loaded* treeOf(const engine::Node& node) const;

  engine::LayoutCache& layouts_;
  const ScreenChildren& declared_;
  // By root; an entry whose tree is gone is stale (and pruned as the map grows).
  std::unordered_map<const engine::Node*, Loaded> loaded_;
  std::size_t pruneAt_ = kFirstPrune;
  static constexpr std::size_t kFirstPrune = 64;
  mutable console::OncePerCause missing_;
};

}  // namespace client
