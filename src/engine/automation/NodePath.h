#pragma once
// Paths of nodes as scripts write them: names, or "#tag" for a node without
// a name, from the scene's children down, separated by "/". A step may end in
// "[N]" to take the N-th (from 1) of the siblings it matches, in drawing
// order, so that siblings named alike are told apart: "tabs/#-1[2]".

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

// The node at `path` below `root`; nullptr when a step matches no child (or the path is malformed).
NodePtr nodeAtPath(const Node& root, std::string_view path);
// The path from `root` to `node` that finds this very node again (with "[N]" where an earlier sibling
// matches the same step); nothing when a step has neither a usable name nor a tag.
std::optional<std::string> pathOf(const Node& root, const Node& node);
// The front-most visible touchable widget under design point `point` that has a path from `root`;
// nullptr when none.
const Node* frontMostHitWithPath(const Node& root, Vec2 point);

}  // namespace engine
