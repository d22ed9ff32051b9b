#pragma once
// What the draw walk and the touch walk carry down the tree about the clips
// above a node. Under a clipping node (a scroll view, a clipped panel), a node
// whose box (Node::clipBox) lies wholly outside the clip is skipped with its
// subtree: it can neither show nor be touched. A node that indexes its
// children's places hands the walk only those that may meet the clip, so a
// long list costs what its rows on show cost.

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct ClipWalk {
  bool culling = false;  // under a clipping node
  RectF cull;            // the clip, design space

  // True when `node`, mapped to design space by `transform`, lies wholly outside the clip.
  bool skips(const Node& node, const Affine& transform) const;
  // The clip that `node`'s children lie under (this one, cut to `node` when it clips).
  ClipWalk under(const Node& node, const Affine& transform) const;
  // Appends `node`'s children to visit, in drawing order, with this the clip they lie
  // under: every child, or with an index of places those that may meet the clip.
  void children(const Node& node, const Affine& transform, std::vector<Node*>& out) const;
};

}  // namespace engine
