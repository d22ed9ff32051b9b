#pragma once
// Finding the children that code looks up in loaded layouts.

#include <memory>

#include "engine/scene/Node.h"

namespace client {

// The first node with `tag` under `root` (depth first, `root` itself excluded); nullptr when none.
engine::NodePtr findDescendantByTag(const engine::Node& root, int tag);

template <class T>
std::shared_ptr<T> findDescendantAs(const engine::Node& root, int tag) {
  return std::dynamic_pointer_cast<T>(findDescendantByTag(root, tag));
}

}  // namespace client
