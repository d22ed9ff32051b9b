#pragma once
// One-pointer touch dispatch. On a press, the touch-enabled widgets of the
// running scene are tried front to back (reverse drawing order), hit-tested in
// world space with visibility and clipping respected (what the draw walk skips
// under a clip is not tried); each that takes the touch
// gets its moves and its end; a swallowing taker stops the search.

#include <memory>
#include <vector>

#include "engine/scene/ClipWalk.h"
#include "engine/scene/InputEvent.h"
#include "engine/scene/Node.h"

namespace engine {

class TouchDispatcher {
 public:
  void began(Node& scene, Vec2 point);
  void moved(Vec2 point);
  void ended(Vec2 point);
  void cancelled(Vec2 point);
  // True while a touch is down.
  bool touching() const { return down_; }

 private:
  // Ends the touch at `point` and hands it to every widget that took it.
  void finish(Vec2 point, void (Widget::*deliver)(const Touch&));
  // Appends, in drawing order, the touch-enabled widgets under `node` that the touch at
  // `point` may hit: a clipping node the point lies outside of is passed over with
  // all it holds, and so is what lies outside the clips (as the draw walk skips it).
  void collectTouchable(Node& node, const Affine& parentTransform, const ClipWalk& clip, Vec2 point,
                        std::vector<NodePtr>& out);
  std::vector<std::weak_ptr<Node>> takers_;
  Touch touch_;
  bool down_ = false;
};

}  // namespace engine
