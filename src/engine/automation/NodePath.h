#pragma once
// Paths of nodes as scripts write them: names, or "#tag" for a node without
// a name, from the scene's children down, separated by "/".

#include <optional>
#include <string>

#include "engine/scene/Geometry.h"

namespace engine {

class Node;

// The path from `root` to `node` that finds this very node again; nothing when a step has neither
// name nor tag, or when an earlier sibling with the same name would be found in its place.
std::optional<std::string> pathOf(const Node& root, const Node& node);
// The front-most visible touchable widget under design point `point` that has a path from `root`;
// nullptr when none.
const Node* frontMostHitWithPath(const Node& root, Vec2 point);

}  // namespace engine
