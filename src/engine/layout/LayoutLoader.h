#pragma once
// Loads our layout files (JSON, see docs/layout-format.md) into node trees.

#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/widgets/WidgetContext.h"

namespace engine {

struct LayoutResult {
  NodePtr root;       // set on success
  std::string error;  // set on failure: what is wrong and where
  explicit operator bool() const { return root != nullptr; }
};

class LayoutLoader {
 public:
  explicit LayoutLoader(WidgetContext context) : context_(context) {}
  // Builds the tree of the layout file at `path` (relative to the search folders).
  LayoutResult load(const std::string& path) const;
  // Builds a tree from layout text; `origin` names it in errors.
  LayoutResult parse(const std::string& text, const std::string& origin) const;

 private:
  WidgetContext context_;
};

}  // namespace engine
