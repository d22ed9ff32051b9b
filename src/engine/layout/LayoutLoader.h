#pragma once
// Loads our layout files (JSON, see docs/layout-format.md) into node trees.

#include <memory>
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

// A layout file's text once parsed: builds any number of trees without reading
// or parsing the file again (see LayoutCache).
class LayoutDocument;
using LayoutDocumentPtr = std::shared_ptr<const LayoutDocument>;

class LayoutLoader {
 public:
  explicit LayoutLoader(WidgetContext context) : context_(context) {}
  // Builds the tree of the layout file at `path` (relative to the search folders).
  LayoutResult load(const std::string& path) const;
  // Builds a tree from layout text; `origin` names it in errors.
  LayoutResult parse(const std::string& text, const std::string& origin) const;
  // Reads and parses the file at `path`; nullptr with `error` set when it is missing or not JSON.
  LayoutDocumentPtr read(const std::string& path, std::string& error) const;
  // Builds a fresh tree of a parsed file.
  LayoutResult build(const LayoutDocument& document) const;

 private:
  WidgetContext context_;
};

}  // namespace engine
