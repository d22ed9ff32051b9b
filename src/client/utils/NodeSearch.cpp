/*
 * Searches a node tree recursively: a match deep under the first child wins over the second child
 * itself.
 */
#include "client/utils/NodeSearch.h"

namespace client {

engine::NodePtr findDescendantByTag(const engine::Node& root, int tag) {
  for (const engine::NodePtr& child : root.children()) {
    if (child->tag() == tag) return child;
    if (engine::NodePtr deeper = findDescendantByTag(*child, tag)) return deeper;
  }
  return nullptr;
}

}  // namespace client
