#pragma once
// Parsed layout files kept by path: a screen or a list row that builds the same
// layout again gets a fresh tree without the file being read or parsed again.
// A file that fails to load is not kept, so a later load tries it again.

#include <map>
#include <string>

#include "engine/layout/LayoutLoader.h"

namespace engine {

class LayoutCache {
 public:
  explicit LayoutCache(WidgetContext context) : loader_(context), context_(context) {}
  LayoutCache(const LayoutCache&) = delete;
  LayoutCache& operator=(const LayoutCache&) = delete;

  // A fresh tree of the layout at `path` (relative to the search folders).
  LayoutResult load(const std::string& path);
  // Forgets every parsed file (after the files under the search folders changed).
  void clear() { documents_.clear(); }
  WidgetContext widgetContext() const { return context_; }

 private:
  LayoutLoader loader_;
  WidgetContext context_;
  std::map<std::string, LayoutDocumentPtr, std::less<>> documents_;
};

}  // namespace engine
